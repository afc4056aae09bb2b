// The headless sound backend's record of calls.
#include "platform/headless/headless_audio.h"

#include <algorithm>

#include "platform/core/files.h"

// Keeps a table of sound streams and a log of the calls made on them, without making a sound. The
// public device calls update the table and log through Record, which copies the path and mode from
// the table. So the order of the two steps matters: Close and Free log before they erase, while
// CreateStream and Play change the table first. The query methods at the end read the log or the
// table and change neither.
void SHeadlessAudio::Record(Call call, AudioStream stream, int volume) {
  Event e{call, stream, {}, AudioStreamMode::AutoFree, volume};
  if (auto it = streams.find(stream); it != streams.end()) {
    e.path = it->second.path;
    e.mode = it->second.mode;
  }
  events.push_back(std::move(e));
}

bool SHeadlessAudio::Open(int freq) {
  Record(Call::Open, 0, 0);
  if (failOpen) return false;
  isOpen = true;
  frequency = freq;
  return true;
}

void SHeadlessAudio::Close() {
  Record(Call::Close, 0, 0);
  streams.clear();
  isOpen = false;
}

AudioStream SHeadlessAudio::CreateStream(const std::string& path, AudioStreamMode mode) {
  if (!isOpen || (requireFiles && !FileExists(path))) {
    // No table entry exists for Record to look up, so the event is built here to keep the path
    // that failed. Handles start at 1, which leaves 0 to mean failure.
    events.push_back({Call::Create, 0, path, mode, 0});
    return 0;
  }
  AudioStream handle = nextHandle_++;
  streams[handle] = Stream{path, mode, 100, false};
  Record(Call::Create, handle, 100);
  return handle;
}

bool SHeadlessAudio::Play(AudioStream stream) {
  auto it = streams.find(stream);
  if (it == streams.end()) {
    // An unknown handle is logged with an empty path, which is how PlayedPaths leaves failed plays
    // out.
    Record(Call::Play, stream, 0);
    return false;
  }
  it->second.playing = true;
  Record(Call::Play, stream, it->second.volume);
  return true;
}

void SHeadlessAudio::Stop(AudioStream stream) {
  auto it = streams.find(stream);
  if (it != streams.end()) it->second.playing = false;
  Record(Call::Stop, stream, it != streams.end() ? it->second.volume : 0);
}

void SHeadlessAudio::Free(AudioStream stream) {
  Record(Call::Free, stream, 0);
  streams.erase(stream);
}

void SHeadlessAudio::SetVolume(AudioStream stream, int volume) {
  // Clamped before storing and logging, so a request for 130 appears as 100 in both.
  volume = std::clamp(volume, 0, 100);
  auto it = streams.find(stream);
  if (it != streams.end()) it->second.volume = volume;
  Record(Call::Volume, stream, volume);
}

void SHeadlessAudio::FinishEffects() {
  for (auto it = streams.begin(); it != streams.end();) {
    if (it->second.mode == AudioStreamMode::AutoFree && it->second.playing) {
      // No Free event is logged here, because no caller asked for one. Loop streams and effects
      // not yet played stay.
      it = streams.erase(it);
    } else {
      ++it;
    }
  }
}

std::vector<SHeadlessAudio::Event> SHeadlessAudio::EventsOf(Call call) const {
  std::vector<Event> out;
  for (const Event& e : events) {
    if (e.call == call) out.push_back(e);
  }
  return out;
}

std::vector<std::string> SHeadlessAudio::PlayedPaths() const {
  std::vector<std::string> out;
  for (const Event& e : events) {
    if (e.call == Call::Play && !e.path.empty()) out.push_back(e.path);
  }
  return out;
}

std::string SHeadlessAudio::PlayingMusic() const {
  for (const auto& [handle, s] : streams) {
    if (s.mode == AudioStreamMode::Loop && s.playing) return s.path;
  }
  return {};
}
