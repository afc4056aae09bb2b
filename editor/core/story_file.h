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
  uint64_t fileSize = 0;          // the size of the file when it was read
  uint64_t recordsInFile = 0;     // the whole records it held (also those past the cap)
  uint64_t tailBytes = 0;         // the bytes of a partial record at its end
  size_t plausibleRecords = 0;    // items that look like a story the editor wrote (IsPlausibleRecord)
};

// Reads every whole record of a regular file opened read-only (a FIFO, device or folder is refused at
// once), at most kMaxStoriesPerFile. A partial record at the end is not read; a read that comes up short
// ends the reading with the records read so far.
TStoryFileResult ReadStoryFile(const std::string& path);

// True when a record's bytes look like a story the editor wrote: a headline of at least one character,
// both texts ended by their NUL inside their fields, and no control characters in them but CR, LF and tab.
bool IsPlausibleRecord(const uint8_t* record);

// The same rules over bytes already in memory (the fuzz target and tests).
TStoryFileResult ParseStoryBytes(const uint8_t* data, size_t size);

// Writes the records of the stories in order to a temporary file beside path ("<path>.tmp-XXXXXX",
// created exclusively), then renames it into place, so a failed write never destroys the file that was
// there. When keepLength is not 0, the keepLength bytes at keepFrom of the file now at path (stories the
// editor did not read, a partial record) follow the records unchanged; a file that no longer holds them
// fails the write. Returns an empty string or the error.
std::string WriteStoryFile(const std::string& path, const std::vector<const TStory*>& stories,
                           uint64_t keepFrom = 0, uint64_t keepLength = 0);

// Creates an empty file when none exists; returns an empty string or the error (for a folder that cannot
// be written, a message that says so).
std::string EnsureFileExists(const std::string& path);

// Removes the temporary files that interrupted writes of fileName left in folder (at least minAgeSeconds
// old, so that another running editor's write is left alone). Gives the number removed.
int RemoveStaleTemporaryFiles(const std::string& folder, const std::string& fileName, int minAgeSeconds = 60);

// True when both names refer to one existing file (also through links or another spelling).
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace inkforge
