// Where the player's own files live: the documents folder of the desktop's user-dirs settings.
#pragma once
#include <string>

// The user's home folder: $HOME, else the password database entry, else "/tmp".
std::string GetHomeFolder();

// The documents folder: XDG_DOCUMENTS_DIR from the user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs,
// else ~/.config/user-dirs.dirs), else ~/Documents. An entry that names the home folder itself, a
// relative path or a malformed value is ignored. The folder is created when it is missing.
// No trailing separator.
std::string GetDocumentsFolder();
