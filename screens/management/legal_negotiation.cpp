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

// Runs the talks over one lawsuit inside SLegalScreen. OpenNegotiation sets up the picture, the
// offer box and the portrait; from then on RunNegotiation handles a close click, a counter offer,
// a motion and a settlement in that order, and DrawNegotiation paints the outcome. The steps share
// current_, message_, offerBox_ and accepted_, which owns the lawsuit once an offer is taken. A
// non-null offerBox_ is also the switch that lets offers and motions respond, so ending the box
// shuts both off. CloseNegotiation goes back to the list.
std::string WithMotions(const char* format, const SLawsuit* lawsuit) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, lawsuit && lawsuit->negotiation ? lawsuit->negotiation->motionsLeft : 0);
  return buffer;
}

// A missing lawsuit or negotiation counts as over, so after a false result the caller may
// dereference both pointers.
bool TalksOver(const SLawsuit* lawsuit) {
  return !lawsuit || !lawsuit->negotiation || lawsuit->negotiation->closed || lawsuit->negotiation->motionsLeft <= 0;
}

// The counter offer and the three motions answer only while the offer box is up; none has a rollover.
constexpr SButton kOfferButton{Layout::kOffer, nullptr, 0, 0, kSfxSwitch};
// Pairs a button with the motion it makes and the two message formats, so RunMotions can treat the
// motions alike in one loop.
struct SMotionButton {
  SButton button;
  SNegotiationMotion motion;
  const char* worked;
  const char* failed;
};
constexpr SMotionButton kMotions[] = {
    {{Layout::kThreaten, nullptr, 0, 0, kSfxSwitch}, SNegotiationMotion::kThreaten, legal_texts::kThreatWorked,
     legal_texts::kThreatFailed},
    {{Layout::kCompliment, nullptr, 0, 0, kSfxSwitch}, SNegotiationMotion::kCompliment, legal_texts::kComplimentWorked,
     legal_texts::kComplimentFailed},
    {{Layout::kSoothe, nullptr, 0, 0, kSfxSwitch}, SNegotiationMotion::kSoothe, legal_texts::kSoothingWorked,
     legal_texts::kSoothingFailed},
};
// The help text over each of the four buttons.
struct SHelp {
  const SRect* rect;
  const char* text;
};
constexpr SHelp kHelp[] = {{&Layout::kOffer, legal_texts::kOfferHelp},
                           {&Layout::kThreaten, legal_texts::kThreatenHelp},
                           {&Layout::kCompliment, legal_texts::kComplimentHelp},
                           {&Layout::kSoothe, legal_texts::kSootheHelp}};

// Rows are lawyers 1 to 3; columns run from the highest mood band on the left to the lowest on the
// right, as PortraitName picks them.
constexpr const char* kPortraits[3][5] = {
    {RV_BITMAP("lawyer 1"), RV_BITMAP("lawyer 1a"), RV_BITMAP("lawyer 1b"), RV_BITMAP("lawyer 1c"), RV_BITMAP("lawyer 1d")},
    {RV_BITMAP("lawyer 2"), RV_BITMAP("lawyer 2a"), RV_BITMAP("lawyer 2b"), RV_BITMAP("lawyer 2c"), RV_BITMAP("lawyer 2d")},
    {RV_BITMAP("lawyer 3"), RV_BITMAP("lawyer 3a"), RV_BITMAP("lawyer 3b"), RV_BITMAP("lawyer 3c"), RV_BITMAP("lawyer 3d")},
};
}  // namespace

// Index 0 is settle and 1 is close; Start adds their rollovers in this order, which must match
// kNegSettleRoll and kNegCloseRoll.
const SButton SLegalScreen::kNegotiationButtons[2] = {
    {Layout::kNegSettle, RV_BITMAP("neg settle button roll"), 433, 423, kSfxSwitch},
    {Layout::kNegClose, RV_BITMAP("neg close button roll"), 509, 423, kSfxSwitch},
};
const SSpriteRow SLegalScreen::kNegSettleGreyRow{RV_BITMAP("neg settle button grey"), 434, 425};

const char* SLegalScreen::PortraitName(int lawyer, int mood) {
  if (lawyer < 1 || lawyer > 3) return nullptr;
  // Moods fall into five bands: 9-10, 7-8, 5-6, 3-4 and 0-2. Lawyer 2 at mood 6 gives row 1,
  // column 2, "lawyer 2b"; a mood of 14 is clamped to 10 and gives column 0.
  const int m = std::clamp(mood, 0, 10);
  const int column = m >= 9 ? 0 : m >= 7 ? 1 : m >= 5 ? 2 : m >= 3 ? 3 : 4;
  return kPortraits[lawyer - 1][column];
}

// Expects message_ to be set by the caller, since it is not touched here. A lawsuit that is not a
// case to settle leaves the list page up.
void SLegalScreen::OpenNegotiation(SLawsuit* lawsuit) {
  if (!lawsuit || !IsCaseToSettle(*lawsuit)) return;
  // The slot may still hold the approved or declined picture of earlier talks.
  sprites.Replace(kNegotiationPicture, "Legal Defense--Negotiations", 0, 0);
  accepted_.reset();
  autoClosePending_ = false;
  current_ = lawsuit;
  // Talks that are already over open without an offer box, which leaves only settling and closing.
  if (!TalksOver(lawsuit)) CreateOfferBox();
  LoadLawyerPortrait();
  screenId = kNegotiationScreenId;
  negotiationOpen_ = true;
  ReportTutorialAction(tutorial_actions::kOpenNegotiation);
}

void SLegalScreen::CloseNegotiation() {
  EndOfferBox();
  negotiationOpen_ = false;
  autoClosePending_ = false;
  screenId = kListScreenId;
  // current_ may point at the lawsuit accepted_ owns, so it is cleared before the reset deletes
  // that object.
  if (accepted_ && current_ == accepted_.get()) current_ = nullptr;
  accepted_.reset();
  gDigitsOnlyInput = 0;
}

// Ending the old box first keeps at most one alive. It also zeroes gDigitsOnlyInput, so the flag
// has to be set after that call.
void SLegalScreen::CreateOfferBox() {
  EndOfferBox();
  // The box takes digits only; the amount read from it is held within 32 bits.
  offerBox_ = new STextEntry(Layout::kOfferBox.left, Layout::kOfferBox.top, Layout::kOfferBox.right,
                             Layout::kOfferBox.bottom, kOfferLength);
  offerBox_->flags |= Concurrent;
  AddChild(offerBox_);
  gDigitsOnlyInput = 1;
}

// Can be called with no box open. The box is ended rather than deleted here, and the Dead test
// keeps End from being called on one that has already finished.
void SLegalScreen::EndOfferBox() {
  if (offerBox_) {
    if (!offerBox_->Has(Dead)) offerBox_->End();
    offerBox_ = nullptr;
  }
  gDigitsOnlyInput = 0;
}

// Called again after each offer or motion, because the mood that selects the picture may have
// changed.
void SLegalScreen::LoadLawyerPortrait() {
  if (!current_ || !current_->negotiation) return;
  const char* name = PortraitName(current_->negotiation->lawyer, current_->negotiation->mood);
  if (!name) return;
  sprites.Replace(kPortrait, name, Layout::kPortraitX, Layout::kPortraitY);
  portraitShown_ = true;
}

// Must follow the code that sets the offer's or motion's message, because the closing text
// replaces it. An accepted offer is left alone.
void SLegalScreen::ShowClosedIfClosed() {
  if (current_ && !accepted_ && current_->negotiation && current_->negotiation->closed) {
    message_ = legal_texts::kNegotiationClosed;
    sprites.Replace(kNegotiationPicture, "Legal Defense--Negotiations Declined", 0, 0);
    EndOfferBox();
  }
}

void SLegalScreen::RunNegotiation(double dt) {
  // A lawsuit that left the paper some other way (a verdict at the week's end) ends the talks.
  if (!current_) {
    CloseNegotiation();
    return;
  }
  // Talks that are over take no more offers.
  if (!accepted_ && TalksOver(current_)) EndOfferBox();

  if (ButtonClicked(kNegotiationButtons[1])) {
    CloseNegotiation();
    return;
  }
  RunCounterOffer();

  // The clock runs once more while negotiating; an accepted offer closes the talks by itself on a timer
  // of their own, which no tooltip resets.
  elapsed += dt;
  if (autoClosePending_) {
    sinceAccepted_ += dt;
    // With dt at 0.5 the sum goes 0.5, 1.0, 1.5 and the talks close on the third step, the first
    // to reach 4/3.
    if (sinceAccepted_ >= kAutoCloseSeconds) {
      CloseNegotiation();
      return;
    }
  }
  RunMotions();

  // Settle at the current demand.
  const bool settleable = !accepted_ && current_ && IsCaseToSettle(*current_);
  if (settleable && ButtonClicked(kNegotiationButtons[0])) {
    AskSettle(current_, true);
    // Without a confirmation question AskSettle has already settled and closed the talks, so there
    // is nothing left to draw.
    if (!negotiationOpen_) return;
  }
  if (leaving) return;
  DrawNegotiation(settleable);
}

void SLegalScreen::RunCounterOffer() {
  if (!offerBox_ || !ButtonClicked(kOfferButton)) return;
  if (!TalksOver(current_)) {
    const int32_t offer = ParseCounterOffer(offerBox_->text);
    // Emptied whatever the answer, so the next offer starts from a blank box.
    offerBox_->text[0] = 0;
    const SOfferResult result = MakeCounterOffer(*GetGame(), current_, offer, &accepted_);
    if (result == SOfferResult::kAccepted) {
      // From here accepted_ owns the lawsuit; pointing current_ at it makes Holds keep it on show
      // although it has left the company's list.
      current_ = accepted_.get();
      message_ = legal_texts::kOfferAccepted;
      sinceAccepted_ = 0;
      autoClosePending_ = true;
      sprites.Replace(kNegotiationPicture, "Legal Defense--Negotiations Approved", 0, 0);
      EndOfferBox();
    } else if (result != SOfferResult::kNotAvailable) {
      message_ = WithMotions(legal_texts::kOfferCountered, current_);
    }
    ShowClosedIfClosed();
  }
  LoadLawyerPortrait();
  RebuildLists();
}

void SLegalScreen::RunMotions() {
  for (const SMotionButton& motion : kMotions) {
    // The box is tested for each button because an offer accepted earlier in the same frame has
    // already ended it.
    if (!offerBox_ || !ButtonClicked(motion.button)) continue;
    if (!TalksOver(current_)) {
      const SMotionResult result = MakeMotion(*GetGame(), current_, motion.motion);
      if (result != SMotionResult::kNotAvailable)
        message_ = WithMotions(result == SMotionResult::kSucceeded ? motion.worked : motion.failed, current_);
      ShowClosedIfClosed();
    }
    LoadLawyerPortrait();
    RebuildLists();
    // One motion at most is made per frame.
    break;
  }
}

void SLegalScreen::DrawNegotiation(bool settleable) {
  sprites.Draw(kNegotiationPicture);
  // The portrait slot is added without a picture and is drawn only once LoadLawyerPortrait has
  // filled it.
  if (portraitShown_) sprites.Draw(kPortrait);
  if (current_) {
    DrawFloatInRect(static_cast<float>(current_->askedSettlement), Layout::kDemand, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                    0, 1, 0, kTransparentBackground);
  }
  DrawTextInRect(message_.c_str(), Layout::kMessage, DT_CENTER | DT_WORDBREAK, 1, 0, kTransparentBackground);
  for (const SHelp& help : kHelp) {
    if (IsMouseInRect(help.rect, false)) {
      DrawTextInRect(help.text, Layout::kHelp, DT_CENTER | DT_WORDBREAK, 1, 0, kTransparentBackground);
      break;
    }
  }
  if (settleable) {
    DrawButtonRollover(kNegotiationButtons[0], sprites, kNegSettleRoll);
  } else {
    sprites.Draw(kNegSettleGrey);
  }
  DrawButtonRollover(kNegotiationButtons[1], sprites, kNegCloseRoll);
}
