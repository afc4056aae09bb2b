// The end of a game: the outcome picture, the player's masthead and name, the final figures and a rank
// title. Its OK ends the game.
#pragma once
#include <cstdint>

#include "screens/newsroom/screen.h"

class SCompany;
class SGame;

class SGameOverScreen : public SScreen {
 public:
  static constexpr SRect kOkRect{308, 551, 493, 586};
  // The figure rectangles, in the order of the figures below.
  struct Layout {
    static constexpr SRect kName{439, 93, 618, 109};
    static constexpr SRect kSize{436, 188, 496, 204};
    static constexpr SRect kFame{555, 188, 595, 204};
    static constexpr SRect kPages{641, 188, 655, 204};
    // The figures' cells reach two pixels below the font's digits, for the tails of commas.
    static constexpr SRect kWeeks{555, 225, 641, 240};
    static constexpr SRect kStories{555, 239, 641, 255};
    static constexpr SRect kUntrueStories{555, 254, 641, 269};
    static constexpr SRect kRandom1{555, 268, 641, 295};
    static constexpr SRect kQuality{555, 296, 641, 309};
    static constexpr SRect kPapersSold{555, 310, 641, 326};
    static constexpr SRect kSubscribers{555, 325, 641, 340};
    static constexpr SRect kRandom2{555, 339, 641, 355};
    static constexpr SRect kRandom3{555, 354, 641, 381};
    static constexpr SRect kRevenue{530, 382, 641, 398};
    static constexpr SRect kSpending{530, 396, 641, 424};
    static constexpr SRect kRandom4{555, 425, 641, 440};
    static constexpr SRect kRandom5{555, 439, 641, 466};
    static constexpr SRect kRank{455, 467, 641, 495};
  };

  // What decides the rank, noted when the game ends: the mode object may be gone by the time this
  // screen starts (leaving a tutorial deletes it).
  struct SOutcome {
    uint8_t won = 0;
    uint32_t gameMode = 0;
    bool hasScenario = false;      // a scenario or Enterprise mode object with a deadline
    bool enterprise = false;
    uint32_t deadline = 0;         // weeks, for a scenario
    int enterpriseGoalsMet = 0;    // of the current level
    bool weekEndsFolded = true;    // the week's end folded the costs (all modes but the tutorial)
    uint32_t difficulty = 2;
    bool cheated = false;
  };

  explicit SGameOverScreen(uint8_t won);

  void Start() override;
  void Run(double dt) override;
  void End() override;

  void ComputeFinalStatistics();
  void ComputeRankTitle();

  SOutcome outcome;
  SCompany* player = nullptr;
  SGame* game = nullptr;
  int64_t weeksPlayed = 0;
  int64_t storiesPublished = 0;
  int64_t untrueStories = 0;
  int64_t papersSold = 0;
  int64_t subscribers = 0;
  int64_t totalRevenue = 0;
  int64_t totalSpending = 0;
  int32_t randomFigures[5] = {};
  int rank = 0;
  float meanQuality = 0;

 private:
};

// The rank ladder on its own: weeks played, the allowed weeks, and the outcome.
int GameOverRank(const SGameOverScreen::SOutcome& outcome, int64_t weeks);
