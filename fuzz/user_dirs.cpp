// Fuzz target: any text as a user-dirs file gives either no documents folder or an absolute one.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/user_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string folder = DocumentsFolderFromUserDirs(text, "/home/player");
  if (!folder.empty() && folder[0] != '/') std::abort();
  if (folder == "/home/player") std::abort();
  return 0;
}
