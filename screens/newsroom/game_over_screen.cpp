// The game over screen: final figures over the archive and the finance records, the rank ladder, and the
// end of the game on OK.
#include "screens/newsroom/game_over_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/enterprise.h"
#include "model/game.h"
#include "model/game_totals.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/mastheads.h"
#include "model/randomness.h"
#include "model/tutorial.h"
#include "screens/newsroom/texts.h"

namespace {

using L = SGameOverScreen::Layout;
constexpr int kCheatRank = 10;
constexpr uint32_t kFreePlayWeeks = 300;
// By difficulty 1 to 3: the harder the game, the fewer weeks a win is measured against.
constexpr uint32_t kEnterpriseWeeks[3] = {300, 225, 150};
constexpr int kRandomRanges[5] = {65535, 1000, 20, 0, 10000};  // 0: the weeks played

// A figure as drawn: whole numbers are shown within 32 bits.
int Shown(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

void DrawMoney(int64_t amount, const SRect& rect) {
  char text[48];
  std::snprintf(text, sizeof text, "$%s", FormatFloat(static_cast<double>(amount), 2).c_str());
  DrawTextFitted(text, rect, DT_RIGHT, 1, 2, 0, kTransparentBackground);
}

}  // namespace

// A cheat decides the rank before anything else. A win gives 5 to 9, and the faster the better. A
// loss gives 0 to 4, and the longer the player lasted the better, except in an enterprise, where
// the goals met are the rank.
int GameOverRank(const SGameOverScreen::SOutcome& outcome, int64_t weeks) {
  if (outcome.cheated) return kCheatRank;
  const double w = static_cast<double>(weeks);
  if (outcome.won) {
    uint32_t allowed = outcome.deadline;
    if (outcome.enterprise) allowed = kEnterpriseWeeks[std::clamp<uint32_t>(outcome.difficulty, 1, 3) - 1];
    // An enterprise replaces the scenario's deadline with its own weeks, at difficulty 2 for
    // example 225. A game without a scenario, or with a deadline of 0, falls back to 300, so the
    // limits below are never all zero.
    if (!outcome.hasScenario || allowed == 0) allowed = kFreePlayWeeks;
    const double a = allowed;
    // With 100 weeks allowed the limits are 30, 45, 65 and 80, so a win after 50 weeks ranks 7.
    if (w <= 0.3 * a) return 9;
    if (w < 0.45 * a) return 8;
    if (w < 0.65 * a) return 7;
    if (w < 0.8 * a) return 6;
    return 5;
  }
  if (outcome.enterprise) return std::clamp(outcome.enterpriseGoalsMet, 0, 6);
  // Free play, a tutorial and any game without a scenario's deadline are measured against 300 weeks.
  const double a = outcome.hasScenario && outcome.deadline > 0 ? outcome.deadline : kFreePlayWeeks;
  // With a deadline of 200 the limits are 80, 110, 140 and 170, so a loss after 120 weeks ranks 2.
  if (w <= 0.4 * a) return 0;
  if (w < 0.55 * a) return 1;
  if (w < 0.7 * a) return 2;
  if (w < 0.85 * a) return 3;
  return 4;
}

// What the rank needs from the globals and the mode object is copied into outcome here, so
// GameOverRank works from plain values and the week count.
SGameOverScreen::SGameOverScreen(uint8_t won) {
  outcome.won = won ? 1 : 0;
  outcome.gameMode = gGameMode;
  outcome.difficulty = gDifficulty;
  outcome.cheated = gCheatUsed != 0;
  const SScenario* mode = gGame ? gGame->modeObject : nullptr;
  // Either sign marks a tutorial, the mode number or the type of the mode object. hasScenario then
  // stays false, and the rank is measured against 300 weeks.
  const bool tutorial = gGameMode == kModeTutorial || dynamic_cast<const STutorial*>(mode) != nullptr;
  outcome.weekEndsFolded = !tutorial;
  if (mode && !tutorial) {
    outcome.hasScenario = true;
    outcome.deadline = mode->deadline;
    if (const auto* enterprise = dynamic_cast<const SEnterprise*>(mode)) {
      outcome.enterprise = true;
      for (uint8_t goal : enterprise->goals) outcome.enterpriseGoalsMet += goal ? 1 : 0;
    }
  }
}

void SGameOverScreen::Start() {
  SScreen::Start();
  game = GetGame();
  player = game->player;
  // game and player must be set first, since the statistics read through game without a check. The
  // results are kept in members, and Run only draws them.
  ComputeFinalStatistics();
  background = CreateSprite(outcome.won ? "ScenarioComplete" : "game over", 0, 0);
  const int identity = player ? std::clamp(player->identity, 0, kIdentityCount - 1) : 0;
  // Run draws the masthead as sprite 0, so the set is emptied before it is added.
  sprites.ReleaseAll();
  sprites.Add(gMastheadMediumNames[identity], 439, 114);  // the player's masthead, sprite 0
}

void SGameOverScreen::ComputeFinalStatistics() {
  // The weeks come first because the mean quality, one of the random figures and the rank are all
  // derived from them.
  weeksPlayed = game->turn / kTurnsPerWeek;
  storiesPublished = untrueStories = 0;
  double qualitySum = 0;
  for (const SIssue* issue : game->archive) {
    if (!issue) continue;
    int stories = 0, untrue = 0;
    issue->CountStories(&stories, &untrue);
    storiesPublished += stories;
    untrueStories += untrue;
    const double quality = issue->ComputeQuality();
    // A single NaN or infinity in the sum would spoil the mean for the whole game, so such an
    // issue adds nothing to it, though its stories are still counted.
    if (std::isfinite(quality)) qualitySum += quality;
  }
  // The sum is divided by the weeks played, not by the number of issues: qualities of 6, 8 and 10
  // over four weeks give 24 / 4 = 6. Before the first full week the mean is 0 rather than a
  // division by zero.
  meanQuality = weeksPlayed >= 1 ? static_cast<float>(qualitySum / static_cast<double>(weeksPlayed)) : 0.0f;
  const SGameTotals totals = SumFinanceRecords(game->financeRecords, outcome.weekEndsFolded);
  papersSold = totals.papersSold;
  subscribers = totals.subscribers;
  totalRevenue = totals.revenue;
  totalSpending = totals.spending;
  for (int i = 0; i < 5; ++i) {
    // The fourth range is 0 and takes the weeks played instead, so after 12 weeks it is 12. At 0
    // weeks the figure is simply 1, with no draw. Drawing here and not in Run keeps the figures
    // steady from frame to frame.
    const int range = kRandomRanges[i] ? kRandomRanges[i] : Shown(weeksPlayed);
    randomFigures[i] = range >= 1 ? 1 + RandomBelow(range) : 1;
  }
  ComputeRankTitle();
}

void SGameOverScreen::ComputeRankTitle() { rank = GameOverRank(outcome, weeksPlayed); }

void SGameOverScreen::Run(double) {
  if (HasEnded()) return;
  if (!leaving) {
    if (background) background->Draw();
    sprites.Draw(0);
  }
  constexpr int kBg = kTransparentBackground;
  // Without a player only the name, size, fame and pages are left out; the totals below come from
  // members and are still drawn.
  if (player) {
    DrawTextInRect(player->name, L::kName, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, 1, 0, kBg);
    // The clamp keeps size - 1 within the five size words, 0 to 4.
    const uint32_t size = std::clamp<uint32_t>(player->sizeLevel, 1, 5);
    DrawTextInRect(notice_texts::kSizeWords[size - 1], L::kSize, DT_LEFT, 1, 0, kBg);
    DrawIntInRect(player->fame, L::kFame, DT_LEFT, 0, 1, 0, kBg);
    DrawIntInRect(player->pages, L::kPages, DT_CENTER, 0, 1, 0, kBg);
  }
  DrawIntInRect(Shown(weeksPlayed), L::kWeeks, DT_RIGHT, 0, 1, 0, kBg);
  DrawIntInRect(Shown(storiesPublished), L::kStories, DT_RIGHT, 0, 1, 0, kBg);
  DrawIntInRect(Shown(untrueStories), L::kUntrueStories, DT_RIGHT, 0, 1, 0, kBg);
  DrawIntInRect(randomFigures[0], L::kRandom1, DT_RIGHT, 0, 1, 0, kBg);
  DrawFloatInRect(meanQuality, L::kQuality, DT_RIGHT, 2, 1, 0, kBg);
  // Totals that pass 32 bits are written out in full.
  DrawTextInRect(FormatFloat(static_cast<double>(papersSold), 0).c_str(), L::kPapersSold, DT_RIGHT, 1, 0, kBg);
  DrawTextInRect(FormatFloat(static_cast<double>(subscribers), 0).c_str(), L::kSubscribers, DT_RIGHT, 1, 0, kBg);
  DrawIntInRect(randomFigures[1], L::kRandom2, DT_RIGHT, 0, 1, 0, kBg);
  DrawIntInRect(randomFigures[2], L::kRandom3, DT_RIGHT, 0, 1, 0, kBg);
  DrawMoney(totalRevenue, L::kRevenue);
  DrawMoney(totalSpending, L::kSpending);
  DrawIntInRect(randomFigures[3], L::kRandom4, DT_RIGHT, 0, 1, 0, kBg);
  DrawIntInRect(randomFigures[4], L::kRandom5, DT_RIGHT, 0, 1, 0, kBg);
  // Ranks 0 to 9 are the ladder and 10 is the title for a cheated game; the clamp keeps the index
  // inside that range.
  DrawTextInRect(notice_texts::kRankTitles[std::clamp(rank, 0, 10)], L::kRank, DT_RIGHT, 1, 0, kBg);
  if (WasRectClicked(0, &kOkRect, false, kSfxSwitch)) leaving = 1;
  if (leaving) End();
}

void SGameOverScreen::End() {
  // The answer is taken before the base End because it depends on the screen not having ended yet.
  // A second call therefore does not delete the game again, and an End without leaving set keeps
  // the game.
  const bool endsTheGame = leaving && !HasEnded();
  SScreen::End();
  // The OK ends the game: the next screen starts without one (a tutorial is left first, so no lesson
  // state outlives its game).
  if (endsTheGame) {
    if (FindTutorial() || gGameMode == kModeTutorial) LeaveTutorial();
    DeleteGame();
    // Both pointers referred to the game just deleted, so they are cleared with it.
    player = nullptr;
    game = nullptr;
  }
}
