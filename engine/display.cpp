// The display: start-up, present with loss recovery, fills, blits and brightness.
#include "engine/display.h"

#include "engine/bitmap_manager.h"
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
}  // namespace

bool InitDisplay() {
  SDisplayDevice* device = Device();
  if (!device || !device->Open(kScreenWidth, kScreenHeight)) return false;
  gPrimarySurface = device->Primary();
  gBackBuffer = device->BackBuffer();
  device->GetGammaRamp(gStartupGammaRamp);
  device->GetGammaRamp(gGammaRamp);
  InitTextDrawing();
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
  SFlipResult result;
  do {
    result = device->Flip();
  } while (result == SFlipResult::StillDrawing);
  if (result == SFlipResult::SurfaceLost) {
    if (device->RestorePrimary()) RestoreSurfaces();
  }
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
  if (gBackBuffer) gBackBuffer->Fill(0);
  NoteFrameShown();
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
  if (SDisplayDevice* device = Device()) device->Close();
  gPrimarySurface = nullptr;
  gBackBuffer = nullptr;
  gDisplayReady = 0;
}
