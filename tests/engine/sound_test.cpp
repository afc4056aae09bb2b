// Music and effect rules, run on the headless sound record.
#include "engine/sound.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/input.h"
#include "engine/sound_names.h"
#include "platform/core/files.h"
#include "platform/headless/headless_audio.h"

namespace {

using Call = SHeadlessAudio::Call;

// Where the files the screens name are looked for: the program folder.
std::string Media() { return GetProgramFolder() + "/media"; }

// Each test gets its own headless audio device, and SetUp resets the sound globals, which would
// otherwise carry over from one test to the next. The tests call the sound functions, then compare
// the globals, such as gMusicStream and gMusicName, with the device's record of calls and live
// streams. Most open the device through Start(); a test about opening itself sets up the device or
// the globals first and calls InitSound directly.
class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAudioDevice(&audio);
    gSoundReady = 0;
    gSoundEnabled = 0;
    gMusicStream = 0;
    gMusicName.clear();
    gMusicVolume = 50;
    gEffectsVolume = 50;
  }
  void TearDown() override {
    // Shutdown comes first, while the device is still registered; the pointer is then cleared
    // because audio dies with the fixture.
    ShutdownSound();
    SetAudioDevice(nullptr);
  }
  void Start() {
    InitSound();
    ASSERT_EQ(gSoundReady, 1u);
    // Drops the events of opening the device, so that a test counts only what its own calls cause.
    audio.ClearEvents();
  }
  SHeadlessAudio audio;
};

}  // namespace

TEST_F(Sound, NoDeviceMeansSilenceAndVolumesAreNotStored) {
  audio.failOpen = true;
  InitSound();
  EXPECT_EQ(gSoundReady, 0u);
  SetMusicVolume(80);
  PlayMusic(kMusicOpening);
  PlaySoundEffect(kSfxSwitch);
  // Still the 50 from SetUp: without a device the 80 was dropped.
  EXPECT_EQ(gMusicVolume, 50);
  EXPECT_TRUE(audio.EventsOf(Call::Create).empty());

  SetAudioDevice(nullptr);  // no backend at all is the same
  InitSound();
  EXPECT_EQ(gSoundReady, 0u);
  PlayMusic(kMusicOpening);
}

TEST_F(Sound, MusicPlaysLoopedAtTheMusicVolumeAndTheSameNameKeepsPlaying) {
  Start();
  // Written straight to the global, so the 70 can reach the stream only if PlayMusic applies it.
  gMusicVolume = 70;
  PlayMusic(kMusicOpening);
  ASSERT_NE(gMusicStream, 0u);
  EXPECT_EQ(audio.PlayingMusic(), Media() + "/RV_opening.mp3");
  EXPECT_EQ(audio.streams.at(gMusicStream).volume, 70);
  EXPECT_EQ(audio.streams.at(gMusicStream).mode, AudioStreamMode::Loop);

  AudioStream first = gMusicStream;
  // An unchanged stream and an unchanged event count together show that the repeated request made
  // no device call at all.
  size_t calls = audio.events.size();
  PlayMusic("media\\RV_opening.mp3");  // another copy of the same text
  EXPECT_EQ(gMusicStream, first);
  EXPECT_EQ(audio.events.size(), calls);

  PlayMusic(kMusicNewsreel);
  EXPECT_NE(gMusicStream, first);
  // The old stream must be gone from the map, not merely stopped, or each change of music would
  // leave one behind.
  EXPECT_EQ(audio.streams.count(first), 0u);
  EXPECT_EQ(audio.PlayingMusic(), Media() + "/RV_newsreel.mp3");
  EXPECT_EQ(audio.streams.at(gMusicStream).volume, 70);
}

TEST_F(Sound, NullOrEmptyNameStopsTheMusic) {
  // The cast gives both list elements one type; a bare nullptr beside "" would not compile here.
  for (const char* stop : {static_cast<const char*>(nullptr), ""}) {
    Start();
    PlayMusic(kMusicAmbientCues);
    AudioStream stream = gMusicStream;
    PlayMusic(stop);
    EXPECT_EQ(gMusicStream, 0u);
    EXPECT_TRUE(gMusicName.empty());
    EXPECT_TRUE(audio.PlayingMusic().empty());
    EXPECT_EQ(audio.streams.count(stream), 0u);
    // Every pass opens the device anew, so it is closed here. After the last pass TearDown shuts
    // down a second time, which must do no harm.
    ShutdownSound();
  }
}

TEST_F(Sound, TheMusicNameIsACopy) {
  Start();
  char name[64];
  std::strcpy(name, kMusicOpening);
  PlayMusic(name);
  // If only the pointer were kept, the remembered name would now read as the scribble and the next
  // PlayMusic would start a new stream.
  std::strcpy(name, "media\\scribbled over");
  AudioStream stream = gMusicStream;
  PlayMusic(kMusicOpening);
  EXPECT_EQ(gMusicStream, stream);
  EXPECT_EQ(gMusicName, kMusicOpening);
}

TEST_F(Sound, VolumeChangesReachThePlayingMusic) {
  Start();
  SetMusicVolume(20);  // nothing plays yet: stored only
  EXPECT_EQ(gMusicVolume, 20);
  PlayMusic(kMusicOpening);
  SetMusicVolume(90);
  EXPECT_EQ(audio.streams.at(gMusicStream).volume, 90);
}

TEST_F(Sound, EffectsPlayOnceAtTheEffectsVolumeOnlyWhileEnabled) {
  Start();
  gEffectsVolume = 35;
  PlaySoundEffect(kSfxSwitch);
  ASSERT_EQ(audio.PlayedPaths(), std::vector<std::string>{Media() + "/sfx/switch.wav"});
  // Refers to an entry in the device's map. FinishEffects empties that map, so mode and volume are
  // read before it.
  const auto& stream = audio.streams.begin()->second;
  EXPECT_EQ(stream.mode, AudioStreamMode::AutoFree);
  EXPECT_EQ(stream.volume, 35);
  audio.FinishEffects();
  EXPECT_TRUE(audio.streams.empty());

  PlaySoundEffect(nullptr);
  SuspendSoundOnFocusLoss();
  PlaySoundEffect(kSfxTurnPage);
  // Still one: neither the null name nor the effect asked for during the suspension was played,
  // and the finished switch sound stays in the record.
  EXPECT_EQ(audio.PlayedPaths().size(), 1u);
  ResumeSoundOnActivate();
  PlaySoundEffect(kSfxTurnPage);
  EXPECT_EQ(audio.PlayedPaths().back(), Media() + "/sfx/turnpage.wav");
}

TEST_F(Sound, FocusLossStopsTheMusicAndActivationRestartsItFromTheStart) {
  Start();
  PlayMusic(kMusicOpening);
  AudioStream before = gMusicStream;
  SuspendSoundOnFocusLoss();
  EXPECT_EQ(gMusicStream, 0u);
  EXPECT_EQ(audio.streams.count(before), 0u);
  EXPECT_EQ(gMusicName, kMusicOpening);  // kept for the restart

  // With the record emptied, the single Create and Play counted below can come only from the
  // resume.
  audio.ClearEvents();
  ResumeSoundOnActivate();
  EXPECT_NE(gMusicStream, 0u);
  EXPECT_EQ(audio.PlayingMusic(), Media() + "/RV_opening.mp3");
  ASSERT_EQ(audio.EventsOf(Call::Play).size(), 1u);  // a new stream, played from its start
  EXPECT_EQ(audio.EventsOf(Call::Create).size(), 1u);
}

TEST_F(Sound, MusicAskedForBeforeTheDeviceOpensStartsWithIt) {
  // The remembered name is restarted when the device opens (after a failed start, for example).
  gMusicName = kMusicNewsreel;
  InitSound();
  EXPECT_EQ(audio.PlayingMusic(), Media() + "/RV_newsreel.mp3");
}

TEST_F(Sound, MissingFilesPlayNothing) {
  audio.requireFiles = true;
  Start();
  PlayMusic("media\\no such.mp3");
  EXPECT_EQ(gMusicStream, 0u);
  PlaySoundEffect("media\\sfx\\no such.wav");
  EXPECT_TRUE(audio.PlayedPaths().empty());
  EXPECT_TRUE(audio.streams.empty());
}

TEST_F(Sound, ShutdownFreesTheMusicAndClosesTheDevice) {
  Start();
  PlayMusic(kMusicOpening);
  ShutdownSound();
  EXPECT_EQ(gMusicStream, 0u);
  EXPECT_EQ(gSoundReady, 0u);
  EXPECT_FALSE(audio.isOpen);
  // Checked before TearDown calls ShutdownSound again, so this one Close belongs to the call
  // above.
  EXPECT_EQ(audio.EventsOf(Call::Close).size(), 1u);
}

TEST_F(Sound, ACompletedClickPlaysItsSoundOnce) {
  Start();
  gInputActive = 1;
  gModalCapture = 0;
  gMouseX = 50;
  gMouseY = 50;
  const SRect button{40, 40, 60, 60};
  gMouseButtons[0] = 1;
  // The press alone is no click. The release seen by the second call completes it and plays the
  // sound; the third call finds nothing pending.
  EXPECT_FALSE(WasRectClicked(0, &button, false, kSfxSwitch));
  gMouseButtons[0] = 0;
  EXPECT_TRUE(WasRectClicked(0, &button, false, kSfxSwitch));
  EXPECT_FALSE(WasRectClicked(0, &button, false, kSfxSwitch));
  EXPECT_EQ(audio.PlayedPaths(), std::vector<std::string>{Media() + "/sfx/switch.wav"});
  // SetUp resets only the sound globals, so the input state is put back here for later tests.
  ClearClickState();
  gInputActive = 0;
}
