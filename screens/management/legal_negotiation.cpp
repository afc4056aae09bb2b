// The legal screen's negotiation: threaten, compliment and soothe the plaintiff's lawyer, make counter
// offers, settle or leave. The rules are the model's; this draws the talks and passes the player's moves on.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/input.h"
#include "engine/sound_names.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "model/game.h"
#include "model/lawsuit.h"
#include "model/legal.h"
#include "model/tutorial.h"
#include "screens/management/legal_screen.h"
#include "screens/management/texts.h"

namespace {
using Layout = SLegalScreen::Layout;

std::string WithMotions(const char* format, const SLawsuit* lawsuit) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, lawsuit && lawsuit->negotiation ? lawsuit->negotiation->motionsLeft : 0);
  return buffer;
}

bool TalksOver(const SLawsuit* lawsuit) {
  return !lawsuit || !lawsuit->negotiation || lawsuit->negotiation->closed || lawsuit->negotiation->motionsLeft <= 0;
}

constexpr const char* kPortraits[3][5] = {
    {RV_BITMAP("lawyer 1"), RV_BITMAP("lawyer 1a"), RV_BITMAP("lawyer 1b"), RV_BITMAP("lawyer 1c"), RV_BITMAP("lawyer 1d")},
    {RV_BITMAP("lawyer 2"), RV_BITMAP("lawyer 2a"), RV_BITMAP("lawyer 2b"), RV_BITMAP("lawyer 2c"), RV_BITMAP("lawyer 2d")},
    {RV_BITMAP("lawyer 3"), RV_BITMAP("lawyer 3a"), RV_BITMAP("lawyer 3b"), RV_BITMAP("lawyer 3c"), RV_BITMAP("lawyer 3d")},
};
}  // namespace

const char* SLegalScreen::PortraitName(int lawyer, int mood) {
  if (lawyer < 1 || lawyer > 3) return nullptr;
  const int m = std::clamp(mood, 0, 10);
  const int column = m >= 9 ? 0 : m >= 7 ? 1 : m >= 5 ? 2 : m >= 3 ? 3 : 4;
  return kPortraits[lawyer - 1][column];
}

void SLegalScreen::OpenNegotiation(SLawsuit* lawsuit) {
  if (!lawsuit || !IsCaseToSettle(*lawsuit)) return;
  background2 = ReplaceSprite(background2, "Legal Defense--Negotiations", 0, 0);
  accepted_.reset();
  autoClosePending_ = false;
  current_ = lawsuit;
  if (!TalksOver(lawsuit)) CreateOfferBox();
  LoadLawyerPortrait();
  screenId = kNegotiationScreenId;
  negotiationOpen_ = true;
  ReportTutorialAction(7, 11, 30);
}

void SLegalScreen::CloseNegotiation() {
  EndOfferBox();
  negotiationOpen_ = false;
  autoClosePending_ = false;
  screenId = kListScreenId;
  if (accepted_ && current_ == accepted_.get()) current_ = nullptr;
  accepted_.reset();
  gDigitsOnlyInput = 0;
}

void SLegalScreen::CreateOfferBox() {
  EndOfferBox();
  // The box takes digits only; the amount read from it is held within 32 bits.
  offerBox_ = new STextEntry(Layout::kOfferBox.left, Layout::kOfferBox.top, Layout::kOfferBox.right,
                             Layout::kOfferBox.bottom, kOfferLength);
  offerBox_->flags |= Concurrent;
  AddChild(offerBox_);
  gDigitsOnlyInput = 1;
}

void SLegalScreen::EndOfferBox() {
  if (offerBox_) {
    if (!offerBox_->Has(Dead)) offerBox_->End();
    offerBox_ = nullptr;
  }
  gDigitsOnlyInput = 0;
}

void SLegalScreen::LoadLawyerPortrait() {
  if (!current_ || !current_->negotiation) return;
  const char* name = PortraitName(current_->negotiation->lawyer, current_->negotiation->mood);
  if (!name) return;
  portrait_ = ReplaceSprite(portrait_, name, Layout::kPortraitX, Layout::kPortraitY);
}

void SLegalScreen::ShowClosedIfClosed() {
  if (current_ && !accepted_ && current_->negotiation && current_->negotiation->closed) {
    message_ = legal_texts::kNegotiationClosed;
    background2 = ReplaceSprite(background2, "Legal Defense--Negotiations Declined", 0, 0);
    EndOfferBox();
  }
}

void SLegalScreen::RunNegotiation(double dt) {
  SGame& game = *GetGame();
  // A lawsuit that left the paper some other way (a verdict at the week's end) ends the talks.
  if (!current_) {
    CloseNegotiation();
    return;
  }
  // 1. Talks that are over take no more offers.
  if (!accepted_ && TalksOver(current_)) EndOfferBox();

  // 2. Close.
  if (WasRectClicked(0, &Layout::kNegClose, false, kSfxSwitch)) {
    CloseNegotiation();
    return;
  }

  // 3. Counter offer.
  if (offerBox_ && WasRectClicked(0, &Layout::kOffer, false, kSfxSwitch)) {
    if (!TalksOver(current_)) {
      const int32_t offer = ParseCounterOffer(offerBox_->text);
      offerBox_->text[0] = 0;
      const SOfferResult result = MakeCounterOffer(game, current_, offer, &accepted_);
      if (result == SOfferResult::kAccepted) {
        current_ = accepted_.get();
        message_ = legal_texts::kOfferAccepted;
        sinceAccepted_ = 0;
        autoClosePending_ = true;
        background2 = ReplaceSprite(background2, "Legal Defense--Negotiations Approved", 0, 0);
        EndOfferBox();
      } else if (result != SOfferResult::kNotAvailable) {
        message_ = WithMotions(legal_texts::kOfferCountered, current_);
      }
      ShowClosedIfClosed();
    }
    LoadLawyerPortrait();
    RebuildLists();
  }

  // 4. The clock runs once more while negotiating; an accepted offer closes the talks by itself on a timer
  // of their own, which no tooltip resets.
  elapsed += dt;
  if (autoClosePending_) {
    sinceAccepted_ += dt;
    if (sinceAccepted_ >= kAutoCloseSeconds) {
      CloseNegotiation();
      return;
    }
  }

  // 5. The three motions.
  struct SMotionButton {
    const SRect* rect;
    SNegotiationMotion motion;
    const char* worked;
    const char* failed;
  };
  static const SMotionButton kMotions[] = {
      {&Layout::kThreaten, SNegotiationMotion::kThreaten, legal_texts::kThreatWorked, legal_texts::kThreatFailed},
      {&Layout::kCompliment, SNegotiationMotion::kCompliment, legal_texts::kComplimentWorked,
       legal_texts::kComplimentFailed},
      {&Layout::kSoothe, SNegotiationMotion::kSoothe, legal_texts::kSoothingWorked, legal_texts::kSoothingFailed},
  };
  for (const SMotionButton& button : kMotions) {
    if (!offerBox_ || !WasRectClicked(0, button.rect, false, kSfxSwitch)) continue;
    if (!TalksOver(current_)) {
      const SMotionResult result = MakeMotion(game, current_, button.motion);
      if (result != SMotionResult::kNotAvailable)
        message_ = WithMotions(result == SMotionResult::kSucceeded ? button.worked : button.failed, current_);
      ShowClosedIfClosed();
    }
    LoadLawyerPortrait();
    RebuildLists();
    break;
  }

  // 6. Settle at the current demand.
  const bool settleable = !accepted_ && current_ && IsCaseToSettle(*current_);
  if (settleable && WasRectClicked(0, &Layout::kNegSettle, false, kSfxSwitch)) {
    AskSettle(current_, true);
    if (!negotiationOpen_) return;
  }

  // 7. Drawing.
  if (leaving) return;
  if (background2) background2->Draw();
  if (portrait_) portrait_->Draw();
  if (current_) {
    DrawFloatInRect(static_cast<float>(current_->askedSettlement), Layout::kDemand, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                    0, 1, 0, kTransparentBackground);
  }
  DrawTextInRect(message_.c_str(), Layout::kMessage, DT_CENTER | DT_WORDBREAK, 1, 0, kTransparentBackground);
  struct SHelp {
    const SRect* rect;
    const char* text;
  };
  static const SHelp kHelp[] = {{&Layout::kOffer, legal_texts::kOfferHelp},
                                {&Layout::kThreaten, legal_texts::kThreatenHelp},
                                {&Layout::kCompliment, legal_texts::kComplimentHelp},
                                {&Layout::kSoothe, legal_texts::kSootheHelp}};
  for (const SHelp& help : kHelp) {
    if (IsMouseInRect(help.rect, false)) {
      DrawTextInRect(help.text, Layout::kHelp, DT_CENTER | DT_WORDBREAK, 1, 0, kTransparentBackground);
      break;
    }
  }
  if (settleable) {
    if (IsMouseInRect(&Layout::kNegSettle, false)) sprites.Draw(negPictures_ + 0);
  } else {
    sprites.Draw(negPictures_ + 1);
  }
  if (IsMouseInRect(&Layout::kNegClose, false)) sprites.Draw(negPictures_ + 2);
}
