// The drawing of one frame as a list of calls. Where the display leaves out frames that change nothing, the
// calls of a frame are recorded and carried out only when it is presented: a frame whose calls are those of
// the picture on the screen (from the same surfaces in the same state) is then neither drawn nor flipped.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/rect.h"
#include "platform/core/surface.h"

struct SDrawCommand {
  enum class SKind : uint8_t { Fill, Blit, Text, Lines };
  SKind kind = SKind::Fill;
  int32_t x = 0;
  int32_t y = 0;
  const SSurface* surface = nullptr;  // Blit: the source and its version when recorded
  uint64_t version = 0;
  SRect rect;           // Blit: source rectangle; Text: the rectangle
  uint32_t format = 0;  // Blit: keyed; Text: the layout flags
  int32_t font = 0;     // Text: font; Lines: thickness
  int32_t colour = 0;   // Fill: the pixel; Text and Lines: palette index
  int32_t background = 0;
  std::string text;
  std::vector<int32_t> points;  // Lines: x, y pairs
  bool operator==(const SDrawCommand&) const = default;
};

// Whether drawing is recorded now (the caller then hands its call to RecordDraw instead of drawing).
bool RecordingDraws();
void RecordDraw(SDrawCommand&& command);
// Carries out every call recorded so far, before something reads or changes what they draw.
void DrawRecordedNow();
// Carries out a recorded text or line call (the text layer's part of the recording).
void DrawTextCommand(const SDrawCommand& command);
