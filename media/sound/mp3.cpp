// MP3 encoding through the lame library.
#include "media/sound/mp3.h"

#include <lame/lame.h>

#include <algorithm>

#include "media/sound/synth.h"

namespace snd {

// Converts both channels to 16-bit samples, feeds them to lame in blocks, flushes what the encoder
// still holds, and then overwrites the start of the stream with the finished info frame. Empty or
// unequal channels are refused before an encoder exists; after that, each way out closes the lame
// handle. A failure at any step gives an empty vector, not a partial stream.
std::vector<uint8_t> EncodeMp3(const std::vector<double>& left, const std::vector<double>& right, int rate) {
  if (left.size() != right.size() || left.empty()) return {};
  lame_global_flags* lame = lame_init();
  if (!lame) return {};
  lame_set_in_samplerate(lame, rate);
  lame_set_out_samplerate(lame, rate);
  lame_set_num_channels(lame, 2);
  lame_set_mode(lame, JOINT_STEREO);
  lame_set_brate(lame, 160);
  lame_set_quality(lame, 2);
  lame_set_bWriteVbrTag(lame, 1);  // the info frame carries the delay and padding
  lame_set_write_id3tag_automatic(lame, 0);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return {};
  }
  std::vector<int16_t> l = ToPcm16(left), r = ToPcm16(right);
  std::vector<uint8_t> out;
  const int kBlock = 8192;
  // Room for lame's documented worst case, 1.25 bytes per sample plus 7200: 17440 bytes for a full
  // block, which also covers the flush.
  std::vector<unsigned char> buffer(static_cast<size_t>(1.25 * kBlock + 7200));
  bool ok = true;
  for (size_t at = 0; at < l.size() && ok; at += kBlock) {
    int n = static_cast<int>(std::min<size_t>(kBlock, l.size() - at));
    int got = lame_encode_buffer(lame, l.data() + at, r.data() + at, n, buffer.data(), static_cast<int>(buffer.size()));
    if (got < 0) ok = false;
    else out.insert(out.end(), buffer.begin(), buffer.begin() + got);
  }
  if (ok) {
    int got = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
    if (got < 0) ok = false;
    else out.insert(out.end(), buffer.begin(), buffer.begin() + got);
  }
  if (ok) {
    // The first frame of the stream was reserved for the info frame; fill it in now.
    std::vector<unsigned char> tag(4096);
    // The frame describes the whole stream, so it can be fetched only after the flush and before
    // the handle is closed.
    size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
    if (tagSize > 0 && tagSize <= out.size()) std::copy(tag.begin(), tag.begin() + tagSize, out.begin());
  }
  lame_close(lame);
  if (!ok) return {};
  return out;
}

}  // namespace snd
