// Reading and writing story files: headerless sequences of whole story records (the user-content file and
// exported story sets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/story.h"

namespace inkforge {

// More records than this are not read from one file (about 100 MB of stories).
constexpr size_t kMaxStoriesPerFile = 2000;

struct TStoryItem {
  std::string text;  // the list text: the headline up to its NUL, at most 256 bytes
  std::unique_ptr<TStory> story;
};

struct TStoryFileResult {
  std::vector<TStoryItem> items;  // every whole record read before any error, in file order
  bool capped = false;            // the file held more than kMaxStoriesPerFile records
  std::string error;              // empty on success
};

// Reads every whole record of a file opened read-only. A partial record at the end is ignored; a read that
// comes up short ends the reading with the records read so far.
TStoryFileResult ReadStoryFile(const std::string& path);

// The same rules over bytes already in memory (the fuzz target and tests).
TStoryFileResult ParseStoryBytes(const uint8_t* data, size_t size);

// Writes the records of the stories in order to a temporary file beside path, then renames it into place,
// so a failed write never destroys the file that was there. Returns an empty string or the error.
std::string WriteStoryFile(const std::string& path, const std::vector<const TStory*>& stories);

// Creates an empty file when none exists; returns an empty string or the error.
std::string EnsureFileExists(const std::string& path);

// True when both names refer to one existing file (also through links or another spelling).
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace inkforge
