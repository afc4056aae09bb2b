// Opening and reading files that must be plain files: a FIFO, device, socket or folder in a file's place
// is refused at once instead of hanging the editor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace inkforge {

// Opens path read-only when it is a regular file (also through a link), without ever waiting on a FIFO.
// The descriptor, or -1 with errno set (EINVAL for something that is no regular file); size receives the
// file's size when given.
int OpenRegularFile(const std::string& path, uint64_t* size = nullptr);

// Reads at most maxBytes from the start of a regular file into out. False (out empty) when the file
// cannot be opened, is no regular file or a read fails.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& out);

}  // namespace inkforge
