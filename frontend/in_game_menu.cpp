// The in-game menu.
#include "frontend/in_game_menu.h"

#include <cstdio>

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "frontend/texts.h"
#include "model/company.h"
#include "model/game.h"
#include "model/mastheads.h"
#include "model/tutorial.h"

namespace {
bool InTutorial() { return gGameMode == kModeTutorial; }
}  // namespace

SInGameMenuScreen::SInGameMenuScreen() { screenId = kScreenInGameMenu; }

// The pictures are added in the order of the Picture enum, whose values are the slots Run draws
// by, so a picture added or moved here needs the same change there.
void SInGameMenuScreen::Start() {
  SScreen::Start();
  sprites.Add("Main_Options", 0, 0);
  sprites.Add("op save button grey", 239, 182);
  sprites.Add("op load button grey", 239, 233);
  const SCompany* player = GetGame()->player;
  const int identity = player ? player->identity : 0;
  // Without a player, or with an identity outside the table, masthead 0 is shown instead of
  // indexing past the names.
  sprites.Add(gMastheadMediumNames[identity >= 0 && identity < kIdentityCount ? identity : 0], 310, 82);
}

void SInGameMenuScreen::Run(double dt) {
  elapsed += dt;
  if (Has(EndRequested)) {
    End();
    return;
  }
  sprites.Draw(kBackground);
  sprites.Draw(kMasthead);
  GetGame();
  // The grey pictures only show that saving and loading are off in a tutorial; RunMenu is what
  // ignores the clicks.
  if (InTutorial() && !leaving) {
    sprites.Draw(kSaveGrey);
    sprites.Draw(kLoadGrey);
  }
  DrawIssueDate();
  if (boxState == kMenu) {
    RunMenu();
  } else {
    RunBox();
    if (gQuitRequested) return;  // the program ends at the next frame
  }
  // Ending comes last, so the frame in which a button or answer set leaving is still drawn with
  // its pictures in place.
  if (leaving) End();
}

void SInGameMenuScreen::RunMenu() {
  // The loop stops once a button leaves the screen or opens a question, so no later button is
  // tested in that frame.
  for (int b = 0; b < kButtonCount && !leaving && boxState == kMenu; ++b) {
    if (!WasRectClicked(0, &Layout::kButtons[b], false, kSfxSwitch)) continue;
    switch (b) {
      case kSave:
        if (!InTutorial()) GoTo(SDestination::SaveGame);
        break;
      case kLoad:
        if (!InTutorial()) GoTo(SDestination::InGameLoad);
        break;
      case kOptions:
        GoTo(SDestination::InGameOptions);
        break;
      case kQuit:
      case kExit:
        // boxState records which of the two questions is open, because RunBox gets the same Yes
        // for both: kQuitBox goes to the main menu, kExitBox ends the program.
        boxState = b == kQuit ? kQuitBox : kExitBox;
        // The menu is the only thing running: the question leaves the capture alone.
        box.OpenQuestion(boxState, RV_BITMAP("db confirm exit"), kNoDontAsk, WithSound(kQuestionBox, kSfxSwitch),
                         false);
        break;
      case kResume:
        GoTo(SDestination::Office);
        break;
    }
  }
}

void SInGameMenuScreen::RunBox() {
  box.Draw();
  const SBoxAnswer answer = box.Answer();
  if (answer == SBoxAnswer::No) {
    box.Close();
    boxState = kMenu;
  } else if (answer == SBoxAnswer::Yes && boxState == kQuitBox) {
    // Set here as well as through GoTo, so Run ends this screen in the same frame whatever GoTo
    // returns.
    leaving = 1;
    // A tutorial game leaves its lesson behind as well, so the menus run in free play again.
    LeaveTutorial();
    // This frame's issue and name were drawn before RunBox, so nothing in Run reads the game after
    // it is deleted.
    DeleteGame();
    GoTo(SDestination::MainMenu);
  } else if (answer == SBoxAnswer::Yes) {
    gQuitRequested = 1;
  }
}

void SInGameMenuScreen::DrawIssueDate() {
  SGame* game = GetGame();
  char issue[64];
  // Six turns make one issue, counted from 1: turns 0 to 5 are issue 1, and turn 13 is issue 3
  // with weekday index 1.
  std::snprintf(issue, sizeof issue, in_game_menu_texts::kIssueNumber, static_cast<int>(game->turn / 6 + 1));
  DrawTextInRect(issue, DrawRectOf(Layout::kIssueRect), DT_LEFT | DT_SINGLELINE, 1, 0, kTransparentBackground);
  const uint32_t weekday = game->turn % 6;
  // The sixth turn of an issue, index 5, has no weekday drawn.
  if (weekday < 5)
    DrawTextInRect(in_game_menu_texts::kWeekdays[weekday], DrawRectOf(Layout::kWeekdayRect), DT_RIGHT | DT_SINGLELINE,
                   1, 0, kTransparentBackground);
  // A name too wide for its field ends in an ellipsis, and DT_NOPREFIX keeps a typed ampersand
  // from turning into an underline.
  if (game->player)
    DrawTextInRect(game->player->name, DrawRectOf(Layout::kNameRect),
                   DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, 1, 0, kTransparentBackground);
}

void SInGameMenuScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
