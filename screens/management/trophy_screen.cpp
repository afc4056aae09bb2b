// The trophy case: trophies chosen once when the screen starts, and the panel of the shown award.
#include "screens/management/trophy_screen.h"

#include <cstdio>
#include <string>

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/award.h"
#include "model/company.h"
#include "model/game.h"
#include "screens/management/texts.h"

namespace {

// By 3 x award index + level - 1.
constexpr const char* kTrophyNames[36] = {
    RV_BITMAP("klondiv_bronze"), RV_BITMAP("klondiv_silver"), RV_BITMAP("klondiv_gold"),
    RV_BITMAP("grombalven_bronze"), RV_BITMAP("grombalven_silver"), RV_BITMAP("grombalven_gold"),
    RV_BITMAP("knubblegar_bronze"), RV_BITMAP("knubblegar_silver"), RV_BITMAP("knubblegar_gold"),
    RV_BITMAP("quarbit-nomp's-widgely_bronze"), RV_BITMAP("quarbit-nomp's-widgely_silver"),
    RV_BITMAP("quarbit-nomp's-widgely_gold"), RV_BITMAP("gribbler-monka_bronze"), RV_BITMAP("gribbler-monka_silver"),
    RV_BITMAP("gribbler-monka_gold"), RV_BITMAP("funk-zimbrolt_bronze"), RV_BITMAP("funk-zimbrolt_silver"),
    RV_BITMAP("funk-zimbrolt_gold"), RV_BITMAP("twilk-zoph_bronze"), RV_BITMAP("twilk-zoph_silver"),
    RV_BITMAP("twilk-zoph_gold"), RV_BITMAP("brindo_bronze"), RV_BITMAP("brindo_silver"), RV_BITMAP("brindo_gold"),
    RV_BITMAP("marbly-spixen_bronze"), RV_BITMAP("marbly-spixen_silver"), RV_BITMAP("marbly-spixen_gold"),
    RV_BITMAP("fipple-wombex_bronze"), RV_BITMAP("fipple-wombex_silver"), RV_BITMAP("fipple-wombex_gold"),
    RV_BITMAP("wimbleknotty_bronze"), RV_BITMAP("wimbleknotty_silver"), RV_BITMAP("wimbleknotty_gold"),
    RV_BITMAP("boltwimples_bronze"), RV_BITMAP("boltwimples_silver"), RV_BITMAP("boltwimples_gold"),
};

// The pointer leads straight into the player's own list and is fetched again on each call, so the
// screen keeps no copy that could go stale. Without a player it is null, which each caller tests
// before asking for the size.
const std::vector<SAward*>* PlayerAwards() {
  SGame* game = GetGame();
  return game->player ? &game->player->awards : nullptr;
}

}  // namespace

// Three names per award put award i's bronze at 3 * i. Index 2 at level 3 gives 3 * 2 + 3 - 1 = 8,
// "knubblegar_gold", and index 11 at level 3 gives 35, the last entry. A level of 0 or above 3
// yields null instead of a neighbour's picture.
const char* STrophyScreen::TrophyPicture(int index, uint32_t level) {
  if (index < 0 || index >= kAwards || level < 1 || level > 3) return nullptr;
  return kTrophyNames[3 * index + int(level) - 1];
}

STrophyScreen::STrophyScreen() { shownIndex_ = 0; }

// The index is checked against the list at every call because a click on a shelf place sets it
// without looking at the list's length.
SAward* STrophyScreen::ShownAward() const {
  const std::vector<SAward*>* awards = PlayerAwards();
  if (!awards || shownIndex_ < 0 || size_t(shownIndex_) >= awards->size()) return nullptr;
  return (*awards)[size_t(shownIndex_)];
}

void STrophyScreen::Start() {
  SScreen::Start();
  sprites.Add("Trophy Menu", 0, 0);
  const std::vector<SAward*>* awards = PlayerAwards();
  for (int i = 0; i < kAwards; ++i) {
    const SAward* award = awards && size_t(i) < awards->size() ? (*awards)[size_t(i)] : nullptr;
    // An award without a picture still takes its slot, so award i stays at kFirstTrophy + i.
    // Skipping it would move each later trophy one slot down.
    sprites.Add(award ? TrophyPicture(i, award->level) : nullptr, Layout::kPictureX[i], Layout::kPictureY[i]);
  }
}

void STrophyScreen::DrawPanel() {
  const SAward* award = ShownAward();
  if (!award) return;
  // This test also guards the title below, where level - 1 indexes the level words. The
  // requirement is drawn either way, but an award not won gets the unknown-reward text and a bare
  // name.
  const bool won = award->level >= 1 && award->level <= 3;
  // The texts come from the saved game: each is cut to its cell.
  DrawTextInRect(won ? award->rewardText.c_str() : trophy_texts::kUnknownReward, DrawRectOf(Layout::kReward),
                 DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX, 1, 0, kTransparentBackground);
  DrawTextInRect(award->requirement.c_str(), DrawRectOf(Layout::kRequirement),
                 DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX, 1, 0, kTransparentBackground);
  std::string title = award->name;
  if (won) {
    // "%s - %s" filled by hand: a saved name is never a format.
    title += " - ";
    title += trophy_texts::kLevelWords[award->level - 1];
  }
  DrawTextInRect(title.c_str(), DrawRectOf(Layout::kTitle), DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, 1,
                 0, kTransparentBackground);
}

void STrophyScreen::Run(double dt) {
  SScreen::Run(dt);
  if (leaving || HasEnded()) return;
  // The bound is 1 + 12 = 13, so slots 0 to 12 are drawn, the case first and the trophies over it.
  // Clicks are read after the panel is drawn, so a new choice appears on the next frame.
  for (size_t i = kBackground; i < kFirstTrophy + kAwards; ++i) sprites.Draw(i);
  DrawPanel();

  const std::vector<SAward*>* awards = PlayerAwards();
  const int count = awards ? int(awards->size()) : 0;
  for (int i = 0; i < kAwards; ++i) {
    if (WasRectClicked(0, &Layout::kAwardAreas[i], false, kSfxSwitch)) {
      shownIndex_ = i;
      // Stopping at the first hit settles the overlaps: a click at (230, 400) lies in areas 7 and
      // 8 and selects 7.
      break;
    }
  }
  // With an empty list the previous arrow would compute count - 1 = -1, so both arrows are
  // ignored. With 12 awards, next goes from 11 to 0 and previous from 0 to 11.
  if (count > 0) {
    if (WasRectClicked(0, &Layout::kNextArrow, false, kSfxSwitch)) shownIndex_ = shownIndex_ + 1 >= count ? 0 : shownIndex_ + 1;
    if (WasRectClicked(0, &Layout::kPreviousArrow, false, kSfxSwitch))
      shownIndex_ = shownIndex_ <= 0 ? count - 1 : shownIndex_ - 1;
  }
  // Closing ends the screen at once and returns, so none of the HUD steps below run on a screen
  // whose sprites are released.
  if (WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    GoTo(SDestination::Office);
    End();
    return;
  }
  DrawHudRollovers();
  DrawHudStatus();
  RunHudBoxes();
  HandleHudInput();
  // The HUD steps above can also send the player away. The second test keeps End from running
  // again if one of them has already ended the screen.
  if (leaving && !HasEnded()) End();
}

void STrophyScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
