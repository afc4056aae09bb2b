// The credits.
#include "frontend/credits_screen.h"

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"

// Draws one picture each frame until a click on the return area asks for the main menu; End runs
// after that drawing, because it releases the sprites.
void SCreditsScreen::Start() {
  SScreen::Start();
  sprites.Add("credit screen", 0, 0);
}

void SCreditsScreen::Run(double dt) {
  elapsed += dt;
  if (Has(EndRequested)) {
    End();
    return;
  }
  sprites.Draw(0);
  if (WasRectClicked(0, &Layout::kReturn, false, kSfxSwitch)) GoTo(SDestination::MainMenu);
  if (leaving) End();
}

void SCreditsScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
