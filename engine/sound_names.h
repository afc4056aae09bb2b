// The music and sound-effect files the game plays, as the screens name them (program-folder relative).
#pragma once

inline constexpr const char* kMusicOpening = "media\\RV_opening.mp3";
inline constexpr const char* kMusicAmbientCues = "media\\RV_ambientcues.mp3";
inline constexpr const char* kMusicNewsreel = "media\\RV_newsreel.mp3";

inline constexpr const char* kSfxSwitch = "media\\sfx\\switch.wav";
inline constexpr const char* kSfxTurnPage = "media\\sfx\\turnpage.wav";
inline constexpr const char* kSfxRegister = "media\\sfx\\register.wav";
inline constexpr const char* kSfxPaperRustle = "media\\sfx\\paperru.wav";
inline constexpr const char* kSfxCheers = "media\\sfx\\cheers.wav";
inline constexpr const char* kSfxBoos = "media\\sfx\\boos.wav";
inline constexpr const char* kSfxCrowd = "media\\sfx\\crowd.wav";
inline constexpr const char* kSfxShredder = "media\\sfx\\shredder.wav";

// Every effect under "media\sfx\", by its file name without the extension.
inline constexpr const char* kEffectNames[] = {
    "switch", "turnpage", "register", "paperru", "cheers",   "boos",     "crowd",
    "shredder", "rev",    "beeps",    "copter",  "airplane", "zipper",   "micfeed",
    "camera", "security", "motorcy",  "icecream", "computer", "hum",
};

inline constexpr const char* kMusicNames[] = {kMusicOpening, kMusicAmbientCues, kMusicNewsreel};
