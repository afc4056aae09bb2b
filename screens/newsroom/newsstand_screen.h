// The newsstand after publishing: the five papers of the week with their prices, ratings and sales, the
// player's income, and the continue step that closes the week and queues what follows.
#pragma once
#include "screens/newsroom/screen.h"

class SFrameAnimation;

class SNewsstandScreen : public SScreen {
 public:
  static constexpr int kScreenId = kScreenNewsstand;
  static constexpr int kFrames = 49;

  struct Layout {
    // Competitor slots 0..3: top left, bottom left, top right, bottom right.
    static constexpr int kMastheadX[4] = {21, 21, 598, 598};
    static constexpr int kMastheadY[4] = {208, 319, 208, 319};
    static constexpr SRect kBoxes[4] = {{20, 208, 190, 252}, {20, 319, 190, 363}, {598, 208, 770, 251}, {598, 319, 770, 363}};
    static constexpr SRect kPrices[4] = {{142, 258, 190, 272}, {142, 368, 190, 382}, {719, 258, 770, 272}, {719, 368, 770, 382}};
    static constexpr SRect kRatings[4] = {{142, 277, 190, 291}, {142, 386, 190, 400}, {719, 277, 770, 291}, {719, 386, 770, 400}};
    static constexpr SRect kSales[4] = {{142, 295, 190, 309}, {142, 404, 190, 418}, {719, 295, 770, 309}, {719, 404, 770, 418}};
    static constexpr SRect kPlayerMasthead{243, 244, 410, 298};
    static constexpr SRect kPlayerPrice{284, 296, 324, 310};
    static constexpr SRect kPlayerRating{344, 296, 422, 310};
    static constexpr SRect kPlayerSales{344, 314, 422, 328};
    static constexpr SRect kPlayerSubscribers{344, 332, 422, 346};
    static constexpr SRect kNewsstandIncome{342, 395, 430, 409};
    static constexpr SRect kSubscriptionIncome{342, 413, 430, 427};
    static constexpr SRect kTotalIncome{350, 430, 430, 444};
    static constexpr SRect kContinue{308, 545, 492, 581};
  };

  SNewsstandScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;

  // The continue step: closes the week and queues the screens that follow.
  void Continue();

 private:
};

// The frames of the stand's animation: "news1" to "news48", then "news1" once more.
extern const char* const gNewsstandPictures[SNewsstandScreen::kFrames];
