// The steps after the paper is assembled: the publishing commit and the close of the week at the newsstand.
#pragma once
#include <cstdint>
#include <vector>

class SAward;
class SCompany;
class SCompetitor;
class SGame;

// Publishes the player's current issue: the end of the week, sales, subscribers, ranking, tallies, awards,
// the player's revenue and the week's figures, in that order. The caller has set publishingDue. False, with
// nothing done, when no publishing is due or the player has no issue: the newsstand must not follow then.
bool CommitPublish(SGame& game);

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
  bool autosave = false;          // write save slot 1 (WriteAutosave): the game goes on and has a mode object
  bool enterpriseLevelUp = false;
};

// The newsstand's continue step: files the issue and the finance record, counts the weeks in debt, runs the
// sales streak and the awards, decides the screens that follow and whether to autosave.
SWeekCloseResult CloseWeek(SGame& game);

// The publishing results' ranking. The summed issue rating of a paper (-1 the player, 0..3 a competitor
// slot) over the last n finance records, newest first; the total drops its fraction after each addition.
float SumRecentIssueScores(const SGame& game, int records, int paper);
// The five papers ranked by their sums over the last three records (fewer when the game has fewer), first
// place first; ties go to the player, then competitor slots 0 to 3. Returns the player's place 0..4.
int RankPapers(const SGame& game, SCompany* ranked[5]);
// The publishing results' start: the paper ranked fifth gains a last place (the player's paper too).
// Returns that paper. Call once per publishing step.
SCompany* CountLastPlace(SGame& game);
// The publishing results' OK: every competitor, in rank order, with more than five last places is reset as
// a fresh paper (SCompany::ResetAsCompetitor, which also clears its count). Returns them in that order;
// each keeps its name and masthead until GiveNewIdentity (the bankruptcy notice's start).
std::vector<SCompetitor*> ResetBankruptCompetitors(SGame& game);
// A reset competitor's new identity: an index none of the five papers holds, and the matching paper name.
// False, with nothing changed, when no identity is free or the paper is not a competitor of the game.
bool GiveNewIdentity(SGame& game, SCompany& paper);
