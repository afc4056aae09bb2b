// The headless sound backend: plays nothing and records every call, so tests can read what played,
// at what volume, and what stopped.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/audio.h"

class SHeadlessAudio : public SAudioDevice {
 public:
  enum class Call { Open, Close, Create, Play, Stop, Free, Volume };

  // One recorded call. path and mode are those of the stream at the time of the call.
  struct Event {
    Call call;
    AudioStream stream;
    std::string path;
    AudioStreamMode mode;
    int volume;  // the volume set (Volume) or the stream's volume at the call
  };

  struct Stream {
    std::string path;
    AudioStreamMode mode;
    int volume;
    bool playing;
  };

  // Set before Open to act as a machine without a sound device.
  bool failOpen = false;
  // When set, CreateStream fails for paths that are not existing files, as a real device would.
  bool requireFiles = false;

  std::vector<Event> events;
  std::map<AudioStream, Stream> streams;  // the streams that exist now

  bool Open(int frequency) override;
  void Close() override;
  AudioStream CreateStream(const std::string& path, AudioStreamMode mode) override;
  bool Play(AudioStream stream) override;
  void Stop(AudioStream stream) override;
  void Free(AudioStream stream) override;
  void SetVolume(AudioStream stream, int volume) override;

  // Every playing AutoFree stream reaches its end and frees itself.
  void FinishEffects();
  // The recorded calls of one kind, in order.
  std::vector<Event> EventsOf(Call call) const;
  // The paths started with Play, in order.
  std::vector<std::string> PlayedPaths() const;
  // The playing looping stream's path, or the empty text when none plays.
  std::string PlayingMusic() const;
  // Forgets the record (not the streams).
  void ClearEvents() { events.clear(); }

  bool isOpen = false;
  int frequency = 0;

 private:
  void Record(Call call, AudioStream stream, int volume = 0);
  AudioStream nextHandle_ = 1;
};
