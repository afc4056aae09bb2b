// The public relations screen.
#include "screens/management/public_relations_screen.h"

#include <cstdio>
#include <vector>

#include "engine/bitmap_manager.h"
#include "engine/frame_animation.h"
#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/mastheads.h"
#include "model/subversive_action.h"
#include "model/tutorial.h"
#include "screens/management/pr_frames.h"
#include "screens/management/texts.h"

namespace {
using Layout = SPublicRelationsScreen::Layout;

// One table of frame times and places per animation, built once.
struct SAnimationTable {
  // Lets the player pick an espionage or sabotage act and a competitor, pay for it and watch it
  // played. Start chooses one of three modes: a box about an act already running, a notice of a
  // ban, or the main room, and Run calls that mode's method each frame. In the main room tab,
  // selectedAct and selectedCompetitor hold the choice, and RebuildTexts must follow a change of
  // tab or act. Confirming sets actStarted_, which locks the choice while the animation plays; the
  // screen leaves when actAnimationCounter reaches zero.
  std::vector<int> positions;
  // One entry per frame, rising, while positions holds two per frame: x at 2k and y at 2k + 1.
  std::vector<float> endTimes;
};

// The static table is built on the first call and lives until the program exits, so the raw
// pointers StartActAnimation takes from it stay valid.
const SAnimationTable& EspionageTable() {
  static const SAnimationTable table = [] {
    SAnimationTable t;
    for (int k = 0; k < kEspionageFrameCount; ++k) {
      t.positions.push_back(SPublicRelationsScreen::kAnimationX);
      t.positions.push_back(SPublicRelationsScreen::kAnimationY);
      // Frame 0 ends at 1/24 and frame 49 at 99/24; the last is set to 100/24 because the step of
      // two would give 101/24.
      t.endTimes.push_back(k < kEspionageFrameCount - 1 ? (2.0f * k + 1.0f) / 24.0f : 100.0f / 24.0f);
    }
    return t;
  }();
  return table;
}

const SAnimationTable& SabotageTable() {
  static const SAnimationTable table = [] {
    SAnimationTable t;
    for (int k = 0; k < kSabotageFrameCount; ++k) {
      t.positions.push_back(SPublicRelationsScreen::kAnimationX);
      t.positions.push_back(SPublicRelationsScreen::kAnimationY);
      // The step of two holds to the end here: frame 28 ends at 57/24 = 2.375.
      t.endTimes.push_back((2.0f * k + 1.0f) / 24.0f);
    }
    return t;
  }();
  return table;
}

// The idle pictures are animations of a single frame, so they need one name, one x and y pair and
// one time.
constexpr const char* kEspionageIdle[] = {RV_BITMAP("esp idle")};
constexpr const char* kSabotageIdle[] = {RV_BITMAP("saboidle51")};
constexpr int kIdlePosition[] = {SPublicRelationsScreen::kAnimationX, SPublicRelationsScreen::kAnimationY};
constexpr float kIdleTime[] = {1.0f};

// Shared by all instances of the screen, so the permanent pinning happens once per program run and
// not at each visit.
bool gEspionageFramesPinned = false;

// The main room's pictures after the room itself, in the order of SPicture.
constexpr SSpriteRow kMainPictures[] = {
    {"competitor selector", Layout::kSelectorX[0], Layout::kSelectorY[0]},
    {"task selector", 68, 167},
    {"confirm button grey", 604, 486},
};
// Confirm and the room's own close button.
constexpr SButton kMainButtons[] = {
    {Layout::kConfirm, "confirm button roll", 602, 484, kSfxSwitch},
    {Layout::kClose, "cancel button roll", 678, 484, kSfxSwitch},
};
// The running act's box: OK leaves, Cancel calls the act off; the notice of a ban has OK alone.
constexpr SBoxLayout RunningBox() {
  SBoxLayout layout = kQuestionBox;
  layout.yes = Layout::kBoxOk;
  layout.no = Layout::kBoxCancel;
  layout.yesRollX = 499;
  layout.yesRollY = 378;
  layout.noRollX = 426;
  layout.noRollY = 378;
  return layout;
}
constexpr SBoxLayout kRunningBoxLayout = RunningBox();
}  // namespace

SPublicRelationsScreen::SPublicRelationsScreen() {
  screenId = kEspionageScreenId;
  if (!gEspionageFramesPinned) {
    GetBitmapManager()->PinBitmapsPermanently(kEspionageFrames, kEspionageFrameCount);
    gEspionageFramesPinned = true;
  }
  // Must be set before RebuildTexts, which finds the selected act through player_.
  player_ = GetGame()->player;
  RebuildTexts();
}

// Null without a player or when the tab's list is shorter than the selected index, so callers have
// to test the result.
SSubversiveAction* SPublicRelationsScreen::SelectedAction() const {
  if (!player_) return nullptr;
  const auto& list = tab == 0 ? player_->espionageActions : player_->sabotageActions;
  const int index = selectedAct[tab == 0 ? 0 : 1];
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index] : nullptr;
}

// Caches the two texts that RunMain draws each frame. With no act selected both become empty.
void SPublicRelationsScreen::RebuildTexts() {
  const SSubversiveAction* action = SelectedAction();
  if (!action) {
    punishment_.clear();
    description_.clear();
    return;
  }
  char buffer[160];
  // The fine is shown times 100: a stored 5 prints as 500.
  std::snprintf(buffer, sizeof buffer, pr_texts::kPunishmentFormat, static_cast<int>(action->fine) * 100,
                static_cast<int>(action->banWeeks), tab == 0 ? pr_texts::kEspionage : pr_texts::kSabotage);
  punishment_ = buffer;
  description_ = action->description;
}

void SPublicRelationsScreen::Start() {
  SScreen::Start();
  mode_ = SMode::kMain;
  // Stays null without a player, which also skips the ban check below and leads to the main room.
  runningAct_ = player_ ? SSubversiveAction::FirstRunning(*player_) : nullptr;
  if (runningAct_) {
    // A running act comes first; a ban (a random event can add one) waits until the act is over.
    mode_ = SMode::kRunningBox;
    sprites.Add("Office Management main room", 0, 0);
    box.OpenQuestion(kRunningBox, RV_BITMAP("db PR"), kNoDontAsk, kRunningBoxLayout);
    // This box's buttons read OK and Cancel.
    box.yesRoll = ReplaceSprite(box.yesRoll, "db ok 2 button roll", 499, 378);
    box.noRoll = ReplaceSprite(box.noRoll, "db PR cancel button roll", 426, 378);
    return;
  }
  if (player_ && player_->subversionBanWeeks > 0) {
    mode_ = SMode::kBanBox;
    sprites.Add("Office Management main room", 0, 0);
    box.OpenNotice(kBanBox, RV_BITMAP("db PR 2"));
    return;
  }
  // From here the slots must follow SPicture: the room, the three main pictures, the four logos,
  // then the two rollovers. The box modes above add the room alone, which is why kRoom comes
  // first.
  sprites.Add("PR--espionage", 0, 0);
  StartIdleAnimation();
  SBitmapManager* cache = GetBitmapManager();
  cache->PinBitmaps(kEspionageFrames, kEspionageFrameCount);
  // Both acts are pinned, since the player may change tab before confirming.
  cache->PinBitmaps(kSabotageFrames, kSabotageFrameCount);
  sprites.Add(kMainPictures);
  SGame* game = GetGame();
  for (int i = 0; i < 4; ++i) {
    const SCompany* competitor = game->Company(i);
    const int identity = competitor ? competitor->identity : -1;
    // A missing competitor or an identity out of range still adds a slot, with no picture, so that
    // kFirstLogo + i stays right for the others.
    sprites.Add(identity >= 0 && identity < kIdentityCount ? gMastheadMediumNames[identity] : nullptr,
                Layout::kLogoX[i], Layout::kLogoY[i]);
  }
  AddButtonRollovers(sprites, kMainButtons);
}

void SPublicRelationsScreen::End() {
  EndAnimation();
  SScreen::End();
}

// Can be called with no animation. The pointer is cleared so that a finished animation is not
// ended twice.
void SPublicRelationsScreen::EndAnimation() {
  if (animation_) {
    // Ending an act animation counts the act-animation counter down (the screen then leaves).
    if (!animation_->Has(Dead)) animation_->End();
    animation_ = nullptr;
  }
}

void SPublicRelationsScreen::StartIdleAnimation() {
  EndAnimation();
  // The null counter keeps the idle picture apart from actAnimationCounter, so replacing it does
  // not make the screen leave.
  animation_ = new SFrameAnimation(tab == 0 ? kEspionageIdle : kSabotageIdle, kIdlePosition, kIdleTime, nullptr,
                                   true, 1);
  AddChild(animation_);
}

void SPublicRelationsScreen::StartActAnimation() {
  EndAnimation();
  const SAnimationTable& table = tab == 0 ? EspionageTable() : SabotageTable();
  // Names, table and frame count are all chosen by the same tab and must agree in length. Passing
  // actAnimationCounter is what lets RunMain notice the end of the act.
  animation_ = new SFrameAnimation(tab == 0 ? kEspionageFrames : kSabotageFrames, table.positions.data(),
                                   table.endTimes.data(), &actAnimationCounter, false,
                                   tab == 0 ? kEspionageFrameCount : kSabotageFrameCount);
  AddChild(animation_);
}

// Sets tab first, since the idle animation, the room picture and the texts are all chosen by it.
// During an act, a tab click ends the act's animation and with it the visit.
void SPublicRelationsScreen::SwitchTab(int newTab) {
  tab = newTab;
  StartIdleAnimation();
  screenId = tab == 0 ? kEspionageScreenId : kSabotageScreenId;
  sprites.Replace(kRoom, tab == 0 ? "PR--espionage" : "PR--sabotage", 0, 0);
  RebuildTexts();
}

void SPublicRelationsScreen::LeaveToOffice() {
  // Several steps of one frame may ask to leave; the first request wins and the office is asked
  // for once.
  if (leaving) return;
  GoTo(SDestination::Office);
  // Without an office (it is not built in every configuration) the screen still closes over the queue.
  leaving = 1;
}

void SPublicRelationsScreen::Run(double dt) {
  SScreen::Run(dt);
  if (HasEnded()) return;
  switch (mode_) {
    case SMode::kRunningBox: RunRunningBox(); break;
    case SMode::kBanBox: RunBanBox(); break;
    case SMode::kMain: RunMain(); break;
  }
  // The mode methods only mark the screen as leaving; ending it here lets them finish their frame
  // first.
  if (leaving) End();
}

void SPublicRelationsScreen::RunRunningBox() {
  sprites.Draw(kRoom);
  DrawHudStatus();
  box.Draw();
  std::string text;
  if (runningAct_) {
    text = runningAct_->name + pr_texts::kRunningMiddle + (runningAct_->target ? runningAct_->target->name : "") +
           pr_texts::kRunningEnd;
  }
  DrawTextInRect(text.c_str(), Layout::kBoxText, DT_LEFT | DT_WORDBREAK, 1, 0, kTransparentBackground);
  const SBoxAnswer answer = box.AnswerThenHide();
  // No is the Cancel button and calls the act off, while OK leaves it running. The text was built
  // above, while the act was still there to read.
  if (answer == SBoxAnswer::No && runningAct_) CancelSubversiveAction(*GetGame(), *runningAct_);
  // The pointer is not used again after cancelling, as the act may be gone.
  if (answer == SBoxAnswer::No) runningAct_ = nullptr;
  if (answer != SBoxAnswer::None) LeaveToOffice();
}

void SPublicRelationsScreen::RunBanBox() {
  sprites.Draw(kRoom);
  DrawHudStatus();
  box.Draw();
  char text[96];
  std::snprintf(text, sizeof text, pr_texts::kBanFormat, player_ ? static_cast<int>(player_->subversionBanWeeks) : 0);
  DrawTextInRect(text, Layout::kBoxText, DT_CENTER | DT_WORDBREAK, 1, 0, kTransparentBackground);
  if (box.AnswerThenHide() == SBoxAnswer::Ok) LeaveToOffice();
}

void SPublicRelationsScreen::RunActRows() {
  if (!player_) return;
  const auto& list = tab == 0 ? player_->espionageActions : player_->sabotageActions;
  // The panel has six rows, so acts beyond the sixth are not shown or selectable.
  for (int i = 0; i < 6 && static_cast<size_t>(i) < list.size(); ++i) {
    char chance[16];
    std::snprintf(chance, sizeof chance, pr_texts::kChanceFormat, list[i] ? list[i]->SuccessChance() : 0);
    DrawTextInRect(chance, DrawRectOf(Layout::ChanceCell(i)), DT_LEFT | DT_TOP, 1, 0, kTransparentBackground);
    const SRect row = Layout::ActRow(i);
    if (WasRectClicked(0, &row, false, kSfxSwitch) && !actStarted_) {
      // Each tab keeps its own selection, so switching back finds the earlier act still chosen.
      selectedAct[tab] = i;
      RebuildTexts();
      if (tab == 0 && i == 3) ReportTutorialAction(tutorial_actions::kSelectTapPhones);
    }
  }
}

void SPublicRelationsScreen::RunMain() {
  // 1. Background, logos and selector frames.
  sprites.Draw(kRoom);
  DrawHudRollovers();
  DrawHudStatus();
  for (int i = 0; i < 4; ++i) sprites.Draw(kFirstLogo + i);
  sprites.DrawAt(kCompetitorSelector, Layout::kSelectorX[selectedCompetitor], Layout::kSelectorY[selectedCompetitor]);
  // Rows are 38 apart: row 3 puts the frame at 167 + 114 = 281.
  sprites.DrawAt(kTaskSelector, 68, 167 + 38 * selectedAct[tab]);

  // 2. Target tiles (inert once an act has been started in this visit: it is paid and under way).
  for (int i = 0; i < 4; ++i)
    if (WasRectClicked(0, &Layout::kCompetitors[i], false, kSfxSwitch) && !actStarted_) selectedCompetitor = i;

  // 3. The selected act's punishment and description.
  DrawTextInRect(punishment_.c_str(), Layout::kPunishment, DT_LEFT | DT_TOP, 1, 0, kTransparentBackground);
  // The longest descriptions fill the panel only in the smaller face.
  DrawTextFitted(description_.c_str(), Layout::kDescription, DT_LEFT | DT_WORDBREAK, 1, 2, 0, kTransparentBackground);

  // 4. Tabs.
  if (WasRectClicked(0, &Layout::kEspionageTab, false, kSfxSwitch)) SwitchTab(0);
  if (WasRectClicked(0, &Layout::kSabotageTab, false, kSfxSwitch)) SwitchTab(1);
  if (leaving) return;

  // 5. Confirm.
  SSubversiveAction* action = SelectedAction();
  // Costs are kept in thousands: a cost of 5 needs 5000 in money, and exactly 5000 is enough.
  const bool affordable = action && player_ && action->cost * 1000.0f <= player_->money;
  if (!affordable) {
    sprites.Draw(kConfirmGrey);
  } else if (ButtonClicked(kMainButtons[0]) && !actStarted_) {
    SGame* game = GetGame();
    // If the act fails to start, nothing is locked and the player can choose again.
    if (Succeeded(action->Start(game->Company(selectedCompetitor)))) {
      actStarted_ = true;
      StartActAnimation();
      ReportTutorialAction(tutorial_actions::kStartEspionage);
    }
  }

  // 6. Close.
  if (ButtonClicked(kMainButtons[1]) || WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    LeaveToOffice();
    return;
  }

  // 7. Act rows with their chances.
  RunActRows();

  // 8. Rollovers.
  DrawButtonRollover(kMainButtons[1], sprites, kCloseRoll);
  // The rollover appears only while a click on Confirm would still start an act.
  if (affordable && !actStarted_) DrawButtonRollover(kMainButtons[0], sprites, kConfirmRoll);

  // 9. The HUD and its boxes.
  RunHudBoxes();
  HandleHudInput();

  // 10. The act has been played.
  if (actAnimationCounter <= 0) LeaveToOffice();
}
