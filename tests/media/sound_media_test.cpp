// The generated sound effects and music: present, well-formed, the right length, made from the
// sources, and the music loops without a step at the seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/sound_names.h"
#include "media/sound/effects.h"
#include "media/sound/music.h"
#include "media/sound/synth.h"
#include "media/sound/wav.h"
#include "platform/core/files.h"

namespace {

// Checks the built sound files against the synthesis code they come from. Effects are decoded from
// WAV, measured, then compared byte for byte with a fresh synthesis and encoding. Music files are
// only walked frame by frame for structure and length, while loudness and the loop seam are
// measured on newly composed samples, before any MP3 encoding. The media directory must therefore
// be generated before these tests run.
std::string MediaPath(const std::string& rest) { return std::string(RV_BUILD_DIR) + "/media/" + rest; }

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::vector<uint8_t> bytes;
  ReadFileBounded(path, 64u << 20, bytes);
  return bytes;
}

// Counts the MPEG-1 layer III frames of a file and reports whether the first one is an info frame.
struct Mp3Scan {
  int frames = 0;
  int rate = 0;
  bool infoFrame = false;
  bool valid = false;
};

Mp3Scan ScanMp3(const std::vector<uint8_t>& b) {
  static const int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static const int kRates[4] = {44100, 48000, 32000, 0};
  Mp3Scan scan;
  size_t pos = 0;
  while (pos + 4 <= b.size()) {
    // The mask ignores the lowest bit, which only tells whether a checksum follows, so FF FA and
    // FF FB both pass. Anything else at a frame boundary, a leading tag included, ends the scan
    // with valid still false.
    if (b[pos] != 0xFF || (b[pos + 1] & 0xFE) != 0xFA) return scan;  // MPEG-1, layer III
    int bitrate = kBitrates[b[pos + 2] >> 4];
    int rate = kRates[(b[pos + 2] >> 2) & 3];
    if (!bitrate || !rate) return scan;
    // Bitrate is in kbit/s and the division truncates before padding is added: 128 at 44100 Hz
    // gives 417 bytes, or 418 with the padding byte.
    size_t length = 144000u * bitrate / rate + ((b[pos + 2] >> 1) & 1);
    if (scan.frames == 0) {
      scan.rate = rate;
      std::string body(b.begin() + pos, b.begin() + std::min(b.size(), pos + length));
      scan.infoFrame = body.find("Info") != std::string::npos || body.find("Xing") != std::string::npos;
    }
    ++scan.frames;
    pos += length;
  }
  // A cut-off last frame carries pos past the end and one to three stray bytes leave it short, so
  // both fail. Empty input passes with zero frames; the info frame check in the music test rejects
  // it.
  scan.valid = pos == b.size();
  return scan;
}

}  // namespace

TEST(SoundMedia, EngineAndGeneratorNameTheSameEffects) {
  std::vector<std::string> engine(std::begin(kEffectNames), std::end(kEffectNames));
  EXPECT_EQ(engine, snd::EffectNames());
}

TEST(SoundMedia, EveryEffectIsAShortCleanMonoWav) {
  for (const std::string& name : snd::EffectNames()) {
    SCOPED_TRACE(name);
    std::vector<uint8_t> bytes = ReadAll(MediaPath("sfx/" + name + ".wav"));
    snd::WavInfo wav;
    ASSERT_TRUE(snd::DecodeWav(bytes, wav));
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.rate, snd::kEffectRate);
    double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 5.0);
    int peak = 0;
    for (int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 16000) << "too quiet";
    EXPECT_LT(peak, 32000) << "clipped";
    // It starts and ends at rest, so playing it never clicks.
    EXPECT_LT(std::abs(wav.samples.front()), 200);
    EXPECT_LT(std::abs(wav.samples.back()), 200);
    // The file is exactly what the sources make.
    EXPECT_EQ(bytes, snd::EncodeWav(snd::ToPcm16(snd::SynthesizeEffect(name)), snd::kEffectRate, 1));
  }
}

TEST(SoundMedia, MusicFilesAreLongEnoughMp3WithGaplessInfo) {
  for (const char* name : kMusicNames) {
    // MediaPath adds the media directory again, so it is cut off here.
    std::string file = NativePath(name).substr(std::string("media/").size());
    SCOPED_TRACE(file);
    Mp3Scan scan = ScanMp3(ReadAll(MediaPath(file)));
    ASSERT_TRUE(scan.valid);
    EXPECT_TRUE(scan.infoFrame);
    // The info frame holds no audio and is not counted. Other frames carry 1152 samples, so 30
    // seconds at 44100 Hz take 1149 of them.
    EXPECT_GE((scan.frames - 1) * 1152.0 / scan.rate, 30.0);
  }
}

TEST(SoundMedia, MusicLoopsWithoutAStepAtTheSeam) {
  for (const std::string& file : snd::MusicFiles()) {
    SCOPED_TRACE(file);
    snd::MusicPiece piece = snd::ComposeMusic(file);
    ASSERT_EQ(piece.left.size(), piece.right.size());
    EXPECT_GE(piece.left.size(), 30u * snd::kMusicRate);
    for (const auto* ch : {&piece.left, &piece.right}) {
      std::vector<double> steps;
      for (size_t i = 1; i < ch->size(); ++i) steps.push_back(std::fabs((*ch)[i] - (*ch)[i - 1]));
      // Finds the 99.9th percentile without a full sort: of 1,000,000 steps, the one at index
      // 999000. Measuring the seam against this and not the largest step keeps a few extreme steps
      // from excusing a jump.
      std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
      double typical = steps[steps.size() * 999 / 1000];
      double seam = std::fabs(ch->front() - ch->back());
      EXPECT_LE(seam, typical) << "the loop point jumps";
      double peak = 0;
      for (double s : *ch) peak = std::max(peak, std::fabs(s));
      EXPECT_GT(peak, 0.5);
      EXPECT_LE(peak, 1.0);
    }
  }
}

TEST(SoundMedia, SynthesisIsReproducible) {
  EXPECT_EQ(snd::SynthesizeEffect("cheers"), snd::SynthesizeEffect("cheers"));
  EXPECT_TRUE(snd::SynthesizeEffect("no such effect").empty());
  snd::MusicPiece a = snd::ComposeMusic("RV_ambientcues.mp3"), b = snd::ComposeMusic("RV_ambientcues.mp3");
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
}
