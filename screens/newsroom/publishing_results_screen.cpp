// The publishing results: ranking with mastheads, the act result, the verdicts and the new cases, and OK.
#include "screens/newsroom/publishing_results_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/game.h"
#include "model/lawsuit.h"
#include "model/mastheads.h"
#include "model/publishing.h"
#include "model/subversive_action.h"
#include "screens/newsroom/texts.h"

namespace {

using L = SPublishTurnResultsScreen::Layout;

// The table's pictures, then the five papers' mastheads by place and the player's place marker.
enum : int {
  // These are positions in the sprite set, so they must follow the order in which Start adds
  // pictures: nine table rows at 0..8, five mastheads at 9..13 and the marker at 14.
  kSaboBox,
  kVerdictPanels,
  kCasePanels = kVerdictPanels + 4,
  kPictureCount = kCasePanels + 4,
  kMastheads = kPictureCount,
  kPlaceMarker = kMastheads + 5
};
constexpr SSpriteRow kRows[] = {
    {"sabo box", 57, 61},
    {"legal yellowbox 1", 403, 61},
    {"legal yellowbox 2", 403, 105},
    {"legal yellowbox 2", 403, 149},
    {"legal yellowbox 2", 403, 193},
    {"new cases overlay", 402, 292},
    {"new cases overlay 2", 402, 347},
    {"new cases overlay 2", 402, 402},
    {"new cases overlay 2", 402, 457},
};
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kPictureCount, "one row per picture");

constexpr uint32_t kWrapped = DT_WORDBREAK | DT_WORD_ELLIPSIS;

// The highest page index, counted from 0. A list that exactly fills one page gives 0, and one more
// entry gives 1. An empty list is tested first because count - 1 would wrap around.
int LastPage(size_t count) {
  return count == 0 ? 0 : static_cast<int>((count - 1) / SPublishTurnResultsScreen::kRowsPerPage);
}

// The page buttons of a list: back while above the first page, forward while below the last.
void RunPageButtons(const SRect& back, const SRect& forward, int& page, size_t count) {
  // The click is asked for before the limit is tested, so the call is made on the first and last
  // pages too, where the page stays put.
  if (WasRectClicked(0, &back, false, kSfxTurnPage) && page > 0) --page;
  if (WasRectClicked(0, &forward, false, kSfxTurnPage) && page < LastPage(count)) ++page;
}

void DrawCaption(const SRect& rect, int page, size_t count) {
  char text[40];
  std::snprintf(text, sizeof text, publishing_results_texts::kPageOfPages, page + 1, LastPage(count) + 1);
  DrawTextInRect(text, rect, DT_CENTER, 1, kTextWhite, kTransparentBackground);
}

// Gives an index that is valid in the masthead name arrays, with 0 for a missing paper.
int Identity(const SCompany* paper) { return paper ? std::clamp(paper->identity, 0, kIdentityCount - 1) : 0; }

}  // namespace

SPublishTurnResultsScreen::SPublishTurnResultsScreen() { screenId = kScreenId; }

// Collects what the screen shows and builds its pictures in index order. The ranking must come
// before the mastheads and the marker, since both depend on the places it fills in.
void SPublishTurnResultsScreen::Start() {
  SScreen::Start();
  background = CreateSprite("Publish turn results", 0, 0);
  sprites.Add(kRows);
  SGame* game = GetGame();
  if (SCompany* player = game->player) {
    // Only lawsuits that are still open count as new cases, and null entries are dropped here.
    for (SLawsuit* lawsuit : player->openLawsuits)
      if (lawsuit && lawsuit->status == kLawsuitOpen) newCases.push_back(lawsuit);
    // This copies the list but not the lawsuits, so the pointers hold until End has the company
    // clear its verdicts.
    verdicts = player->closedLawsuits;
  }
  RankPapers();
  for (int place = 0; place < 5; ++place) {
    const int identity = Identity(ranked[place]);
    // The first three places use the medium mastheads and the last two the small ones; the marker
    // below follows the same split.
    const char* name = place < 3 ? gMastheadMediumNames[identity] : gMastheadSmallNames[identity];
    sprites.Add(name, L::kMastheadX[place], L::kMastheadY[place]);  // kMastheads + place
  }
  // The place indexes arrays of five positions, so it is held within 0..4.
  const int place = std::clamp(playerPlace, 0, 4);
  sprites.Add(place < 3 ? "competitor selector" : "small comp selector", L::kMarkerX[place],
              L::kMarkerY[place]);  // kPlaceMarker
  // Called here and not in Run so that it happens once per Start instead of in every frame.
  CountLastPlace(*game);
}

// The leading :: selects the free function, as the plain name would find this method. That
// function fills ranked and returns the player's place.
void SPublishTurnResultsScreen::RankPapers() { playerPlace = ::RankPapers(*GetGame(), ranked); }

void SPublishTurnResultsScreen::DrawSubversiveActionResult() {
  const std::string report = FormatActionReport(*GetGame());
  // With no report to show, the box is left out as well.
  if (report.empty()) return;
  sprites.Draw(kSaboBox);
  DrawTextInRect(report.c_str(), L::kActionText, DT_WORDBREAK, 1, 0, kTransparentBackground);
}

void SPublishTurnResultsScreen::DrawLawsuitOutcomes() {
  // The buttons run before the first row is worked out, so a turned page shows in the same frame.
  RunPageButtons(L::kVerdictBack, L::kVerdictForward, verdictPage, verdicts.size());
  const size_t first = static_cast<size_t>(verdictPage) * kRowsPerPage;
  for (size_t i = first; i < verdicts.size() && i < first + kRowsPerPage; ++i) {
    const int row = static_cast<int>(i - first);
    const SLawsuit* verdict = verdicts[i];
    sprites.Draw(kVerdictPanels + row);
    if (!verdict) continue;
    char text[512];
    // Any status other than won is worded as a lost case, with the demand added to the text.
    if (verdict->status == kLawsuitWon)
      std::snprintf(text, sizeof text, publishing_results_texts::kCaseWon, verdict->headline.c_str());
    else
      std::snprintf(text, sizeof text, publishing_results_texts::kCaseLost, verdict->demand, verdict->headline.c_str());
    DrawTextInRect(text, L::VerdictRow(row), kWrapped, 1, 0, kTransparentBackground);
  }
}

// Pages through the new cases as DrawLawsuitOutcomes does through the verdicts, with its own page
// number. A null entry still gets its panel but no text.
void SPublishTurnResultsScreen::DrawNewCases() {
  RunPageButtons(L::kCaseBack, L::kCaseForward, newCasePage, newCases.size());
  const size_t first = static_cast<size_t>(newCasePage) * kRowsPerPage;
  for (size_t i = first; i < newCases.size() && i < first + kRowsPerPage; ++i) {
    const int row = static_cast<int>(i - first);
    const SLawsuit* lawsuit = newCases[i];
    sprites.Draw(kCasePanels + row);
    if (!lawsuit) continue;
    DrawTextInRect(lawsuit->headline.c_str(), L::CaseHeadline(row), DT_SINGLELINE | DT_WORD_ELLIPSIS, 1, 0,
                   kTransparentBackground);
    DrawTextInRect(FormatInt(lawsuit->baseSettlement, 0).c_str(), L::CaseSettlement(row), DT_RIGHT, 1, 0,
                   kTransparentBackground);
    DrawTextInRect(FormatInt(lawsuit->askedSettlement, 0).c_str(), L::CaseDemand(row), DT_RIGHT, 1, 0,
                   kTransparentBackground);
  }
}

void SPublishTurnResultsScreen::Run(double dt) {
  SScreen::Run(dt);
  if (HasEnded()) return;
  if (background) background->Draw();
  for (int place = 0; place < 5; ++place) sprites.Draw(kMastheads + place);
  sprites.Draw(kPlaceMarker);
  if (!leaving) {
    DrawSubversiveActionResult();
    DrawLawsuitOutcomes();
    DrawNewCases();
  }
  DrawCaption(L::kVerdictCaption, verdictPage, verdicts.size());
  DrawCaption(L::kCaseCaption, newCasePage, newCases.size());

  if (!leaving && WasRectClicked(0, &L::kOk, false, kSfxSwitch)) {
    leaving = 1;
    SGame* game = GetGame();
    // The notices are queued before the office so that they come first. A paper whose index is
    // negative gets no notice.
    for (SCompetitor* paper : ResetBankruptCompetitors(*game)) {
      const int slot = game->FindCompanyIndex(paper);
      if (slot >= 0) Queue(SDestination::BankruptcyNotice, slot);
    }
    // The main menu is the fallback when the office cannot be queued.
    if (!Queue(SDestination::Office)) Queue(SDestination::MainMenu);
    AcknowledgeActionReport(*game);
    // Tells End that the action report was dealt with here, so it does not clear the action
    // itself.
    acknowledged = true;
  }
  if (leaving) End();
}

void SPublishTurnResultsScreen::End() {
  // The cleanup runs only on the first End; a repeated call goes straight to the base class.
  if (!HasEnded()) {
    SGame* game = GetGame();
    // Each verdict is shown once: the decided lawsuits are deleted with the list.
    if (game->player) game->player->ClearVerdicts();
    // Both lists hold bare pointers, and those in verdicts refer to lawsuits just deleted, so they
    // are emptied at once.
    verdicts.clear();
    newCases.clear();
    // When the screen ends without OK, the action is dropped here so that its report does not stay
    // with the game.
    if (!acknowledged) game->lastSubversiveAction = nullptr;
  }
  SScreen::End();
}
