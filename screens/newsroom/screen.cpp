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

uint8_t gOfficeShown = 0;
uint8_t gCheatDialogOpen = 0;

namespace {
constexpr int kGameModeTutorial = 3;
constexpr int kWeekdaysPerWeek = 6;

bool InTutorial() { return gGameMode == kGameModeTutorial; }

constexpr const char* kWeekdayNames[5] = {RV_BITMAP("monday"), RV_BITMAP("tuesday"), RV_BITMAP("wednesday"),
                                          RV_BITMAP("thursday"), RV_BITMAP("friday")};
}  // namespace

const SHudLayout::Row SHudLayout::kButtons[kHudButtonCount] = {
    {{7, 520, 63, 569}, " Options ", RV_BITMAP("hud options button roll"), 2, 515, SDestination::InGameMenu},
    {{302, 520, 497, 543}, nullptr, RV_BITMAP("hud next button roll"), 286, 515, SDestination::LeadsTurnResults},
    {{736, 520, 792, 569}, " Objectives ", RV_BITMAP("hud objectives button roll"), 730, 515,
     SDestination::Objectives},
    {{146, 559, 178, 591}, " Archives ", RV_BITMAP("hud archive button roll"), 137, 557, SDestination::Archive},
    {{181, 557, 213, 589}, " Investigation ", RV_BITMAP("hud investigate button roll"), 176, 554,
     SDestination::Investigation},
    {{216, 556, 248, 588}, " Staff Management ", RV_BITMAP("hud staff button roll"), 209, 552, SDestination::Staff},
    {{249, 552, 281, 584}, " Reports ", RV_BITMAP("hud reports button roll"), 245, 550, SDestination::Reports},
    {{283, 551, 315, 583}, " Trophy Case ", RV_BITMAP("hud awards button roll"), 276, 548,
     SDestination::TrophyCase},
    {{485, 551, 517, 583}, " Shopping ", RV_BITMAP("hud shop button roll"), 476, 550, SDestination::Shop},
    {{518, 552, 550, 584}, " Expansion ", RV_BITMAP("hud build button roll"), 512, 550, SDestination::Expansion},
    {{551, 555, 583, 587}, " Legal Defense ", RV_BITMAP("hud legal button roll"), 546, 552, SDestination::Legal},
    {{586, 557, 618, 589}, " Public Relations ", RV_BITMAP("hud pr button roll"), 579, 552,
     SDestination::PublicRelations},
    {{620, 559, 652, 591}, " Freelance Reporter ", RV_BITMAP("hud freelance button roll"), 614, 557,
     SDestination::Freelance},
};

void SConfirmBox::Release() {
  FreeSprite(boxSprite);
  FreeSprite(boxSprite2);
  FreeSprite(checkSprite);
}

void SHudBar::Load() {
  Release();
  unassignedBox = CreateSprite("db confirm end turn unassigned", 246, 196);
  unassignedYesRoll = CreateSprite("db yes button roll", 391, 267);
  unassignedNoRoll = CreateSprite("db no button roll", 464, 267);
  for (int i = 0; i < kHudButtonCount; ++i) {
    const SHudLayout::Row& row = SHudLayout::kButtons[i];
    rollovers[i] = CreateSprite(row.roll, row.rollX, row.rollY);
  }
  endTurnYesRoll = CreateSprite("db yes button roll", 391, 267);
  endTurnNoRoll = CreateSprite("db no button roll", 464, 267);
  for (int i = 0; i < 5; ++i) weekdaySprites[i] = CreateSprite(kWeekdayNames[i], SHudLayout::kWeekdayX, SHudLayout::kWeekdayY);
  tutorialButton = CreateSprite("hud tutorial button", SHudLayout::kTutorialButtonX, SHudLayout::kTutorialButtonY);
  tutorialButtonRoll =
      CreateSprite("hud tutorial button roll", SHudLayout::kTutorialButtonX, SHudLayout::kTutorialButtonY);
}

void SHudBar::Release() {
  for (SSprite*& sprite : rollovers) FreeSprite(sprite);
  for (SSprite*& sprite : weekdaySprites) FreeSprite(sprite);
  FreeSprite(endTurnYesRoll);
  FreeSprite(endTurnNoRoll);
  FreeSprite(unassignedBox);
  FreeSprite(unassignedYesRoll);
  FreeSprite(unassignedNoRoll);
  FreeSprite(tutorialButton);
  FreeSprite(tutorialButtonRoll);
}

SScreen::SScreen() = default;

SScreen::~SScreen() { ReleaseBase(); }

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
  CheckTutorial();
}

void SScreen::Run(double dt) {
  elapsed += 2.0 * dt;
  if (Has(EndRequested) && !HasEnded()) End();
  if (!HasEnded()) CheckTutorial();
  if (leaving && !HasEnded()) End();
}

void SScreen::End() {
  ReleaseBase();
  ReleaseShownPhotoSprites();
  SNode::End();
}

void SScreen::HandleHudInput() {}

void SScreen::CheckTutorial() {
  // Only a game that runs a lesson answers; any other game gives 0.
  const int result = CheckTutorialStep(screenId);
  if (result == 3) {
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

void SScreen::ShowTooltip(const SRect& rect, int yOffset, const char* text) {
  if (gTutorialBoxOpen) {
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
  if (right > kTooltipRightLimit) {
    left -= right - kTooltipRightLimit;
    right = kTooltipRightLimit;
  }
  const int top = rect.top + yOffset;
  const int bottom = rect.bottom + yOffset;
  DrawTextInRect(text, SRect{left, top, right, bottom}, 0, 2, 0, 5);
  DrawLine(left - 1, top - 1, right, top - 1, 0, 1);
  DrawLine(left - 1, top + 12, right, top + 12, 0, 1);
  DrawLine(left - 1, top - 1, left - 1, top + 12, 0, 1);
  DrawLine(right, top - 1, right, top + 12, 0, 1);
}

bool SScreen::GoTo(SDestination destination, int argument) {
  SScreen* next = MakeScreen(destination, argument);
  if (!next) return false;
  GoTo(next);
  return true;
}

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
  const uint32_t weekday = game->turn % kWeekdaysPerWeek;
  if (weekday < 5 && hud.weekdaySprites[weekday]) hud.weekdaySprites[weekday]->Draw();
  if (player) {
    DrawIntInRect(player->fame, SHudLayout::kFameValueRect, kCentred, 0, 0, 0, kTransparentBackground);
    DrawIntInRect(player->perception, SHudLayout::kPerceptionValueRect, kCentred, 0, 0, 0, kTransparentBackground);
  }
  DrawFloatInRect(static_cast<float>(game->turn / kWeekdaysPerWeek + 1), SHudLayout::kWeekRect, kCentred, 0, 3,
                  kTextWhite, kTransparentBackground);
}

void SScreen::DrawHudRollovers() {
  const bool tutorial = InTutorial();
  if (tutorial && hud.tutorialButton) hud.tutorialButton->Draw();
  static constexpr SHudButton kOrder[] = {kHudOptions,  kHudArchives,  kHudInvestigation, kHudStaff,
                                          kHudReports,  kHudTrophyCase, kHudNextTurn,     kHudShopping,
                                          kHudExpansion, kHudLegal,     kHudPublicRelations, kHudFreelance};
  for (SHudButton button : kOrder) {
    if (IsMouseInRect(&SHudLayout::kButtons[button].rect, false) && hud.rollovers[button])
      hud.rollovers[button]->Draw();
  }
  if (IsMouseInRect(&SHudLayout::kButtons[kHudObjectives].rect, false)) {
    SSprite* roll = tutorial ? hud.tutorialButtonRoll : hud.rollovers[kHudObjectives];
    if (roll) roll->Draw();
  }
}

void SScreen::RunHudBar(bool idleQuestionInTutorials) {
  if (gCheatDialogOpen) return;
  static constexpr SHudButton kTooltipOrder[] = {kHudOptions,   kHudObjectives, kHudArchives,  kHudInvestigation,
                                                 kHudStaff,     kHudReports,    kHudTrophyCase, kHudShopping,
                                                 kHudExpansion, kHudLegal,      kHudPublicRelations, kHudFreelance};
  for (SHudButton button : kTooltipOrder)
    ShowTooltip(SHudLayout::kButtons[button].rect, 0, SHudLayout::kButtons[button].tooltip);
  ShowTooltip(SHudLayout::kFameRect, 0, " Fame ");
  ShowTooltip(SHudLayout::kPerceptionRect, 0, " Public Perception ");

  for (int i = 0; i < kHudButtonCount; ++i) {
    const SHudLayout::Row& row = SHudLayout::kButtons[i];
    if (!WasRectClicked(0, &row.rect, false, kSfxSwitch)) continue;
    if (i != kHudNextTurn) {
      GoTo(row.target);
      continue;
    }
    box.yesRect = SConfirmBox::kYesRect;
    box.noRect = SConfirmBox::kNoRect;
    if (GetOptions()->switches[kSwitchEndTurn] == 1) {
      gModalCapture = 1;
      hud.endTurnBoxOpen = 1;
      box.boxSprite = ReplaceSprite(box.boxSprite, "db end turn", 246, 196);
      box.checkSprite = ReplaceSprite(box.checkSprite, "db check", 269, 267);
    } else if ((idleQuestionInTutorials || !InTutorial()) && IsAnyPlayerStaffIdle()) {
      gModalCapture = 1;
      hud.unassignedBoxOpen = 1;
    } else {
      EndTurn();
    }
  }
}

void SScreen::EndTurn() {
  GetGame()->AdvanceTurn();
  if (!GoTo(SDestination::LeadsTurnResults)) GoTo(SDestination::Office);
}

void SScreen::HandleEndTurnDialog() {
  if (box.boxSprite) box.boxSprite->Draw();
  if (WasRectClicked(0, &box.yesRect, true, nullptr)) {
    if (IsAnyPlayerStaffIdle()) {
      hud.unassignedBoxOpen = 1;
      hud.endTurnBoxOpen = 0;
    } else {
      EndTurn();
      gModalCapture = 0;
      hud.endTurnBoxOpen = 0;
    }
  } else if (WasRectClicked(0, &box.noRect, true, nullptr)) {
    gModalCapture = 0;
    hud.endTurnBoxOpen = 0;
  } else if (WasRectClicked(0, &box.dontAskRect, true, nullptr)) {
    SOptions* options = GetOptions();
    options->switches[kSwitchEndTurn] = options->switches[kSwitchEndTurn] ? 0 : 1;
    options->Save();
  }
  if (GetOptions()->switches[kSwitchEndTurn] == 0 && box.checkSprite) box.checkSprite->Draw();
  if (gInputActive && IsMouseInRect(&box.yesRect, true) && hud.endTurnYesRoll) hud.endTurnYesRoll->Draw();
  if (gInputActive && IsMouseInRect(&box.noRect, true) && hud.endTurnNoRoll) hud.endTurnNoRoll->Draw();
}

void SScreen::HandleUnassignedDialog() {
  if (hud.unassignedBox) hud.unassignedBox->Draw();
  if (WasRectClicked(0, &box.noRect, true, nullptr)) {
    GoTo(SDestination::Investigation);
    gModalCapture = 0;
    hud.unassignedBoxOpen = 0;
  } else if (WasRectClicked(0, &box.yesRect, true, nullptr)) {
    EndTurn();
    gModalCapture = 0;
    hud.unassignedBoxOpen = 0;
  }
  if (gInputActive && IsMouseInRect(&box.yesRect, true) && hud.unassignedYesRoll) hud.unassignedYesRoll->Draw();
  if (gInputActive && IsMouseInRect(&box.noRect, true) && hud.unassignedNoRoll) hud.unassignedNoRoll->Draw();
}
