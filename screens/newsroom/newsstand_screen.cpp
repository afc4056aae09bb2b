// The newsstand: the five papers and the player's income, the masthead clicks into the issue viewer and
// the continue step that closes the week.
#include "screens/newsroom/newsstand_screen.h"

#include <algorithm>
#include <cmath>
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

// Shows the week's five papers and the player's income, and leads on to the issue viewer or the
// next week. Start builds the stand's animation and a sprite set whose order Picture mirrors. Each
// frame Run reads prices, ratings and sales from the companies' current issues and the income from
// the current finance record, then tests the clicks. A masthead click asks for the issue viewer,
// while the continue button has Continue close the week and queue a screen for its steps. Both
// ways out meet in the leaving flag, on which Run calls End as its last act.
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
// The hover pictures of the four competitors' boxes and of the player's, in the order of Picture from
// kHover on; the mastheads follow the papers' identities.
constexpr SSpriteRow kPictures[] = {
    {"Masthead scroll over TL", 14, 201}, {"Masthead scroll over BL", 14, 312}, {"Masthead scroll over TR", 591, 201},
    {"Masthead scroll over BR", 591, 312}, {"Masthead scroll over C", 236, 239},
};
// These are positions in the sprite set and hold only while Start adds in this order: the five
// rows of kPictures take 0 to 4, the competitors' mastheads 5 to 8 and the player's 9.
enum Picture { kHover = 0, kCentreHover = 4, kCompetitorMastheads = 5, kPlayerMasthead = 9 };

// A missing paper gets the first name of the table, and an identity outside 0 to kIdentityCount -
// 1 is clamped, so the index stays in range.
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

// The amount goes in as ready-made text with two decimals, so kIncome needs a string conversion
// where kPrice needs a floating-point one.
std::string Income(double amount) {
  char text[48];
  std::snprintf(text, sizeof text, newsstand_texts::kIncome, FormatFloat(amount, 2).c_str());
  return text;
}

// The quality is worked out anew on every call, up to five times a frame from Run. A paper without
// an issue rates 0.
float IssueRating(const SIssue* issue) {
  return issue ? ApplyPageCountFactor(issue, static_cast<float>(issue->ComputeQuality())) : 0.0f;
}

// The animation's frame positions and end times.
struct SStandAnimation {
  // Pairs of x and y: frame k sits at elements 2k and 2k + 1, and all frames share one place.
  int positions[2 * SNewsstandScreen::kFrames];
  float endTimes[SNewsstandScreen::kFrames];
  SStandAnimation() {
    for (int k = 0; k < SNewsstandScreen::kFrames; ++k) {
      positions[2 * k] = 431;
      positions[2 * k + 1] = 292;
      // End times count from the start of the animation, not from the frame before: frame 0 ends
      // at 0.041666 and frame 1 at 0.083332.
      endTimes[k] = static_cast<float>((k + 1) * 0.041666);
    }
    // By the formula frame 47 would end at 1.999968; this holds it for 1 longer, and the closing
    // frame then stays until 10. Both indices are tied to kFrames being 49.
    endTimes[47] = 2.999968f;
    endTimes[48] = 10.0f;
  }
};

}  // namespace

SNewsstandScreen::SNewsstandScreen() { screenId = kScreenId; }

void SNewsstandScreen::Start() {
  SScreen::Start();
  // Built on the first Start and kept until the program ends, so the pointers given to the
  // animation outlive this call.
  static const SStandAnimation kAnimation;
  AddChild(new SFrameAnimation(gNewsstandPictures, kAnimation.positions, kAnimation.endTimes, nullptr, true, kFrames));
  background = CreateSprite("Newsstand_New", 0, 0);
  SGame* game = GetGame();
  // Emptied first, so that a second Start again fills the set from position 0, as Picture expects.
  sprites.ReleaseAll();
  sprites.Add(kPictures);
  for (int i = 0; i < 4; ++i) sprites.Add(MediumMasthead(game->competitors[i]), L::kMastheadX[i], L::kMastheadY[i]);
  sprites.Add(MediumMasthead(game->player), 244, 246);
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
    sprites.Draw(kCompetitorMastheads + i);
  }

  sprites.Draw(kPlayerMasthead);
  if (const SFinanceRecord* record = game->currentFinance) {
    // Prices are whole cents held in single precision: worked to the cent, so the income is copies times
    // the price shown (and what the paper was paid).
    auto cents = [](double amount) { return std::round(amount * 100.0) / 100.0; };
    // Without the rounding, a price of 0.35 is held as 0.349999994, and a million copies would
    // show 349999.99 instead of 350000.00.
    const double newsstand = static_cast<double>(record->copiesSold) * cents(record->coverPrice);
    // The twelvefold price is rounded, not the single one: 0.125 gives 1.50 a subscriber, while
    // rounding first would give 0.13 and then 1.56.
    const double subscriptions =
        static_cast<double>(static_cast<uint32_t>(record->subscribers)) * cents(record->subscriptionPrice * 12.0);
    DrawWhite(Income(newsstand), L::kNewsstandIncome);
    DrawWhite(Income(subscriptions), L::kSubscriptionIncome);
    DrawWhite(Income(newsstand + subscriptions), L::kTotalIncome);
  }
  DrawWhite(FormatFloat(IssueRating(playerIssue), 2), L::kPlayerRating);
  DrawWhite(FormatFloat(playerIssue ? playerIssue->sales : 0, 0), L::kPlayerSales);
  DrawWhite(FormatFloat(playerIssue ? playerIssue->subscribers : 0, 0), L::kPlayerSubscribers);

  // The argument tells the viewer whose issue to open: -1 is the player's, 0 to 3 the competitor
  // slots.
  if (ButtonClicked(SButton{L::kPlayerMasthead, "", 0, 0, kSfxSwitch})) GoTo(SDestination::NewsstandIssueViewer, -1);
  if (!leaving) {
    DrawButtonRollover(SButton{L::kPlayerMasthead, "", 0, 0, nullptr}, sprites, kCentreHover);
    for (int i = 0; i < 4; ++i) {
      // The loop stops only when GoTo accepts; otherwise the remaining boxes still get their
      // rollovers and click tests in this frame.
      if (RunButton(SButton{L::kBoxes[i], "", 0, 0, kSfxSwitch}, sprites, kHover + i) &&
          GoTo(SDestination::NewsstandIssueViewer, i))
        break;
    }
  }
  // Leaving is tested again because a masthead click above may have set it, and the week must not
  // be closed on the way to the viewer.
  if (!leaving && ButtonClicked(SButton{L::kContinue, nullptr, 0, 0, kSfxSwitch})) Continue();
  if (leaving) End();
}

void SNewsstandScreen::Continue() {
  leaving = 1;
  SGame* game = GetGame();
  // Closing the week changes the game, so it comes before anything is queued. The order of the
  // returned steps becomes the order of the screens.
  const SWeekCloseResult week = CloseWeek(*game);
  SCompany* player = game->player;
  for (const SWeekCloseStep& step : week.steps) {
    switch (step.kind) {
      case SWeekCloseStep::kResults:
        Queue(SDestination::PublishingResults);
        break;
      case SWeekCloseStep::kAward: {
        // The dialog takes the award's position in the player's list, so the third award is passed
        // as 2. An award not found there queues nothing.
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
        // The main menu is the fallback for when the game selection cannot be queued.
        if (!Queue(SDestination::GameSelect, -1)) Queue(SDestination::MainMenu);
        break;
    }
  }
  // Written after CloseWeek, so the save holds the week already closed.
  if (week.autosave) WriteAutosave();
}

void SNewsstandScreen::End() {
  // Tested before the base's End, so that a repeated End does not start the music again.
  if (!HasEnded()) PlayMusic(kMusicAmbientCues);
  SScreen::End();
}
