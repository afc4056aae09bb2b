// Music and sound effects: one looping piece of music at a time and any number of one-shot effects,
// played by file name through the platform's sound device. Without a device the game is silent.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/audio.h"

extern uint32_t gSoundReady;       // the sound device is open
extern uint8_t gSoundEnabled;      // effects may play (the window is active)
extern AudioStream gMusicStream;   // the playing music, 0 when none
// The music that plays or was last asked for; empty when none. Kept while the window is inactive
// so that it can be restarted. A copy, so callers may pass any text.
extern std::string gMusicName;
extern int gMusicVolume;           // 0..100, initially 50
extern int gEffectsVolume;         // 0..100, initially 50

// Opens the sound device; on success restarts the remembered music. The window is not used.
void InitSound(void* window = nullptr);
// Only while sound is ready: stores the volume and applies it to the playing music.
void SetMusicVolume(int volume);
// Plays a music file by name, looping; the name that plays already keeps playing. Null or the empty
// text stops the music.
void PlayMusic(const char* name);
// Plays an effect file by name once, at the effects volume, while sound is ready and enabled.
void PlaySoundEffect(const char* name);

// The window became active: effects may play and the remembered music starts again from its start.
void ResumeSoundOnActivate();
// The window lost the focus: effects are off and the music stops; its name is kept.
void SuspendSoundOnFocusLoss();
// Stops and frees the music and closes the device.
void ShutdownSound();
