// The picture manifest: every picture of the game by name, bundle, size, colour key and how it is drawn.
// Read from every *.txt file of a folder; the format is described in the README beside this file.
#pragma once
#include <string>
#include <utility>
#include <vector>

// The eight bundles, as the game names their files (without "media\" and ".bld").
extern const char* const kBundleNames[8];
bool IsBundleName(const std::string& name);

struct SPictureSpec {
  std::string name;    // Windows-1252 bytes, as the game asks for it
  std::string bundle;  // one of kBundleNames
  int width = 0;
  int height = 0;
  std::string kind;
  std::vector<std::pair<std::string, std::string>> params;  // in order; a key may repeat (UTF-8 values)
  std::string file;
  int line = 0;

  bool Has(const std::string& key) const;
  std::string Get(const std::string& key, const std::string& fallback = "") const;
  std::vector<std::string> GetAll(const std::string& key) const;
  int GetInt(const std::string& key, int fallback) const;
  double GetNumber(const std::string& key, double fallback) const;
  // "file:line: name" for messages.
  std::string Where() const;
};

struct SManifest {
  std::vector<SPictureSpec> pictures;
  std::vector<std::string> errors;
};

// Parses one file's text into out (appending); errors name file and line.
void ParseManifestText(const std::string& text, const std::string& file, SManifest& out);
// Every *.txt file of the folder, in file-name order.
SManifest LoadManifestFolder(const std::string& folder);
// Errors of the whole manifest: a name twice (in one or two bundles), a name longer than 127 bytes.
std::vector<std::string> CheckManifest(const SManifest& manifest);
