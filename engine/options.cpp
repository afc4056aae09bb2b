// The options file and the per-user folders.
#include "engine/options.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/display.h"
#include "engine/sound.h"
#include "platform/core/files.h"
#include "platform/core/user_dirs.h"

SOptions* gOptions = nullptr;

namespace {

int32_t ReadInt32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void WriteInt32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

SOptions::SOptions() {
  gOptions = this;
  constructed = 1;
  BuildUserPaths();
  Load();
}

void SOptions::BuildUserPaths() {
  std::string base = GetDocumentsFolder() + "/Quillfern";
  MakeDirectory(base);
  base += "/Rumorvale";
  MakeDirectory(base);
  userFolder = base;
  optionsPath = base + "/options.dat";
  std::string userContent = base + "/User Content";
  MakeDirectory(userContent);
  userContentPath = userContent + "/userdata.rv";
  savedGamesFolder = base + "/Saved Games";
  htmlPapersFolder = base + "/HTML Papers";
  MakeDirectory(savedGamesFolder);
  MakeDirectory(htmlPapersFolder);
  RemoveStaleTemporaryFiles();
}

void SOptions::RemoveStaleTemporaryFiles() const {
  // What a write cut short by a crash or a kill leaves behind: the options' and the slots' temporary files.
  ::RemoveStaleTemporaryFiles(userFolder, [](const std::string& name) { return name == "options.dat"; });
  ::RemoveStaleTemporaryFiles(savedGamesFolder, [](const std::string& name) {
    // "save<n>.dat"
    if (name.size() < 9 || name.compare(0, 4, "save") != 0 || name.compare(name.size() - 4, 4, ".dat") != 0)
      return false;
    for (size_t i = 4; i + 4 < name.size(); ++i)
      if (name[i] < '0' || name[i] > '9') return false;
    return true;
  });
}

void SOptions::Load() {
  uint32_t bits = kDefaultSwitchBits;
  musicVolume = kDefaultMusicVolume;
  effectsVolume = kDefaultEffectsVolume;
  brightnessPercent = kDefaultBrightnessPercent;
  // A short file keeps the whole fields it holds; the rest take their defaults. A missing or
  // unreadable file is all defaults.
  std::vector<uint8_t> bytes;
  if (ReadFileBounded(optionsPath, kOptionsFileSize, bytes)) {
    if (bytes.size() >= 4) bits = static_cast<uint32_t>(ReadInt32(&bytes[0]));
    if (bytes.size() >= 8) musicVolume = ReadInt32(&bytes[4]);
    if (bytes.size() >= 12) effectsVolume = ReadInt32(&bytes[8]);
    if (bytes.size() >= 16) brightnessPercent = ReadInt32(&bytes[12]);
  }
  Apply();
  for (int i = 0; i < kSwitchCount; ++i) {
    switches[i] = workingSwitches[i] = static_cast<uint8_t>((bits >> i) & 1);
  }
}

void SOptions::Apply() {
  if (gSoundReady) {
    SetMusicVolume(std::clamp(musicVolume, 0, 100));
    gEffectsVolume = std::clamp(effectsVolume, 0, 100);
  }
  SetBrightness(std::clamp(brightnessPercent, kMinBrightnessPercent, 100) * 0.01);
}

bool SOptions::Save() {
  uint32_t bits = 0;
  for (int i = 0; i < kSwitchCount; ++i) bits |= static_cast<uint32_t>(switches[i] ? 1 : 0) << i;
  // Without sound the volumes the player chose are kept as they were, so a run on a machine
  // without a sound device does not mute the next one.
  if (gSoundReady) {
    musicVolume = gMusicVolume;
    effectsVolume = gEffectsVolume;
  } else {
    musicVolume = std::clamp(musicVolume, 0, 100);
    effectsVolume = std::clamp(effectsVolume, 0, 100);
  }
  brightnessPercent = static_cast<int>(std::lround(gBrightness * 100.0));
  uint8_t bytes[kOptionsFileSize];
  WriteInt32(&bytes[0], bits);
  WriteInt32(&bytes[4], static_cast<uint32_t>(musicVolume));
  WriteInt32(&bytes[8], static_cast<uint32_t>(effectsVolume));
  WriteInt32(&bytes[12], static_cast<uint32_t>(brightnessPercent));
  return WriteFileReplacing(optionsPath, bytes, sizeof bytes);
}

SOptions* GetOptions() {
  if (!gOptions) new SOptions();
  return gOptions;
}

void ResetOptionsForTests() {
  delete gOptions;
  gOptions = nullptr;
}
