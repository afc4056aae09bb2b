// The main menu.
#include "frontend/main_menu_screen.h"

#include "engine/bitmap_manager.h"
#include "engine/display.h"
#include "engine/frame_animation.h"
#include "engine/input.h"
#include "engine/mouse_cursor.h"
#include "engine/options.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"

namespace {
// Where each button leads; Exit opens the box instead.
constexpr SDestination kTargets[SMainMenuScreen::kExit] = {SDestination::GameSelect, SDestination::LoadGame,
                                                           SDestination::Options, SDestination::Credits};

// The order in which the frames are pinned: New Game, Load Game, Credits, Exit, Options.
constexpr int kPinOrder[SMainMenuScreen::kButtonCount] = {SMainMenuScreen::kNewGame, SMainMenuScreen::kLoadGame,
                                                         SMainMenuScreen::kCredits, SMainMenuScreen::kExit,
                                                         SMainMenuScreen::kOptions};
}  // namespace

const float SMainMenuScreen::kFrameEndTimes[Layout::kFramesPerButton] = {0.083f, 0.166f, 0.249f, 0.332f,
                                                                        0.415f, 0.498f, 0.581f, 0.664f};

const char* const SMainMenuScreen::kFrameNames[kButtonCount][Layout::kFramesPerButton] = {
    {RV_BITMAP("NewGameButton_00000"), RV_BITMAP("NewGameButton_00001"), RV_BITMAP("NewGameButton_00002"),
     RV_BITMAP("NewGameButton_00003"), RV_BITMAP("NewGameButton_00004"), RV_BITMAP("NewGameButton_00005"),
     RV_BITMAP("NewGameButton_00006"), RV_BITMAP("NewGameButton_00007")},
    {RV_BITMAP("LoadGameButton_00000"), RV_BITMAP("LoadGameButton_00001"), RV_BITMAP("LoadGameButton_00002"),
     RV_BITMAP("LoadGameButton_00003"), RV_BITMAP("LoadGameButton_00004"), RV_BITMAP("LoadGameButton_00005"),
     RV_BITMAP("LoadGameButton_00006"), RV_BITMAP("LoadGameButton_00007")},
    {RV_BITMAP("OptionsButton_00000"), RV_BITMAP("OptionsButton_00001"), RV_BITMAP("OptionsButton_00002"),
     RV_BITMAP("OptionsButton_00003"), RV_BITMAP("OptionsButton_00004"), RV_BITMAP("OptionsButton_00005"),
     RV_BITMAP("OptionsButton_00006"), RV_BITMAP("OptionsButton_00007")},
    {RV_BITMAP("CreditsButton_00000"), RV_BITMAP("CreditsButton_00001"), RV_BITMAP("CreditsButton_00002"),
     RV_BITMAP("CreditsButton_00003"), RV_BITMAP("CreditsButton_00004"), RV_BITMAP("CreditsButton_00005"),
     RV_BITMAP("CreditsButton_00006"), RV_BITMAP("CreditsButton_00007")},
    {RV_BITMAP("ExitButton_00000"), RV_BITMAP("ExitButton_00001"), RV_BITMAP("ExitButton_00002"),
     RV_BITMAP("ExitButton_00003"), RV_BITMAP("ExitButton_00004"), RV_BITMAP("ExitButton_00005"),
     RV_BITMAP("ExitButton_00006"), RV_BITMAP("ExitButton_00007")}};

SMainMenuScreen::~SMainMenuScreen() {
  // A menu destroyed without its End still frees the animation it drives outside the tree.
  if (animation_) animation_->Destroy(true);
  animation_ = nullptr;
}

void SMainMenuScreen::Start() {
  ClearScreen(0);
  SScreen::Start();
  sprites.Add("Main Menu", 0, 0);
  state_ = kStateButtons;
  // Also undoes the brightness the splash fades left behind.
  GetOptions()->Apply();
  gShowCursor = 1;
  PlayMusic(kMusicOpening);
  SBitmapManager* cache = GetBitmapManager();
  for (int button : kPinOrder) cache->PinBitmaps(kFrameNames[button], Layout::kFramesPerButton);
  hovered_ = -1;
  DropAnimation();
}

void SMainMenuScreen::Run(double dt) {
  elapsed += dt;
  if (Has(EndRequested)) {
    End();
    return;
  }
  sprites.Draw(kBackground);
  if (state_ == kStateExitBox) {
    box.Draw();
    const SBoxAnswer answer = box.Answer();
    if (answer == SBoxAnswer::No) {
      box.Close();
      state_ = kStateButtons;
    } else if (answer == SBoxAnswer::Yes) {
      // The program shuts down at the next frame; the menu stays as it is until then.
      gQuitRequested = 1;
    }
    return;
  }

  RunButtons();
  RunHoverAnimation(dt);
  if (leaving) End();
}

void SMainMenuScreen::RunButtons() {
  for (int i = 0; i < kButtonCount; ++i) {
    if (!WasRectClicked(0, &Layout::kButtons[i], false, kSfxSwitch)) continue;
    if (i == kExit) {
      // The menu is the only thing running: the question leaves the capture alone.
      box.OpenQuestion(0, RV_BITMAP("db confirm exit"), kNoDontAsk, WithSound(kQuestionBox, kSfxSwitch), false);
      state_ = kStateExitBox;
    } else {
      // The game selection opens on its first tab; a screen not built yet leaves the player here.
      GoTo(kTargets[i], i == kNewGame ? -1 : 0);
    }
    return;
  }
}

void SMainMenuScreen::RunHoverAnimation(double dt) {
  int now = -1;
  for (int i = 0; i < kButtonCount && now < 0; ++i)
    if (IsMouseInRect(&Layout::kButtons[i], false)) now = i;
  if (now != hovered_) {
    DropAnimation();
    hovered_ = now;
    if (now >= 0) {
      int positions[2 * Layout::kFramesPerButton];
      for (int f = 0; f < Layout::kFramesPerButton; ++f) {
        positions[2 * f] = Layout::kFrameX[now];
        positions[2 * f + 1] = Layout::kFrameY[now];
      }
      animation_ = new SFrameAnimation(kFrameNames[now], positions, kFrameEndTimes, nullptr, true,
                                       Layout::kFramesPerButton);
    }
  }
  if (animation_) animation_->Update(kUpdateFrame, dt);
}

void SMainMenuScreen::DropAnimation() {
  if (!animation_) return;
  // Ending draws the current frame once more; the animation lives outside the tree, so it is freed here.
  animation_->End();
  animation_->Destroy(true);
  animation_ = nullptr;
}

void SMainMenuScreen::End() {
  if (HasEnded()) return;
  DropAnimation();
  hovered_ = -1;
  GetBitmapManager()->UnpinBitmaps();
  SScreen::End();
}
