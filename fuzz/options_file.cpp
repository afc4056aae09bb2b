// Fuzz target: any bytes as "options.dat" load into switches of 0 or 1 and save back as 16 bytes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/options.h"
#include "platform/core/files.h"

namespace {

const std::string& FuzzHome() {
  static const std::string home = [] {
    char pattern[] = "/tmp/rv_fuzz_options_XXXXXX";
    std::string h = mkdtemp(pattern);
    setenv("HOME", h.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    return h;
  }();
  return home;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = FuzzHome() + "/Documents/Quillfern/Rumorvale";
  // Registered after the home's text exists, so the text outlives the clean-up.
  static const bool cleanUp = (std::atexit([] { std::filesystem::remove_all(FuzzHome()); }), true);
  (void)cleanUp;
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(folder + "/options.dat", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ResetOptionsForTests();
  SOptions* options = GetOptions();
  for (int i = 0; i < kSwitchCount; ++i) {
    if (options->switches[i] > 1 || options->workingSwitches[i] != options->switches[i]) std::abort();
  }
  if (!options->Save()) std::abort();
  std::vector<uint8_t> saved;
  if (!ReadFileBounded(options->optionsPath, 64, saved) || saved.size() != kOptionsFileSize) std::abort();
  ResetOptionsForTests();
  return 0;
}
