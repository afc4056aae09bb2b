// The building expansion screen: the next company size and two more pages, each with its price and
// requirements, bought through the model (which grows every competitor the same way), with the purchase box.
#pragma once
#include <cstddef>
#include <cstdint>

#include "screens/newsroom/screen.h"

class SExpansionScreen : public SHudScreen {
 public:
  struct Layout {
    static constexpr SRect kSizePrice{149, 139, 208, 155};
    static constexpr SRect kSizePagesNeeded{166, 107, 195, 123};
    static constexpr SRect kSizeFameNeeded{69, 107, 98, 123};
    static constexpr SRect kSizeButton{136, 164, 217, 181};
    static constexpr SRect kPagePrice{149, 286, 208, 302};
    static constexpr SRect kPagesSizeNeeded{69, 252, 188, 268};
    static constexpr SRect kPageButton{137, 312, 217, 331};
    static constexpr SRect kSizeName{59, 375, 178, 391};
    static constexpr int kPageIcons = 5;
    static constexpr int PageIconX(int i) { return 23 + 38 * (i - 1); }  // i = 1..5
    static constexpr int kPageIconY = 421;
  };

  SExpansionScreen();
  void Start() override;
  void Run(double dt) override;
  void End() override;

  // Chooses the prices, texts and building picture from the player's size and pages (no picture is made).
  void UpdatePrices();
  bool CanBuyCompanySize() const;
  bool CanBuyPages() const;
  void BuyCompanySize();
  void BuyPages();
  void HandleConfirmSizeDialog();
  void HandleConfirmPagesDialog();

  int32_t SizePrice() const { return sizePrice_; }
  int32_t PagePrice() const { return pagePrice_; }
  const char* BuildingPicture() const { return buildingPicture_; }
  const char* SizeName() const { return sizeName_; }
  // The tags of the screen's two purchase questions.
  enum SBoxTag { kSizeBox, kPagesBox };
  bool SizeBoxOpen() const { return box.IsOpen(kSizeBox); }
  bool PagesBoxOpen() const { return box.IsOpen(kPagesBox); }

 private:
  void HandleConfirmDialog(bool size);
  void ShowBuilding();

  // The slots of the screen's sprite set, in the order they are added in Start.
  enum SPicture : size_t {
    kBuilding,
    kPageGrey,
    kSizeGrey,
    kFirstPageIcon,
    kPageRoll = kFirstPageIcon + Layout::kPageIcons,
    kSizeRoll,
  };

  int32_t sizePrice_ = 0;
  const char* pagesNeeded_ = nullptr;
  const char* fameNeeded_ = nullptr;
  int32_t pagePrice_ = 0;
  const char* pagesSizeNeeded_ = nullptr;
  const char* buildingPicture_ = nullptr;
  const char* sizeName_ = nullptr;
};
