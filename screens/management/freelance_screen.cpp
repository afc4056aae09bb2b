// The freelance reporter: the offers read from the game's list every frame, bought through the model.
#include "screens/management/freelance_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input.h"
#include "engine/options.h"
#include "engine/sound.h"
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
using Layout = SFreelanceScreen::Layout;

// The screen's pictures, in the order of SFreelanceScreen::SPicture.
constexpr SSpriteRow kPictures[] = {
    {"Freelance", 0, 0},
    {"lead diff red", 628, 210},
    {"lead diff red", 628, 264},
    {"lead diff red", 628, 318},
    {"purchased stamp", 327, 216},
    {"purchased stamp", 327, 269},
    {"purchased stamp", 327, 322},
    {"f buy button sold", 572, 235},
    {"f buy button sold", 572, 289},
    {"f buy button sold", 572, 343},
};
// The buy button of each row; the register rings only for an offer that can be bought.
constexpr SButton kBuyButtons[SFreelanceScreen::kRows] = {
    {Layout::BuyButton(0), "f buy button roll", 572, 235, nullptr},
    {Layout::BuyButton(1), "f buy button roll", 572, 289, nullptr},
    {Layout::BuyButton(2), "f buy button roll", 572, 343, nullptr},
};

// The offers the rows show: the first three of the game's list (a saved game may hold more or fewer).
int RowsShown(const SGame& game) { return int(std::min<size_t>(game.freelanceLeads.size(), SFreelanceScreen::kRows)); }

int WholeDollars(float value) { return std::isfinite(value) ? int(std::clamp(double(value), -2e9, 2e9)) : 0; }

}  // namespace

SFreelanceScreen::SFreelanceScreen() {
  screenId = kScreenId;
  closeRect = Layout::kCloseBox;
}

void SFreelanceScreen::Start() {
  SScreen::Start();
  selectedOffer_ = nullptr;
  sprites.Add(kPictures);
  AddButtonRollovers(sprites, kBuyButtons);
}

SLead* SFreelanceScreen::SelectedOffer() const {
  const std::vector<SLead*>& offers = GetGame()->freelanceLeads;
  return std::find(offers.begin(), offers.end(), selectedOffer_) != offers.end() ? selectedOffer_ : nullptr;
}

void SFreelanceScreen::BuyLead() {
  // The model checks again that the offer is not bought and affordable.
  if (SLead* offer = SelectedOffer()) ::BuyLead(*GetGame(), offer);
}

void SFreelanceScreen::Run(double dt) {
  SScreen::Run(dt);
  if (leaving || HasEnded()) return;
  sprites.Draw(kBackground);
  DrawHudRollovers();
  DrawHudStatus();
  HandleHudInput();
  if (leaving) {
    End();
    return;
  }
  DrawOffers();
  RunBuyButtons();
  if (WasRectClicked(0, &closeRect, false, kSfxSwitch)) {
    GoTo(SDestination::Office);
    End();
    return;
  }
  if (box.IsOpen(kPurchaseBox)) HandleConfirmPurchaseDialog();
  RunHudBoxes();
  if (leaving && !HasEnded()) End();
}

void SFreelanceScreen::DrawOffers() {
  const SGame* game = GetGame();
  constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  for (int i = 0; i < RowsShown(*game); ++i) {
    const SLead* offer = game->freelanceLeads[size_t(i)];
    if (!offer) continue;
    if (offer->purchased) {
      sprites.Draw(kFirstStamp + i);
      sprites.Draw(kFirstSold + i);
    }
    sprites.Draw(kFirstMark + i);
    const char* headline = offer->GetHeadline();
    DrawTextInRect(headline ? headline : "", DrawRectOf(Layout::Headline(i)),
                   DT_LEFT | DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_NOPREFIX, 1, 0, kTransparentBackground);
    // The offer as its story would run, with its photo's figures added in: what the lead lists show once
    // it is bought.
    const SLeadFigures story = LeadCardFigures(*offer);
    const int32_t ratings[4] = {story.a, story.b, story.c, story.d};
    for (int r = 0; r < 4; ++r)
      DrawIntFitted(ratings[r], DrawRectOf(Layout::Rating(i, r)), kCentred, 1, 2, 0, kTransparentBackground);
    DrawIntFitted(story.truth, DrawRectOf(Layout::Truth(i)), kCentred, 1, 2, 0, kTransparentBackground);
    DrawIntInRect(WholeDollars(offer->price), DrawRectOf(Layout::Price(i)), DT_LEFT | DT_TOP | DT_SINGLELINE, 0, 1, 0,
                  kTransparentBackground);
  }
}

void SFreelanceScreen::RunBuyButtons() {
  SGame* game = GetGame();
  const int rows = RowsShown(*game);
  for (int i = 0; i < kRows; ++i) {
    SLead* offer = i < rows ? game->freelanceLeads[size_t(i)] : nullptr;
    // A bought offer's button is drawn flat and answers nothing; a row without an offer has no button.
    if (offer && !offer->purchased && RunButton(kBuyButtons[i], sprites, kFirstBuyRoll + i)) {
      selectedOffer_ = offer;
      if (Succeeded(CanBuyLead(*game, offer))) {
        PlaySoundEffect(kSfxRegister);
        if (GetOptions()->switches[kSwitchConfirmPurchase] == 1) {
          box.OpenQuestion(kPurchaseBox, RV_BITMAP("db confirm purchase"), kSwitchConfirmPurchase);
        } else {
          BuyLead();
        }
      }
    }
    ShowTooltip(kDifficultyCells[i], 0, freelance_texts::kHard);
  }
}

void SFreelanceScreen::HandleConfirmPurchaseDialog() {
  box.Draw();
  const SBoxAnswer answer = box.AnswerThenHide();
  if (answer == SBoxAnswer::Yes) BuyLead();
  if (answer != SBoxAnswer::None) box.Close();
}

void SFreelanceScreen::End() {
  sprites.ReleaseAll();
  SScreen::End();
}
