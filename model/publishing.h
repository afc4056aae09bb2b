// The steps after the paper is assembled: the publishing commit and the close of the week at the newsstand.
#pragma once
#include <vector>

class SGame;
class SAward;

// Publishes the player's current issue: the end of the week, sales, subscribers, ranking, tallies, awards,
// the player's revenue and the week's figures, in that order. The caller has set publishingDue.
void CommitPublish(SGame& game);

// The readership factors of the week enter the papers' sales and return to 1.0 (part of the commit).
void ApplyReadershipFactors(SGame& game);

// One screen the newsstand queues behind itself, in order.
struct SWeekCloseStep {
  enum Kind { kResults, kAward, kWarning, kGameOver, kGameSelect } kind;
  SAward* award = nullptr;  // kAward
  int turnsLeft = 0;        // kWarning
  bool won = false;         // kGameOver
};

struct SWeekCloseResult {
  std::vector<SWeekCloseStep> steps;
  bool autosave = false;          // write save slot 1
  bool enterpriseLevelUp = false;
};

// The newsstand's continue step: files the issue and the finance record, counts the weeks in debt, runs the
// sales streak and the awards, decides the screens that follow and whether to autosave.
SWeekCloseResult CloseWeek(SGame& game);
