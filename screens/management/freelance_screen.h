// The freelance reporter: the game's three freelance offers with headline, ratings, truth, difficulty mark
// and price, each bought through the model, with the purchase box and its don't-ask square.
#pragma once
#include <cstddef>
#include <cstdint>

#include "screens/newsroom/screen.h"

class SLead;

class SFreelanceScreen : public SHudScreen {
 public:
  static constexpr SScreenId kScreenId = kScreenFreelance;
  static constexpr int kRows = 3;

  struct Layout {
    static constexpr SRect kCloseBox{510, 2, 527, 19};
    // Row i: the headline, ratings, truth and difficulty lines step by 54, the price and buy button by 53.
    static constexpr SRect Headline(int i) { return SRect{140, 213 + 54 * i, 505, 229 + 54 * i}; }
    static constexpr SRect Rating(int i, int r) {
      return SRect{529 + 17 * r, 216 + 54 * i, 545 + 17 * r, 232 + 54 * i};
    }
    static constexpr SRect Truth(int i) { return SRect{599, 216 + 54 * i, 625, 232 + 54 * i}; }
    static constexpr SRect Difficulty(int i) { return SRect{630, 216 + 54 * i, 652, 232 + 54 * i}; }
    static constexpr SRect Price(int i) { return SRect{199, 234 + 53 * i, 253, 250 + 53 * i}; }
    static constexpr SRect BuyButton(int i) { return SRect{574, 238 + 53 * i, 653, 260 + 53 * i}; }
  };
  // Stable rectangles for the hover texts, one per row.
  static const SRect kDifficultyCells[kRows];

  SFreelanceScreen();
  void Start() override;
  void Run(double dt) override;
  void End() override;

  void BuyLead();
  void HandleConfirmPurchaseDialog();

  // The tag of the screen's one box.
  static constexpr int kPurchaseBox = 0;
  bool BoxOpen() const { return box.IsOpen(kPurchaseBox); }
  // The offer last clicked while it is still in the game's list, else null.
  SLead* SelectedOffer() const;

 private:
  // The slots of the screen's sprite set, in the order of the picture table.
  enum SPicture : size_t {
    kBackground,
    kFirstMark,
    kFirstStamp = kFirstMark + kRows,
    kFirstSold = kFirstStamp + kRows,  // the flat "Sold" face over a bought offer's buy button
    kFirstBuyRoll = kFirstSold + kRows,
  };

  // The rows' headlines, figures, stamps and marks.
  void DrawOffers();
  // The buy buttons with their rollovers and the hover texts; a click buys or opens the box.
  void RunBuyButtons();

  // Borrowed from the game's list and looked up there before use.
  SLead* selectedOffer_ = nullptr;
};
