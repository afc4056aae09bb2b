// The stand-in main menu.
#include "frontend/stand_in_menu.h"

#include "engine/display.h"
#include "engine/input.h"
#include "engine/mouse_cursor.h"
#include "engine/options.h"
#include "engine/shell.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "engine/text.h"

namespace {
// Paints a complete menu from filled rectangles and text, with no pictures to load. Start prepares
// the screen, options, cursor and music once; Run then repaints the back buffer on every call
// before it reads the mouse and keyboard. Quitting only raises a flag for the shell.
constexpr uint16_t Rgb565(int r, int g, int b) {
  // Keeps the top 5, 6 and 5 bits of the channels: (24, 32, 64) becomes 3, 8 and 8, packed as
  // 0x1908.
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
constexpr uint16_t kBackground = Rgb565(24, 32, 64);
constexpr uint16_t kMasthead = Rgb565(200, 30, 40);
constexpr uint16_t kButton = Rgb565(90, 90, 110);
constexpr uint16_t kButtonRoll = Rgb565(150, 150, 180);
constexpr uint16_t kWhite = Rgb565(255, 255, 255);

void FillRect(int left, int top, int right, int bottom, uint16_t colour) {
  const SRect r{left, top, right, bottom};
  gBackBuffer->Fill(colour, &r);
}
}  // namespace

void SStandInMenuScreen::Start() {
  ClearScreen(0);
  // Also undoes the brightness the splash fades left behind.
  GetOptions()->Apply();
  gShowCursor = 1;
  PlayMusic(kMusicOpening);
  SNode::Start();
}

void SStandInMenuScreen::Run(double dt) {
  SNode::Run(dt);
  // FillRect uses the back buffer unchecked, so this test has to stay ahead of the first fill.
  if (!gBackBuffer) return;
  // The full-screen fill comes first and wipes the last frame's text and button colour; whatever
  // is drawn later lies on top.
  FillRect(0, 0, kScreenWidth, kScreenHeight, kBackground);
  FillRect(100, 80, 700, 200, kMasthead);
  FillRect(100, 210, 700, 214, kWhite);

  const SRect& q = kQuitRect;
  // The rectangle's right and bottom count as part of the button, hence the + 1: 350 to 450 fills
  // 101 columns.
  FillRect(q.left, q.top, q.right + 1, q.bottom + 1, IsMouseInRect(&q, false) ? kButtonRoll : kButton);
  DrawTextInRect("RUMORVALE", SRect{100, 80, 700, 170}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, kTextWhite,
                 kTransparentBackground);
  DrawTextInRect("The city's boldest tabloid", SRect{100, 160, 700, 200}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 1,
                 kTextWhite, kTransparentBackground);
  DrawTextInRect("The newsroom is still being built.", SRect{100, 300, 700, 340},
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE, 1, kTextWhite, kTransparentBackground);
  DrawTextInRect("Quit", SRect{q.left, q.top, q.right + 1, q.bottom + 1}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 3,
                 kTextWhite, kTransparentBackground);

  if (WasRectClicked(0, &kQuitRect, false, "media\\sfx\\switch.wav") || WasKeyPressed(kScanEscape))
    gQuitRequested = 1;
}

SNode* CreateMainMenu() { return new SStandInMenuScreen; }
