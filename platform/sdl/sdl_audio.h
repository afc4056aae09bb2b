// The SDL sound backend: music as the mixer's one looping music stream, effects as chunks on mixing
// channels that are freed once their channel has finished.
#pragma once
#include <map>

#include "platform/core/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class SSdlAudio : public SAudioDevice {
 public:
  ~SSdlAudio() override;

  bool Open(int frequency) override;
  void Close() override;
  AudioStream CreateStream(const std::string& path, AudioStreamMode mode) override;
  bool Play(AudioStream stream) override;
  void Stop(AudioStream stream) override;
  void Free(AudioStream stream) override;
  void SetVolume(AudioStream stream, int volume) override;

 private:
  struct Stream {
    AudioStreamMode mode;
    Mix_Music* music = nullptr;  // Loop streams
    Mix_Chunk* chunk = nullptr;  // AutoFree streams
    int channel = -1;            // the mixing channel while an effect plays
    int volume = 100;
  };

  // Frees the effects whose channels the mixer reported finished (it reports on its own thread,
  // where nothing may be freed).
  void ReapFinished();
  void Release(Stream& s);

  bool open_ = false;
  bool subsystemStarted_ = false;
  AudioStream nextHandle_ = 1;
  std::map<AudioStream, Stream> streams_;
};
