// The legal defense screen's columns, confirmation boxes and HUD; the negotiation is in legal_negotiation.cpp.
#include "screens/management/legal_screen.h"

#include <algorithm>
#include <cstdio>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "engine/text_format.h"
#include "model/company.h"
#include "model/game.h"
#include "model/lawsuit.h"
#include "model/legal.h"
#include "screens/management/texts.h"

namespace {
using Layout = SLegalScreen::Layout;

// Shows the player's lawsuits in two paged columns and carries out apology, settlement and court
// for them. Run rebuilds both columns from the company's list, drops current_ if its lawsuit is
// gone, then runs either the negotiation or the two pages, and after them the close button, the
// HUD and the open question box. A click goes through AskApology or AskSettle, which act at once
// or open a question whose answer a later frame handles through current_. The picture slots filled
// in Start must follow the order of SPicture.
constexpr uint32_t kRowText = DT_VCENTER | DT_SINGLELINE;

// Formats that take one number ignore b, as printf skips surplus arguments. Text beyond 95
// characters is cut off.
std::string Printf(const char* format, int a, int b = 0) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

// Per case row: the rollovers in the order apology, settle, court, negotiate.
constexpr SSpriteRow kSettleRollRow[] = {
    {RV_BITMAP("apology right roll"), 527, 108},
    {RV_BITMAP("settle button roll"), 602, 108},
    {RV_BITMAP("go to court roll"), 419, 109},
    {RV_BITMAP("negotiate button roll"), 678, 108},
};
constexpr SSpriteRow kSuitRollRow{RV_BITMAP("apology left roll"), 313, 108};

// The button of row r whose row-0 rectangle is first, with the row's rollover.
SButton RowButton(const SRect& first, int r, const SSpriteRow& roll) {
  // Row 2 lies 2 * 70 = 140 lower: a settle rectangle with top 110 moves to 250 and its rollover
  // from 108 to 248.
  return SButton{Layout::Row(first, r), roll.name, roll.x, roll.y + SLegalScreen::kRowPitch * r, kSfxSwitch};
}
}  // namespace

SLegalScreen::SLegalScreen() {
  screenId = kListScreenId;
  gDigitsOnlyInput = 0;
}

// The digits-only flag is global and would outlive the screen, so it is cleared here even if End
// was not reached.
SLegalScreen::~SLegalScreen() { gDigitsOnlyInput = 0; }

// The order of the Add calls fixes the slot numbers: 0 to 2 for list, talks and portrait, 3 to 26
// for settle rollovers, 27 to 32 for apology rollovers, 33 to 44 for covers, 45 to 47 for the
// talks' buttons. A picture added in between shifts all that follow unless SPicture changes too.
void SLegalScreen::Start() {
  SScreen::Start();
  portraitShown_ = false;
  sprites.Add("Legal Defense Menu", 0, 0);
  sprites.Add("Legal Defense--Negotiations", 0, 0);
  // Reserves the portrait's slot without a picture, so the later slots keep their numbers.
  sprites.Add(nullptr, Layout::kPortraitX, Layout::kPortraitY);
  for (int r = 0; r < kRows; ++r)
    for (const SSpriteRow& row : kSettleRollRow) sprites.Add(row.name, row.x, row.y + kRowPitch * r);
  for (int r = 0; r < kRows; ++r) sprites.Add(kSuitRollRow.name, kSuitRollRow.x, kSuitRollRow.y + kRowPitch * r);
  for (int r = 0; r < kRows; ++r)
    sprites.Add(r == 0 ? RV_BITMAP("No cases to settle cover") : RV_BITMAP("No cases to settle cover 2"), 420,
                61 + kRowPitch * r);
  for (int r = 0; r < kRows; ++r)
    sprites.Add(r == 0 ? RV_BITMAP("No Lawsuits cover") : RV_BITMAP("No Lawsuits cover 2"), 55, 61 + kRowPitch * r);
  sprites.Add(kNegSettleGreyRow.name, kNegSettleGreyRow.x, kNegSettleGreyRow.y);
  AddButtonRollovers(sprites, kNegotiationButtons);
  RebuildLists();
}

void SLegalScreen::End() {
  // The offer box and its digits-only typing end with the screen.
  EndOfferBox();
  SScreen::End();
}

// The columns hold borrowed pointers, so this must run after any action that can remove a lawsuit.
// Without a player both columns are empty.
void SLegalScreen::RebuildLists() {
  SCompany* player = GetGame()->player;
  if (!player) {
    casesToSettle_.clear();
    lawsuits_.clear();
    return;
  }
  SplitLawsuits(*player, casesToSettle_, lawsuits_);
}

// Compares addresses without reading through the pointer, so it can be asked about a lawsuit that
// has since been deleted.
bool SLegalScreen::Holds(const SLawsuit* lawsuit) const {
  if (!lawsuit) return false;
  if (lawsuit == accepted_.get()) return true;
  const SCompany* player = GetGame()->player;
  return player && std::find(player->openLawsuits.begin(), player->openLawsuits.end(), lawsuit) !=
                       player->openLawsuits.end();
}

void SLegalScreen::HandleHudInput() {
  // On this screen the idle-staff question is asked in tutorials too.
  RunHudBar(true);
}

void SLegalScreen::Run(double dt) {
  SScreen::Run(dt);
  if (HasEnded()) return;
  RebuildLists();
  // Done before the pages and boxes run, as they read through current_.
  if (current_ && !Holds(current_)) current_ = nullptr;
  sprites.Draw(kListPicture);
  if (negotiationOpen_) {
    RunNegotiation(dt);
  } else {
    RunSettlePage();
    RunLawsuitsPage();
  }
  if (!leaving && WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    // Takes the digits-only typing away before the next screen is asked for.
    EndOfferBox();
    GoTo(SDestination::Office);
  }
  if (!leaving) DrawHudRollovers();
  DrawHudStatus();
  HandleHudInput();
  if (box.IsOpen(kSettleBox)) HandleConfirmSettleDialog();
  if (box.IsOpen(kApologyBox)) HandleConfirmApologyDialog();
  RunHudBoxes();
  // Ending comes last, so the rest of the frame still runs on a live screen.
  if (leaving) End();
}

void SLegalScreen::RunSettlePage() {
  const int pages = PageCount(casesToSettle_.size());
  // Page 1 starts at entry 6. With 13 cases PageCount gives (13 - 1) / 6 + 1 = 3 pages, the last
  // holding one case.
  const size_t first = static_cast<size_t>(std::max(settlePage, 0)) * kRows;
  for (int r = 0; r < kRows && first + r < casesToSettle_.size(); ++r) {
    SLawsuit* lawsuit = casesToSettle_[first + r];
    sprites.Draw(kFirstCover + r);
    DrawTextInRect(lawsuit->headline.c_str(), Layout::Row(Layout::kSettleHeadline, r), kRowText | DT_WORD_ELLIPSIS,
                   1, 0, kTransparentBackground);
    DrawTextInRect(Printf(legal_texts::kWinChanceFormat, lawsuit->winChance).c_str(),
                   Layout::Row(Layout::kSettleWinChance, r), kRowText, 1, 0, kTransparentBackground);
    DrawTextInRect(FormatInt(lawsuit->askedSettlement, 0).c_str(), Layout::Row(Layout::kSettleDemand, r), kRowText,
                   1, 0, kTransparentBackground);
    const SButton apology = RowButton(Layout::kSettleApology, r, kSettleRollRow[0]);
    const SButton settle = RowButton(Layout::kSettleSettle, r, kSettleRollRow[1]);
    const SButton court = RowButton(Layout::kSettleCourt, r, kSettleRollRow[2]);
    const SButton negotiate = RowButton(Layout::kSettleNegotiate, r, kSettleRollRow[3]);
    if (ButtonClicked(apology)) {
      AskApology(lawsuit);
      // Each handled click leaves the loop, because the action may have refilled the very list
      // being walked.
      return;
    }
    if (ButtonClicked(settle)) {
      AskSettle(lawsuit, false);
      return;
    }
    if (ButtonClicked(negotiate)) {
      current_ = lawsuit;
      // Written before OpenNegotiation, which keeps the message it finds.
      message_ = Printf(legal_texts::kMotionsLeft, lawsuit->negotiation ? lawsuit->negotiation->motionsLeft : 0);
      OpenNegotiation(lawsuit);
      return;
    }
    if (ButtonClicked(court)) {
      current_ = lawsuit;
      GoToCourt(*GetGame(), lawsuit);
      RebuildLists();
      return;
    }
    // Four slots per row in the order of kSettleRollRow: row 2 starts at 3 + 8 = 11, so its court
    // rollover is slot 13.
    const size_t rolls = kFirstSettleRoll + 4 * size_t(r);
    DrawButtonRollover(court, sprites, rolls + 2);
    DrawButtonRollover(negotiate, sprites, rolls + 3);
    DrawButtonRollover(settle, sprites, rolls + 1);
    DrawButtonRollover(apology, sprites, rolls + 0);
  }
  DrawTextInRect(Printf(legal_texts::kPageFormat, settlePage + 1, pages).c_str(), Layout::kSettlePageLabel,
                 DT_CENTER | kRowText, 1, kTextWhite, kTransparentBackground);
  // Paging comes after the rows are drawn, so a new page appears with the next frame.
  if (WasRectClicked(0, &Layout::kSettlePrevious, false, kSfxSwitch) && settlePage > 0) --settlePage;
  if (WasRectClicked(0, &Layout::kSettleNext, false, kSfxSwitch) && settlePage < pages - 1) ++settlePage;
}

void SLegalScreen::RunLawsuitsPage() {
  const int pages = PageCount(lawsuits_.size());
  const size_t first = static_cast<size_t>(std::max(lawsuitsPage, 0)) * kRows;
  for (int r = 0; r < kRows && first + r < lawsuits_.size(); ++r) {
    SLawsuit* lawsuit = lawsuits_[first + r];
    // The left column's covers follow the six of the right column: row 0 here is slot 39.
    sprites.Draw(kFirstCover + kRows + r);
    DrawTextInRect(lawsuit->headline.c_str(), Layout::Row(Layout::kSuitHeadline, r), kRowText, 1, 0,
                   kTransparentBackground);
    DrawTextInRect(Printf(legal_texts::kWinChanceFormat, lawsuit->winChance).c_str(),
                   Layout::Row(Layout::kSuitWinChance, r), kRowText, 1, 0, kTransparentBackground);
    DrawTextInRect(FormatInt(lawsuit->demand, 0).c_str(), Layout::Row(Layout::kSuitDamages, r), kRowText, 1, 0,
                   kTransparentBackground);
    const SButton apology = RowButton(Layout::kSuitApology, r, kSuitRollRow);
    // A case decided in court stays on show until the week ends, but the verdict stands.
    if (lawsuit->status != kLawsuitOpen) {
      DrawTextInRect(legal_texts::kVerdictIn, DrawRectOf(apology.rect), DT_CENTER | kRowText, 2, 0, 5);
      // Skips the click test and the rollover, so a decided case cannot be apologized for.
      continue;
    }
    if (ButtonClicked(apology)) {
      AskApology(lawsuit);
      return;
    }
    DrawButtonRollover(apology, sprites, kFirstSuitRoll + size_t(r));
  }
  DrawTextInRect(Printf(legal_texts::kPageFormat, lawsuitsPage + 1, pages).c_str(), Layout::kSuitPageLabel,
                 DT_CENTER | kRowText, 1, kTextWhite, kTransparentBackground);
  if (WasRectClicked(0, &Layout::kSuitPrevious, false, kSfxSwitch) && lawsuitsPage > 0) --lawsuitsPage;
  if (WasRectClicked(0, &Layout::kSuitNext, false, kSfxSwitch) && lawsuitsPage < pages - 1) ++lawsuitsPage;
}

// With the question switched on, this only remembers the lawsuit in current_ for
// HandleConfirmApologyDialog; otherwise the apology is made at once.
void SLegalScreen::AskApology(SLawsuit* lawsuit) {
  current_ = lawsuit;
  if (GetOptions()->switches[kSwitchConfirmApology]) {
    box.OpenQuestion(kApologyBox, RV_BITMAP("db confirm apology"), kSwitchConfirmApology);
    return;
  }
  Apologize(*GetGame(), lawsuit);
  current_ = nullptr;
  RebuildLists();
}

void SLegalScreen::AskSettle(SLawsuit* lawsuit, bool fromNegotiation) {
  current_ = lawsuit;
  if (GetOptions()->switches[kSwitchConfirmSettle]) {
    box.OpenQuestion(kSettleBox, RV_BITMAP("db confirm settle"), kSwitchConfirmSettle);
    settleFromNegotiation_ = fromNegotiation;
    // The typed amount is lost here; answering No brings up a new, empty box if the talks can go
    // on.
    if (fromNegotiation) EndOfferBox();
    return;
  }
  SettleLawsuit(*GetGame(), lawsuit);
  // The settled lawsuit may no longer exist, so the pointer is dropped before anything else runs.
  current_ = nullptr;
  if (fromNegotiation) CloseNegotiation();
  RebuildLists();
}

void SLegalScreen::HandleConfirmApologyDialog() {
  box.Draw();
  const SBoxAnswer answer = box.AnswerThenHide();
  if (answer == SBoxAnswer::Yes) {
    // The lawsuit may have left the list while the question was up, in which case Yes just closes
    // the box. One whose offer was accepted is already out of the paper and is excluded as well.
    if (Holds(current_) && current_ != accepted_.get()) Apologize(*GetGame(), current_);
    current_ = nullptr;
    box.Close();
    RebuildLists();
  } else if (answer == SBoxAnswer::No) {
    box.Close();
  }
}

void SLegalScreen::HandleConfirmSettleDialog() {
  box.Draw();
  const SBoxAnswer answer = box.AnswerThenHide();
  if (answer == SBoxAnswer::Yes) {
    if (Holds(current_) && current_ != accepted_.get()) SettleLawsuit(*GetGame(), current_);
    current_ = nullptr;
    box.Close();
    // True only when the question was asked from the talks; a settlement from the list page has no
    // sub-screen to close.
    if (settleFromNegotiation_) CloseNegotiation();
    RebuildLists();
  } else if (answer == SBoxAnswer::No) {
    box.Close();
    // Back to the talks, with a fresh counter-offer box while they can go on.
    if (settleFromNegotiation_ && negotiationOpen_ && !accepted_ && current_ && IsCaseToSettle(*current_) &&
        current_->negotiation->motionsLeft > 0)
      CreateOfferBox();
  }
}
