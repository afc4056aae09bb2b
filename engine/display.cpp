// The display: start-up, present with loss recovery, fills, blits and brightness.
#include "engine/display.h"

#include <cstring>
#include <utility>
#include <vector>

#include "engine/bitmap_manager.h"
#include "engine/draw_record.h"
#include "engine/input.h"
#include "engine/spill_record.h"
#include "engine/text.h"
#include "platform/core/display_device.h"
#include "platform/core/input_device.h"
#include "platform/core/platform.h"

SSurface* gPrimarySurface = nullptr;
SSurface* gBackBuffer = nullptr;
SGammaRamp gStartupGammaRamp = SGammaRamp::Identity();
SGammaRamp gGammaRamp = SGammaRamp::Identity();
double gBrightness = 1.0;
uint32_t gDisplayReady = 0;
uint8_t gBackBufferDCHeld = 0;

namespace {
SDisplayDevice* Device() { return gPlatform ? gPlatform->display : nullptr; }

// The frame being recorded, how much of it has been carried out, and the calls of the picture on the screen.
struct SFrameRecord {
  bool on = false;  // the device leaves out unchanged frames
  std::vector<SDrawCommand> frame;
  size_t drawn = 0;
  bool exact = true;  // the frame's picture follows from its calls alone (nothing else touched the buffers)
  bool drawing = false;
  std::vector<SDrawCommand> shown;
  bool shownValid = false;
  SGammaRamp shownRamp = SGammaRamp::Identity();
  bool backHoldsShown = false;  // the back buffer holds the picture on the screen too
};
SFrameRecord gRecord;

void Execute(const SDrawCommand& command) {
  switch (command.kind) {
    case SDrawCommand::SKind::Fill:
      gBackBuffer->Fill(static_cast<uint16_t>(command.colour));
      break;
    case SDrawCommand::SKind::Blit:
      gBackBuffer->BltFast(command.x, command.y, *command.surface, command.rect, command.format != 0);
      break;
    case SDrawCommand::SKind::Text:
    case SDrawCommand::SKind::Lines:
      DrawTextCommand(command);
      break;
  }
}

// A frame's picture does not depend on what the back buffer held before when its first call covers it all.
bool CoversTheScreen(const SDrawCommand& command) {
  if (command.kind == SDrawCommand::SKind::Fill) return true;
  return command.kind == SDrawCommand::SKind::Blit && !command.format && command.x == 0 && command.y == 0 &&
         command.rect.Width() >= kScreenWidth && command.rect.Height() >= kScreenHeight;
}

void OnSurfaceChanging(const SSurface& surface) {
  if (gRecord.drawing) return;
  if (&surface == gBackBuffer || &surface == gPrimarySurface) {
    // Something other than the recorded calls touches the buffers: this frame is drawn as it comes.
    DrawRecordedNow();
    gRecord.exact = false;
    gRecord.backHoldsShown = false;
    if (&surface == gPrimarySurface) gRecord.shownValid = false;
    return;
  }
  for (size_t i = gRecord.drawn; i < gRecord.frame.size(); ++i)
    if (gRecord.frame[i].surface == &surface) {
      DrawRecordedNow();
      return;
    }
}

void StartRecording() {
  SDisplayDevice* device = Device();
  gRecord.on = device && device->SkipsUnchangedFrames() && gBackBuffer && gPrimarySurface;
  SSurface::SetChangeObserver(gRecord.on ? OnSurfaceChanging : nullptr);
}
}  // namespace

bool RecordingDraws() { return gRecord.on && !gRecord.drawing; }

void RecordDraw(SDrawCommand&& command) { gRecord.frame.push_back(std::move(command)); }

void DrawRecordedNow() {
  if (gRecord.drawing || gRecord.drawn == gRecord.frame.size()) return;
  gRecord.drawing = true;
  gRecord.backHoldsShown = false;
  for (; gRecord.drawn < gRecord.frame.size(); ++gRecord.drawn) Execute(gRecord.frame[gRecord.drawn]);
  gRecord.drawing = false;
}

bool InitDisplay() {
  SDisplayDevice* device = Device();
  if (!device || !device->Open(kScreenWidth, kScreenHeight)) return false;
  gPrimarySurface = device->Primary();
  gBackBuffer = device->BackBuffer();
  device->GetGammaRamp(gStartupGammaRamp);
  device->GetGammaRamp(gGammaRamp);
  InitTextDrawing();
  gRecord = SFrameRecord{};
  StartRecording();
  gDisplayReady = 1;
  return true;
}

void ReleaseBackBufferDC() {
  if (!gBackBufferDCHeld) return;
  SetTextStyle(1, 0, 11);
  gBackBufferDCHeld = 0;
}

void PresentFrame() {
  ReleaseBackBufferDC();
  NoteFrameShown();
  SDisplayDevice* device = Device();
  if (!device || !gPrimarySurface) return;
  if (gRecord.on) {
    SGammaRamp ramp;
    device->GetGammaRamp(ramp);
    const bool unchanged = gRecord.exact && gRecord.drawn == 0 && gRecord.shownValid && !gRecord.frame.empty() &&
                           CoversTheScreen(gRecord.frame.front()) && gRecord.frame == gRecord.shown &&
                           std::memcmp(&ramp, &gRecord.shownRamp, sizeof ramp) == 0;
    if (unchanged) {
      // The picture stays; the back buffer is given it, as the flips of this frame would have done.
      if (!gRecord.backHoldsShown) {
        gRecord.drawing = true;
        gBackBuffer->Blit(0, 0, *gPrimarySurface, SRect{0, 0, kScreenWidth, kScreenHeight}, false);
        gRecord.drawing = false;
        gRecord.backHoldsShown = true;
      }
      gRecord.frame.clear();
      device->ShowUnchanged();
      return;
    }
    DrawRecordedNow();
    gRecord.shownValid = gRecord.exact;
    gRecord.shown.swap(gRecord.frame);
    gRecord.shownRamp = ramp;
    gRecord.frame.clear();
    gRecord.drawn = 0;
    gRecord.exact = true;
    gRecord.drawing = true;  // the flip's own exchange of the buffers is no foreign change
  } else {
    gRecord.shownValid = false;  // a frame drawn as it came: nothing is known of the picture it shows
  }
  SFlipResult result;
  do {
    result = device->Flip();
  } while (result == SFlipResult::StillDrawing);
  gRecord.drawing = false;
  gRecord.backHoldsShown = false;
  if (result == SFlipResult::SurfaceLost) {
    gRecord.shownValid = false;
    if (device->RestorePrimary()) RestoreSurfaces();
  }
  StartRecording();
}

bool RestoreSurfaces() {
  ReleaseBackBufferDC();
  bool someFailed = false;
  someFailed = GetBitmapManager()->RestoreAll();
  if (!someFailed || !gPlatform || !gPlatform->input) return false;
  if (!gPlatform->input->AcquireMouse()) return false;
  return gPlatform->input->AcquireKeyboard();
}

void ClearScreen(int backOnly) {
  ReleaseBackBufferDC();
  if (!backOnly && gPrimarySurface) gPrimarySurface->Fill(0);
  NoteFrameShown();
  if (!gBackBuffer) return;
  if (RecordingDraws()) {
    SDrawCommand fill;
    fill.kind = SDrawCommand::SKind::Fill;
    RecordDraw(std::move(fill));
    return;
  }
  gBackBuffer->Fill(0);
}

SSurface* CreateOffscreenSurface(int width, int height) {
  ReleaseBackBufferDC();
  SDisplayDevice* device = Device();
  return device ? device->CreateSurface(width, height) : nullptr;
}

void ReleaseSurface(SSurface* surface) { delete surface; }

void BlitToBackBuffer(int x, int y, SSurface* surface, const SRect& sourceRect, bool keyed) {
  ReleaseBackBufferDC();
  if (!surface || !gBackBuffer) return;
  NoteAreaCovered(SRect{x, y, x + sourceRect.Width(), y + sourceRect.Height()});
  if (RecordingDraws()) {
    SDrawCommand blit;
    blit.kind = SDrawCommand::SKind::Blit;
    blit.x = x;
    blit.y = y;
    blit.surface = surface;
    blit.version = surface->Version();
    blit.rect = sourceRect;
    blit.format = keyed ? 1 : 0;
    RecordDraw(std::move(blit));
    return;
  }
  gBackBuffer->BltFast(x, y, *surface, sourceRect, keyed);
}

void SetBrightness(double factor) {
  if (factor >= 1.0) factor = 1.0;
  if (!(factor > 0.0)) factor = 0.0;  // also a NaN
  gBrightness = factor;
  for (int i = 0; i < 256; ++i) {
    gGammaRamp.red[i] = static_cast<uint16_t>(gStartupGammaRamp.red[i] * factor);
    gGammaRamp.green[i] = static_cast<uint16_t>(gStartupGammaRamp.green[i] * factor);
    gGammaRamp.blue[i] = static_cast<uint16_t>(gStartupGammaRamp.blue[i] * factor);
  }
  if (SDisplayDevice* device = Device()) device->SetGammaRamp(gGammaRamp);
}

void ReleaseDisplay() {
  ReleaseBackBufferDC();
  SSurface::SetChangeObserver(nullptr);
  gRecord = SFrameRecord{};
  if (SDisplayDevice* device = Device()) device->Close();
  gPrimarySurface = nullptr;
  gBackBuffer = nullptr;
  gDisplayReady = 0;
}
