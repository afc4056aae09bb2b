// Where the player's own files live: the documents folder of the desktop's user-dirs settings.
#pragma once
#include <string>
#include <string_view>

// The documents folder named by the text of a user-dirs file for the given home folder, or the empty
// text when the file names none that is usable.
std::string DocumentsFolderFromUserDirs(std::string_view text, const std::string& home);

// The user's home folder: $HOME, else the password database entry, else "/tmp".
std::string GetHomeFolder();

// The documents folder: XDG_DOCUMENTS_DIR from the user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs,
// else ~/.config/user-dirs.dirs), else ~/Documents. An entry that names the home folder itself, a
// relative path or a malformed value is ignored. The folder is created when it is missing.
// No trailing separator.
std::string GetDocumentsFolder();
