// The game selection: four tabs (Enterprise, free play, the scenarios, the tutorials), a difficulty, a
// scenario or a lesson, and OK, which builds the new game and goes on to the names screen (a tutorial names
// its papers itself and opens the office).
#pragma once
#include "platform/core/rect.h"
#include "screens/newsroom/screen.h"

class SScenario;

class SGameSelectScreen : public SScreen {
 public:
  // Tab values; on screen from left to right: Enterprise, free play, Scenarios, Tutorials.
  enum Tab { kTabEnterprise = 0, kTabScenarios = 1, kTabFreePlay = 2, kTabTutorials = 3 };
  static constexpr int kEntryCount = 8;

  struct Layout {
    static constexpr SRect kEnterpriseTab{44, 59, 169, 80};
    static constexpr SRect kFreePlayTab{170, 59, 295, 80};
    static constexpr SRect kScenariosTab{296, 59, 421, 80};
    static constexpr SRect kTutorialsTab{422, 59, 547, 80};
    static constexpr SRect kBack{583, 523, 658, 541};
    static constexpr SRect kOk{659, 523, 742, 541};
    // i = 0 easy, 1 normal, 2 hard; neighbours share a row, and the upper one is tested first.
    static constexpr SRect Difficulty(int i) { return SRect{77, 96 + 50 * i, 392, 146 + 50 * i}; }
    static constexpr SRect Entry(int i) { return SRect{79, 97 + 51 * i, 392, 141 + 51 * i}; }
    static constexpr int kDescriptionX = 410;
    static constexpr int kDescriptionY = 250;
  };

  // The ordinary form: the Enterprise tab, scenario and tutorial entry 1.
  SGameSelectScreen();
  // After a finished lesson: the Tutorials tab with the next lesson chosen (the first after the last).
  explicit SGameSelectScreen(int lessonCompleted);

  void Start() override;
  void Run(double dt) override;
  void End() override;

  int CurrentTab() const { return tab_; }
  int SelectedScenario() const { return scenario_; }
  int SelectedTutorial() const { return tutorial_; }

 private:
  void Init();
  void ShowTab(int tab);
  void ShowDescription(const char* name);
  void ShowDifficulty(int difficulty);
  // The difficulty buttons; true when one was clicked.
  bool RunDifficultyButtons(bool withDescription);
  // The list entries; true when one was clicked.
  bool RunEntries(int& selected, const char* const* descriptions);
  void StartChosenGame();
  void Draw();

  int tab_ = kTabEnterprise;
  int scenario_ = 0;
  int tutorial_ = 0;
  // The slots of the sprite set, in the order they are added in Start. The description and the
  // difficulty icon keep their last picture while none is shown.
  enum SPicture : size_t {
    kBackground,
    kDescription,
    kDifficultySelection,
    kDifficultyIcon,
    kBackRoll,
    kOkRoll,
    kFirstScenarioHighlight,
    kFirstTutorialHighlight = kFirstScenarioHighlight + kEntryCount,
  };
  bool descriptionShown_ = false;
  bool iconShown_ = false;
};
