// The sound output the engine plays through: file streams that loop (music) or free themselves when
// they end (effects). The SDL backend plays them; the headless backend records every call.
#pragma once
#include <cstdint>
#include <string>

// A stream handle; 0 is no stream.
using AudioStream = uint32_t;

enum class AudioStreamMode {
  Loop,      // plays from the start again when it ends, until stopped and freed
  AutoFree,  // frees itself when it has played to its end
};

class SAudioDevice {
 public:
  virtual ~SAudioDevice() = default;

  // Starts output at the given sample rate. False when there is no usable device; the caller then
  // stays silent and makes no further calls but Close.
  virtual bool Open(int frequency) = 0;
  virtual void Close() = 0;

  // Opens a sound file (native path). 0 when the file cannot be opened or decoded.
  virtual AudioStream CreateStream(const std::string& path, AudioStreamMode mode) = 0;
  // Starts a created stream from its beginning. False when it cannot play; an AutoFree stream that
  // cannot play is freed at once.
  virtual bool Play(AudioStream stream) = 0;
  virtual void Stop(AudioStream stream) = 0;
  // Stops the stream when it plays and forgets it; unknown handles are ignored.
  virtual void Free(AudioStream stream) = 0;
  // Volume 0 (silent) to 100 (full); values outside are clamped.
  virtual void SetVolume(AudioStream stream, int volume) = 0;
};

// The device the engine uses; null (the default) means no sound at all. The program picks the
// backend at start-up; the device is owned by the caller and must outlive its use.
SAudioDevice* GetAudioDevice();
void SetAudioDevice(SAudioDevice* device);
