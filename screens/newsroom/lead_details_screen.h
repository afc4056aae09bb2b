// The lead details screen: one lead in full with its photos and staff, where the player writes its story
// in the word game or picks a player-written one. Two forms: with the HUD, opened from the investigation
// and going back there; without it, opened from the paper assembly and going back there.
#pragma once
#include <cstdint>

#include "model/tutorial.h"
#include "screens/newsroom/screen.h"

class SCompany;
class SLead;
class SPhoto;
class SStaffMember;
class STextEntry;
struct SSprite;

class SLeadDetailsBase : public SScreen {
 public:
  static constexpr int kWordRows = 12;
  static constexpr int kCandidates = 10;
  static constexpr int kWordSize = 64;
  static constexpr int kTypedWordLimit = 23;
  static constexpr int kPhotoSlots = 4;

  struct Layout {
    static constexpr SRect kStateIcon{611, 72, 632, 93};
    static constexpr SRect kRatings[5] = {
        {637, 72, 652, 93}, {654, 72, 669, 93}, {671, 72, 686, 93}, {689, 72, 704, 93}, {709, 72, 730, 93}};
    static constexpr SRect kDifficultyHover{736, 72, 757, 93};
    static constexpr SRect kPhotoRatings[5] = {
        {637, 122, 652, 143}, {654, 122, 669, 143}, {671, 122, 686, 143}, {689, 122, 704, 143}, {709, 122, 730, 143}};
    static constexpr int kLargeX = 432, kLargeY = 175;
    static constexpr int kThumbX[kPhotoSlots] = {617, 682, 617, 682};
    static constexpr int kThumbY[kPhotoSlots] = {176, 176, 226, 226};
    static constexpr SRect kPhotoSlot[kPhotoSlots] = {
        {617, 176, 672, 220}, {682, 176, 737, 220}, {617, 226, 672, 270}, {682, 226, 737, 270}};
    static constexpr int kFrameX[kPhotoSlots] = {615, 680, 615, 680};
    static constexpr int kFrameY[kPhotoSlots] = {174, 174, 224, 224};
    static constexpr SRect kDiscardPhoto{614, 279, 642, 307};
    static constexpr int kReporterPortraitX = 415, kReporterPortraitY = 356;
    static constexpr SRect kReporterName{470, 355, 604, 411};
    static constexpr int kReporterSkillTop = 364, kReporterSkillBottom = 385;
    static constexpr SRect kReporterUnassign{606, 383, 632, 409};
    static constexpr int kPhotographerPortraitX = 415, kPhotographerPortraitY = 421;
    static constexpr SRect kPhotographerName{470, 418, 604, 474};
    static constexpr int kPhotographerSkillTop = 429, kPhotographerSkillBottom = 450;
    static constexpr SRect kPhotographerUnassign{606, 446, 632, 472};
    static constexpr SRect kCustomStory{39, 443, 187, 477};
    static constexpr SRect kViewToggle{353, 443, 382, 471};
    static constexpr SRect kRandomRoll{309, 486, 389, 504};
    static constexpr SRect kDiscardLead{604, 486, 679, 504};
    static constexpr SRect kDone{680, 486, 760, 504};
    static constexpr SRect kStoryHeadline{46, 69, 380, 190};

    static constexpr SRect SkillRect(int k, int top, int bottom) { return {637 + 17 * k, top, 652 + 17 * k, bottom}; }
    // Word-game row i.
    static constexpr SRect Category(int i) { return {46, 80 + 30 * i, 160, 99 + 30 * i}; }
    static constexpr SRect Word(int i) { return {169, 80 + 30 * i, 334, 96 + 30 * i}; }
    static constexpr SRect RandomWord(int i) { return {331, 76 + 30 * i, 350, 95 + 30 * i}; }
    static constexpr SRect WordList(int i) { return {356, 76 + 30 * i, 370, 95 + 30 * i}; }
    static constexpr SRect Candidate(int i, int j) {
      return {169, 98 + 30 * i + 14 * j, 328, 114 + 30 * i + 14 * j};
    }
    static constexpr SRect ListToggle(int i) { return {351, 75 + 30 * i, 370, 94 + 30 * i}; }
    static constexpr int WordBoxY(int i) { return 75 + 30 * i; }
  };

  ~SLeadDetailsBase() override;

  void Start() override;
  void Run(double dt) override;
  void End() override;

  void DiscardLead();
  void DiscardPhoto();
  void DrawLeadStatus();
  void DrawPhotoRatings();
  void DrawReporterPanel();
  void DrawPhotographerPanel();
  void PlaceThumbnails();
  void PlacePhotoFrame();

  // The word game (word_game.cpp).
  void OpenBlankEntryField(int row);
  void FillBlankWithRandomWord(int row);
  void PickCandidateWords(int row);
  void DrawBlankCategories();
  void DrawBlankWords();
  void RunWordRows();
  void RunTypingMode(int row);
  void RunWordList(int row);

  bool HasHud() const { return hasHud; }
  SLead* Lead() const { return lead; }
  SPhoto* CurrentPhoto() const { return currentPhoto; }
  bool ShowsWordGame() const { return showWordGame != 0; }
  bool TypingWord() const { return typingWord != 0; }
  bool WordListOpen() const { return wordListOpen != 0; }
  int ActiveBlank() const { return activeBlank; }
  // The text entry of the blank being typed or listed, or null.
  STextEntry* ActiveEntry() const {
    return activeBlank >= 0 && activeBlank < kWordRows ? blankEntries[activeBlank] : nullptr;
  }
  const char* CandidateWord(int j) const { return j >= 0 && j < kCandidates ? candidateWords[j] : ""; }
  bool DiscardLeadBoxOpen() const { return box.IsOpen(kDiscardLeadBox); }
  bool DiscardPhotoBoxOpen() const { return box.IsOpen(kDiscardPhotoBox); }
  // The rows the word game shows: the lead's blanks as they are now, at most twelve.
  int WordRows() const;

 protected:
  SLeadDetailsBase(SLead* lead, bool hasHud);

 private:
  // The screen's pictures in its sprite set: the buttons' rollovers, the fixed pictures, the slots that
  // follow the lead and its staff, then the closed box of each word row.
  enum Picture {
    kRandomRoll,
    kDiscardRoll,
    kDoneRoll,
    kOpenWordBox,
    kPhotoFrame,
    kViewOverlay,
    kCustomStoryButton,
    kPhotographerPortrait,
    kReporterPortrait,
    kStateIcon,
    kDifficultyIcon,
    kClosedWordBox
  };
  SCompany* Company() const;
  void Leave();
  // Forgets the photo and the staff shown and disposes of the lead discarded here.
  void LetGoOfLead();
  // The issue copy of a placed lead follows every change made here (the form without the HUD).
  void ChangedLead();
  void CloseWordEditing();
  // The panels of Run, in the order a frame runs them.
  void RunDiscardLeadButton();
  void RunLargePhoto();
  void RunThumbnails();
  void RunDiscardPhotoButton();
  void RunStaffPanels();
  void RunCustomStoryButton();
  void RunStoryView();
  void RunWordGameView();
  void RandomRollClicked();
  void ViewToggleClicked();
  void ReportTutorial(const STutorialAction& action, bool bothForms);
  // The screen's two questions, by their box tags.
  enum { kDiscardLeadBox, kDiscardPhotoBox };
  void RunBox();
  void CommitTypedWord(int row);
  void BeginTypingWord(int row);
  void EndEntry();
  SSprite* OwnSmallPhoto() const;
  SSprite* OwnLargePhoto() const;
  void DrawStaffPanel(const SStaffMember* member, SSprite* portrait, const SRect& name, int top, int bottom);

  bool hasHud;
  uint8_t wordListOpen = 0;
  uint8_t typingWord = 0;
  int32_t activeBlank = 0;
  int32_t blankCount = 0;
  uint8_t showWordGame = 0;
  SLead* lead = nullptr;
  SPhoto* currentPhoto = nullptr;
  SStaffMember* photographer = nullptr;
  SStaffMember* reporter = nullptr;
  char candidateWords[kCandidates][kWordSize] = {};
  // The word the typed blank held before typing began: an entry left empty keeps it.
  char wordBeforeTyping[kWordSize] = {};
  STextEntry* blankEntries[kWordRows] = {};
  SRect headlineBox;
  SRect storyRect;
  SCompany* company = nullptr;
  // The lead once discarded here: deleted when the screen has ended.
  SLead* discardedLead = nullptr;
};

class SLeadDetailsScreen : public SLeadDetailsBase {
 public:
  static constexpr int kScreenId = kScreenLeadDetails;
  explicit SLeadDetailsScreen(SLead* lead) : SLeadDetailsBase(lead, true) {}
  void HandleHudInput() override { RunHudBar(); }
};

class SLeadDetailsNoHudScreen : public SLeadDetailsBase {
 public:
  static constexpr int kScreenId = kScreenLeadDetailsNoHud;
  explicit SLeadDetailsNoHudScreen(SLead* lead) : SLeadDetailsBase(lead, false) {}
};
