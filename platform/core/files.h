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

// Creates one folder; an existing folder counts as success.
bool MakeDirectory(const std::string& path);

// Creates a folder and every missing folder above it.
bool MakeDirectories(const std::string& path);

// Reads at most maxBytes bytes from the start of the file into out. False when the file cannot be
// opened or read; out then holds nothing.
bool ReadFileBounded(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);

// Reads the file in whole records of recordSize bytes, handing each to take in file order, one record in
// memory at a time; take returns false to stop early. A shorter tail is ignored. False when the file
// cannot be opened or a read fails (the records handed over until then stay handed over).
bool ReadFileRecords(const std::string& path, size_t recordSize,
                     const std::function<bool(const uint8_t* record)>& take);

// Writes bytes to a temporary file beside path, flushes it and renames it over path, so a failed
// write leaves the old file as it was. False on any failure (the temporary file is removed).
bool WriteFileReplacing(const std::string& path, const void* bytes, size_t size);
