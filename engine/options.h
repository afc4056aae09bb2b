// The player's options: ten don't-ask-again switches, the music and effect volumes and the brightness,
// kept in the 16-byte "options.dat" of the per-user folder, which also holds the saved games, the
// player-written stories and the HTML copies of issues.
#pragma once
#include <cstdint>
#include <string>

// The confirmation box that each switch governs; a box shows while its switch is 1.
enum OptionSwitch {
  kSwitchConfirmFire = 0,
  kSwitchLeadsTurnResults = 1,
  kSwitchConfirmReassign = 2,
  kSwitchConfirmSettle = 3,
  kSwitchConfirmPurchase = 4,
  kSwitchDiscardLead = 5,
  kSwitchDiscardPhoto = 6,
  kSwitchConfirmApology = 7,
  kSwitchConfirmPublish = 8,
  kSwitchEndTurn = 9,
};
constexpr int kSwitchCount = 10;

// The options file, little-endian: u32 switch bits (bit i = switch i), then music volume, effects
// volume and brightness in percent, each a 32-bit int.
constexpr int kOptionsFileSize = 16;
constexpr uint32_t kDefaultSwitchBits = 0xFFFFFFFFu;
constexpr int kDefaultMusicVolume = 50;
constexpr int kDefaultEffectsVolume = 50;
constexpr int kDefaultBrightnessPercent = 90;
constexpr int kMinBrightnessPercent = 25;

class SOptions {
 public:
  // Builds and creates the per-user folders, then loads and applies the options file.
  SOptions();

  // The per-user folder: the documents folder + "/Quillfern/Rumorvale", with its three subfolders.
  void BuildUserPaths();
  // Removes the temporary files of options.dat and of the slot files that an interrupted write left in
  // the per-user folders (those at least a minute old); BuildUserPaths calls it.
  void RemoveStaleTemporaryFiles() const;
  // Applies the object's values: volumes clamped to 0..100 (while sound is ready), brightness clamped
  // to 25..100 percent. The fields keep their values.
  void Apply();
  // Writes the live switches, the volumes and the brightness. The file is replaced whole or not at
  // all; false when it could not be written (the game carries on).
  bool Save();

  uint8_t switches[kSwitchCount];         // the live switches, 0 or 1
  uint8_t workingSwitches[kSwitchCount];  // the copy the options screens edit
  uint8_t constructed = 1;
  int musicVolume = kDefaultMusicVolume;          // as read, or as saved last
  int effectsVolume = kDefaultEffectsVolume;
  int brightnessPercent = kDefaultBrightnessPercent;
  // Native paths ('/' separators).
  std::string userFolder;        // .../Quillfern/Rumorvale
  std::string optionsPath;       // userFolder + "/options.dat"
  std::string userContentPath;   // userFolder + "/User Content/userdata.rv"
  std::string savedGamesFolder;  // userFolder + "/Saved Games"
  std::string htmlPapersFolder;  // userFolder + "/HTML Papers"

 private:
  void Load();
};

extern SOptions* gOptions;

// The options, constructed on first use.
SOptions* GetOptions();
// For tests: forgets the options object so that the next GetOptions reads the file again.
void ResetOptionsForTests();
