// The game's 800 x 600 16-bit display: a primary surface and one back buffer flipped once per frame. Every
// draw targets gBackBuffer. Brightness scales the gamma ramp, which the backend applies when it presents.
#pragma once
#include <cstdint>

#include "platform/core/gamma_ramp.h"
#include "platform/core/rect.h"
#include "platform/core/surface.h"

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

extern SSurface* gPrimarySurface;      // the visible buffer
extern SSurface* gBackBuffer;          // every draw targets it
extern SGammaRamp gStartupGammaRamp;   // the ramp read at start-up; restored at shutdown
extern SGammaRamp gGammaRamp;          // the working ramp that SetBrightness fills and applies
extern double gBrightness;             // the current brightness factor 0 to 1
extern uint32_t gDisplayReady;         // the display is open; frames run only while it is set
// Set while text drawing holds the back buffer; every display operation releases it first (text drawing
// resets its style then).
extern uint8_t gBackBufferDCHeld;

// Opens the display of the backend. False when it cannot be opened.
bool InitDisplay();
void ReleaseBackBufferDC();
// Flips the back buffer to the screen; a busy flip is retried, a lost display restored (that frame is not
// shown).
void PresentFrame();
// After a loss: restores every cached surface, and takes the input devices again when that failed.
bool RestoreSurfaces();
// Fills the back buffer with black, and the primary too when backOnly is 0.
void ClearScreen(int backOnly);
// A new off-screen surface in the display's format, or null; give it back with ReleaseSurface.
SSurface* CreateOffscreenSurface(int width, int height);
void ReleaseSurface(SSurface* surface);
// Fast blit of sourceRect of surface to (x, y) of the back buffer, keyed with the surface's colour key.
// A rectangle that does not lie wholly inside the source or the back buffer draws nothing.
void BlitToBackBuffer(int x, int y, SSurface* surface, const SRect& sourceRect, bool keyed);
// Clamps factor to 0..1 into gBrightness and applies the start-up ramp scaled by it.
void SetBrightness(double factor);
void ReleaseDisplay();
// The surface text and sprites draw on.
inline SSurface* GetBackBuffer() { return gBackBuffer; }
