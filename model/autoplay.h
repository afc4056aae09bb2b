// A simple built-in player for headless runs: it staffs leads, fills and prices the issue, answers the events,
// sometimes shops, settles, spies or sabotages, and publishes through the same operations the screens call.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class SGame;

// Which game to build: mode 0 free play, 1 scenario (variant 0..7), 2 Enterprise (variant = level 1..3),
// 3 tutorial (variant = lesson 0..7).
struct SGameChoice {
  int mode = 0;
  int variant = 0;
  int difficulty = 2;
  uint32_t seed = 1;
};

// Builds the chosen game (it becomes the current game) with its generator seeded from the choice.
SGame* StartChosenGame(const SGameChoice& choice);

// One line of figures per week.
struct SWeekFigures {
  uint32_t week = 0;
  float money = 0;
  int32_t sales = 0;
  int32_t subscribers = 0;
  int32_t fame = 0;
  int32_t perception = 0;
  int rank = 0;  // 1 best .. 5
  int openLawsuits = 0;
  bool gameOver = false;
  bool won = false;
  bool autosave = false;
};

// A published story the player ran, for the story listing.
struct SPublishedStory {
  uint32_t week = 0;
  std::string headline;
  bool playerStory = false;  // from the user-content file
  bool ownPhoto = false;     // that story brought its own photo
};

class SAutoPlayer {
 public:
  // Plays the current game from its current day to the end of one publishing week.
  SWeekFigures PlayWeek(SGame& game);

  std::vector<SPublishedStory> published;
  // A test aid for long runs: before each close of the week, money below zero is topped up to 10,000, so a
  // game lives on to its deadline instead of ending in debt. Nothing is booked for it.
  bool keepSolvent = false;

 private:
  void PlayDay(SGame& game);
  void AnswerEvents(SGame& game);
  void ManageLawsuits(SGame& game);
  void DisposePhotos(SGame& game);
  void MaybeShop(SGame& game);
  void MaybeHire(SGame& game);
  void MaybeSubvert(SGame& game);
  void AssembleIssue(SGame& game);
  void AfterPublishing(SGame& game);
};

// The week's invariants of a running game; an empty result when all hold, else what broke.
std::string CheckGameInvariants(const SGame& game);
