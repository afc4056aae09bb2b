// The sound generator: writes every effect as "sfx/<name>.wav" and the music as MP3 into a folder.
//   rv_soundgen <output folder>
#include <cstdio>
#include <string>

#include "media/sound/effects.h"
#include "media/sound/mp3.h"
#include "media/sound/music.h"
#include "media/sound/synth.h"
#include "media/sound/wav.h"
#include "platform/core/files.h"

// Renders each listed effect to a WAV file and each piece of music to an MP3 file, one after the
// other, and stops at the first failure. Files written before that stay in the folder. The exit
// code is 2 for wrong arguments, 1 for a failed step and 0 when all is written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  std::string folder = argv[1];
  if (!MakeDirectories(folder + "/sfx")) {
    std::fprintf(stderr, "cannot create %s/sfx\n", folder.c_str());
    return 1;
  }
  for (const std::string& name : snd::EffectNames()) {
    std::vector<uint8_t> wav = snd::EncodeWav(snd::ToPcm16(snd::SynthesizeEffect(name)), snd::kEffectRate, 1);
    std::string path = folder + "/sfx/" + name + ".wav";
    if (!WriteFileReplacing(path, wav.data(), wav.size())) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  for (const std::string& file : snd::MusicFiles()) {
    snd::MusicPiece piece = snd::ComposeMusic(file);
    std::vector<uint8_t> mp3 = snd::EncodeMp3(piece.left, piece.right, snd::kMusicRate);
    std::string path = folder + "/" + file;
    // An empty result stands for both an encoder failure and a piece without samples, so no empty
    // music file is written.
    if (mp3.empty() || !WriteFileReplacing(path, mp3.data(), mp3.size())) {
      std::fprintf(stderr, "cannot encode or write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
