// The public relations room: espionage and sabotage against a chosen competitor, with the act's chance,
// fine and description, and the act played as an animation. A running act or a ban shows only its box.
#pragma once
#include <string>

#include "screens/newsroom/screen.h"

class SCompany;
class SFrameAnimation;
class SSubversiveAction;

class SPublicRelationsScreen : public SHudScreen {
 public:
  static constexpr int kEspionageScreenId = kScreenEspionage;
  static constexpr int kSabotageScreenId = kScreenSabotage;
  static constexpr int kAnimationX = 467;
  static constexpr int kAnimationY = 61;

  enum class SMode { kMain, kRunningBox, kBanBox };

  struct Layout {
    static constexpr SRect kEspionageTab{19, 60, 46, 186};
    static constexpr SRect kSabotageTab{19, 188, 46, 314};
    static constexpr SRect kCompetitors[4] = {
        {72, 67, 250, 111}, {257, 67, 435, 111}, {72, 118, 250, 162}, {257, 118, 435, 162}};
    static constexpr int kSelectorX[4] = {66, 252, 66, 252};
    static constexpr int kSelectorY[4] = {62, 62, 113, 113};
    static constexpr int kLogoX[4] = {72, 257, 72, 257};
    static constexpr int kLogoY[4] = {67, 67, 118, 118};
    static constexpr SRect ActRow(int i) { return SRect{68, 169 + 38 * i, 439, 207 + 38 * i}; }
    static constexpr SRect ChanceCell(int i) { return SRect{385, 186 + 38 * i, 427, 202 + 38 * i}; }
    static constexpr SRect kPunishment{70, 432, 324, 476};
    static constexpr SRect kDescription{422, 432, 725, 480};
    static constexpr SRect kConfirm{604, 486, 679, 504};
    static constexpr SRect kClose{680, 486, 760, 504};
    static constexpr SRect kBoxText{265, 224, 564, 348};
    static constexpr SRect kBoxOk{501, 380, 577, 398};
    static constexpr SRect kBoxCancel{428, 380, 500, 398};
  };

  SPublicRelationsScreen();
  void Start() override;
  void Run(double dt) override;
  void End() override;

  SMode mode() const { return mode_; }
  int tab = 0;                  // 0 espionage, 1 sabotage
  int selectedCompetitor = 0;   // 0..3
  int selectedAct[2] = {0, 0};  // per tab
  int actAnimationCounter = 1;  // the act animation counts it down when it ends; 0 leads to the office
  const std::string& PunishmentText() const { return punishment_; }
  const std::string& DescriptionText() const { return description_; }
  bool ActStarted() const { return actStarted_; }
  SFrameAnimation* Animation() const { return animation_; }

 private:
  SSubversiveAction* SelectedAction() const;
  void RebuildTexts();
  void SwitchTab(int newTab);
  void StartIdleAnimation();
  void StartActAnimation();
  void EndAnimation();
  void RunMain();
  // The act rows with their chances; a click selects the act.
  void RunActRows();
  void RunRunningBox();
  void RunBanBox();
  void LeaveToOffice();

  SMode mode_ = SMode::kMain;
  SCompany* player_ = nullptr;
  SSubversiveAction* runningAct_ = nullptr;
  SFrameAnimation* animation_ = nullptr;
  bool actStarted_ = false;
  std::string punishment_;
  std::string description_;
  // The slots of the sprite set. In the main room: the room, the selectors, the grey confirm face, the four
  // logos and the two buttons' rollovers; over a running act or a ban: the office only (the box is the kit's).
  enum SPicture : size_t {
    kRoom,
    kCompetitorSelector,
    kTaskSelector,
    kConfirmGrey,
    kFirstLogo,
    kConfirmRoll = kFirstLogo + 4,
    kCloseRoll,
  };
  // The tags of the two boxes.
  enum SBoxTag { kRunningBox, kBanBox };
};
