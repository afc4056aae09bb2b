// Risk and random events: outcomes by event and size, the texts with and without a lead, and empty lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/company.h"
#include "model/competitor.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/purchases.h"
#include "model/random_event.h"
#include "model/risk_event.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "model_fixture.h"

namespace {

// Drives the risk event functions through their shared globals and the random events through fixed
// rolls, then checks the player's company and the text shown. A risk event goes from an index and
// a state to ResolveRiskEvent, which changes the company, and on to FormatRiskEventText, which
// writes the message. Because those globals outlive a game, the fixture resets them before and
// after each of its tests. Staff and leads point to each other, so several tests watch that
// removing one leaves no link behind.
class RiskEventTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetRiskEventGlobals();
  }
  void TearDown() override {
    ResetRiskEventGlobals();
    GameTest::TearDown();
  }
  // Answers event `index` with outcome 0 declined, 1 good, 2 bad, and returns the text shown.
  std::string Answer(int index, int outcome) {
    gRiskEventIndex = uint32_t(index);
    // The flag marks an answer as already applied. Clearing it lets one test resolve many events
    // in a row.
    gRiskEventAnswered = 0;
    // State 0 is the open question, so an outcome is stored one higher: declined is 1, good is 2,
    // bad is 3.
    gRiskEventState = uint32_t(outcome + 1);
    ResolveRiskEvent(outcome);
    char text[kRiskEventTextSize];
    FormatRiskEventText(text, sizeof text);
    return text;
  }
  // Staff are unassigned before the leads are deleted, or they would keep pointers to freed leads.
  void ClearLeads() {
    for (auto* list : {&game->player->reporters, &game->player->photographers})
      for (SStaffMember* m : *list) m->Unassign();
    for (SLead* lead : game->player->leads) delete lead;
    game->player->leads.clear();
  }
};

}  // namespace

TEST_F(RiskEventTest, MoneyAndPerceptionOutcomes) {
  struct Case {
    int event, outcome, size;
    float money;
    int perception;
    const char* text;
  };
  const Case cases[] = {
      {4, 1, 3, 20000, 0, "You stick it to the man, keep the money, and no one is the wiser.  You gain $20000."},
      {4, 2, 3, -20000, 0,
       "Greed has you in trouble!  The government has audited you, and they not only take the money back, but also "
       "take $20000 in back taxes!"},
      {6, 0, 1, -1000, 0,
       "You decide to direct the penguin swarm out the back door and pay $1000 to repair the office."},
      {6, 0, 5, -3000, 0,
       "You decide to direct the penguin swarm out the back door and pay $1000 to repair the office."},
      {9, 2, 2, 0, -5,
       "You take a photographer outside, but it ends up being a guy in a mask.  The town laughs at you, costing 5 "
       "Public Perception."},
      {12, 0, 1, 0, 2,
       "You turn the spy into the authorities.  The competition claims to not know them, but your actions gain you 2 "
       "public perception."},
      {11, 1, 5, 80000, 10,
       "The mayor gives you an award for standing up against terrorism. Gain $80000 money, '5' fame and '10' public "
       "perception."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SCompany& p = *game->player;
    p.sizeLevel = uint32_t(c.size);
    p.money = 0;
    p.perception = 0;
    // Event 11 adds 5 fame, and 98 + 5 has to stop at 100.
    p.fame = 98;
    EXPECT_EQ(Answer(c.event, c.outcome), c.text);
    EXPECT_EQ(p.money, c.money);
    EXPECT_EQ(p.perception, c.perception);
    if (c.event == 11) {
      EXPECT_EQ(p.fame, 100);
    }
  }
}

TEST_F(RiskEventTest, AnswerIsAppliedOnce) {
  game->player->money = 0;
  game->player->sizeLevel = 1;
  Answer(7, 1);
  // Answer has already applied the 10000. This second call finds the answered flag set, so the
  // money must not reach 20000.
  ResolveRiskEvent(1);
  EXPECT_EQ(game->player->money, 10000);
}

TEST_F(RiskEventTest, LeadTextsWithAndWithoutALead) {
  ASSERT_FALSE(game->player->leads.empty());
  std::string dropped = Answer(1, 0);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test; the
  // lead's own name follows and is left open.
  EXPECT_EQ(dropped.rfind("You choose not to take your chances on the lead and ignore it.  You drop '", 0), 0u);
  std::string truth = Answer(1, 1);
  EXPECT_NE(truth.find("' has 100% truth."), std::string::npos);
  ClearLeads();
  // Every text of every event and answer: without leads no placeholder is left and nothing is read beyond.
  for (int event = 0; event < kRiskEventCount; ++event)
    for (int outcome = 0; outcome < 3; ++outcome) {
      // The company is not restored between answers, so later events run on whatever money, staff
      // and fame the earlier ones left.
      std::string text = Answer(event, outcome);
      SCOPED_TRACE(text);
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find("%s"), std::string::npos);
      EXPECT_EQ(text.find("''"), std::string::npos);
    }
  // With no lead to name, the sentence about dropping one is left out entirely.
  EXPECT_EQ(Answer(1, 0), "You choose not to take your chances on the lead and ignore it.");
  EXPECT_EQ(Answer(5, 1), "You dare the celebrity to sue, causing them to back off.");
}

TEST_F(RiskEventTest, DroppingALeadFreesItsStaffAndSuingRaisesALawsuit) {
  SCompany& p = *game->player;
  // With the old leads gone, the one added below is the only lead the event can choose, so the
  // checks know which staff must be freed.
  ClearLeads();
  auto* lead = new SLead();
  lead->Generate(-1);
  p.leads.push_back(lead);
  p.reporters[0]->AssignToLead(lead);
  p.photographers[0]->AssignToLead(lead);
  Answer(2, 0);
  EXPECT_TRUE(p.leads.empty());
  EXPECT_EQ(p.reporters[0]->lead, nullptr);
  EXPECT_EQ(p.photographers[0]->lead, nullptr);
  EXPECT_TRUE(gRiskEventHasSubject);

  // A photographer on the lead is freed even when the lead's flag (as read from a file) says nobody is.
  auto* stale = new SLead();
  stale->Generate(-1);
  p.leads.push_back(stale);
  p.photographers[0]->AssignToLead(stale);
  stale->photographerAssigned = 0;
  Answer(2, 0);
  EXPECT_TRUE(p.leads.empty());
  EXPECT_EQ(p.photographers[0]->lead, nullptr);

  auto* other = new SLead();
  other->Generate(-1);
  p.leads.push_back(other);
  // The count is taken first so the check holds however many lawsuits the company already has.
  const size_t suits = p.openLawsuits.size();
  Answer(3, 2);
  EXPECT_EQ(p.openLawsuits.size(), suits + 1);
  EXPECT_EQ(other->truth, 10);

  // The bad outcome of this event empties both staff lists, not just one member's place.
  Answer(13, 2);
  EXPECT_TRUE(p.reporters.empty());
  EXPECT_TRUE(p.photographers.empty());
}

TEST_F(RiskEventTest, PickOpensAQuestion) {
  SRiskEvent event;
  event.Pick();
  EXPECT_LT(gRiskEventIndex, 15u);
  EXPECT_EQ(gRiskEventState, 0u);
  // Until an answer is given, picture and text both come straight from the event's table entry.
  EXPECT_STREQ(gRiskEventPicture, gRiskEvents[gRiskEventIndex].questionPicture);
  char text[kRiskEventTextSize];
  FormatRiskEventText(text, sizeof text);
  EXPECT_STREQ(text, gRiskEvents[gRiskEventIndex].question);
  char tiny[8];
  // A buffer of 8 bytes takes 7 characters and the terminator: a long text is cut, not written
  // past the end.
  FormatRiskEventText(tiny, sizeof tiny);
  EXPECT_EQ(std::strlen(tiny), 7u);
}

TEST_F(GameTest, RandomEventOutcomes) {
  SCompany& p = *game->player;
  SRandomEvent& event = game->randomEvent;

  p.sizeLevel = 5;
  p.money = 0;
  // TriggerRoll takes the roll as an argument, so each outcome is reached without chance.
  event.TriggerRoll(39);
  EXPECT_EQ(p.money, 25000);
  EXPECT_STREQ(event.text, "Celebrity gets blackmailed.  You get $25000.");
  EXPECT_EQ(event.textLength, std::strlen(event.text));

  p.leads[0]->ratingA = 2;
  event.TriggerRoll(81);
  EXPECT_EQ(p.leads[0]->ratingA, 0);

  p.money = 0;
  event.TriggerRoll(53);
  EXPECT_EQ(p.money, -10000);
  EXPECT_NE(std::string(event.text).find("too much.  Lose $10000."), std::string::npos);

  // Size and money are raised so that both purchases go through; the asserts stop the test if
  // either is refused.
  p.sizeLevel = 5;
  p.money = 10000000;
  ASSERT_EQ(BuyItem(*game, kSuvItem), SActionResult::kDone);
  ASSERT_EQ(BuyItem(*game, 2), SActionResult::kDone);
  // With both items owned, only the SUV breaks; one roll takes one item.
  event.TriggerRoll(100);
  EXPECT_FALSE(p.shopItems[kSuvItem]->bought);
  EXPECT_TRUE(p.shopItems[2]->bought);
  EXPECT_STREQ(event.text, "Rabid penguins are loose in the office!  SUV breaks.");
  p.shopItems[2]->bought = 0;
  p.subversionBanWeeks = 0;
  // Neither item is left to break now, so the same roll bans subversion for a week instead.
  event.TriggerRoll(100);
  EXPECT_EQ(p.subversionBanWeeks, 1u);

  p.espionageBonus = 0;
  event.TriggerRoll(93);
  EXPECT_EQ(p.espionageBonus, 10);
  // The espionage bonus from roll 93 lasts only until the bonus blocks are cleared.
  game->ClearBonusBlocks();
  EXPECT_EQ(p.espionageBonus, 0);
}

TEST_F(GameTest, RandomEventsThatPickStaffAreSafeWithEmptyLists) {
  SCompany& p = *game->player;
  // The name is copied because the roll below removes the reporter, and the text is checked for it
  // afterwards.
  const std::string name = p.reporters[0]->name;
  const size_t reporters = p.reporters.size();
  game->randomEvent.TriggerRoll(85);
  EXPECT_EQ(p.reporters.size(), reporters - 1);
  EXPECT_NE(std::string(game->randomEvent.text).find(name), std::string::npos);
  while (!p.reporters.empty()) game->randomEvent.TriggerRoll(85);
  while (!p.photographers.empty()) game->randomEvent.TriggerRoll(86);
  // Nobody is left to quit. The rolls must still produce a text, but not one that says someone
  // quits.
  game->randomEvent.TriggerRoll(85);
  game->randomEvent.TriggerRoll(86);
  EXPECT_GT(game->randomEvent.textLength, 0u);
  EXPECT_EQ(std::string(game->randomEvent.text).find("quits"), std::string::npos);
}

TEST_F(RiskEventTest, AnAnswerOnFileIsAppliedOnceAfterTheLoad) {
  // An answer is applied only by the office that shows its outcome, and that office's OK returns the
  // state to 0 before anything can be saved: an answer on file has not been applied yet.
  game->player->sizeLevel = 2;
  game->player->money = 0;
  gRiskEventIndex = 7;
  // State 2 stands for outcome 1, the good answer, which is also what is passed to
  // ResolveRiskEvent below.
  gRiskEventState = 2;
  RestoreRiskEventAfterLoad();  // as a load leaves it: index 7, state 2
  EXPECT_EQ(gRiskEventAnswered, 0);
  ResolveRiskEvent(1);
  ResolveRiskEvent(1);
  // At size 2 this answer pays 15000, against 10000 at size 1. A total of 0 would mean the loaded
  // answer was lost, and 30000 that it was applied twice.
  EXPECT_EQ(game->player->money, 15000);
  char text[kRiskEventTextSize];
  FormatRiskEventText(text, sizeof text);
  EXPECT_STREQ(text, "The celebrity sees no alternative and pays you $15000 for the pictures.");
  EXPECT_STREQ(gRiskEventPicture, "risk newspaper");
}
