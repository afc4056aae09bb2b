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

constexpr uint32_t kRowText = DT_VCENTER | DT_SINGLELINE;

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
constexpr SSpriteRow kNegPictures[] = {
    {RV_BITMAP("neg settle button roll"), 433, 423},
    {RV_BITMAP("neg settle button grey"), 434, 425},
    {RV_BITMAP("neg close button roll"), 509, 423},
};
}  // namespace

SLegalScreen::SLegalScreen() {
  screenId = kListScreenId;
  gDigitsOnlyInput = 0;
}

SLegalScreen::~SLegalScreen() { gDigitsOnlyInput = 0; }

void SLegalScreen::Start() {
  SScreen::Start();
  background = CreateSprite("Legal Defense Menu", 0, 0);
  background2 = CreateSprite("Legal Defense--Negotiations", 0, 0);
  box.checkSprite = CreateSprite("db check", 269, 267);
  settleRolls_ = static_cast<int>(sprites.Size());
  for (int r = 0; r < kRows; ++r)
    for (const SSpriteRow& row : kSettleRollRow) sprites.Add(row.name, row.x, row.y + kRowPitch * r);
  suitRolls_ = static_cast<int>(sprites.Size());
  for (int r = 0; r < kRows; ++r) sprites.Add("apology left roll", 313, 108 + kRowPitch * r);
  covers_ = static_cast<int>(sprites.Size());
  for (int r = 0; r < kRows; ++r)
    sprites.Add(r == 0 ? RV_BITMAP("No cases to settle cover") : RV_BITMAP("No cases to settle cover 2"), 420,
                61 + kRowPitch * r);
  for (int r = 0; r < kRows; ++r)
    sprites.Add(r == 0 ? RV_BITMAP("No Lawsuits cover") : RV_BITMAP("No Lawsuits cover 2"), 55, 61 + kRowPitch * r);
  negPictures_ = sprites.Add(kNegPictures);
  RebuildLists();
}

void SLegalScreen::End() {
  EndOfferBox();
  FreeSprite(portrait_);
  accepted_.reset();
  current_ = nullptr;
  negotiationOpen_ = false;
  if (apologyBoxOpen_ || settleBoxOpen_) gModalCapture = 0;
  apologyBoxOpen_ = settleBoxOpen_ = false;
  gDigitsOnlyInput = 0;
  sprites.ReleaseAll();
  SScreen::End();
}

void SLegalScreen::RebuildLists() {
  SCompany* player = GetGame()->player;
  if (!player) {
    casesToSettle_.clear();
    lawsuits_.clear();
    return;
  }
  SplitLawsuits(*player, casesToSettle_, lawsuits_);
}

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
  if (current_ && !Holds(current_)) current_ = nullptr;
  if (background) background->Draw();
  if (negotiationOpen_) {
    RunNegotiation(dt);
  } else {
    RunSettlePage();
    RunLawsuitsPage();
  }
  if (!leaving && WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    EndOfferBox();
    GoTo(SDestination::Office);
  }
  if (!leaving) DrawHudRollovers();
  DrawHudStatus();
  HandleHudInput();
  if (settleBoxOpen_) HandleConfirmSettleDialog();
  if (apologyBoxOpen_) HandleConfirmApologyDialog();
  if (hud.endTurnBoxOpen) HandleEndTurnDialog();
  if (hud.unassignedBoxOpen) HandleUnassignedDialog();
  if (leaving) End();
}

void SLegalScreen::RunSettlePage() {
  const int pages = PageCount(casesToSettle_.size());
  const size_t first = static_cast<size_t>(std::max(settlePage, 0)) * kRows;
  for (int r = 0; r < kRows && first + r < casesToSettle_.size(); ++r) {
    SLawsuit* lawsuit = casesToSettle_[first + r];
    sprites.Draw(covers_ + r);
    DrawTextInRect(lawsuit->headline.c_str(), Layout::Row(Layout::kSettleHeadline, r), kRowText | DT_WORD_ELLIPSIS,
                   1, 0, kTransparentBackground);
    DrawTextInRect(Printf(legal_texts::kWinChanceFormat, lawsuit->winChance).c_str(),
                   Layout::Row(Layout::kSettleWinChance, r), kRowText, 1, 0, kTransparentBackground);
    DrawTextInRect(FormatInt(lawsuit->askedSettlement, 0).c_str(), Layout::Row(Layout::kSettleDemand, r), kRowText,
                   1, 0, kTransparentBackground);
    const SRect apology = Layout::Row(Layout::kSettleApology, r);
    const SRect settle = Layout::Row(Layout::kSettleSettle, r);
    const SRect negotiate = Layout::Row(Layout::kSettleNegotiate, r);
    const SRect court = Layout::Row(Layout::kSettleCourt, r);
    if (WasRectClicked(0, &apology, false, kSfxSwitch)) {
      AskApology(lawsuit);
      return;
    }
    if (WasRectClicked(0, &settle, false, kSfxSwitch)) {
      AskSettle(lawsuit, false);
      return;
    }
    if (WasRectClicked(0, &negotiate, false, kSfxSwitch)) {
      current_ = lawsuit;
      message_ = Printf(legal_texts::kMotionsLeft, lawsuit->negotiation ? lawsuit->negotiation->motionsLeft : 0);
      OpenNegotiation(lawsuit);
      return;
    }
    if (WasRectClicked(0, &court, false, kSfxSwitch)) {
      current_ = lawsuit;
      GoToCourt(*GetGame(), lawsuit);
      RebuildLists();
      return;
    }
    const int rolls = settleRolls_ + 4 * r;
    if (IsMouseInRect(&court, false)) sprites.Draw(rolls + 2);
    if (IsMouseInRect(&negotiate, false)) sprites.Draw(rolls + 3);
    if (IsMouseInRect(&settle, false)) sprites.Draw(rolls + 1);
    if (IsMouseInRect(&apology, false)) sprites.Draw(rolls + 0);
  }
  DrawTextInRect(Printf(legal_texts::kPageFormat, settlePage + 1, pages).c_str(), Layout::kSettlePageLabel,
                 DT_CENTER | kRowText, 1, kTextWhite, kTransparentBackground);
  if (WasRectClicked(0, &Layout::kSettlePrevious, false, kSfxSwitch) && settlePage > 0) --settlePage;
  if (WasRectClicked(0, &Layout::kSettleNext, false, kSfxSwitch) && settlePage < pages - 1) ++settlePage;
}

void SLegalScreen::RunLawsuitsPage() {
  const int pages = PageCount(lawsuits_.size());
  const size_t first = static_cast<size_t>(std::max(lawsuitsPage, 0)) * kRows;
  for (int r = 0; r < kRows && first + r < lawsuits_.size(); ++r) {
    SLawsuit* lawsuit = lawsuits_[first + r];
    sprites.Draw(covers_ + kRows + r);
    DrawTextInRect(lawsuit->headline.c_str(), Layout::Row(Layout::kSuitHeadline, r), kRowText, 1, 0,
                   kTransparentBackground);
    DrawTextInRect(Printf(legal_texts::kWinChanceFormat, lawsuit->winChance).c_str(),
                   Layout::Row(Layout::kSuitWinChance, r), kRowText, 1, 0, kTransparentBackground);
    DrawTextInRect(FormatInt(lawsuit->demand, 0).c_str(), Layout::Row(Layout::kSuitDamages, r), kRowText, 1, 0,
                   kTransparentBackground);
    const SRect apology = Layout::Row(Layout::kSuitApology, r);
    // A case decided in court stays on show until the week ends, but the verdict stands.
    if (lawsuit->status != kLawsuitOpen) {
      DrawTextInRect(legal_texts::kVerdictIn, DrawRectOf(apology), DT_CENTER | kRowText, 2, 0, 5);
      continue;
    }
    if (WasRectClicked(0, &apology, false, kSfxSwitch)) {
      AskApology(lawsuit);
      return;
    }
    if (IsMouseInRect(&apology, false)) sprites.Draw(suitRolls_ + r);
  }
  DrawTextInRect(Printf(legal_texts::kPageFormat, lawsuitsPage + 1, pages).c_str(), Layout::kSuitPageLabel,
                 DT_CENTER | kRowText, 1, kTextWhite, kTransparentBackground);
  if (WasRectClicked(0, &Layout::kSuitPrevious, false, kSfxSwitch) && lawsuitsPage > 0) --lawsuitsPage;
  if (WasRectClicked(0, &Layout::kSuitNext, false, kSfxSwitch) && lawsuitsPage < pages - 1) ++lawsuitsPage;
}

void SLegalScreen::AskApology(SLawsuit* lawsuit) {
  current_ = lawsuit;
  if (GetOptions()->switches[kSwitchConfirmApology]) {
    gModalCapture = 1;
    apologyBoxOpen_ = true;
    box.yesRect = SConfirmBox::kYesRect;
    box.noRect = SConfirmBox::kNoRect;
    box.boxSprite = ReplaceSprite(box.boxSprite, "db confirm apology", 246, 196);
    return;
  }
  Apologize(*GetGame(), lawsuit);
  current_ = nullptr;
  RebuildLists();
}

void SLegalScreen::AskSettle(SLawsuit* lawsuit, bool fromNegotiation) {
  current_ = lawsuit;
  if (GetOptions()->switches[kSwitchConfirmSettle]) {
    gModalCapture = 1;
    settleBoxOpen_ = true;
    settleFromNegotiation_ = fromNegotiation;
    box.yesRect = SConfirmBox::kYesRect;
    box.noRect = SConfirmBox::kNoRect;
    box.boxSprite = ReplaceSprite(box.boxSprite, "db confirm settle", 246, 196);
    if (fromNegotiation) EndOfferBox();
    return;
  }
  SettleLawsuit(*GetGame(), lawsuit);
  current_ = nullptr;
  if (fromNegotiation) CloseNegotiation();
  RebuildLists();
}

void SLegalScreen::RunBoxSwitch(int optionSwitch) {
  SOptions* options = GetOptions();
  if (WasRectClicked(0, &box.dontAskRect, true, nullptr)) {
    options->switches[optionSwitch] = options->switches[optionSwitch] ? 0 : 1;
    options->Save();
  }
  if (options->switches[optionSwitch] == 0 && box.checkSprite) box.checkSprite->Draw();
  if (IsMouseInRect(&box.yesRect, true) && hud.endTurnYesRoll) hud.endTurnYesRoll->Draw();
  if (IsMouseInRect(&box.noRect, true) && hud.endTurnNoRoll) hud.endTurnNoRoll->Draw();
}

void SLegalScreen::HandleConfirmApologyDialog() {
  if (box.boxSprite) box.boxSprite->Draw();
  if (WasRectClicked(0, &box.yesRect, true, nullptr)) {
    if (Holds(current_) && current_ != accepted_.get()) Apologize(*GetGame(), current_);
    current_ = nullptr;
    gModalCapture = 0;
    apologyBoxOpen_ = false;
    RebuildLists();
    return;
  }
  if (WasRectClicked(0, &box.noRect, true, nullptr)) {
    gModalCapture = 0;
    apologyBoxOpen_ = false;
    return;
  }
  RunBoxSwitch(kSwitchConfirmApology);
}

void SLegalScreen::HandleConfirmSettleDialog() {
  if (box.boxSprite) box.boxSprite->Draw();
  if (WasRectClicked(0, &box.yesRect, true, nullptr)) {
    if (Holds(current_) && current_ != accepted_.get()) SettleLawsuit(*GetGame(), current_);
    current_ = nullptr;
    gModalCapture = 0;
    settleBoxOpen_ = false;
    if (settleFromNegotiation_) CloseNegotiation();
    RebuildLists();
    return;
  }
  if (WasRectClicked(0, &box.noRect, true, nullptr)) {
    gModalCapture = 0;
    settleBoxOpen_ = false;
    // Back to the talks, with a fresh counter-offer box while they can go on.
    if (settleFromNegotiation_ && negotiationOpen_ && !accepted_ && current_ && IsCaseToSettle(*current_) &&
        current_->negotiation->motionsLeft > 0)
      CreateOfferBox();
    return;
  }
  RunBoxSwitch(kSwitchConfirmSettle);
}
