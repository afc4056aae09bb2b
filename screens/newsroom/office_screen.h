// The office: the hub of a running game, ten rooms that open the screens behind them, and the notices of
// the day (a risk event's question and outcome, the week's random event, the scenario briefing and the
// Enterprise level box).
#pragma once
#include <cstdint>

#include "screens/newsroom/screen.h"

struct SSprite;
class SFrameAnimation;

enum OfficeRoom {
  kRoomShop,
  kRoomStaff,
  kRoomLegal,
  kRoomFreelance,
  kRoomReports,
  kRoomPublicRelations,
  kRoomInvestigation,
  kRoomExpansion,
  kRoomTrophies,
  kRoomArchive,
  kRoomCount
};

// A room's rollover, counting down: an animation started with the room's state as its counter lowers it
// by one when it ends.
enum RolloverState {
  kRolloverIdle = 0,
  kRolloverExiting = 1,
  kRolloverHolding = 2,
  kRolloverEntered = 3,
  kRolloverEntering = 4,
};

// Animation 3r is room r's enter animation, 3r + 1 its hold frame and 3r + 2 its exit animation.
constexpr int kOfficeRolloverCount = 30;
constexpr int kOfficeRolloverMaxFrames = 28;
extern const char* const gOfficeRolloverFrames[kOfficeRolloverCount][kOfficeRolloverMaxFrames];
extern const int gOfficeRolloverFrameCounts[kOfficeRolloverCount];
extern const int gOfficeRolloverPositions[kOfficeRolloverCount][2 * kOfficeRolloverMaxFrames];
extern const float gOfficeRolloverFrameTimes[kOfficeRolloverCount][kOfficeRolloverMaxFrames];
// The rollover frames stay in the bitmap cache from the first office on.
extern uint8_t gOfficeRolloversPinned;

class SOfficeScreen : public SHudScreen {
 public:
  struct Layout {
    // By OfficeRoom.
    static constexpr SRect kRoomRects[kRoomCount] = {
        {710, 201, 783, 311}, {518, 294, 704, 478}, {600, 180, 660, 286}, {479, 139, 536, 284},
        {324, 226, 470, 336}, {137, 154, 206, 310}, {161, 318, 309, 459}, {27, 161, 129, 278},
        {370, 123, 477, 219}, {216, 125, 268, 288}};
    // The order in which a frame tests the rooms for a click.
    static constexpr OfficeRoom kClickOrder[kRoomCount] = {
        kRoomInvestigation, kRoomReports,  kRoomStaff,           kRoomLegal,     kRoomShop,
        kRoomArchive,       kRoomTrophies, kRoomPublicRelations, kRoomFreelance, kRoomExpansion};
    static constexpr SDestination kRoomTargets[kRoomCount] = {
        SDestination::Shop,    SDestination::Staff,           SDestination::Legal,
        SDestination::Freelance, SDestination::Reports,       SDestination::PublicRelations,
        SDestination::Investigation, SDestination::Expansion, SDestination::TrophyCase,
        SDestination::Archive};
    // The event box (the kit's notice and tall question boxes): its OK and No share one place, Yes sits
    // left of it.
    static constexpr SRect kEventOkRect = kNoticeBox.ok;
    static constexpr SRect kEventNoRect = kTallQuestionBox.no;
    static constexpr SRect kEventYesRect = kTallQuestionBox.yes;
    static constexpr SRect kEventTextRect{393, 225, 564, 358};
    static constexpr SRect kBriefingCloseRect{460, 344, 540, 361};
    static constexpr SRect kLevelOkRect{509, 405, 585, 423};
    static constexpr SRect kBriefingTextRect{262, 177, 532, 319};
    static constexpr int kRiskPictureX = 265;
    static constexpr int kRiskPictureY = 223;
  };

  SOfficeScreen();
  ~SOfficeScreen() override;

  void Start() override;
  void Run(double dt) override;
  void End() override;
  // The node's walk, then the room tooltips over the rollovers.
  void Update(int mask, double dt) override;

  void AnimateRoomRollover(int room, const SRect& rect);
  void HandleEventDialog();
  void HandleBriefingBox();
  void HandleEnterpriseLevelBox();

  int roomStates[kRoomCount] = {};
  SFrameAnimation* roomAnimations[kRoomCount] = {};  // not owned: the screen's children
  SRect boxCloseRect = Layout::kBriefingCloseRect;
  SRect briefingTextRect = Layout::kBriefingTextRect;
  SRect eventTextRect = Layout::kEventTextRect;
  // The name of the risk event's picture shown, remade when the event's picture changes from question to
  // outcome.
  const char* riskPictureName = nullptr;

 private:
  // The tags of the day's notices in the screen's box.
  enum { kEventBox, kRiskQuestionBox, kRiskOutcomeBox };
  void ShowEventBox(int tag);
  void StartRoomAnimation(int room, int animation, bool loop);
  void DrawRiskPicture();
  // The office's pictures in its sprite set.
  enum Picture { kHelpClose, kHelpCloseRoll, kBriefingBox, kLevelOkRoll, kRiskPicture };
};
