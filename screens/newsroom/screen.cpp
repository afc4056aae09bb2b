// The screen base: start-up and release of the shared pictures, the screen clock, tooltips, the tutorial
// check, and the HUD bar with the end of turn.
#include "screens/newsroom/screen.h"

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/photo.h"
#include "model/tutorial.h"
#include "screens/newsroom/texts.h"

// Runs the life of a screen in the queue and the HUD bar that screens share. Start loads the
// pictures, Run advances the clock and checks for an end each frame, and End gives back the input
// capture and frees the pictures. Moving on means appending the next screen as a sibling and
// setting leaving, which the base Run turns into End. A click on Next turn may pass through one or
// two questions, both shown in the same box, before EndTurn advances the game. Tooltips share the
// screen clock and restart it.
uint8_t gOfficeShown = 0;
uint8_t gCheatDialogOpen = 0;

namespace {
bool InTutorial() { return gGameMode == kModeTutorial; }

// The weekdays Monday to Friday, then the tutorial button and its rollover.
constexpr SSpriteRow kBarPictures[] = {
    {"monday", SHudLayout::kWeekdayX, SHudLayout::kWeekdayY},
    {"tuesday", SHudLayout::kWeekdayX, SHudLayout::kWeekdayY},
    {"wednesday", SHudLayout::kWeekdayX, SHudLayout::kWeekdayY},
    {"thursday", SHudLayout::kWeekdayX, SHudLayout::kWeekdayY},
    {"friday", SHudLayout::kWeekdayX, SHudLayout::kWeekdayY},
    {"hud tutorial button", SHudLayout::kTutorialButtonX, SHudLayout::kTutorialButtonY},
    {"hud tutorial button roll", SHudLayout::kTutorialButtonX, SHudLayout::kTutorialButtonY},
};
}  // namespace

// Rows must stand in SHudButton order: Load adds the rollovers in this order, and the drawing and
// click code indexes both the rows and the pictures by the button.
const SHudLayout::Row SHudLayout::kButtons[kHudButtonCount] = {
    {{7, 520, 63, 569}, hud_texts::kOptions, "hud options button roll", 2, 515, SDestination::InGameMenu},
    {{302, 520, 497, 543}, nullptr, "hud next button roll", 286, 515, SDestination::LeadsTurnResults},
    {{736, 520, 792, 569}, hud_texts::kObjectives, "hud objectives button roll", 730, 515,
     SDestination::Objectives},
    {{146, 559, 178, 591}, hud_texts::kArchives, "hud archive button roll", 137, 557, SDestination::Archive},
    {{181, 557, 213, 589}, hud_texts::kInvestigation, "hud investigate button roll", 176, 554,
     SDestination::Investigation},
    {{216, 556, 248, 588}, hud_texts::kStaff, "hud staff button roll", 209, 552, SDestination::Staff},
    {{249, 552, 281, 584}, hud_texts::kReports, "hud reports button roll", 245, 550, SDestination::Reports},
    {{283, 551, 315, 583}, hud_texts::kTrophyCase, "hud awards button roll", 276, 548,
     SDestination::TrophyCase},
    {{485, 551, 517, 583}, hud_texts::kShopping, "hud shop button roll", 476, 550, SDestination::Shop},
    {{518, 552, 550, 584}, hud_texts::kExpansion, "hud build button roll", 512, 550, SDestination::Expansion},
    {{551, 555, 583, 587}, hud_texts::kLegal, "hud legal button roll", 546, 552, SDestination::Legal},
    {{586, 557, 618, 589}, hud_texts::kPublicRelations, "hud pr button roll", 579, 552,
     SDestination::PublicRelations},
    {{620, 559, 652, 591}, hud_texts::kFreelance, "hud freelance button roll", 614, 557,
     SDestination::Freelance},
};

// Releasing first keeps a second load from appending behind the old pictures, which would break
// the fixed indexes of SHudBar::Picture. The 13 rollovers take 0 to 12, the weekdays 13 to 17, the
// tutorial button 18 and its rollover 19.
void SHudBar::Load() {
  Release();
  for (const SHudLayout::Row& row : SHudLayout::kButtons) pictures.Add(row.roll, row.rollX, row.rollY);
  pictures.Add(kBarPictures);
}

void SHudBar::Release() { pictures.ReleaseAll(); }

SScreen::SScreen() = default;

SScreen::~SScreen() { ReleaseBase(); }

// Called by End and again by the destructor, so whatever is added here has to stand a second call.
void SScreen::ReleaseBase() {
  sprites.ReleaseAll();
  FreeSprite(background);
  FreeSprite(background2);
  box.Release();
  hud.Release();
  hoveredTooltip = nullptr;
}

void SScreen::Start() {
  SNode::Start();
  hud.Load();
  leaving = 0;
  // Comes after leaving is cleared, because the check may set it again to send the player back to
  // the game selection.
  CheckTutorial();
}

// HasEnded is tested anew before each step, since the step before may have run End. The last test
// lets a screen that the tutorial check has just told to leave end in the same frame. Half a
// second of dt adds 1 to elapsed.
void SScreen::Run(double dt) {
  elapsed += 2.0 * dt;
  if (Has(EndRequested) && !HasEnded()) End();
  if (!HasEnded()) CheckTutorial();
  if (leaving && !HasEnded()) End();
}

void SScreen::End() {
  // A screen that ends with its box open gives the capture back.
  CloseHudBox();
  ReleaseBase();
  ReleaseShownPhotoSprites();
  SNode::End();
}

void SScreen::HandleHudInput() {}

void SScreen::CheckTutorial() {
  // Only a game that runs a lesson answers; any other game gives 0.
  const int result = CheckTutorialStep(screenId);
  if (result == 3) {
    // The lesson number is copied before LeaveTutorial and goes along as the argument of the game
    // selection. If that screen cannot be queued, the lesson is not left and this screen stays.
    const int lesson = gTutorialLesson;
    if (Queue(SDestination::GameSelect, lesson)) {
      LeaveTutorial();
      leaving = 1;
    }
  } else if (result != 0 && !leaving) {
    // A screen on its way out queues no box: it would open over the next screen with this one's step. The
    // step stays pending for the next screen that answers it.
    Queue(SDestination::TutorialBox, screenId);
  }
}

// Rectangles are told apart by address, and the address is kept between frames, so rect must
// outlive the call; a temporary would not do. Moving from one rectangle to another takes two
// calls: the first forgets the old one, the next adopts the new one, and both restart the clock.
void SScreen::ShowTooltip(const SRect& rect, int yOffset, const char* text) {
  if (gTutorialBoxOpen) {
    // Holding the clock at zero means no tooltip appears the moment the tutorial box closes; the
    // full delay has to pass again.
    elapsed = 0;
    return;
  }
  if (!gInputActive || gModalCapture || !IsMouseInRect(&rect, false)) return;
  if (!hoveredTooltip) {
    hoveredTooltip = &rect;
    elapsed = 0;
  } else if (hoveredTooltip != &rect) {
    hoveredTooltip = nullptr;
    elapsed = 0;
  }
  if (elapsed <= kTooltipDelay || !text) return;
  SetTextStyle(2, 0, 5);
  const int width = GetTextWidth(text);
  int left = rect.left;
  int right = left + width;
  // Shifts the text left by the overhang. With a left edge of 736 and a width of 100, right would
  // be 836, which is 41 past the limit, so the text spans 695 to 795.
  if (right > kTooltipRightLimit) {
    left -= right - kTooltipRightLimit;
    right = kTooltipRightLimit;
  }
  const int top = rect.top + yOffset;
  const int bottom = rect.bottom + yOffset;
  DrawTextInRect(text, SRect{left, top, right, bottom}, 0, 2, 0, 5);
  // A one-pixel frame just outside the text's cell (a line leaves out its end point, hence the + 1s).
  DrawLine(left - 1, top - 1, right + 1, top - 1, 0, 0);
  // The frame's height is fixed from top and does not follow the height of rect.
  DrawLine(left - 1, top + 12, right + 1, top + 12, 0, 0);
  DrawLine(left - 1, top - 1, left - 1, top + 13, 0, 0);
  DrawLine(right, top - 1, right, top + 13, 0, 0);
}

// On failure leaving stays as it was, so the caller can try another destination, as EndTurn does.
bool SScreen::GoTo(SDestination destination, int argument) {
  SScreen* next = MakeScreen(destination, argument);
  if (!next) return false;
  GoTo(next);
  return true;
}

// Does not end the screen at once: the rest of the frame still runs, and Run calls End when it
// next tests leaving.
void SScreen::GoTo(SScreen* next) {
  if (!next) return;
  AppendSibling(next);
  leaving = 1;
}

bool SScreen::Queue(SDestination destination, int argument) {
  SScreen* next = MakeScreen(destination, argument);
  if (!next) return false;
  AppendSibling(next);
  return true;
}

void SScreen::DrawHudStatus() {
  SGame* game = GetGame();
  SCompany* player = game->player;
  constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  if (player) DrawFloatInRect(player->money, SHudLayout::kMoneyRect, kCentred, 0, 3, kTextWhite, kTransparentBackground);
  const uint32_t weekday = Weekday(game->turn);
  // A weekday of 5 or more has no picture, and drawing it would pick the tutorial button, which
  // follows Friday in the set.
  if (weekday < 5) hud.pictures.Draw(SHudBar::kWeekdays + weekday);
  if (player) {
    DrawIntFitted(player->fame, SHudLayout::kFameValueRect, kCentred, 0, 1, 0, kTransparentBackground);
    DrawIntFitted(player->perception, SHudLayout::kPerceptionValueRect, kCentred, 0, 1, 0, kTransparentBackground);
  }
  // Weeks are shown counting from 1, so turn 0 belongs to week 1.
  DrawFloatInRect(static_cast<float>(game->turn / kTurnsPerWeek + 1), SHudLayout::kWeekRect, kCentred, 0, 3,
                  kTextWhite, kTransparentBackground);
}

void SScreen::DrawHudRollovers() {
  const bool tutorial = InTutorial();
  if (tutorial) hud.pictures.Draw(SHudBar::kTutorialButton);
  // Objectives is left out because it is handled below, where a lesson swaps in the tutorial
  // button's rollover.
  static constexpr SHudButton kOrder[] = {kHudOptions,  kHudArchives,  kHudInvestigation, kHudStaff,
                                          kHudReports,  kHudTrophyCase, kHudNextTurn,     kHudShopping,
                                          kHudExpansion, kHudLegal,     kHudPublicRelations, kHudFreelance};
  for (SHudButton button : kOrder) {
    if (IsMouseInRect(&SHudLayout::kButtons[button].rect, false)) hud.pictures.Draw(SHudBar::kRollovers + button);
  }
  if (IsMouseInRect(&SHudLayout::kButtons[kHudObjectives].rect, false)) {
    hud.pictures.Draw(tutorial ? SHudBar::kTutorialButtonRoll : SHudBar::kRollovers + kHudObjectives);
  }
}

void SScreen::RunHudBar(bool idleQuestionInTutorials) {
  if (gCheatDialogOpen) return;
  static constexpr SHudButton kTooltipOrder[] = {kHudOptions,   kHudObjectives, kHudArchives,  kHudInvestigation,
                                                 kHudStaff,     kHudReports,    kHudTrophyCase, kHudShopping,
                                                 kHudExpansion, kHudLegal,      kHudPublicRelations, kHudFreelance};
  for (SHudButton button : kTooltipOrder)
    ShowTooltip(SHudLayout::kButtons[button].rect, 0, SHudLayout::kButtons[button].tooltip);
  ShowTooltip(SHudLayout::kFameRect, 0, hud_texts::kFame);
  ShowTooltip(SHudLayout::kPerceptionRect, 0, hud_texts::kPerception);

  for (int i = 0; i < kHudButtonCount; ++i) {
    const SHudLayout::Row& row = SHudLayout::kButtons[i];
    if (!WasRectClicked(0, &row.rect, false, kSfxSwitch)) continue;
    if (i != kHudNextTurn) {
      GoTo(row.target);
      continue;
    }
    // The end-of-turn question comes first when its option is on; staff left idle are then checked
    // only after a Yes. With the option off, the idle check happens right here.
    if (GetOptions()->switches[kSwitchEndTurn] == 1) {
      OpenHudBox(kEndTurnBox);
    } else if ((idleQuestionInTutorials || !InTutorial()) && IsAnyPlayerStaffIdle()) {
      OpenHudBox(kUnassignedBox);
    } else {
      EndTurn();
    }
  }
}

// The turn advances before the next screen is built, so that screen is made from the new state.
// The office is the fallback when the results cannot be opened.
void SScreen::EndTurn() {
  GetGame()->AdvanceTurn();
  if (!GoTo(SDestination::LeadsTurnResults)) GoTo(SDestination::Office);
}

// Both questions reuse the one box, so exactly one of the two flags is set afterwards and
// RunHudBoxes knows which handler reads the answer. Only the end-of-turn question offers the
// don't-ask switch.
void SScreen::OpenHudBox(int tag) {
  if (tag == kEndTurnBox)
    box.OpenQuestion(kEndTurnBox, RV_BITMAP("db end turn"), kSwitchEndTurn);
  else
    box.OpenQuestion(kUnassignedBox, RV_BITMAP("db confirm end turn unassigned"), kNoDontAsk);
  hud.endTurnBoxOpen = tag == kEndTurnBox;
  hud.unassignedBoxOpen = tag == kUnassignedBox;
}

void SScreen::CloseHudBox() {
  box.Close();
  hud.endTurnBoxOpen = 0;
  hud.unassignedBoxOpen = 0;
}

// The flags are tested one after the other, so when a Yes in the first handler opens the idle
// question, the second handler already runs it in this frame.
void SScreen::RunHudBoxes() {
  if (hud.endTurnBoxOpen) HandleEndTurnDialog();
  if (hud.unassignedBoxOpen) HandleUnassignedDialog();
}

void SScreen::HandleEndTurnDialog() {
  const SBoxAnswer answer = box.Run();
  if (answer == SBoxAnswer::Yes) {
    if (IsAnyPlayerStaffIdle()) {
      // No close is needed before this: opening replaces the picture and the tag, and moves the
      // flags to the second question.
      OpenHudBox(kUnassignedBox);
    } else {
      EndTurn();
      CloseHudBox();
    }
  } else if (answer == SBoxAnswer::No) {
    CloseHudBox();
  }
}

// No means the turn does not end and the player is taken to the investigation screen; Yes ends the
// turn despite the idle staff.
void SScreen::HandleUnassignedDialog() {
  const SBoxAnswer answer = box.Run();
  if (answer == SBoxAnswer::No) {
    GoTo(SDestination::Investigation);
    CloseHudBox();
  } else if (answer == SBoxAnswer::Yes) {
    EndTurn();
    CloseHudBox();
  }
}
