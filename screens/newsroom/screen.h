// The base of every screen and screen-sized dialog: a node of the screen queue that loads its pictures when
// it starts, draws and answers clicks every frame, and releases its pictures when it ends. It carries the
// bottom HUD bar, the two boxes of the end of turn, the screen id the tutorials watch, the screen clock and
// the hover tooltips.
#pragma once
#include <cstdint>

#include "engine/node.h"
#include "platform/core/rect.h"
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/screen_kit.h"

struct SSprite;

// The office is the running screen (the cheat dialog opens only over it).
extern uint8_t gOfficeShown;
// The cheat dialog is open: no second dialog opens and the HUD ignores the player.
extern uint8_t gCheatDialogOpen;

// The HUD bar's buttons, in the order they are handled, and its tooltip-only rectangles.
enum SHudButton {
  kHudOptions,
  kHudNextTurn,
  kHudObjectives,
  kHudArchives,
  kHudInvestigation,
  kHudStaff,
  kHudReports,
  kHudTrophyCase,
  kHudShopping,
  kHudExpansion,
  kHudLegal,
  kHudPublicRelations,
  kHudFreelance,
  kHudButtonCount
};

struct SHudLayout {
  struct Row {
    SRect rect;
    const char* tooltip;  // null: no tooltip
    const char* roll;
    int rollX;
    int rollY;
    SDestination target;  // where a click leads (not used by Next turn)
  };
  static const Row kButtons[kHudButtonCount];
  static constexpr SRect kFameRect{92, 525, 203, 551};
  // Over the right gauge and its readout, mirroring the fame rectangle across the bar.
  static constexpr SRect kPerceptionRect{597, 525, 708, 551};
  static constexpr SRect kMoneyRect{700, 579, 793, 597};
  static constexpr SRect kFameValueRect{135, 530, 166, 549};
  static constexpr SRect kPerceptionValueRect{633, 530, 662, 551};
  static constexpr SRect kWeekRect{83, 580, 112, 594};
  static constexpr int kWeekdayX = 362;
  static constexpr int kWeekdayY = 572;
  static constexpr int kTutorialButtonX = 730;
  static constexpr int kTutorialButtonY = 515;
};

// The HUD bar's pictures and the end-of-turn boxes' state.
struct SHudBar {
  // The bar's pictures: each button's rollover by SHudButton, then the weekdays Monday to Friday and the
  // tutorial button with its rollover (it stands over the Objectives button in a lesson).
  enum Picture {
    kRollovers = 0,
    kWeekdays = kHudButtonCount,
    kTutorialButton = kWeekdays + 5,
    kTutorialButtonRoll,
    kPictureCount
  };
  SSpriteSet pictures;
  // Which of the two end-of-turn questions the screen's box shows (set only by the screen base).
  uint8_t endTurnBoxOpen = 0;
  uint8_t unassignedBoxOpen = 0;

  void Load();
  void Release();
};

class SScreen : public SNode {
 public:
  static constexpr SRect kCloseRect{509, 2, 526, 19};
  static constexpr SRect kAssemblyRect{355, 570, 445, 590};
  // A tooltip box never reaches past this column.
  static constexpr int kTooltipRightLimit = 795;
  // The screen clock runs at twice real time: 2.5 units are 1.25 seconds.
  static constexpr double kTooltipDelay = 2.5;

  SScreen();
  // Gives back whatever an End that never ran still holds.
  ~SScreen() override;

  void Start() override;
  void Run(double dt) override;
  // Releases the base's pictures and the screen's sprite set; safe to call more than once.
  void End() override;

  // The HUD bar of screens that have one; the base does nothing.
  virtual void HandleHudInput();
  virtual void HandleEndTurnDialog();
  virtual void HandleUnassignedDialog();
  // The end-of-turn question that is up, if any (HUD screens call it after their own boxes).
  void RunHudBoxes();

  // The five readouts of the HUD bar.
  void DrawHudStatus();
  // The rollovers of the HUD buttons under the cursor.
  void DrawHudRollovers();
  // Shows text beside rect once the cursor has rested in it for more than kTooltipDelay.
  void ShowTooltip(const SRect& rect, int yOffset, const char* text);

  // Queues the destination's screen behind this one and leaves; false (and nothing changes) while no
  // screen is registered for it.
  bool GoTo(SDestination destination, int argument = 0);
  // Queues a screen built by the caller behind this one and leaves.
  void GoTo(SScreen* next);
  // Queues the destination's screen behind this one without leaving (several in a row, or a dialog that
  // runs beside this screen).
  bool Queue(SDestination destination, int argument = 0);

  // Whether the screen has ended (its End ran).
  bool HasEnded() const { return Has(Dead); }

  int screenId = -1;
  uint8_t leaving = 0;
  SConfirmBox box;
  SHudBar hud;
  SSprite* background = nullptr;
  SSprite* background2 = nullptr;
  SRect closeRect = kCloseRect;
  SRect assemblyRect = kAssemblyRect;
  SRect moneyRect = SHudLayout::kMoneyRect;
  const SRect* hoveredTooltip = nullptr;
  // The screen's own pictures, released with the base's.
  SSpriteSet sprites;

 protected:
  // The HUD bar's tooltips and buttons and the next-turn flow; HUD screens call it from HandleHudInput.
  // The idle-staff question is asked outside tutorials, and in tutorials too when idleQuestionInTutorials.
  void RunHudBar(bool idleQuestionInTutorials = false);
  // Ends the turn: the day advances and the leads turn results follow.
  void EndTurn();
  // The tutorial check of Start and Run.
  void CheckTutorial();
  // The box tags of the two end-of-turn questions (screens tag their own questions from 0 up).
  enum { kEndTurnBox = 100, kUnassignedBox = 101 };
  void OpenHudBox(int tag);
  void CloseHudBox();

 private:
  void ReleaseBase();
};

// A screen with the HUD bar: its HandleHudInput runs the bar.
class SHudScreen : public SScreen {
 public:
  void HandleHudInput() override { RunHudBar(); }
};
