// The frame names of the public relations screen's animations: the espionage act (51 frames) and the
// sabotage act (29 frames).
#pragma once

constexpr int kEspionageFrameCount = 51;
constexpr int kSabotageFrameCount = 29;
extern const char* const kEspionageFrames[kEspionageFrameCount];
extern const char* const kSabotageFrames[kSabotageFrameCount];
