// Music and sound-effect rules over the platform's sound device.
#include "engine/sound.h"

#include "platform/core/files.h"

uint32_t gSoundReady = 0;
uint8_t gSoundEnabled = 0;
AudioStream gMusicStream = 0;
std::string gMusicName;
int gMusicVolume = 50;
int gEffectsVolume = 50;

namespace {

constexpr int kOutputFrequency = 44100;

SAudioDevice* Device() { return GetAudioDevice(); }

// Restarts the remembered music from its beginning: the name is cleared first so that PlayMusic
// does not take it for the music that plays already.
void RestartRememberedMusic() {
  std::string name = std::move(gMusicName);
  gMusicName.clear();
  if (!name.empty()) PlayMusic(name.c_str());
}

void StopAndFreeMusic() {
  SAudioDevice* device = Device();
  if (gMusicStream != 0 && device) {
    device->Stop(gMusicStream);
    device->Free(gMusicStream);
  }
  gMusicStream = 0;
}

}  // namespace

void InitSound(void* /*window*/) {
  SAudioDevice* device = Device();
  if (!device || !device->Open(kOutputFrequency)) {
    gSoundReady = 0;
    return;
  }
  gSoundReady = 1;
  gSoundEnabled = 1;
  RestartRememberedMusic();
}

void SetMusicVolume(int volume) {
  if (!gSoundReady) return;
  gMusicVolume = volume;
  if (gMusicStream != 0) Device()->SetVolume(gMusicStream, volume);
}

void PlayMusic(const char* name) {
  if (!gSoundReady) return;
  if (!gMusicName.empty() && name && gMusicName == name) return;
  StopAndFreeMusic();
  if (!name || name[0] == '\0') {
    gMusicName.clear();
    return;
  }
  gMusicName = name;
  SAudioDevice* device = Device();
  gMusicStream = device->CreateStream(ProgramFilePath(name), AudioStreamMode::Loop);
  if (gMusicStream == 0) return;  // a missing file leaves the music silent, the name remembered
  device->Play(gMusicStream);
  device->SetVolume(gMusicStream, gMusicVolume);
}

void PlaySoundEffect(const char* name) {
  if (!gSoundReady || !gSoundEnabled || !name) return;
  SAudioDevice* device = Device();
  AudioStream stream = device->CreateStream(ProgramFilePath(name), AudioStreamMode::AutoFree);
  if (stream == 0) return;
  device->SetVolume(stream, gEffectsVolume);
  device->Play(stream);
}

void ResumeSoundOnActivate() {
  gSoundEnabled = 1;
  if (gSoundReady) RestartRememberedMusic();
}

void SuspendSoundOnFocusLoss() {
  gSoundEnabled = 0;
  if (gSoundReady) StopAndFreeMusic();
}

void ShutdownSound() {
  if (gSoundReady) {
    StopAndFreeMusic();
    if (SAudioDevice* device = Device()) device->Close();
  }
  gSoundReady = 0;
}
