// The freelance reporter: the offers read from the game's list every frame, bought through the model.
#include "screens/management/freelance_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "model/company.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/purchases.h"
#include "screens/management/texts.h"
#include "screens/newsroom/lead_card.h"

const SRect SFreelanceScreen::kDifficultyCells[kRows] = {Layout::Difficulty(0), Layout::Difficulty(1),
                                                         Layout::Difficulty(2)};

namespace {

constexpr int kStampY[3] = {216, 269, 322};
constexpr int kMarkY[3] = {210, 264, 318};
constexpr int kRollY[3] = {235, 289, 343};

// The offers the rows show: the first three of the game's list (a saved game may hold more or fewer).
int RowsShown(const SGame& game) { return int(std::min<size_t>(game.freelanceLeads.size(), SFreelanceScreen::kRows)); }

int WholeDollars(float value) { return std::isfinite(value) ? int(std::clamp(double(value), -2e9, 2e9)) : 0; }

}  // namespace

SFreelanceScreen::SFreelanceScreen() {
  screenId = 13;
  closeRect = Layout::kCloseBox;
  boxOpen_ = 0;
}

void SFreelanceScreen::Start() {
  SScreen::Start();
  background = ReplaceSprite(background, "Freelance", 0, 0);
  for (int i = 0; i < kRows; ++i) {
    difficultyMarks_[i] = ReplaceSprite(difficultyMarks_[i], "lead diff red", 628, kMarkY[i]);
    stamps_[i] = ReplaceSprite(stamps_[i], "purchased stamp", 327, kStampY[i]);
    buyRolls_[i] = ReplaceSprite(buyRolls_[i], "f buy button roll", 572, kRollY[i]);
  }
  box.boxSprite = ReplaceSprite(box.boxSprite, "db confirm purchase", 246, 196);
  box.checkSprite = ReplaceSprite(box.checkSprite, "db check", 269, 267);
  yesRoll_ = ReplaceSprite(yesRoll_, "db yes button roll", 391, 267);
  noRoll_ = ReplaceSprite(noRoll_, "db no button roll", 464, 267);
}

void SFreelanceScreen::BuyLead() {
  // The model checks that the offer is still in the list and not bought.
  if (selectedOffer_) ::BuyLead(*GetGame(), selectedOffer_);
}

void SFreelanceScreen::Run(double dt) {
  SScreen::Run(dt);
  if (leaving || HasEnded()) return;
  if (background) background->Draw();
  DrawHudRollovers();
  DrawHudStatus();
  HandleHudInput();
  if (leaving) {
    End();
    return;
  }

  SGame* game = GetGame();
  const int rows = RowsShown(*game);
  const float money = game->player ? game->player->money : 0.0f;
  for (int i = 0; i < rows; ++i) {
    SLead* offer = game->freelanceLeads[size_t(i)];
    if (!offer) continue;
    const bool affordable = offer->price <= money;
    const SRect button = Layout::BuyButton(i);
    if (!WasRectClicked(0, &button, false, !offer->purchased && affordable ? kSfxRegister : nullptr)) continue;
    selectedOffer_ = offer;
    if (!affordable || offer->purchased) continue;
    if (GetOptions()->switches[kSwitchConfirmPurchase] == 1) {
      boxOpen_ = 1;
      gModalCapture = 1;
    } else {
      BuyLead();
    }
  }

  constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  for (int i = 0; i < rows; ++i) {
    const SLead* offer = game->freelanceLeads[size_t(i)];
    if (!offer) continue;
    if (offer->purchased && stamps_[i]) stamps_[i]->Draw();
    if (difficultyMarks_[i]) difficultyMarks_[i]->Draw();
    const char* headline = offer->GetHeadline();
    DrawTextInRect(headline ? headline : "", DrawRectOf(Layout::Headline(i)),
                   DT_LEFT | DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_NOPREFIX, 1, 0, kTransparentBackground);
    // The offer as its story would run, with its photo's figures added in: what the lead lists show once
    // it is bought.
    const SLeadFigures story = LeadCardFigures(*offer);
    const int32_t ratings[4] = {story.a, story.b, story.c, story.d};
    for (int r = 0; r < 4; ++r)
      DrawIntInRect(ratings[r], DrawRectOf(Layout::Rating(i, r)), kCentred, 0, 1, 0, kTransparentBackground);
    DrawIntInRect(story.truth, DrawRectOf(Layout::Truth(i)), kCentred, 0, 1, 0, kTransparentBackground);
    DrawIntInRect(WholeDollars(offer->price), DrawRectOf(Layout::Price(i)), DT_LEFT | DT_TOP | DT_SINGLELINE, 0, 1, 0,
                  kTransparentBackground);
  }
  for (int i = 0; i < rows; ++i) {
    const SLead* offer = game->freelanceLeads[size_t(i)];
    const SRect button = Layout::BuyButton(i);
    if (offer && !offer->purchased && IsMouseInRect(&button, false) && buyRolls_[i]) buyRolls_[i]->Draw();
    ShowTooltip(kDifficultyCells[i], 0, freelance_texts::kHard);
  }

  if (WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    GoTo(SDestination::Office);
    End();
    return;
  }
  if (boxOpen_) HandleConfirmPurchaseDialog();
  if (hud.endTurnBoxOpen) HandleEndTurnDialog();
  if (hud.unassignedBoxOpen) HandleUnassignedDialog();
  if (leaving && !HasEnded()) End();
}

void SFreelanceScreen::HandleConfirmPurchaseDialog() {
  if (box.boxSprite) box.boxSprite->Draw();
  SOptions* options = GetOptions();
  if (WasRectClicked(0, &box.yesRect, true, nullptr)) {
    BuyLead();
    gModalCapture = 0;
    boxOpen_ = 0;
  } else if (WasRectClicked(0, &box.noRect, true, nullptr)) {
    gModalCapture = 0;
    boxOpen_ = 0;
  } else if (WasRectClicked(0, &box.dontAskRect, true, nullptr)) {
    options->switches[kSwitchConfirmPurchase] = options->switches[kSwitchConfirmPurchase] ? 0 : 1;
    options->Save();
  }
  if (!boxOpen_) return;
  if (options->switches[kSwitchConfirmPurchase] == 0 && box.checkSprite) box.checkSprite->Draw();
  if (gInputActive && IsMouseInRect(&box.yesRect, true) && yesRoll_) yesRoll_->Draw();
  if (gInputActive && IsMouseInRect(&box.noRect, true) && noRoll_) noRoll_->Draw();
}

void SFreelanceScreen::End() {
  for (int i = 0; i < kRows; ++i) {
    FreeSprite(buyRolls_[i]);
    FreeSprite(stamps_[i]);
    FreeSprite(difficultyMarks_[i]);
  }
  FreeSprite(yesRoll_);
  FreeSprite(noRoll_);
  selectedOffer_ = nullptr;
  sprites.ReleaseAll();
  SScreen::End();
}
