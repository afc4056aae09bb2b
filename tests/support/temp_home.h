// A temporary home folder for one test: a fresh folder set as HOME, with XDG_CONFIG_HOME and
// XDG_DOCUMENTS_DIR unset so that the configuration and documents folders lie below it. The destructor
// puts the three variables back as they were (unset ones unset again) and removes the folder.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

class STempHome {
 public:
  STempHome() {
    for (Saved& saved : saved_) {
      if (const char* value = getenv(saved.name)) saved.value = value;
      unsetenv(saved.name);
    }
    char pattern[] = "/tmp/rv-home-XXXXXX";
    if (const char* made = mkdtemp(pattern)) path_ = made;
    if (!path_.empty()) setenv("HOME", path_.c_str(), 1);
  }
  ~STempHome() {
    for (const Saved& saved : saved_) {
      if (saved.value)
        setenv(saved.name, saved.value->c_str(), 1);
      else
        unsetenv(saved.name);
    }
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  STempHome(const STempHome&) = delete;
  STempHome& operator=(const STempHome&) = delete;

  // Empty when the folder could not be made (HOME is then left unset).
  const std::string& Path() const { return path_; }

 private:
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved_[3] = {{"HOME", {}}, {"XDG_CONFIG_HOME", {}}, {"XDG_DOCUMENTS_DIR", {}}};
  std::string path_;
};
