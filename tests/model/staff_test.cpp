// Staff generation, skill getters, assignment and the daily work; the competitors' staffing orderings.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/assignment.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/lead.h"
#include "model/staff_member.h"
#include "model_fixture.h"

namespace {

// Adds nothing to GameTest. The separate name groups the staff tests in a suite of their own.
class Staff : public GameTest {};

TEST_F(Staff, GenerationFollowsTheDrawOrder) {
  game->player->sizeLevel = 1;  // skills 2..8
  for (uint32_t seed = 1; seed < 400; ++seed) {
    SRand(seed);
    // The draws a new member uses, in order: four skills, the main skill, the sex, the name and
    // the portrait number. Adding, dropping or moving a draw in the constructor breaks this test.
    int raw[8];
    for (int& r : raw) r = Rand();
    // Maps a raw draw of 0 to 32767 onto 0 to n - 1 without a remainder: 16384 with n = 7 gives 3,
    // so that skill becomes 5. The product is formed in 64 bits so that it cannot overflow.
    auto scaled = [](int r, int n) { return static_cast<int>(static_cast<int64_t>(r) * n / 32768); };
    const int a = 2 + scaled(raw[0], 7), b = 2 + scaled(raw[1], 7), c = 2 + scaled(raw[2], 7);
    const int d = 2 + scaled(raw[3], 7), main = 2 + scaled(raw[4], 7);
    const int sum = a + b + c + d + 2 * main;
    if (sum >= 45) continue;  // the pay roll would come next; covered below
    const bool male = scaled(raw[5], 2) == 1;
    // Names and portraits are numbered from 1, so index 0 of the name tables is never expected.
    const int nameIndex = 1 + scaled(raw[6], male ? 86 : 98);
    const int number = 1 + scaled(raw[7], male ? 12 : 14);

    // The same seed again, so the constructor sees the draws that were just worked out by hand.
    SRand(seed);
    SStaffMember m(kReporter);
    ASSERT_EQ(m.skillA, a);
    ASSERT_EQ(m.skillD, d);
    ASSERT_EQ(m.mainSkill, main);
    // The factor 1.5 is for difficulty 2, so a sum of 30 gives 1.5 * 30 * 20 = 900.
    ASSERT_FLOAT_EQ(m.pay, 1.5f * sum * 20);
    ASSERT_EQ(m.requiredItems, 0u);
    ASSERT_EQ(m.name, male ? gMaleFirstNames[nameIndex] : gFemaleFirstNames[nameIndex]);
    const std::string portrait = std::string(male ? "male" : "fem") + " reporter " + std::to_string(number);
    ASSERT_EQ(portrait, m.portrait);
    ASSERT_EQ(portrait + " sm", m.smallPortrait);
    ASSERT_STREQ(m.busyIcon, "reporter assigned");
    ASSERT_EQ(m.owner, nullptr);
    ASSERT_EQ(m.hired, 0);
    // One seed that stays below the pay threshold is enough. The failure after the loop reports
    // that none was found.
    return;
  }
  FAIL() << "no seed gave a member below the pay threshold";
}

TEST_F(Staff, RangesByPlayerSizeAndDifficultyAndThePayRule) {
  struct Case {
    uint32_t size, difficulty;
    int low, high;
  };
  // Each case gives size, difficulty, lowest and highest skill. The last two sizes show that
  // difficulty can move the lower end, and size 0 has the widest range.
  for (Case c : {Case{1, 2, 2, 8}, {3, 2, 2, 9}, {5, 1, 5, 10}, {5, 3, 4, 10}, {0, 2, 2, 10}}) {
    game->player->sizeLevel = c.size;
    gDifficulty = c.difficulty;
    // Both start at the opposite end, so the first values drawn replace them.
    int seenHigh = 0, seenLow = 10;
    // 300 members with five skills each give 1500 values, enough for both ends of the range to
    // turn up.
    for (int k = 0; k < 300; ++k) {
      SStaffMember m(k % 2 ? kPhotographer : kReporter);
      for (int v : {m.skillA, m.skillB, m.skillC, m.skillD, m.mainSkill}) {
        ASSERT_GE(v, c.low);
        ASSERT_LE(v, c.high);
        seenHigh = std::max(seenHigh, v);
        seenLow = std::min(seenLow, v);
      }
      const int sum = m.skillA + m.skillB + m.skillC + m.skillD + 2 * m.mainSkill;
      // The factor is 1, 1.5 or 2 for difficulty 1, 2 or 3. At difficulty 3 a sum of 40 gives 2 *
      // 40 * 20 = 1600.
      const float base = static_cast<float>((c.difficulty * 0.5 + 0.5) * sum * 20);
      if (sum < 45) {
        ASSERT_EQ(m.pay, base);
        ASSERT_EQ(m.requiredItems, 0u);
      } else {
        // Either the pay rise or an item requirement, never both.
        ASSERT_TRUE((m.pay == base + 400 && m.requiredItems == 0) || (m.pay == base && m.requiredItems != 0));
      }
    }
    // The limits must be reached as well as kept, so a range that is too narrow fails here.
    EXPECT_EQ(seenHigh, c.high);
    EXPECT_EQ(seenLow, c.low);
  }
  EXPECT_EQ(gStaffSortKeys[kStaffSortSkillA], 1);
}

TEST_F(Staff, GettersAddBonusesAndClamp) {
  SStaffMember m(kPhotographer);
  m.skillA = 9, m.skillB = 1, m.mainSkill = 7;
  m.bonus = 2;
  // 9 + 2 = 11 is cut to 10. The member has no owner yet, so only its own bonus is added.
  EXPECT_EQ(m.GetSkillA(), 10);
  m.owner = game->player;
  game->player->staffBonusB = -5;
  game->player->photographySkillBonus = 1;
  // 1 + 2 - 5 = -2 is raised to 0.
  EXPECT_EQ(m.GetSkillB(), 0);
  // 7 + 2 + 1 reaches 10 exactly, with the owner's photography bonus included.
  EXPECT_EQ(m.GetMainSkill(), 10);
  m.role = 7;
  // A role that is neither reporter nor photographer has no main skill, which is reported as -1
  // and not as 0.
  EXPECT_EQ(m.GetMainSkill(), -1);
}

TEST_F(Staff, AssignmentAndUnassign) {
  SLead lead;
  lead.untouched = 1;
  lead.ratingA = lead.ratingB = lead.ratingC = lead.ratingD = 5;
  SStaffMember reporter(kReporter), other(kReporter), photographer(kPhotographer);
  reporter.AssignToLead(&lead);
  other.AssignToLead(&lead);  // the lead already has a reporter
  photographer.AssignToLead(&lead);
  EXPECT_EQ(reporter.lead, &lead);
  EXPECT_EQ(other.lead, nullptr);
  EXPECT_EQ(photographer.lead, &lead);
  EXPECT_EQ(lead.reporterAssigned, 1);
  EXPECT_EQ(lead.photographerAssigned, 1);
  photographer.Unassign();
  EXPECT_EQ(lead.photographerAssigned, 0);
  // The photographer's leaving does not clear the ratings, although the lead is still untouched.
  EXPECT_EQ(lead.ratingA, 5);
  reporter.Unassign();  // nobody worked on it: its ratings go
  EXPECT_EQ(lead.ratingA, 0);
  EXPECT_EQ(reporter.assigned, 0);

  // The ratings were cleared above, so one is set again for the case where work has been done.
  lead.ratingA = 5;
  reporter.AssignToLead(&lead);
  reporter.Work();
  // Read after the work, because Work may change the rating itself.
  const int32_t after = lead.ratingA;
  reporter.Unassign();  // worked on: the ratings stay
  EXPECT_EQ(lead.ratingA, after);
}

TEST_F(Staff, ReporterWorkOnAnEasyLeadAlwaysImproves) {
  SStaffMember reporter(kReporter);
  reporter.owner = game->player;
  reporter.skillA = reporter.skillB = reporter.skillC = reporter.skillD = reporter.mainSkill = 0;
  game->player->perfectStoryBonus = 2;  // lower bound 3 (truth 4) beats d = 1 every time
  game->player->truthfulWritingBonus = 1;
  for (int day = 0; day < 20; ++day) {
    SLead lead;
    lead.difficulty = 1;
    // Odd days use a lead in its last week, which must end up in the dying state. Even days leave
    // three weeks.
    lead.weeksLeft = day % 2 ? 1 : 3;
    lead.truth = 150;  // brought down to its cap first
    lead.ratingA = 3;
    // Each lead exists only for one pass of the loop, so the reporter must not carry a pointer to
    // the previous one.
    reporter.lead = nullptr;
    reporter.AssignToLead(&lead);
    reporter.Work();
    EXPECT_EQ(lead.prevTruth, 100);
    EXPECT_EQ(lead.truth, 100);
    EXPECT_GT(lead.ratingA, 3);
    EXPECT_LE(lead.ratingA, 7);
    EXPECT_EQ(lead.state, day % 2 ? kLeadExaminedDying : kLeadExamined);
    EXPECT_EQ(lead.untouched, 0);
    // Work does not bring the difficulty below 1, and a lead that already has 0 stays at 0, as
    // checked after the loop.
    EXPECT_EQ(lead.difficulty, 1);
    reporter.Unassign();
  }
  SLead zero;
  zero.difficulty = 0;
  reporter.AssignToLead(&zero);
  reporter.Work();
  EXPECT_EQ(zero.difficulty, 0);
}

TEST_F(Staff, PhotographerSkipsEveryOtherWeakDay) {
  SStaffMember photographer(kPhotographer);
  photographer.mainSkill = 1;
  SLead lead;
  lead.difficulty = 10;
  photographer.AssignToLead(&lead);
  for (int day = 0; day < 60; ++day) {
    // Looks at the coming draw without using it up, so Work then gets the same number.
    const int roll = PeekRandomNumber(11);  // RandomBetween(0, 10)
    const bool wasTaken = lead.photoTakenLastTurn;
    const size_t before = lead.photos.size();
    photographer.Work();
    // A day is skipped on a roll of 0 to 3, but only after a day with a photo. A skip clears the
    // mark, so two skipped days cannot follow each other.
    const bool skipped = roll <= 3 && wasTaken;
    EXPECT_EQ(lead.photos.size(), before + (skipped ? 0 : 1));
    EXPECT_EQ(lead.photoTakenLastTurn, skipped ? 0 : 1);
    // Put back each day so that a change made by Work cannot alter the conditions of the next day.
    lead.difficulty = 10;
  }
  for (const SPhotoPtr& p : lead.photos) {
    for (int32_t v : {p->ratingA, p->ratingB, p->ratingC, p->ratingD}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 10);
    }
    // Never all zero: such a photo is lifted to 4, 4, 4, 4 and 40.
    EXPECT_GT(p->ratingA + p->ratingB + p->ratingC + p->ratingD + p->truth, 0);
  }
}

TEST_F(Staff, BonusLastsItsTurnsThenClears) {
  SStaffMember m(kReporter);
  m.bonus = 3;
  m.bonusTurns = 3;
  for (int day = 0; day < 3; ++day) {
    // The member has no lead, yet the bonus must still run down. Three calls keep it and the
    // fourth clears it.
    m.Work();
    EXPECT_EQ(m.bonus, 3);
  }
  m.Work();
  EXPECT_EQ(m.bonus, 0);
}

// --- the competitors' staffing orderings ---

SStaffMember* Member(int32_t role, int a, int b, int c, int d, int main) {
  // Uses the constructor without a role, so the values are set by hand and not generated. The
  // caller, or the company given the member, owns it.
  auto* m = new SStaffMember();
  m->role = role;
  m->skillA = a, m->skillB = b, m->skillC = c, m->skillD = d, m->mainSkill = main;
  return m;
}

SLead* Lead(int total, int difficulty, int photos = 0) {
  auto* l = new SLead();
  // The whole total goes into one rating, which is enough to mark a lead as researched.
  l->ratingA = total;
  l->difficulty = difficulty;
  for (int i = 0; i < photos; ++i) l->photos.push_back(std::make_shared<SPhoto>());
  return l;
}

TEST(Orderings, SortsAreStableOnEqualKeys) {
  SStaffMember* even = Member(kReporter, 5, 5, 5, 5, 5);
  SStaffMember* spiky = Member(kReporter, 9, 9, 1, 1, 5);
  SStaffMember* low = Member(kReporter, 4, 5, 5, 5, 5);  // 24 / 5 counts as 4
  SStaffMember* best = Member(kReporter, 9, 9, 9, 9, 9);
  std::vector<SStaffMember*> staff = {low, even, spiky, best};
  SortStaffBySkill(staff);
  // even and spiky both average 25 / 5 = 5, so they keep the order they had in the input.
  EXPECT_EQ(staff, (std::vector<SStaffMember*>{best, even, spiky, low}));

  SLead* a = Lead(0, 4, 1);
  SLead* b = Lead(0, 9, 1);
  SLead* c = Lead(0, 2, 0);
  SLead* d = Lead(0, 9, 1);
  std::vector<SLead*> leads = {a, b, c, d};
  SortLeadsByPhotoCount(leads);
  // Fewest photos come first. Among the leads with one photo each the harder goes first, and b
  // stays ahead of d because both have difficulty 9.
  EXPECT_EQ(leads, (std::vector<SLead*>{c, b, d, a}));
  SortLeadsByAdjustedDifficulty(leads);
  EXPECT_EQ(leads, (std::vector<SLead*>{b, d, a, c}));
  for (SStaffMember* m : staff) delete m;
  for (SLead* l : leads) delete l;
}

class Staffing : public GameTest {};

TEST_F(Staffing, BestReporterToTheResearchedLeadThenTheHardest) {
  SCompetitor* c = game->competitors[0];
  // The competitor's generated staff is deleted before its lists are replaced, or those members
  // would be lost without being freed.
  c->DeleteMembers();
  SStaffMember* best = Member(kReporter, 9, 9, 9, 9, 9);
  SStaffMember* second = Member(kReporter, 6, 6, 6, 6, 6);
  SStaffMember* third = Member(kReporter, 3, 3, 3, 3, 3);
  c->reporters = {third, best, second};
  SLead* easy = Lead(0, 4);
  SLead* researched = Lead(7, 2);
  SLead* hard = Lead(0, 9);
  c->leads = {easy, researched, hard};
  c->AssignIdleReporters();
  // Research outweighs difficulty: this lead is the easiest of the three and still gets the best
  // reporter.
  EXPECT_EQ(best->lead, researched);
  EXPECT_EQ(second->lead, hard);
  EXPECT_EQ(third->lead, easy);
  // The staff are ranked by skill for the assignment, but the list in the company must not be
  // reordered by it.
  EXPECT_EQ(c->reporters, (std::vector<SStaffMember*>{third, best, second}));  // the company's order stays

  // Nobody idle: nothing changes.
  c->AssignIdleReporters();
  EXPECT_EQ(best->lead, researched);
  for (auto* m : c->reporters) m->owner = c;
}

TEST_F(Staffing, PhotographersToResearchThenFewestPhotos) {
  SCompetitor* c = game->competitors[1];
  c->DeleteMembers();
  SStaffMember* p1 = Member(kPhotographer, 8, 8, 8, 8, 8);
  SStaffMember* p2 = Member(kPhotographer, 2, 2, 2, 2, 2);
  SStaffMember* p3 = Member(kPhotographer, 5, 5, 5, 5, 5);
  c->photographers = {p1, p2, p3};
  SLead* many = Lead(0, 9, 3);
  SLead* researched = Lead(5, 1, 2);
  SLead* none = Lead(0, 3, 0);
  c->leads = {many, researched, none};
  c->AssignIdlePhotographers();
  // Research comes first here too, although this lead already has two photos. The other two then
  // go by photo count, 0 before 3, to skills 5 and 2.
  EXPECT_EQ(p1->lead, researched);
  EXPECT_EQ(p3->lead, none);
  EXPECT_EQ(p2->lead, many);
}

}  // namespace

namespace {

TEST_F(Staff, PhotoValuesFromRollAndDifficultyAndTheAllZeroRule) {
  // Skills of 0 sit below the rolls' lower bound 1, so every roll is 1 without a draw; only the five
  // difficulty draws d decide: value = floor((1 - d + 9) / 3) - 1, so d of 5 or more gives 0 or less.
  SStaffMember photographer(kPhotographer);
  photographer.skillA = photographer.skillB = photographer.skillC = photographer.skillD = 0;
  photographer.mainSkill = 0;
  SLead lead;
  lead.difficulty = 10;
  lead.storyText.photoBonusUsed = 1;
  photographer.AssignToLead(&lead);
  int lifted = 0;
  for (uint32_t k = 1; k < 300; ++k) {
    const uint32_t seed = k * 2654435761u;  // spread out: nearby seeds start the sequence alike
    SRand(seed);
    // In the order drawn: truth first, then ratings A to D.
    int values[5];
    for (int& v : values) {
      const int d = 1 + RandomNumber(10);
      const int x = 10 - d;
      // d = 1 gives 9 / 3 - 1 = 2, d = 5 gives 5 / 3 - 1 = 0, and d = 8 gives 2 / 3 - 1 = -1.
      v = x / 3 - 1;
    }
    SRand(seed);
    // Called directly and not through Work, whose roll for skipping a day would use up a draw and
    // shift the rest.
    photographer.TakePhoto();
    const SPhoto& p = *lead.photos.back();
    // Values of -1 count as zero here, since they would be clamped to 0.
    const bool allZero = std::all_of(values, values + 5, [](int v) { return v <= 0; });
    if (allZero) {
      ++lifted;
      EXPECT_EQ(p.ratingA, 4);
      EXPECT_EQ(p.ratingD, 4);
      EXPECT_EQ(p.truth, 40);
    } else {
      // Truth is five times its value, so with these skills it is at most 5 * 2 = 10.
      EXPECT_EQ(p.truth, std::clamp(5 * values[0], 0, 100));
      EXPECT_EQ(p.ratingA, std::clamp(values[1], 0, 10));
      EXPECT_EQ(p.ratingD, std::clamp(values[4], 0, 10));
    }
  }
  // Each value is 0 or less for six of the ten draws, so all five are in about 8 of 100 photos.
  // This makes sure that the rule was reached at all.
  EXPECT_GT(lifted, 0);
}

}  // namespace
