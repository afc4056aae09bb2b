// The newsstand: the five papers and the player's income, the masthead clicks into the issue viewer and
// the continue step that closes the week.
#include "screens/newsroom/newsstand_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/frame_animation.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/mastheads.h"
#include "model/publishing.h"
#include "model/save_slots.h"
#include "screens/newsroom/texts.h"

const char* const gNewsstandPictures[SNewsstandScreen::kFrames] = {
    RV_BITMAP("news1"),  RV_BITMAP("news2"),  RV_BITMAP("news3"),  RV_BITMAP("news4"),  RV_BITMAP("news5"),
    RV_BITMAP("news6"),  RV_BITMAP("news7"),  RV_BITMAP("news8"),  RV_BITMAP("news9"),  RV_BITMAP("news10"),
    RV_BITMAP("news11"), RV_BITMAP("news12"), RV_BITMAP("news13"), RV_BITMAP("news14"), RV_BITMAP("news15"),
    RV_BITMAP("news16"), RV_BITMAP("news17"), RV_BITMAP("news18"), RV_BITMAP("news19"), RV_BITMAP("news20"),
    RV_BITMAP("news21"), RV_BITMAP("news22"), RV_BITMAP("news23"), RV_BITMAP("news24"), RV_BITMAP("news25"),
    RV_BITMAP("news26"), RV_BITMAP("news27"), RV_BITMAP("news28"), RV_BITMAP("news29"), RV_BITMAP("news30"),
    RV_BITMAP("news31"), RV_BITMAP("news32"), RV_BITMAP("news33"), RV_BITMAP("news34"), RV_BITMAP("news35"),
    RV_BITMAP("news36"), RV_BITMAP("news37"), RV_BITMAP("news38"), RV_BITMAP("news39"), RV_BITMAP("news40"),
    RV_BITMAP("news41"), RV_BITMAP("news42"), RV_BITMAP("news43"), RV_BITMAP("news44"), RV_BITMAP("news45"),
    RV_BITMAP("news46"), RV_BITMAP("news47"), RV_BITMAP("news48"), RV_BITMAP("news1")};

namespace {

using L = SNewsstandScreen::Layout;
constexpr uint32_t kRight = DT_RIGHT;
constexpr const char* kHoverNames[4] = {RV_BITMAP("Masthead scroll over TL"), RV_BITMAP("Masthead scroll over BL"),
                                        RV_BITMAP("Masthead scroll over TR"), RV_BITMAP("Masthead scroll over BR")};
constexpr int kHoverX[4] = {14, 14, 591, 591};
constexpr int kHoverY[4] = {201, 312, 201, 312};

const char* MediumMasthead(const SCompany* paper) {
  return gMastheadMediumNames[paper ? std::clamp(paper->identity, 0, kIdentityCount - 1) : 0];
}

// The figure's cell is shorter than the font's: its commas' tails reach two pixels below it.
void DrawWhite(const std::string& text, const SRect& rect) {
  DrawTextFitted(text.c_str(), SRect{rect.left, rect.top, rect.right, rect.bottom + 2}, kRight, 1, 2, kTextWhite,
                 kTransparentBackground);
}

std::string Price(float price) {
  char text[32];
  std::snprintf(text, sizeof text, newsstand_texts::kPrice, static_cast<double>(price));
  return text;
}

std::string Income(double amount) {
  char text[48];
  std::snprintf(text, sizeof text, newsstand_texts::kIncome, FormatFloat(amount, 2).c_str());
  return text;
}

float IssueRating(const SIssue* issue) {
  return issue ? ApplyPageCountFactor(issue, static_cast<float>(issue->ComputeQuality())) : 0.0f;
}

// The animation's frame positions and end times.
struct SStandAnimation {
  int positions[2 * SNewsstandScreen::kFrames];
  float endTimes[SNewsstandScreen::kFrames];
  SStandAnimation() {
    for (int k = 0; k < SNewsstandScreen::kFrames; ++k) {
      positions[2 * k] = 431;
      positions[2 * k + 1] = 292;
      endTimes[k] = static_cast<float>((k + 1) * 0.041666);
    }
    endTimes[47] = 2.999968f;
    endTimes[48] = 10.0f;
  }
};

}  // namespace

SNewsstandScreen::SNewsstandScreen() { screenId = kScreenId; }

void SNewsstandScreen::Start() {
  SScreen::Start();
  static const SStandAnimation kAnimation;
  AddChild(new SFrameAnimation(gNewsstandPictures, kAnimation.positions, kAnimation.endTimes, nullptr, true, kFrames));
  background = CreateSprite("Newsstand_New", 0, 0);
  SGame* game = GetGame();
  for (int i = 0; i < 4; ++i)
    competitorMastheads[i] = CreateSprite(MediumMasthead(game->competitors[i]), L::kMastheadX[i], L::kMastheadY[i]);
  playerMasthead = CreateSprite(MediumMasthead(game->player), 244, 246);
  for (int i = 0; i < 4; ++i) hoverPictures[i] = CreateSprite(kHoverNames[i], kHoverX[i], kHoverY[i]);
  centreHoverPicture = CreateSprite("Masthead scroll over C", 236, 239);
}

void SNewsstandScreen::Run(double dt) {
  SScreen::Run(dt);
  if (HasEnded()) return;
  if (background) background->Draw();
  SGame* game = GetGame();
  SCompany* player = game->player;
  const SIssue* playerIssue = player ? player->currentIssue : nullptr;
  DrawWhite(Price(playerIssue ? playerIssue->price : 0.0f), L::kPlayerPrice);

  for (int i = 0; i < 4; ++i) {
    const SCompetitor* paper = game->competitors[i];
    const SIssue* issue = paper ? paper->currentIssue : nullptr;
    DrawWhite(Price(issue ? issue->price : 0.0f), L::kPrices[i]);
    DrawWhite(FormatFloat(IssueRating(issue), 2), L::kRatings[i]);
    DrawWhite(FormatFloat(issue ? issue->sales : 0, 0), L::kSales[i]);
    if (competitorMastheads[i]) competitorMastheads[i]->Draw();
  }

  if (playerMasthead) playerMasthead->Draw();
  if (const SFinanceRecord* record = game->currentFinance) {
    const double newsstand = static_cast<double>(record->copiesSold) * record->coverPrice;
    const double subscriptions =
        static_cast<double>(static_cast<uint32_t>(record->subscribers)) * record->subscriptionPrice * 12.0;
    DrawWhite(Income(newsstand), L::kNewsstandIncome);
    DrawWhite(Income(subscriptions), L::kSubscriptionIncome);
    DrawWhite(Income(newsstand + subscriptions), L::kTotalIncome);
  }
  DrawWhite(FormatFloat(IssueRating(playerIssue), 2), L::kPlayerRating);
  DrawWhite(FormatFloat(playerIssue ? playerIssue->sales : 0, 0), L::kPlayerSales);
  DrawWhite(FormatFloat(playerIssue ? playerIssue->subscribers : 0, 0), L::kPlayerSubscribers);

  if (WasRectClicked(0, &L::kPlayerMasthead, false, kSfxSwitch)) GoTo(SDestination::NewsstandIssueViewer, -1);
  if (!leaving) {
    if (gInputActive && IsMouseInRect(&L::kPlayerMasthead, false) && centreHoverPicture) centreHoverPicture->Draw();
    for (int i = 0; i < 4; ++i) {
      if (gInputActive && IsMouseInRect(&L::kBoxes[i], false) && hoverPictures[i]) hoverPictures[i]->Draw();
      if (WasRectClicked(0, &L::kBoxes[i], false, kSfxSwitch) && GoTo(SDestination::NewsstandIssueViewer, i)) break;
    }
  }
  if (!leaving && WasRectClicked(0, &L::kContinue, false, kSfxSwitch)) Continue();
  if (leaving) End();
}

void SNewsstandScreen::Continue() {
  leaving = 1;
  SGame* game = GetGame();
  const SWeekCloseResult week = CloseWeek(*game);
  SCompany* player = game->player;
  for (const SWeekCloseStep& step : week.steps) {
    switch (step.kind) {
      case SWeekCloseStep::kResults:
        Queue(SDestination::PublishingResults);
        break;
      case SWeekCloseStep::kAward: {
        const auto at = std::find(player->awards.begin(), player->awards.end(), step.award);
        if (at != player->awards.end()) Queue(SDestination::AwardDialog, static_cast<int>(at - player->awards.begin()));
        break;
      }
      case SWeekCloseStep::kWarning:
        Queue(SDestination::BankruptcyNotice, DebtWarningArgument(step.turnsLeft));
        break;
      case SWeekCloseStep::kGameOver:
        Queue(SDestination::GameOver, step.won ? 1 : 0);
        break;
      case SWeekCloseStep::kGameSelect:
        if (!Queue(SDestination::GameSelect, -1)) Queue(SDestination::MainMenu);
        break;
    }
  }
  if (week.autosave) WriteAutosave();
}

void SNewsstandScreen::End() {
  if (!HasEnded()) PlayMusic(kMusicAmbientCues);
  FreeSprite(playerMasthead);
  for (SSprite*& sprite : competitorMastheads) FreeSprite(sprite);
  for (SSprite*& sprite : hoverPictures) FreeSprite(sprite);
  FreeSprite(centreHoverPicture);
  SScreen::End();
}
