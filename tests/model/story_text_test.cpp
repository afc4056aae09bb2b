// Story texts: the order of the draws, formatting, picture-word reuse, refilling from the player's choices and
// the saved form.
#include "model/story_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/randomness.h"
#include "model/word_file.h"
#include "platform/core/random.h"
#include "tests/model/word_file_fixture.h"

namespace {

const uint32_t kAnimalCategory = PlainCategory(5);
const uint32_t kAnimalKey = WordKey(1, 0, 1, 0);
const uint32_t kPersonCategory = PictureCategory(33, 1);
const uint32_t kPersonKey = WordKey(1, 8, 1, 0);
const uint32_t kPlaceCategory = PictureCategory(32, 1);
const uint32_t kPlaceKey = WordKey(2, 8, 1, 0);

FixtureSentence S(const std::string& text, std::vector<std::pair<uint32_t, uint32_t>> blanks = {}) {
  return {text, std::move(blanks)};
}

// Two templates and three fillers whose texts name themselves (lower case, to be capitalised), one plain
// category of ten animals and a picture tree of ten persons and ten places.
FixtureWordFile StoryFile() {
  FixtureWordFile f;
  for (int t = 0; t < 2; ++t) {
    std::string id = "t" + std::to_string(t);
    std::vector<FixtureSentence> chain;
    chain.push_back(S(id + " head"));
    chain.push_back(S(id + " body one"));
    for (int r = 0; r < 4; ++r) {
      chain.push_back(S(id + " half " + std::to_string(r)));
      chain.push_back(S(id + " body two " + std::to_string(r)));
    }
    f.templates.push_back(chain);
  }
  for (int i = 0; i < 3; ++i) f.fillers.push_back(S("filler " + std::to_string(i)));
  std::vector<FixtureLeaf> animals, persons, places;
  for (int i = 0; i < 10; ++i) {
    animals.push_back({"animal" + std::to_string(i), "", 0});
    persons.push_back({"person" + std::to_string(i), "pic" + std::to_string(i), 1});
    places.push_back({"place" + std::to_string(i), "spot" + std::to_string(i), 0});
  }
  f.plain = {{{animals}}};
  f.picture = {{{persons}}, {{places}}};
  return f;
}

// A single-template file whose first record is `head` and whose other records have no blanks.
FixtureWordFile OneSentenceFile(const FixtureSentence& head) {
  FixtureWordFile f = StoryFile();
  f.templates.resize(1);
  f.templates[0][0] = head;
  f.fillers.resize(1);
  return f;
}

class StoryTextTest : public ::testing::Test {
 protected:
  void Open(const FixtureWordFile& f) {
    std::string error;
    ASSERT_TRUE(OpenWordFileFromBytes(f.Build(), &error)) << error;
  }
  void TearDown() override { CloseWordFile(); }
};

}  // namespace

TEST_F(StoryTextTest, GenerationDrawsTemplatePairAndFillersInOrder) {
  Open(StoryFile());
  for (uint32_t seed : {1u, 2u, 3u, 42u, 1000u, 31337u}) {
    SRand(seed);
    int k = RandomNumber(2), r = RandomNumber(4), f1 = RandomNumber(3), f2 = RandomNumber(3);
    const std::string t = std::string(1, char('T')) + char('0' + k);
    SRand(seed);
    SStoryText story;
    ASSERT_TRUE(story.Generate());
    EXPECT_EQ(std::string(story.headline), t + " head -- " + t + " half " + std::to_string(r));
    EXPECT_EQ(std::string(story.body), t + " body one " + t + " body two " + std::to_string(r) + " Filler " +
                                           std::to_string(f1) + " Filler " + std::to_string(f2));
    EXPECT_EQ(std::string(story.templateJoined),
              t + " head " + t + " half " + std::to_string(r) + " " + t + " body one " + t + " body two " +
                  std::to_string(r));
    EXPECT_EQ(story.bodyLength, int(std::strlen(story.body)));
    EXPECT_EQ(story.photoBonusUsed, 0);
  }
}

TEST(SentenceFormat, BlanksCapitalisationAndLimits) {
  struct Case {
    const char* templateText;
    int blanks;
    const char* expected;
  } cases[] = {
      {"no blanks here", 0, "No blanks here"},
      {"1%s 2%s 3%s 4%s 5%s 6%s 7%s", 7, "1w0 2w1 3w2 4w3 5w4 6w5 7w6"},
      {"%s leads", 1, "W0 leads"},
      {"the %s and the Cat", 1, "The w0 and the Cat"},
      {"100%% %s", 1, "100% w0"},
      {"%d %n %x %s %", 1, "%d %n %x w0 %"},  // never a printf format
      {"%s %s %s", 1, "W0  "},                 // a blank without a word is empty
      {"Zebra %s", 1, "Zebra w0"},
      {"{x} %s", 1, "[x} w0"},  // every code from 97 to 127 is lowered by 32
      {"~ tilde", 0, "^ tilde"},
      {"\x7f", 0, "_"},
  };
  for (auto& c : cases) {
    SSentence s;
    std::strcpy(s.templateText, c.templateText);
    s.blankCount = c.blanks;
    s.blanks.resize(size_t(c.blanks));
    for (int i = 0; i < c.blanks; ++i) std::snprintf(s.blanks[size_t(i)].word, 64, "w%d", i);
    s.length = 99;
    s.Format();
    EXPECT_STREQ(s.text, c.expected) << c.templateText;
    EXPECT_EQ(s.length, c.blanks == 0 ? 99 : int(std::strlen(c.expected))) << c.templateText;
  }
  // Eight or more blanks: the text is left as it was.
  SSentence eight;
  std::strcpy(eight.templateText, "%s%s%s%s%s%s%s%s");
  eight.blankCount = 8;
  eight.blanks.resize(8);
  std::strcpy(eight.text, "old text");
  eight.Format();
  EXPECT_STREQ(eight.text, "Old text");
  // Long words are cut at the field's end, never beyond.
  SSentence longOne;
  std::strcpy(longOne.templateText, "%s%s%s%s%s");
  longOne.blankCount = 5;
  longOne.blanks.resize(5);
  for (auto& b : longOne.blanks) std::memset(b.word, 'x', 63);
  longOne.Format();
  EXPECT_EQ(std::strlen(longOne.text), 255u);
  EXPECT_EQ(longOne.length, 255);
}

TEST_F(StoryTextTest, PictureWordIsReusedAndRedrawnOnlyWhenForced) {
  Open(OneSentenceFile(S("%s met %s at %s, said %s", {{kPersonCategory, kPersonKey},
                                                      {kAnimalCategory, kAnimalKey},
                                                      {kPlaceCategory, kPlaceKey},
                                                      {kPersonCategory, kPersonKey}})));
  SRand(5);
  SStoryText story;
  ASSERT_TRUE(story.Generate());
  const SSentence& head = story.templateSentences[0];
  EXPECT_STREQ(head.blanks[0].word, head.blanks[3].word);
  ASSERT_EQ(story.pictureWords.count, 2);  // one person, one place
  EXPECT_EQ(story.pictureWords[0].layerKey, 1);
  EXPECT_EQ(story.pictureWords[1].layerKey, 0);
  EXPECT_EQ(std::string(story.pictureWords[0].pictureName).substr(0, 3), "pic");
  ASSERT_EQ(story.chosenWords.count, 1);  // plain words only
  EXPECT_EQ(story.chosenWords[0].isPictureWord, 0);

  // A refill keeps the person; a forced draw takes a fresh leaf of the same group.
  std::string person = head.blanks[0].word;
  story.FillRandomly();
  EXPECT_EQ(person, story.templateSentences[0].blanks[0].word);
  std::set<std::string> fresh;
  for (int i = 0; i < 60; ++i) {
    SWordList scratch;
    char word[64];
    int32_t length = 0;
    // Leaf byte 3 is given but ignored when forced.
    ASSERT_TRUE(PickRandomWord(&scratch, nullptr, kPersonCategory, kPersonKey | 3, word, &length, true));
    EXPECT_EQ(std::string(word).substr(0, 6), "person");
    EXPECT_EQ(scratch.count, 1);
    fresh.insert(word);
  }
  EXPECT_GT(fresh.size(), 5u);
  EXPECT_EQ(story.pictureWords.count, 2);
}

TEST_F(StoryTextTest, WordKeyZeroDrawsItsRootChildFromThePictureTreeCount) {
  // Three plain categories but only two picture kinds: a word key of 0 never reaches the third category.
  FixtureWordFile f = StoryFile();
  for (char c : {'b', 'c'}) {
    std::vector<FixtureLeaf> words;
    for (int i = 0; i < 10; ++i) words.push_back({std::string(1, c) + std::to_string(i), "", 0});
    f.plain.push_back({{words}});
  }
  Open(f);
  std::set<char> roots;
  for (int i = 0; i < 300; ++i) {
    char word[64];
    int32_t length = 0;
    ASSERT_TRUE(PickRandomWord(nullptr, nullptr, kAnimalCategory, 0, word, &length, false));
    roots.insert(word[0]);
  }
  EXPECT_EQ(roots, (std::set<char>{'a', 'b'}));
}

TEST_F(StoryTextTest, RefillFromChoicesUsesEqualKeysInListOrder) {
  Open(OneSentenceFile(
      S("%s and %s near %s", {{kAnimalCategory, kAnimalKey}, {kAnimalCategory, kAnimalKey}, {kPlaceCategory, kPlaceKey}})));
  SRand(9);
  SStoryText story;
  ASSERT_TRUE(story.Generate());
  ASSERT_EQ(story.chosenWords.count, 2);
  std::string place = story.templateSentences[0].blanks[2].word;
  std::strcpy(story.chosenWords[0].word, "first");
  std::strcpy(story.chosenWords[1].word, "second");
  // The sentence keeps its old words until the story is rebuilt.
  EXPECT_EQ(std::string(story.headline).find("first"), std::string::npos);
  for (int pass = 0; pass < 2; ++pass) {
    story.FillFromChoices();
    EXPECT_EQ(std::string(story.templateSentences[0].text), "First and second near " + place);
    EXPECT_EQ(std::string(story.headline).substr(0, 16), "First and second");
  }
  // An empty choice leaves the blank the word it had: a story never prints an empty blank.
  story.chosenWords[1].word[0] = 0;
  story.FillFromChoices();
  EXPECT_EQ(std::string(story.templateSentences[0].text), "First and second near " + place);
}

TEST(WordList, GrowsByHalfAndResizeKeepsTheFirstRecords) {
  SWordList list;
  EXPECT_EQ(list.capacity, 5);
  std::vector<int> capacities;
  for (uint32_t i = 0; i < 11; ++i) {
    SWordBlank b;
    b.wordKey = i;
    list.Append(b);
    capacities.push_back(list.capacity);
  }
  EXPECT_EQ(capacities, (std::vector<int>{5, 5, 5, 5, 5, 7, 7, 10, 10, 10, 15}));
  list.Resize(3);
  EXPECT_EQ(list.count, 3);
  EXPECT_EQ(list.FindByWordKey(2), &list[2]);
  EXPECT_EQ(list.FindByWordKey(4), nullptr);
  SWordList tiny;
  tiny.Resize(0);
  tiny.Append(SWordBlank());
  EXPECT_EQ(tiny.capacity, 1);
}

TEST_F(StoryTextTest, SavedFormIsByteExactAndDamageLeavesTheTextAlone) {
  Open(OneSentenceFile(S("%s saw %s", {{kPersonCategory, kPersonKey}, {kAnimalCategory, kAnimalKey}})));
  SRand(3);
  SStoryText story;
  ASSERT_TRUE(story.Generate());
  story.photoBonusUsed = 1;
  SSaveWriter w;
  story.Save(w, -1);
  const auto& bytes = w.Data();
  auto u32 = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, &bytes[at], 4);
    return v;
  };
  // Tags and numbers where the layout puts them.
  EXPECT_EQ(u32(0), 4660u);
  EXPECT_EQ(int(u32(4)), story.bodyLength);
  EXPECT_EQ(int(u32(8)), story.headlineLength);
  EXPECT_EQ(bytes[12], 1);
  EXPECT_EQ(u32(13), 2612u);
  EXPECT_EQ(u32(17), 396u);
  EXPECT_EQ(u32(25), 2u);  // the first sentence's blank count
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[29])), "%s saw %s");
  EXPECT_EQ(u32(29 + 128), 156u);  // its first blank record
  EXPECT_EQ(u32(bytes.size() - 4), 4660u);
  const size_t record = 165;
  auto sentence = [&](const SSentence& s) { return 4 + 4 + 4 + 128 + record * size_t(s.blankCount) + 4; };
  size_t expected = 13 + 8 + 2 * 16 + 4;  // header, block tags, the two lists' frames, the end tag
  for (auto& s : story.templateSentences) expected += sentence(s);
  for (auto& s : story.fillerSentences) expected += sentence(s);
  expected += record * size_t(story.pictureWords.count + story.chosenWords.count);
  EXPECT_EQ(bytes.size(), expected);

  SStoryText loaded;
  SSaveReader r(bytes);
  loaded.Load(r, -1);
  ASSERT_TRUE(r.Ok());
  EXPECT_TRUE(r.AtEnd());
  EXPECT_STREQ(loaded.headline, story.headline);
  EXPECT_STREQ(loaded.body, story.body);
  EXPECT_EQ(loaded.pictureWords.capacity, story.pictureWords.capacity);
  EXPECT_STREQ(loaded.pictureWords[0].pictureName, story.pictureWords[0].pictureName);
  SSaveWriter again;
  loaded.Save(again, -1);
  EXPECT_EQ(again.Data(), bytes);

  // A cut save, or a word list claiming a huge capacity, fails and leaves the target untouched.
  SStoryText target;
  std::strcpy(target.headline, "untouched");
  for (size_t cut = 0; cut < bytes.size(); cut += 11) {
    SSaveReader shortRead(bytes.data(), cut);
    target.Load(shortRead, -1);
    EXPECT_FALSE(shortRead.Ok()) << cut;
    EXPECT_STREQ(target.headline, "untouched");
  }
  auto hostile = bytes;
  const size_t pictureList = expected - 4 - (16 + record * size_t(story.chosenWords.count)) -
                             (16 + record * size_t(story.pictureWords.count));
  ASSERT_EQ(u32(pictureList), 12u);
  uint32_t huge = 1u << 30;
  std::memcpy(&hostile[pictureList + 4], &huge, 4);
  SSaveReader bad(hostile);
  target.Load(bad, -1);
  EXPECT_FALSE(bad.Ok());
  EXPECT_STREQ(target.headline, "untouched");
}
