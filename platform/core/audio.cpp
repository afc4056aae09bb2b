// The engine's current sound output.
#include "platform/core/audio.h"

namespace {
SAudioDevice* gAudioDevice = nullptr;
}

SAudioDevice* GetAudioDevice() { return gAudioDevice; }
void SetAudioDevice(SAudioDevice* device) { gAudioDevice = device; }
