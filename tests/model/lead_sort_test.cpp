// The lead lists' sort: each key's value (the selected photo counted in, capped parts), ties, keys outside
// the table, and photo removal that keeps the lead's selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "model/lead.h"

namespace {

// Checks the order that the lead comparators give under each sort key, and how removing a photo
// moves a lead's selection. A test describes a lead as a shape with only the fields that matter,
// and MakeLead turns it into a real lead with its photos. The comparators take their key from the
// global gLeadSortKey, so it must be set before they are called. Designated initializers must
// follow the order of the fields here, so reordering them breaks the tables below.
struct SLeadShape {
  int a = 0, truth = 0, difficulty = 0, state = 0, photos = 0;
  bool reporter = false, photographer = false;
  int photoA = 0, photoTruth = 0;
  int selected = -1;
  const char* headline = "";
};

std::unique_ptr<SLead> MakeLead(const SLeadShape& shape) {
  auto lead = std::make_unique<SLead>();
  lead->ratingA = shape.a;
  lead->truth = shape.truth;
  lead->startDifficulty = shape.difficulty;
  lead->state = shape.state;
  lead->reporterAssigned = shape.reporter;
  lead->photographerAssigned = shape.photographer;
  // Each photo is an object of its own, though the values are equal, so the removal test can tell
  // photos apart by address.
  for (int i = 0; i < shape.photos; ++i) {
    auto photo = std::make_shared<SPhoto>();
    photo->ratingA = shape.photoA;
    photo->truth = shape.photoTruth;
    lead->photos.push_back(photo);
  }
  // Stored without a range check, so a shape can select a photo past the end of the list.
  lead->selectedPhoto = shape.selected;
  std::strncpy(lead->storyText.headline, shape.headline, sizeof lead->storyText.headline - 1);
  return lead;
}

class LeadSortTest : public ::testing::Test {
 protected:
  // The key is a global that outlives the test, so it goes back to 9 whatever the test left in it.
  void TearDown() override { gLeadSortKey = 9; }
};

TEST_F(LeadSortTest, EachKeyComparesItsValue) {
  struct Case {
    int key;
    SLeadShape smaller, larger;
  };
  // Under key 4 the truths add up to 140 against 150, so the photo reverses the order of the leads
  // alone. In the last row the byte E9 must count as unsigned; as a negative char it would sort
  // before the end of the shorter headline.
  const Case cases[] = {
      // A counts the selected photo: 10 + 9 against 10 + 8, although both rows show 10.
      {0, {.a = 10, .photos = 1, .photoA = 8, .selected = 0}, {.a = 10, .photos = 1, .photoA = 9, .selected = 0}},
      // Each part is capped before the sum: 12 + 0 is 10, below 9 + 2.
      {0, {.a = 12}, {.a = 9, .photos = 1, .photoA = 2, .selected = 0}},
      // A selection past the list, or none, counts the lead alone.
      {0, {.a = 5, .photos = 1, .photoA = 9, .selected = 3}, {.a = 6, .photos = 1, .photoA = 0, .selected = -1}},
      {4, {.truth = 100, .photos = 1, .photoTruth = 40, .selected = 0}, {.truth = 90, .photos = 1, .photoTruth = 60, .selected = 0}},
      {5, {.difficulty = -2}, {.difficulty = 1}},
      {6, {}, {.photographer = true}},
      {7, {.photos = 1}, {.photos = 3}},
      {8, {.state = -1}, {.state = 5}},
      // Every capital before every small letter.
      {9, {.headline = "Zebra"}, {.headline = "apple"}},
      {9, {.headline = "abc"}, {.headline = "abc\xE9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    gLeadSortKey = c.key;
    auto small = MakeLead(c.smaller);
    auto large = MakeLead(c.larger);
    EXPECT_TRUE(CompareLeads(small.get(), large.get()));
    EXPECT_FALSE(CompareLeads(large.get(), small.get()));
    EXPECT_TRUE(CompareLeadsReversed(large.get(), small.get()));
    EXPECT_FALSE(CompareLeadsReversed(small.get(), large.get()));
  }
}

TEST_F(LeadSortTest, EqualValuesAndUnknownKeysCompareEqual) {
  // A reporter, a photographer or both count the same under the assigned key.
  auto reporter = MakeLead({.reporter = true});
  auto both = MakeLead({.reporter = true, .photographer = true});
  gLeadSortKey = 6;
  EXPECT_FALSE(CompareLeads(reporter.get(), both.get()));
  EXPECT_FALSE(CompareLeadsReversed(reporter.get(), both.get()));
  // The two differ in rating and headline, so an unknown key that fell back to key 0 or 9 would
  // show up as an order.
  auto low = MakeLead({.a = 1, .headline = "a"});
  auto high = MakeLead({.a = 9, .headline = "b"});
  for (int key : {-1, 10, 1000}) {
    gLeadSortKey = key;
    EXPECT_FALSE(CompareLeads(low.get(), high.get()));
    EXPECT_FALSE(CompareLeadsReversed(high.get(), low.get()));
  }
  EXPECT_FALSE(CompareLeads(nullptr, high.get()));
  // Sorting under an unknown key leaves a valid permutation.
  std::vector<std::unique_ptr<SLead>> owned;
  // Holds borrowed pointers: sorting moves these while owned keeps the leads alive.
  std::vector<SLead*> list;
  for (int i = 0; i < 40; ++i) {
    owned.push_back(MakeLead({.a = i % 7}));
    list.push_back(owned.back().get());
  }
  std::sort(list.begin(), list.end(), CompareLeads);
  EXPECT_EQ(list.size(), 40u);
  gLeadSortKey = 0;
  std::sort(list.begin(), list.end(), CompareLeadsReversed);
  EXPECT_EQ(list.front()->ratingA, 6);
  EXPECT_EQ(list.back()->ratingA, 0);
}

TEST_F(LeadSortTest, RemovingAPhotoKeepsTheSelectionOnItsPhoto) {
  struct Case {
    int selected, removed, expected;
  };
  // Removing an earlier photo shifts the index down, 3 to 2; a later one leaves it. Removing the
  // selected photo clears the selection instead of passing it to the next photo.
  const Case cases[] = {{3, 0, 2}, {3, 4, 3}, {3, 3, -1}, {-1, 1, -1}, {0, 0, -1}};
  for (const Case& c : cases) {
    auto lead = MakeLead({.photos = 5, .selected = c.selected});
    const SPhoto* before = lead->SelectedPhoto();
    ASSERT_TRUE(lead->RemovePhoto(c.removed));
    EXPECT_EQ(lead->photos.size(), 4u);
    EXPECT_EQ(lead->selectedPhoto, c.expected);
    // Without a selection there is nothing to compare, and the old photo may already be freed.
    if (c.expected >= 0) {
      EXPECT_EQ(lead->SelectedPhoto(), before);
    }
  }
  auto lead = MakeLead({.photos = 2, .selected = 1});
  // Index 2 is one past the last photo; a refused removal changes neither list nor selection.
  EXPECT_FALSE(lead->RemovePhoto(2));
  EXPECT_FALSE(lead->RemovePhoto(-1));
  EXPECT_EQ(lead->photos.size(), 2u);
  EXPECT_EQ(lead->selectedPhoto, 1);
}

}  // namespace
