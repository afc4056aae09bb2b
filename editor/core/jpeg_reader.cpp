// libjpeg decoding; libjpeg reports fatal errors through a callback that must not return, so ours jumps
// back to the decoder's set-up point, where the decompressor is destroyed and the error handed back.
#include "editor/core/jpeg_reader.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

namespace inkforge {

namespace {

struct TErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  bool truncated;
  char message[JMSG_LENGTH_MAX];
};

extern "C" void OnJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<TErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

extern "C" void OnJpegMessage(j_common_ptr cinfo, int level) {
  auto* err = reinterpret_cast<TErrorManager*>(cinfo->err);
  // A picture that ends early is decoded by libjpeg with grey filler; we refuse it instead.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) err->truncated = true;
}

// A progressive picture can hold any number of scans, each a full pass over the picture; real ones have
// a dozen or so, so a file with hundreds is refused rather than decoded for minutes.
constexpr int kMaxScans = 300;

extern "C" void OnJpegProgress(j_common_ptr cinfo) {
  if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
    auto* err = reinterpret_cast<TErrorManager*>(cinfo->err);
    std::snprintf(err->message, sizeof err->message, "too many scans");
    std::longjmp(err->jump, 1);
  }
}

// Everything the jump may cross lives here, on the heap, built before setjmp.
struct TDecodeState {
  jpeg_decompress_struct cinfo;
  TErrorManager err;
  jpeg_progress_mgr progress;
  std::vector<uint8_t> row;
  TPicture out;
};

}  // namespace

std::string JpegToBitmap(const uint8_t* data, size_t size, TPicture& picture) {
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return "This is not a JPEG picture.";
  auto state = std::make_unique<TDecodeState>();
  jpeg_decompress_struct& cinfo = state->cinfo;
  cinfo.err = jpeg_std_error(&state->err.base);
  state->err.base.error_exit = OnJpegError;
  state->err.base.emit_message = OnJpegMessage;
  state->err.truncated = false;
  state->err.message[0] = '\0';
  if (setjmp(state->err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return std::string("The JPEG picture is damaged (") + state->err.message + ").";
  }
  jpeg_create_decompress(&cinfo);
  state->progress.progress_monitor = OnJpegProgress;
  cinfo.progress = &state->progress;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);

  int64_t width = cinfo.image_width, height = cinfo.image_height;
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      width * height > kMaxPicturePixels) {
    jpeg_destroy_decompress(&cinfo);
    return "The picture is too large.";
  }
  bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  cinfo.mem->max_memory_to_use = 512L * 1024 * 1024;
  jpeg_start_decompress(&cinfo);
  int components = cinfo.output_components;
  if ((cmyk && components != 4) || (!cmyk && components != 3)) {
    jpeg_destroy_decompress(&cinfo);
    return "The JPEG picture has an unsupported colour format.";
  }
  state->out.width = static_cast<int>(cinfo.output_width);
  state->out.height = static_cast<int>(cinfo.output_height);
  state->out.pixels.resize(static_cast<size_t>(cinfo.output_width) * cinfo.output_height);
  state->row.resize(static_cast<size_t>(cinfo.output_width) * components);
  // Adobe writes CMYK inverted (0 = full ink); the marker tells which kind we have.
  bool inverted = cinfo.saw_Adobe_marker;
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW rows[1] = {state->row.data()};
    unsigned y = cinfo.output_scanline;
    if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) break;
    uint32_t* dst = state->out.pixels.data() + static_cast<size_t>(y) * cinfo.output_width;
    const uint8_t* src = state->row.data();
    for (unsigned x = 0; x < cinfo.output_width; ++x) {
      uint32_t r, g, b;
      if (cmyk) {
        uint32_t c = src[4 * x], m = src[4 * x + 1], yy = src[4 * x + 2], k = src[4 * x + 3];
        if (!inverted) c = 255 - c, m = 255 - m, yy = 255 - yy, k = 255 - k;
        r = c * k / 255, g = m * k / 255, b = yy * k / 255;
      } else {
        r = src[3 * x], g = src[3 * x + 1], b = src[3 * x + 2];
      }
      dst[x] = (r << 16) | (g << 8) | b;
    }
    if (state->err.truncated) break;
  }
  if (state->err.truncated || cinfo.output_scanline < cinfo.output_height) {
    jpeg_destroy_decompress(&cinfo);
    return "The JPEG picture is truncated.";
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  if (state->err.truncated) return "The JPEG picture is truncated.";
  picture = std::move(state->out);
  return {};
}

}  // namespace inkforge
