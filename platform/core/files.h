// The file layer: the program folder, game file names to native paths, bounded reads and replacing writes.
// The screens name their files with backslashes ("media\sfx\switch.wav"); every path the game opens
// goes through here, so the separator is turned into '/' in one place.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/program_folder.h"

// GetProgramFolder() + "/" + NativePath(name): a file the game names relative to its program folder.
// Only for names built by the game itself: a backslash in text typed by the player would turn into
// a folder separator.
std::string ProgramFilePath(std::string_view name);

// A regular file exists at path (native).
bool FileExists(const std::string& path);

// Something is at path: a file of any kind, a folder, or a link (also one that leads nowhere).
bool PathExists(const std::string& path);

// Creates one folder; an existing folder counts as success.
bool MakeDirectory(const std::string& path);

// Creates a folder and every missing folder above it.
bool MakeDirectories(const std::string& path);

// Opens a file for reading only when it is a regular file: a FIFO, device, socket or folder in its place
// (also through a link) is refused at once, without waiting on it. The descriptor, or -1 (errno says
// why); size receives the file's size when given.
int OpenRegularFile(const std::string& path, uint64_t* size = nullptr);

// Reads at most maxBytes bytes from the start of the file into out; memory is taken for what the file
// holds, never beyond the bound. False when the file cannot be opened, is no regular file or cannot
// be read; out then holds nothing.
bool ReadFileBounded(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);

// Reads a whole file of at most maxBytes bytes into out. A larger file is refused from its size, before
// anything is read or allocated (tooLarge is then set); so is one that grows past the bound while it is
// read. False also when the file cannot be opened, is no regular file or cannot be read; out then holds
// nothing.
bool ReadWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out, bool* tooLarge = nullptr);

// Reads the file in whole records of recordSize bytes, handing each to take in file order, one record in
// memory at a time; take returns false to stop early. At most maxRecords records, and never more than
// the file held when it was opened; a shorter tail is ignored. False when the file cannot be opened, is
// no regular file or a read fails (the records handed over until then stay handed over).
bool ReadFileRecords(const std::string& path, size_t recordSize, size_t maxRecords,
                     const std::function<bool(const uint8_t* record)>& take);

// Writes bytes to a new temporary file beside path ("<path>.tmp-" and six random characters, created
// exclusively, so a link planted there is never followed), flushes it, renames it over path and
// flushes the folder, so a failed write leaves the old file as it was. False on any failure (the
// temporary file is removed).
bool WriteFileReplacing(const std::string& path, const void* bytes, size_t size);

// The start of the temporary names WriteFileReplacing uses for a file name or path.
std::string TemporaryNamePrefix(const std::string& fileName);

// Removes the temporary files that an interrupted WriteFileReplacing left in folder: names of the form
// "<name>.tmp-XXXXXX" for which ours(name) holds, at least minAgeSeconds old (a younger one may be
// another running copy's write). Links are removed, not followed. Gives the number removed.
int RemoveStaleTemporaryFiles(const std::string& folder, const std::function<bool(const std::string&)>& ours,
                              int minAgeSeconds = 60);
