// Starts another program detached from the editor, from an argument vector (no shell in between).
#pragma once

#include <string>
#include <vector>

namespace inkforge {

// Runs argv[0] (searched on the PATH when it holds no '/') with the given arguments in its own session.
// workingFolder, when not empty, becomes its working folder. The editor does not wait for it and leaves
// no zombie behind. Returns false when the program could not even be started.
bool LaunchDetached(const std::vector<std::string>& argv, const std::string& workingFolder);

// The folder part of a path ("/a/b/c" -> "/a/b"); empty when there is none.
std::string FolderOf(const std::string& path);

}  // namespace inkforge
