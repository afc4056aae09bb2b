// Every destination drawn in extreme game states (the longest names, the largest and most negative sums,
// ratings of 10 everywhere, a full staff, full lead lists, five papers of ten pages), the mouse swept over
// it and clicked on a grid; then every tutorial step and every risk and random event text in their boxes.
// Any text whose ink leaves the rectangle it was drawn into, any word cut across lines and any photo layer
// drawn outside its picture fails the test. RV_SPILL_PNG_DIR=folder keeps a picture of each destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "engine/spill_record.h"
#include "frontend/names_screen.h"
#include "screens/management/public_relations_screen.h"
#include "screens/newsroom/lead_details_screen.h"
#include "model/award.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/photo.h"
#include "model/player_stories.h"
#include "model/random_event.h"
#include "model/risk_event.h"
#include "model/staff_member.h"
#include "model/staffing.h"
#include "model/subversive_action.h"
#include "model/tutorial.h"
#include "tests/support/screen_fixture.h"

namespace {

// As wide as a player can type into the 36 places of the company name.
const char kLongCompanyName[] = "WMWMWMWMW WMWMWMWMW WMWMWMWMW WMWMWM";
static_assert(sizeof kLongCompanyName == 37);

std::string LongestOf(const char* const* names, int first, int last) {
  std::string longest;
  for (int i = first; i <= last; ++i)
    if (names[i] && std::strlen(names[i]) > longest.size()) longest = names[i];
  return longest;
}

// A story file of one record whose headline fills its 255 characters (and body its 1023), no photo.
std::vector<uint8_t> LongPlayerStory() {
  std::vector<uint8_t> record(kStoryRecordSize, 0);
  std::string headline;
  while (headline.size() < kStoryHeadlineSize - 1) headline += "Wombats Marry ";
  headline.resize(kStoryHeadlineSize - 1);
  std::memcpy(record.data(), headline.data(), headline.size());
  std::string body;
  while (body.size() < kStoryBodySize - 1) body += "Witnesses swear the wedding was moving. ";
  body.resize(kStoryBodySize - 1);
  std::memcpy(record.data() + kStoryHeadlineSize, body.data(), body.size());
  for (size_t at = kStorySmallPhotoOffset; at + 1 < record.size(); at += 2) record[at] = record[at + 1] = 0xFF;
  return record;
}

void MaxLead(SLead& lead) {
  lead.ratingA = lead.ratingB = lead.ratingC = lead.ratingD = 10;
  lead.prevRatingA = lead.prevRatingB = lead.prevRatingC = lead.prevRatingD = 10;
  lead.truth = lead.prevTruth = 100;
  for (const SPhotoPtr& photo : lead.photos) {
    if (!photo) continue;
    photo->ratingA = photo->ratingB = photo->ratingC = photo->ratingD = 10;
    photo->truth = 100;
  }
}

// The played game pushed to its extremes; rich or deep in debt.
void PushToExtremes(SGame& game, bool rich) {
  SCompany& player = *game.player;
  std::snprintf(player.name, sizeof player.name, "%s", kLongCompanyName);
  player.money = rich ? 99999999.0f : -9999999.99f;
  player.fame = player.perception = 100;
  player.sizeLevel = 5;
  player.pages = 10;
  for (int i = 0; i < kCompetitorSlots; ++i)
    if (SCompany* paper = game.Company(i)) {
      paper->pages = 10;
      paper->money = rich ? 99999999.0f : -9999999.99f;
    }
  // Weeks of the largest sums: every cost and the sales near $10,000,000 each, or one cost that sinks the
  // week by $9,999,999.99.
  std::vector<SFinanceRecord*> records = game.financeRecords;
  records.push_back(game.currentFinance);
  for (SFinanceRecord* record : records) {
    if (!record) continue;
    record->money = rich ? 99999999.0f : -9999999.99f;
    const float cost = rich ? 9999999.99f : 0.0f;
    record->reporterWages = record->photographerWages = record->espionageCosts = record->sabotageCosts = cost;
    record->shopPurchases = record->expansionPurchases = record->freelancePurchases = cost;
    record->legalCosts = 9999999.99f;
    record->copiesSold = rich ? 9999999 : 0;
    record->coverPrice = rich ? 9.99f : 0.0f;
    record->subscribers = rich ? 999999 : 0;
  }

  // A full staff of the longest names, every skill 10.
  const std::string male = LongestOf(gMaleFirstNames, 1, kMaleNameCount);
  const std::string female = LongestOf(gFemaleFirstNames, 1, kFemaleNameCount);
  while (StaffCount(player) < 30) {
    const int role = StaffCount(player) % 2 ? kPhotographer : kReporter;
    auto* member = new SStaffMember(role);
    member->owner = &player;
    member->hired = 1;
    (role == kReporter ? player.reporters : player.photographers).push_back(member);
  }
  for (auto* list : {&player.reporters, &player.photographers, &game.applicants})
    for (SStaffMember* member : *list) {
      member->skillA = member->skillB = member->skillC = member->skillD = member->mainSkill = 10;
      member->name = member->name.size() % 2 ? male : female;
    }

  // Full lead lists, every rating 10; the first lead is the player's own story with the longest headline.
  while (player.leads.size() < 40) {
    auto* lead = new SLead();
    lead->Generate(kPlayerIndex);
    player.leads.push_back(lead);
  }
  // The first lead also holds a full strip of photos, so the turn results open their disposal box on it.
  SLead* first = player.leads.front();
  while (first->photos.size() < size_t(kPhotoStripSize)) {
    auto photo = std::make_shared<SPhoto>();
    photo->Compose(first->storyText);
    first->photos.push_back(photo);
  }
  for (SLead* lead : player.leads) MaxLead(*lead);
  for (SLead* lead : game.freelanceLeads) MaxLead(*lead);
  const std::vector<uint8_t> story = LongPlayerStory();
  GetUserContent().LoadFromBytes(story.data(), story.size());
  player.leads.front()->userStoryIndex = 0;

  for (SIssue* issue : game.archive)
    if (issue) issue->pages = 10;

  // Every award won at its highest level.
  for (SAward* award : player.awards)
    if (award) award->level = 3;
  for (uint32_t& best : player.bestAwardLevels) best = 3;

  // The week's result of the act with the longest name, against the first rival.
  SSubversiveAction* longest = nullptr;
  for (auto* list : {&player.sabotageActions, &player.espionageActions})
    for (SSubversiveAction* action : *list)
      if (action && (!longest || action->name.size() > longest->name.size())) longest = action;
  if (longest) {
    longest->target = game.Company(0);
    game.lastSubversiveAction = longest;
  }
}

struct SExtremeState {
  const char* name;
  bool rich;
};
const SExtremeState kStates[] = {{"rich", true}, {"in-debt", false}};

struct SSeen {
  std::string where;
  SSpill spill;
};

std::string Describe(const SSeen& seen) {
  std::ostringstream out;
  out << seen.where << ": " << seen.spill.why << " \"" << seen.spill.what.substr(0, 120) << "\" given " << seen.spill.place.left
      << "," << seen.spill.place.top << "," << seen.spill.place.right << "," << seen.spill.place.bottom << " drawn "
      << seen.spill.drawn.left << "," << seen.spill.drawn.top << "," << seen.spill.drawn.right << ","
      << seen.spill.drawn.bottom;
  return out.str();
}

class SpillSweep : public ScreenTest {
 protected:
  void TearDown() override {
    StopSpillRecord();
    ScreenTest::TearDown();
  }

  // Adds what the frames since the last call spilled, once per text and place.
  void Collect(const std::string& where) {
    for (SSpill& spill : TakeSpillRecord()) {
      std::ostringstream key;
      key << spill.why << '|' << spill.what << '|' << spill.place.left << ',' << spill.place.top << ','
          << spill.place.right << ',' << spill.place.bottom;
      if (keys_.insert(key.str()).second) seen_.push_back(SSeen{where, std::move(spill)});
    }
  }

  void ExpectNoSpills() {
    for (const SSeen& seen : seen_) ADD_FAILURE() << Describe(seen);
  }

  std::set<std::string> keys_;
  std::vector<SSeen> seen_;
};

class EveryDestination : public SpillSweep, public ::testing::WithParamInterface<int> {};

// The argument a destination is shown with.
int ArgumentOf(SDestination destination) {
  switch (destination) {
    case SDestination::NewsstandIssueViewer: return -1;
    case SDestination::TutorialBox: return 1;
    case SDestination::GameSelect: return -1;
    default: return 0;
  }
}

TEST_P(EveryDestination, NothingSpillsInExtremeStates) {
  const SDestination destination = static_cast<SDestination>(GetParam());
  ASSERT_TRUE(HasScreenMaker(destination));
  for (const SExtremeState& state : kStates) {
    const std::string where = std::string(DestinationName(destination)) + " (" + state.name + ")";
    DeleteGame();
    NewGame(0, 0, 2, 7);
    PlayWeeks(3);
    PushToExtremes(*GetGame(), state.rich);
    ClearQueue();
    Frame();
    StartSpillRecord();
    Show(destination, ArgumentOf(destination));
    Frames(3);
    // The longest name typed, on the last of the images.
    if (destination == SDestination::Names) {
      Type(kLongCompanyName);
      ClickRect(SNamesScreen::Layout::kPrevious);
    }
    // RV_SPILL_PNG_DIR names a folder that receives each destination at rest in each state, to look at.
    if (const char* folder = getenv("RV_SPILL_PNG_DIR"))
      SaveFrame(std::string(folder) + "/" + DestinationName(destination) + "-" + state.name + ".png");
    for (int y = 20; y < 600; y += 40) {
      for (int x = 20; x < 800; x += 40) {
        MoveMouse(x, y);
        Frame();
      }
      Frames(60);  // a tooltip shows
    }
    Collect(where);
    // Clicks on a grid, each on the screen as the clicks before left it (shown again when one led away).
    bool quit = false;
    for (int y = 30; y < 600 && !quit; y += 60) {
      for (int x = 30; x < 800 && !quit; x += 60) {
        SScreen* const shown = Head();
        quit = !Click(x, y) || !Frames(2);
        if (quit) break;
        // What another screen drew after a click led there is that screen's own sweep's business.
        if (Head() == shown && Queued().size() == 1)
          Collect(where + " after a click at " + std::to_string(x) + "," + std::to_string(y));
        else
          TakeSpillRecord();
        if (Head() != shown || Queued().size() != 1) {
          ClearQueue();
          Frame();
          TakeSpillRecord();
          Show(destination, ArgumentOf(destination));
          Frames(2);
        }
      }
    }
    if (quit) {
      // The click ended the game: a new shell, as the fixture starts one.
      TakeSpillRecord();
      shell_.reset();
      shell_ = std::make_unique<SHeadlessGame>(MakeGameShellHooks());
      ASSERT_TRUE(shell_->started);
    }
    Collect(where);
    StopSpillRecord();
  }
  ExpectNoSpills();
}

std::string NameOf(const ::testing::TestParamInfo<int>& info) {
  std::string name = DestinationName(static_cast<SDestination>(info.param));
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Extremes, EveryDestination, ::testing::Range(0, kDestinationCount), NameOf);

TEST_F(SpillSweep, EveryTutorialStepFitsItsBox) {
  for (int lesson = 0; lesson < kTutorialLessonCount; ++lesson) {
    NewGame(3, lesson, 2, 7);
    for (int step = 0; step < kTutorialStepsPerLesson; ++step) {
      if (!gTutorialTexts[lesson][step]) continue;
      gTutorialLesson = lesson;
      gTutorialStep = step;
      StartSpillRecord();
      Show(SDestination::TutorialBox, static_cast<int>(gTutorialStepScreens[lesson][step]));
      Frames(2);
      Collect("tutorial lesson " + std::to_string(lesson) + " step " + std::to_string(step));
      StopSpillRecord();
    }
  }
  ExpectNoSpills();
}

TEST_F(SpillSweep, TheWordGameKeepsToItsRows) {
  SGame* game = NewGame(0, 0, 2, 7);
  PlayWeeks(2);
  PushToExtremes(*game, true);
  // A lead of the word file's own story opens on its word game (the first is the player's own story).
  StartSpillRecord();
  Show(SDestination::LeadDetails, 1);
  Frames(2);
  Collect("word game");
  for (int row = 0; row < 3; ++row) {
    ClickRect(SLeadDetailsBase::Layout::WordList(row));
    Frames(2);
    Collect("word list of row " + std::to_string(row));
    if (const char* folder = getenv("RV_SPILL_PNG_DIR"); folder && row == 0)
      SaveFrame(std::string(folder) + "/word-list.png");
    ClickRect(SLeadDetailsBase::Layout::Candidate(row, 9));
    Frames(2);
    Collect("word game after a choice in row " + std::to_string(row));
  }
  StopSpillRecord();
  ExpectNoSpills();
}

TEST_F(SpillSweep, EveryActOfBothTabsFitsItsPanels) {
  SGame* game = NewGame(0, 0, 2, 7);
  PlayWeeks(2);
  PushToExtremes(*game, true);
  StartSpillRecord();
  Show(SDestination::PublicRelations);
  for (const SRect& tab : {SPublicRelationsScreen::Layout::kEspionageTab, SPublicRelationsScreen::Layout::kSabotageTab}) {
    ClickRect(tab);
    for (int act = 0; act < 6; ++act) {
      ClickRect(SPublicRelationsScreen::Layout::ActRow(act));
      Frames(2);
      Collect("public relations act " + std::to_string(act));
    }
  }
  StopSpillRecord();
  ExpectNoSpills();
}

TEST_F(SpillSweep, EveryEventTextFitsTheOfficeBox) {
  SGame* game = NewGame(0, 0, 2, 7);
  PlayWeeks(2);
  PushToExtremes(*game, false);
  // The random events after the publishing step, one roll each.
  for (int roll = 1; roll <= 100; ++roll) {
    game->eventPending = 1;
    game->weekEnded = 1;
    Show(SDestination::Office);
    game->randomEvent.TriggerRoll(roll);
    StartSpillRecord();
    Frames(2);
    Collect("random event roll " + std::to_string(roll));
    if (const char* folder = getenv("RV_SPILL_PNG_DIR"); folder && roll == 85)
      SaveFrame(std::string(folder) + "/random-event.png");
    StopSpillRecord();
  }
  // The risk questions and their three outcomes, on a working day.
  game->weekEnded = 0;
  game->publishingDue = 0;
  for (uint32_t index = 0; index < kRiskEventCount; ++index) {
    for (uint32_t outcome = 0; outcome < 4; ++outcome) {
      game->eventPending = 1;
      gRiskEventIndex = index;
      gRiskEventState = outcome;
      gRiskEventAnswered = 0;
      gRiskEventSubject.clear();
      while (gRiskEventSubject.size() < 255) gRiskEventSubject += "Wombats Marry ";
      gRiskEventSubject.resize(255);
      gRiskEventHasSubject = true;
      Show(SDestination::Office);
      StartSpillRecord();
      Frames(2);
      Collect("risk event " + std::to_string(index) + " state " + std::to_string(outcome));
      if (const char* folder = getenv("RV_SPILL_PNG_DIR"); folder && index == 13)
        SaveFrame(std::string(folder) + "/risk-event-" + std::to_string(outcome) + ".png");
      StopSpillRecord();
    }
  }
  ExpectNoSpills();
}

}  // namespace
