// The SDL sound backend.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace {

// Plays looping music and one-shot effects through SDL_mixer, with each stream held in a table
// under its handle. The mixer's callback only raises a flag per channel; CreateStream and Play
// later call ReapFinished, which turns the flags into freed effects. The flags are the only state
// shared between the threads, so the table needs no lock. Open must succeed before a stream can be
// created, and Close releases whatever is left.
constexpr int kChannels = 32;

// Set by the mixer's thread when a channel's effect has ended; read and cleared on the game's thread.
std::atomic<bool> gChannelFinished[kChannels];

void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < kChannels) gChannelFinished[channel].store(true);
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Whether this machine has any sound output SDL could open. Without one the game stays silent at
// once, instead of letting the sound libraries search (and complain on the terminal) for a device.
bool HasSoundOutput() {
  // The value is not checked, so a driver that does not work is found out only when Open starts
  // SDL audio.
  if (std::getenv("SDL_AUDIODRIVER")) return true;  // the player chose a driver
  if (Exists("/dev/snd")) return true;
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    std::string dir = runtime;
    if (Exists(dir + "/pulse/native") || Exists(dir + "/pipewire-0")) return true;
  }
  return false;
}

// Multiplies before dividing to keep the precision of whole numbers: with a mixer maximum of 128,
// 50 gives 64.
int MixerVolume(int volume) { return std::clamp(volume, 0, 100) * MIX_MAX_VOLUME / 100; }

}  // namespace

SSdlAudio::~SSdlAudio() { Close(); }

bool SSdlAudio::Open(int frequency) {
  if (open_) return true;
  if (!HasSoundOutput()) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystemStarted_ = true;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, 1024) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
    return false;
  }
  Mix_AllocateChannels(kChannels);
  // Cleared before the callback is registered, so flags from an earlier session cannot end a new
  // effect.
  for (auto& f : gChannelFinished) f.store(false);
  Mix_ChannelFinished(OnChannelFinished);
  open_ = true;
  return true;
}

void SSdlAudio::Close() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  // Music and chunks must be freed while the mixer is still open, hence before Mix_CloseAudio.
  for (auto& [handle, s] : streams_) Release(s);
  streams_.clear();
  Mix_ChannelFinished(nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemStarted_ = false;
  open_ = false;
}

void SSdlAudio::Release(Stream& s) {
  if (s.music) {
    Mix_HaltMusic();
    Mix_FreeMusic(s.music);
    s.music = nullptr;
  }
  if (s.chunk) {
    // The channel has to stop reading the samples before they are freed.
    if (s.channel >= 0) Mix_HaltChannel(s.channel);
    Mix_FreeChunk(s.chunk);
    s.chunk = nullptr;
  }
  s.channel = -1;
}

void SSdlAudio::ReapFinished() {
  for (int ch = 0; ch < kChannels; ++ch) {
    // Reads and clears in one step, so a finish reported in between is not lost.
    if (!gChannelFinished[ch].exchange(false)) continue;
    for (auto it = streams_.begin(); it != streams_.end(); ++it) {
      Stream& s = it->second;
      if (s.channel != ch) continue;
      if (Mix_Playing(ch)) break;  // the channel was reused since it finished
      s.channel = -1;
      if (s.mode == AudioStreamMode::AutoFree) {
        Release(s);
        // Erasing invalidates the iterator; the break below leaves the loop before it is used
        // again.
        streams_.erase(it);
      }
      break;
    }
  }
}

AudioStream SSdlAudio::CreateStream(const std::string& path, AudioStreamMode mode) {
  if (!open_) return 0;
  ReapFinished();
  Stream s;
  s.mode = mode;
  if (mode == AudioStreamMode::Loop) {
    s.music = Mix_LoadMUS(path.c_str());
    if (!s.music) return 0;
  } else {
    s.chunk = Mix_LoadWAV(path.c_str());
    if (!s.chunk) return 0;
  }
  AudioStream handle = nextHandle_++;
  // Skips 0 when the counter wraps, since 0 means that creation failed.
  if (nextHandle_ == 0) nextHandle_ = 1;
  streams_[handle] = s;
  return handle;
}

bool SSdlAudio::Play(AudioStream stream) {
  // Reaping comes first, so an AutoFree handle whose effect has ended may be gone by the lookup,
  // and Play then returns false.
  ReapFinished();
  auto it = streams_.find(stream);
  if (it == streams_.end()) return false;
  Stream& s = it->second;
  if (s.music) {
    Mix_VolumeMusic(MixerVolume(s.volume));
    // The -1 repeats the music without end.
    return Mix_PlayMusic(s.music, -1) == 0;
  }
  // Playing a stream again restarts it; one stream never sounds on two channels.
  if (s.channel >= 0) Mix_HaltChannel(s.channel);
  Mix_VolumeChunk(s.chunk, MixerVolume(s.volume));
  s.channel = Mix_PlayChannel(-1, s.chunk, 0);
  if (s.channel < 0) {
    // With all 32 channels busy the effect cannot start. It would never finish and be reaped, so
    // it is freed now and its handle becomes invalid.
    if (s.mode == AudioStreamMode::AutoFree) {
      Release(s);
      streams_.erase(it);
    }
    return false;
  }
  // The flag may still be up from the channel's previous effect and must not count as the end of
  // this one.
  gChannelFinished[s.channel].store(false);
  // An effect that ended on this channel before it was reaped has certainly finished.
  for (auto other = streams_.begin(); other != streams_.end();) {
    if (other != it && other->second.channel == s.channel) {
      // If effect A ended on channel 3 and this one now has channel 3, A must let go of the
      // number, or stopping A would halt this effect.
      other->second.channel = -1;
      if (other->second.mode == AudioStreamMode::AutoFree) {
        Release(other->second);
        other = streams_.erase(other);
        continue;
      }
    }
    ++other;
  }
  return true;
}

void SSdlAudio::Stop(AudioStream stream) {
  auto it = streams_.find(stream);
  if (it == streams_.end()) return;
  Stream& s = it->second;
  if (s.music) Mix_HaltMusic();
  if (s.chunk && s.channel >= 0) {
    Mix_HaltChannel(s.channel);
    // Without a channel the stream is no longer matched by ReapFinished, so it stays in the table
    // until it is played again or freed.
    s.channel = -1;
  }
}

void SSdlAudio::Free(AudioStream stream) {
  auto it = streams_.find(stream);
  if (it == streams_.end()) return;
  Release(it->second);
  streams_.erase(it);
}

void SSdlAudio::SetVolume(AudioStream stream, int volume) {
  auto it = streams_.find(stream);
  if (it == streams_.end()) return;
  Stream& s = it->second;
  s.volume = std::clamp(volume, 0, 100);
  if (s.music) Mix_VolumeMusic(MixerVolume(s.volume));
  if (s.chunk) Mix_VolumeChunk(s.chunk, MixerVolume(s.volume));
}
