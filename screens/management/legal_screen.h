// The legal defense screen: the paper's lawsuits in two paged columns (cases to settle on the right, cases
// waiting for their verdict on the left), with apology, settlement, court and the negotiation sub-screen.
// The lawsuits stay in the player company's list; the columns are views of it, rebuilt every frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "screens/newsroom/screen.h"

class SLawsuit;
class STextEntry;

class SLegalScreen : public SHudScreen {
 public:
  static constexpr int kListScreenId = kScreenLegal;
  static constexpr int kNegotiationScreenId = kScreenLegalNegotiation;
  static constexpr int kRows = 6;
  static constexpr int kRowPitch = 70;
  // The negotiation closes itself this long (in seconds of real time) after an accepted offer.
  static constexpr double kAutoCloseSeconds = 4.0 / 3.0;
  static constexpr int kOfferLength = 23;

  struct Layout {
    static constexpr SRect Row(SRect first, int row) {
      return SRect{first.left, first.top + kRowPitch * row, first.right, first.bottom + kRowPitch * row};
    }
    // Cases to settle (right column), row 0.
    static constexpr SRect kSettleHeadline{434, 69, 748, 85};
    static constexpr SRect kSettleWinChance{521, 90, 565, 106};
    static constexpr SRect kSettleDemand{688, 90, 747, 106};
    static constexpr SRect kSettleApology{529, 110, 603, 124};
    static constexpr SRect kSettleSettle{604, 110, 679, 124};
    static constexpr SRect kSettleNegotiate{680, 110, 760, 124};
    static constexpr SRect kSettleCourt{420, 110, 524, 124};
    static constexpr SRect kSettlePageLabel{445, 485, 533, 504};
    static constexpr SRect kSettlePrevious{423, 484, 444, 501};
    static constexpr SRect kSettleNext{534, 484, 555, 501};
    // Lawsuits waiting for their verdict (left column), row 0.
    static constexpr SRect kSuitHeadline{69, 69, 383, 85};
    static constexpr SRect kSuitWinChance{156, 90, 200, 106};
    static constexpr SRect kSuitDamages{323, 90, 382, 106};
    static constexpr SRect kSuitApology{315, 110, 395, 124};
    static constexpr SRect kSuitPageLabel{78, 485, 168, 504};
    static constexpr SRect kSuitPrevious{57, 483, 78, 504};
    static constexpr SRect kSuitNext{169, 483, 190, 504};
    // The negotiation.
    static constexpr SRect kDemand{409, 93, 570, 108};
    static constexpr SRect kMessage{385, 128, 572, 235};
    static constexpr SRect kOfferBox{251, 254, 412, 269};
    static constexpr SRect kOffer{489, 246, 573, 281};
    static constexpr SRect kThreaten{224, 298, 328, 336};
    static constexpr SRect kCompliment{346, 298, 450, 336};
    static constexpr SRect kSoothe{469, 298, 573, 336};
    static constexpr SRect kHelp{228, 360, 569, 392};
    static constexpr SRect kNegSettle{435, 425, 510, 443};
    static constexpr SRect kNegClose{511, 425, 591, 443};
    static constexpr int kPortraitX = 225;
    static constexpr int kPortraitY = 73;
  };

  // The negotiation's settle and close buttons, and the settle button's face while it cannot be used.
  static const SButton kNegotiationButtons[2];
  static const SSpriteRow kNegSettleGreyRow;

  SLegalScreen();
  ~SLegalScreen() override;

  void Start() override;
  void Run(double dt) override;
  void End() override;
  void HandleHudInput() override;

  // The two columns as shown now.
  const std::vector<SLawsuit*>& CasesToSettle() const { return casesToSettle_; }
  const std::vector<SLawsuit*>& Lawsuits() const { return lawsuits_; }
  int settlePage = 0;
  int lawsuitsPage = 0;

  // The negotiation sub-screen.
  bool NegotiationOpen() const { return negotiationOpen_; }
  const std::string& Message() const { return message_; }
  SLawsuit* CurrentLawsuit() const { return current_; }
  STextEntry* OfferBox() const { return offerBox_; }
  bool OfferAccepted() const { return accepted_ != nullptr; }
  // The tags of the screen's two questions.
  enum SBoxTag { kApologyBox, kSettleBox };
  bool ApologyBoxOpen() const { return box.IsOpen(kApologyBox); }
  bool SettleBoxOpen() const { return box.IsOpen(kSettleBox); }

  // The portrait of a lawyer 1..3 at a mood (clamped to 0..10); null for another lawyer.
  static const char* PortraitName(int lawyer, int mood);
  static int PageCount(size_t entries) { return entries == 0 ? 1 : static_cast<int>((entries - 1) / kRows + 1); }

 private:
  void RebuildLists();
  // The lawsuit is still one of the player's (or the accepted one on show).
  bool Holds(const SLawsuit* lawsuit) const;
  void RunSettlePage();
  void RunLawsuitsPage();
  void AskApology(SLawsuit* lawsuit);
  void AskSettle(SLawsuit* lawsuit, bool fromNegotiation);
  void HandleConfirmApologyDialog();
  void HandleConfirmSettleDialog();

  void OpenNegotiation(SLawsuit* lawsuit);
  void CloseNegotiation();
  void CreateOfferBox();
  void EndOfferBox();
  void LoadLawyerPortrait();
  void RunNegotiation(double dt);
  // The counter offer; a click takes the offer box's amount to the plaintiff.
  void RunCounterOffer();
  // The three motions.
  void RunMotions();
  // The talks' picture, the lawyer, the demand, the message, the help texts and the buttons' pictures.
  void DrawNegotiation(bool settleable);
  void ShowClosedIfClosed();

  std::vector<SLawsuit*> casesToSettle_;
  std::vector<SLawsuit*> lawsuits_;
  SLawsuit* current_ = nullptr;
  // The lawsuit of an accepted offer: gone from the paper, kept on show until the sub-screen closes.
  std::unique_ptr<SLawsuit> accepted_;
  bool negotiationOpen_ = false;
  bool settleFromNegotiation_ = false;
  double sinceAccepted_ = 0;
  bool autoClosePending_ = false;
  std::string message_;
  STextEntry* offerBox_ = nullptr;
  // The lawyer's portrait has been loaded (the slot is empty until then).
  bool portraitShown_ = false;
  // The slots of the sprite set, in the order they are added in Start.
  enum SPicture : size_t {
    kListPicture,
    kNegotiationPicture,
    kPortrait,
    kFirstSettleRoll,                               // per row: apology, settle, court, negotiate
    kFirstSuitRoll = kFirstSettleRoll + 4 * kRows,  // per row: apology
    kFirstCover = kFirstSuitRoll + kRows,           // cases rows 0..5, then lawsuits rows 0..5
    kNegSettleGrey = kFirstCover + 2 * kRows,
    kNegSettleRoll,
    kNegCloseRoll,
  };
};
