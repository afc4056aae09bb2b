// Saved records of leads, staff, companies, issues and lawsuits: byte layouts and round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "model/award.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/staff_member.h"
#include "model/word_file.h"
#include "platform/core/random.h"

namespace {

// Puts the word together from its lowest byte up, so it works at unaligned offsets such as 50 and
// on any host byte order. The bytes 45 23 01 00 (hex) give 0x12345. The index is not checked: the
// caller must know that four bytes follow.
uint32_t U32At(const std::vector<uint8_t>& d, size_t at) {
  return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24;
}

// Copies the bits instead of casting a pointer, which would break the aliasing and alignment
// rules.
float F32At(const std::vector<uint8_t>& d, size_t at) {
  uint32_t bits = U32At(d, at);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

class Records : public ::testing::Test {
 protected:
  // The new game is reached through gGame, so the pointer is not kept here. The difficulty is set
  // before the game is built, and the seed after it, so the draws made by each test start from the
  // same state however many the constructor used.
  void SetUp() override {
    gDifficulty = 2;
    new SGame();
    SRand(7);
  }
  void TearDown() override { DeleteGame(); }

  // Generates a lead for its story and photos, then overwrites the plain fields with known values,
  // mostly different from one another, so that two swapped fields show up in the layout checks.
  // The lead is not added to a company's list; the caller deletes it.
  static SLead* MakeLead() {
    auto* lead = new SLead();
    lead->Generate(kPlayerIndex);
    lead->state = kLeadFading;
    lead->photoTakenLastTurn = 1;
    lead->selectedPhoto = 0;
    lead->price = 7500.0f;
    lead->untouched = 1;
    lead->placed = 0;
    lead->photographerAssigned = 1;
    lead->reporterAssigned = 0;
    lead->weeksLeft = 3;
    lead->startDifficulty = 8;
    lead->difficulty = 6;
    lead->prevTruth = 45;
    lead->prevRatingA = 1;
    lead->prevRatingB = 2;
    lead->prevRatingC = 3;
    lead->prevRatingD = 0x12345;  // only the low two bytes are kept
    lead->ratingA = 4;
    lead->ratingB = 5;
    lead->ratingC = 6;
    lead->ratingD = 7;
    lead->truth = 55;
    lead->storyText.photoBonusUsed = 1;  // loading recomposes photos without the one-time bonus
    lead->purchased = 1;
    lead->userStoryIndex = -1;
    return lead;
  }
};

// Checks the record in three parts: a fixed block of 50 bytes, the story text of varying length,
// and a tail that is found by counting back from the end. The lead is then loaded and saved again
// to compare the bytes.
TEST_F(Records, LeadBlockLayoutAndRoundTrip) {
  SLead* lead = MakeLead();
  SSaveWriter w;
  lead->Save(w, kPlayerIndex);
  const auto& d = w.Data();
  ASSERT_GE(d.size(), 50u);
  EXPECT_EQ(U32At(d, 0), 2u);       // state
  EXPECT_EQ(d[4], 1);               // photoTakenLastTurn, then three alignment bytes
  EXPECT_EQ(d[5] | d[6] | d[7], 0);
  EXPECT_EQ(U32At(d, 8), 0u);       // selectedPhoto
  EXPECT_EQ(F32At(d, 12), 7500.0f);
  EXPECT_EQ(d[16], 1);              // untouched
  EXPECT_EQ(d[17], 0);              // placed
  EXPECT_EQ(d[18], 1);              // photographerAssigned
  EXPECT_EQ(d[19], 0);              // reporterAssigned
  EXPECT_EQ(U32At(d, 20), 3u);
  EXPECT_EQ(U32At(d, 24), 8u);
  EXPECT_EQ(U32At(d, 28), 6u);
  EXPECT_EQ(U32At(d, 32), 45u);
  EXPECT_EQ(U32At(d, 36), 1u);
  EXPECT_EQ(U32At(d, 44), 3u);
  // prevRatingD takes two bytes, low byte first: 0x12345 is stored as 45 23 and loads as 0x2345.
  // This is why the story text starts at 50 and not at a multiple of four.
  EXPECT_EQ(d[48], 0x45);
  EXPECT_EQ(d[49], 0x23);
  EXPECT_EQ(U32At(d, 50), 4660u);  // the story text follows the block
  // Tail: purchased byte and the player-story index.
  EXPECT_EQ(d[d.size() - 5], 1);
  // -1, the mark for no player story, written as an unsigned word.
  EXPECT_EQ(U32At(d, d.size() - 4), 0xFFFFFFFFu);

  SLead copy;
  SSaveReader r(d);
  copy.Load(r, kPlayerIndex);
  ASSERT_TRUE(r.Ok());
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(copy.prevRatingD, 0x2345);
  EXPECT_EQ(copy.photos.size(), lead->photos.size());
  copy.prevRatingD = lead->prevRatingD;
  SSaveWriter again;
  copy.Save(again, kPlayerIndex);
  // The block and everything after the story text come back byte for byte.
  const auto& e = again.Data();
  // The bytes after the story text: six words, 21 bytes for each photo and the last 5 bytes. Two
  // photos make 20 + 4 + 42 + 5 = 71. The text itself is left out of this comparison;
  // RecordsWithWords compares whole records with the word file open.
  const size_t tail = 5 * 4 + 4 + 21 * lead->photos.size() + 5;
  ASSERT_GE(e.size(), 50 + tail);
  EXPECT_TRUE(std::equal(d.begin(), d.begin() + 50, e.begin()));
  EXPECT_TRUE(std::equal(d.end() - tail, d.end(), e.end() - tail));
  delete lead;
}

TEST_F(Records, LeadDropsPlayerStoryIndexTheStoreLacks) {
  SLead* lead = MakeLead();
  // The store has no story 20 in this test, so loading must fall back to -1 instead of keeping an
  // index that leads nowhere.
  lead->userStoryIndex = 20;
  SSaveWriter w;
  lead->Save(w, kPlayerIndex);
  SLead copy;
  SSaveReader r(w.Data());
  copy.Load(r, kPlayerIndex);
  EXPECT_EQ(copy.userStoryIndex, -1);
  delete lead;
}

// Loading recomposes each photo's picture: the same draws as composing the photos in turn from the story
// text as saved, while the photos' truth and the story's unused bonus stay as they were.
TEST_F(Records, LeadLoadComposesPhotosWithTheirDrawsButKeepsTruthAndBonus) {
  // Records whether any seed made the reference photos use up the bonus. Without one such seed,
  // the check that loading leaves the bonus unused would prove nothing.
  bool bonusHitOnLoad = false;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SLead lead;
    lead.Generate(kPlayerIndex);
    lead.photos.clear();
    for (int i = 0; i < 3; ++i) {
      auto photo = std::make_shared<SPhoto>();
      // Truths of 0, 10 and 20 tell the photos apart, so a load that recomputed or reordered them
      // would be noticed.
      photo->truth = 10 * i;
      lead.photos.push_back(photo);
    }
    lead.storyText.photoBonusUsed = 0;
    SSaveWriter w;
    lead.Save(w, kPlayerIndex);

    SRand(seed);
    const uint32_t start = GetRandState();
    // A copy, so the saved lead keeps its unused bonus. All three reference photos share this one
    // text, because a bonus taken by the first changes what the next ones meet.
    SStoryText text = lead.storyText;
    SPhoto reference[3];
    for (SPhoto& photo : reference) photo.Compose(text);
    const uint32_t expected = GetRandState();
    bonusHitOnLoad = bonusHitOnLoad || text.photoBonusUsed;

    // Rewinds to the state the reference photos started from. Ending in the same state then shows
    // that loading made the same draws, and code that draws after a load goes on unchanged.
    SetRandState(start);
    SLead copy;
    SSaveReader r(w.Data());
    copy.Load(r, kPlayerIndex);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(GetRandState(), expected) << "seed " << seed;
    ASSERT_EQ(copy.photos.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(copy.photos[size_t(i)]->truth, 10 * i);
    EXPECT_EQ(copy.storyText.photoBonusUsed, 0);
  }
  EXPECT_TRUE(bonusHitOnLoad);
}

// The record opens with two single bytes, so its words sit at offsets 2, 6, 10 and so on, without
// alignment. Three counted strings follow from 42, and then the lead and the owner as a marker and
// an index each.
TEST_F(Records, StaffMemberLayout) {
  SCompany* player = gGame->player;
  SStaffMember m(kReporter);
  std::strcpy(m.portrait, "fem reporter 3");
  std::strcpy(m.smallPortrait, "fem reporter 3 sm");
  m.name = "Vera";
  m.hired = 1;
  m.owner = gGame->competitors[2];
  m.requiredItems = 16;
  m.pay = 1234.5f;
  m.skillA = 1, m.skillB = 2, m.skillC = 3, m.skillD = 4, m.mainSkill = 5;
  m.bonus = -2;
  m.bonusTurns = 3;
  m.AssignToLead(player->leads[2]);
  SSaveWriter w;
  m.Save(w, kPlayerIndex);
  const auto& d = w.Data();
  EXPECT_EQ(d[0], 1);
  EXPECT_EQ(d[1], 1);
  EXPECT_EQ(U32At(d, 2), 16u);
  EXPECT_EQ(F32At(d, 6), 1234.5f);
  EXPECT_EQ(U32At(d, 10), 1u);
  EXPECT_EQ(U32At(d, 26), 5u);
  EXPECT_EQ(U32At(d, 30), 0u);           // role
  // The bonus of -2 in two's complement.
  EXPECT_EQ(U32At(d, 34), 0xFFFFFFFEu);  // bonus
  EXPECT_EQ(U32At(d, 38), 3u);
  EXPECT_EQ(U32At(d, 42), 15u);  // "fem reporter 3" and its zero
  // Walks over the strings, each a four-byte count followed by its characters and a zero. The
  // portrait ends at 42 + 4 + 15 = 61, the small one at 83 and the name at 92, so the whole record
  // is 108 bytes.
  size_t at = 42 + 4 + 15;
  at += 4 + 18;                  // small portrait
  EXPECT_EQ(U32At(d, at), 5u);   // "Vera"
  at += 4 + 5;
  EXPECT_EQ(U32At(d, at), 1u);   // lead marker and index
  EXPECT_EQ(U32At(d, at + 4), 2u);
  EXPECT_EQ(U32At(d, at + 8), 1u);  // owner marker and company index
  EXPECT_EQ(U32At(d, at + 12), 2u);
  EXPECT_EQ(d.size(), at + 16);

  SStaffMember copy;
  SSaveReader r(d);
  copy.Load(r, kPlayerIndex);
  ASSERT_TRUE(r.Ok());
  // The lead index is looked up in the list of the company passed to Load, while the owner has a
  // company index of its own. The two may differ, as here: a lead of the player and an owner among
  // the competitors.
  EXPECT_EQ(copy.lead, player->leads[2]);
  EXPECT_EQ(copy.owner, gGame->competitors[2]);
  EXPECT_EQ(copy.name, "Vera");
  // The icon is not among the saved bytes; loading sets it again from the assignment.
  EXPECT_STREQ(copy.busyIcon, "reporter assigned");
  // The lead belongs to the game and outlives this local member, so the assignment is ended first.
  m.Unassign();
}

TEST_F(Records, StaffLeadIndexOutsideTheListIsNoLead) {
  SStaffMember m(kPhotographer);
  SSaveWriter w;
  m.Save(w, kPlayerIndex);
  std::vector<uint8_t> d = w.Data();
  // Replace the trailing "no lead, no owner" markers with a lead index far past the list.
  d.resize(d.size() - 8);
  SSaveWriter tail;
  tail.U32(1);
  tail.U32(999);
  tail.U32(0);
  d.insert(d.end(), tail.Data().begin(), tail.Data().end());
  SStaffMember copy;
  SSaveReader r(d);
  copy.Load(r, kPlayerIndex);
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(copy.lead, nullptr);
  // Dropping the lead must also leave the member unassigned, or it would count as busy with no
  // lead to work on.
  EXPECT_EQ(copy.assigned, 0);
}

// Sets fields spread over the whole record, array ends among them, so that a wrong size anywhere
// before a field moves it away from its expected offset.
TEST_F(Records, CompanyBlocksAndRoundTrip) {
  SCompetitor* c = gGame->competitors[1];
  c->suedThisWeek = 1;
  c->money = -1500.25f;
  c->sizeLevel = 4;
  c->pages = 6;
  c->identity = 11;
  c->fame = 33;
  c->bestAwardLevels[11] = 3;
  c->courtBonus = 20;
  c->lawsuitsWon = 7;
  c->ratingIssueTally[14] = 9;
  c->espionageActionSuccesses[5] = 4;
  c->lastPlaceCount = 2;
  c->preferredRating = 4;
  std::strcpy(c->name, "Trail By Press");
  c->openLawsuits.push_back(new SLawsuit(c->leads[0], c));
  if (c->awards.empty())
    for (int kind = 0; kind < kAwardCount; ++kind) c->awards.push_back(CreateAward(kind));

  SSaveWriter w;
  c->Save(w, 1);
  const auto& d = w.Data();
  EXPECT_EQ(d[0], 1);
  EXPECT_EQ(F32At(d, 4), -1500.25f);
  EXPECT_EQ(U32At(d, 32), 4u);
  EXPECT_EQ(d[36], 6);
  EXPECT_EQ(U32At(d, 40), 11u);
  EXPECT_EQ(U32At(d, 52), 33u);
  // The last of the twelve levels: the array starts at 56 and entry 11 lies 44 bytes further on.
  EXPECT_EQ(U32At(d, 56 + 44), 3u);
  // The offsets below count from byte 110, which is no multiple of four.
  const size_t b2 = 110;
  EXPECT_EQ(U32At(d, b2 + 84), 20u);   // courtBonus
  EXPECT_EQ(U32At(d, b2 + 116), 7u);   // lawsuitsWon
  EXPECT_EQ(U32At(d, b2 + 260), 9u);   // last tally word
  EXPECT_EQ(U32At(d, b2 + 396), 4u);   // espionage action 5
  EXPECT_EQ(U32At(d, b2 + 440), 15u);  // the name's count
  // Counted from the end, because the name, leads, staff and lawsuits before these words vary in
  // length.
  EXPECT_EQ(U32At(d, d.size() - 8), 2u);  // lastPlaceCount, then preferredRating
  EXPECT_EQ(U32At(d, d.size() - 4), 4u);

  SCompetitor* loaded = new SCompetitor();
  SCompetitor* original = gGame->competitors[1];
  gGame->competitors[1] = loaded;  // staff resolve their leads and owner through the game
  SSaveReader r(d);
  loaded->Load(r, 1);
  ASSERT_TRUE(r.Ok());
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(loaded->leads.size(), original->leads.size());
  EXPECT_EQ(loaded->reporters.size(), original->reporters.size());
  EXPECT_EQ(loaded->awards.size(), 12u);
  ASSERT_EQ(loaded->openLawsuits.size(), 1u);
  // The lawsuit finds its company through index 1 as well, so it points to the loaded company only
  // because that one was put into the game before Load.
  EXPECT_EQ(loaded->openLawsuits[0]->company, loaded);
  for (SStaffMember* m : loaded->reporters) EXPECT_EQ(m->owner, loaded);
  EXPECT_STREQ(loaded->name, "Trail By Press");
  // The original goes back before the loaded company is deleted; otherwise the game would hold a
  // freed pointer at teardown.
  gGame->competitors[1] = original;
  delete loaded;
}

TEST_F(Records, IssueLayoutAndRoundTrip) {
  SIssue issue(5, 4, 2.5f);
  SLead* lead = MakeLead();
  issue.PlaceStory(lead, 3);
  issue.sales = 12000;
  issue.subscribers = 300;
  SSaveWriter w;
  issue.Save(w, kPlayerIndex);
  const auto& d = w.Data();
  EXPECT_EQ(F32At(d, 0), 2.5f);
  EXPECT_EQ(U32At(d, 4), 4u);
  EXPECT_EQ(U32At(d, 8), 12000u);
  EXPECT_EQ(U32At(d, 12), 300u);
  EXPECT_EQ(U32At(d, 20), 1u);  // number: week 1
  EXPECT_EQ(U32At(d, 24), 5u);
  EXPECT_EQ(U32At(d, 28), 1u);  // filled slots
  // One byte for each slot, 1 for an empty one and 0 for a filled one. Slots 0 to 2 are empty, and
  // the 0 of slot 3 is followed directly by its story.
  EXPECT_EQ(d[32], 1);
  EXPECT_EQ(d[33], 1);
  EXPECT_EQ(d[34], 1);
  EXPECT_EQ(d[35], 0);  // slot 3, then the story's record
  SIssue copy;
  SSaveReader r(d);
  copy.Load(r, kPlayerIndex);
  ASSERT_TRUE(r.Ok());
  EXPECT_TRUE(r.AtEnd());
  ASSERT_NE(copy.stories[3], nullptr);
  EXPECT_EQ(copy.stories[3]->truth, issue.stories[3]->truth);
  EXPECT_EQ(copy.stories[0], nullptr);
  delete lead;
}

// The headline lies in the middle of this record, so only the fields before it have fixed offsets.
// Those after it are counted from its end.
TEST_F(Records, LawsuitLayout) {
  SLead* lead = MakeLead();
  SLawsuit suit(lead, gGame->player);
  suit.negotiation->mood = 4;
  suit.negotiation->closed = 1;
  SSaveWriter w;
  suit.Save(w, kPlayerIndex);
  const auto& d = w.Data();
  EXPECT_EQ(U32At(d, 0), 3u);
  EXPECT_EQ(U32At(d, 8), 5u);
  EXPECT_EQ(U32At(d, 16), U32At(d, 24));  // baseSettlement twice
  const size_t h = 32;
  const uint32_t length = U32At(d, h);
  EXPECT_EQ(length, std::strlen(lead->GetHeadline()) + 1);
  // Skips the count and the text. A headline of 20 characters has a count of 21 with its zero,
  // which puts n at 32 + 4 + 21 = 57 and the end of the record at 109.
  const size_t n = h + 4 + length;
  EXPECT_EQ(U32At(d, n + 36), 1u);  // closed as a word
  EXPECT_EQ(U32At(d, n + 40), 4u);  // mood
  EXPECT_EQ(U32At(d, n + 48), 5u);  // motions left
  EXPECT_EQ(d.size(), n + 52);
  SLawsuit copy;
  SSaveReader r(d);
  copy.Load(r, kPlayerIndex);
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(copy.company, gGame->player);
  EXPECT_EQ(copy.negotiation->mood, 4);
  EXPECT_EQ(copy.askedSettlement, suit.askedSettlement);
  delete lead;
}

// The record is 19 words of four bytes without gaps. The values 1, 5, 9 and 18 are the fields'
// places counted from one, so each offset is (value - 1) * 4: 9 lies at 32 and 18 at 68.
// publishingWeek is the last word, at 72.
TEST(FinanceRecord, RawFormIs76BytesInFieldOrder) {
  SFinanceRecord f;
  f.reporterWages = 1;
  f.sabotageCosts = 5;
  f.copiesSold = 9;
  f.competitorQuality[3] = 18;
  f.publishingWeek = 1;
  SSaveWriter w;
  f.WriteRaw(w);
  ASSERT_EQ(w.Size(), 76u);
  EXPECT_EQ(F32At(w.Data(), 0), 1.0f);
  EXPECT_EQ(F32At(w.Data(), 16), 5.0f);
  EXPECT_EQ(U32At(w.Data(), 32), 9u);
  EXPECT_EQ(F32At(w.Data(), 68), 18.0f);
  EXPECT_EQ(U32At(w.Data(), 72), 1u);
  SFinanceRecord g;
  SSaveReader r(w.Data());
  g.ReadRaw(r);
  EXPECT_EQ(g.copiesSold, 9);
  EXPECT_EQ(g.publishingWeek, 1u);
}

// Covers not-a-number and both infinities, since a single one would spread through every sum it
// enters. The finite 12.5 shows that ordinary lines pass through unchanged.
TEST(FinanceRecord, LinesThatAreNoNumberReadAsZero) {
  SFinanceRecord f;
  f.legalCosts = std::numeric_limits<float>::quiet_NaN();
  f.money = std::numeric_limits<float>::infinity();
  f.issueQuality = -std::numeric_limits<float>::infinity();
  f.competitorQuality[2] = std::numeric_limits<float>::quiet_NaN();
  f.shopPurchases = 12.5f;
  SSaveWriter w;
  f.WriteRaw(w);
  SFinanceRecord g;
  SSaveReader r(w.Data());
  g.ReadRaw(r);
  EXPECT_EQ(g.legalCosts, 0.0f);
  EXPECT_EQ(g.money, 0.0f);
  EXPECT_EQ(g.issueQuality, 0.0f);
  EXPECT_EQ(g.competitorQuality[2], 0.0f);
  EXPECT_EQ(g.shopPurchases, 12.5f);
}

}  // namespace

namespace {

// With the build's own word file, a generated lead's whole record comes back byte for byte.
TEST(RecordsWithWords, GeneratedLeadRoundTripsExactly) {
  // Skipped, not failed, where the word file cannot be opened, as the headlines and bodies
  // compared below need its words. This test has no fixture, so it builds and deletes the game
  // itself.
  if (!OpenWordFile("media\\final.wrd", RV_BUILD_DIR)) GTEST_SKIP() << WordFileError();
  gDifficulty = 2;
  new SGame();
  SRand(31);
  for (int k = 0; k < 20; ++k) {
    SLead lead;
    lead.Generate(kPlayerIndex);
    EXPECT_GT(std::strlen(lead.GetHeadline()), 0u);
    // With the bonus already used, composing the photos again on load cannot change the text, and
    // the second save can match the first in every byte.
    lead.storyText.photoBonusUsed = 1;
    SSaveWriter w;
    lead.Save(w, kPlayerIndex);
    SLead copy;
    SSaveReader r(w.Data());
    copy.Load(r, kPlayerIndex);
    ASSERT_TRUE(r.Ok());
    EXPECT_STREQ(copy.GetHeadline(), lead.GetHeadline());
    EXPECT_STREQ(copy.GetStoryBody(), lead.GetStoryBody());
    SSaveWriter again;
    copy.Save(again, kPlayerIndex);
    EXPECT_EQ(again.Data(), w.Data());
  }
  DeleteGame();
  CloseWordFile();
}

}  // namespace

namespace {

TEST_F(Records, TableIndexesFromAFileStayInRange) {
  SIssue issue(14, 2, 1.0f);
  SSaveWriter w;
  issue.Save(w, kPlayerIndex);
  std::vector<uint8_t> d = w.Data();
  // Changes only the lowest byte of the identity word. The other three are 0 for the value 14, so
  // the reader sees 99 and falls back to 0.
  d[24] = 99;  // identity
  SIssue copy;
  SSaveReader r(d);
  copy.Load(r, kPlayerIndex);
  EXPECT_EQ(copy.identity, 0);

  SLead* lead = MakeLead();
  SSaveWriter lw;
  lead->Save(lw, kPlayerIndex);
  std::vector<uint8_t> ld = lw.Data();
  // The state is the record's first word, here outside the range of known states. Loading replaces
  // it with kLeadExamined instead of keeping a value that tables cannot be indexed with.
  ld[0] = 6;  // one past the last state
  SLead loaded;
  SSaveReader lr(ld);
  loaded.Load(lr, kPlayerIndex);
  EXPECT_EQ(loaded.state, kLeadExamined);
  delete lead;
}

}  // namespace
