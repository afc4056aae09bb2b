// The word file reader: our compiled file read back in full, damaged files failing cleanly, and the walk
// staying inside the file.
#include "model/word_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/story_text.h"
#include "platform/core/random.h"
#include "tests/model/word_file_fixture.h"
#include "tests/support/hostile_files.h"

namespace {

// Two kinds of test share the global word file. The CompiledWordFile tests open the built file
// through SetUp, follow every blank through its tree and generate many stories from it. The
// WordFile tests build a small file in memory, open it from its bytes and then damage single
// fields or ask for words by impossible keys. Since the open file is global state, a test that
// opens one also closes it, and a failed open is expected to leave gWordFile null.
FixtureSentence S(const std::string& text, std::vector<std::pair<uint32_t, uint32_t>> blanks = {}) {
  return {text, std::move(blanks)};
}

// One template whose records name themselves, one filler, a plain tree of one category (root child 1)
// with ten words and a picture tree with persons (root child 1) and places (root child 2).
FixtureWordFile SmallFile() {
  FixtureWordFile f;
  std::vector<FixtureSentence> chain;
  chain.push_back(S("head %s", {{PlainCategory(5), WordKey(1, 0, 1, 0)}}));
  chain.push_back(S("body one"));
  // Four pairs after the head and the first body bring the chain to the ten records a template
  // needs; the pair for r = 3 lands at indices 8 and 9.
  for (int r = 0; r < 4; ++r) {
    chain.push_back(S("half " + std::to_string(r)));
    chain.push_back(S("body two " + std::to_string(r)));
  }
  f.templates.push_back(chain);
  f.fillers.push_back(S("filler"));
  std::vector<FixtureLeaf> words;
  for (int i = 0; i < 10; ++i) words.push_back({"word" + std::to_string(i), "", 0});
  // The three levels above the words have one child each, so in every key index 1 is the last
  // valid choice at those levels and 2 already leads outside.
  f.plain = {{{words}}};
  std::vector<FixtureLeaf> persons, places;
  for (int i = 0; i < 10; ++i) persons.push_back({"person" + std::to_string(i), "pic" + std::to_string(i), 1});
  for (int i = 0; i < 10; ++i) places.push_back({"place" + std::to_string(i), "spot" + std::to_string(i), 0});
  f.picture = {{{persons}}, {{places}}};
  return f;
}

std::string CompiledFolder() { return std::string(RV_BUILD_DIR); }

// Distinct leaves reachable from a node at `level` when the given indices (0 = random) are followed.
void CollectLeaves(const SWordFile& file, uint32_t base, uint32_t node, int level, const uint32_t* given,
                   bool picture, std::set<std::string>& out) {
  int32_t count = 0;
  // A fatal assertion returns only from this call of the recursion; the callers go on with their
  // next child, and the test is still marked as failed.
  ASSERT_TRUE(file.NodeCount(base, node, count));
  for (int32_t i = 0; i < count; ++i) {
    // Given indices count from 1, as 0 is taken by the free choice: 10 follows only child i = 9.
    // An index above the count matches no child, so the branch adds no word and the caller sees
    // too small a set.
    if (given[level] && int32_t(given[level]) - 1 != i) continue;
    uint32_t child = 0;
    ASSERT_TRUE(file.NodeChild(base, node, i, child));
    if (level == 3) {
      SWordLeaf leaf;
      ASSERT_TRUE(file.ReadLeaf(base, child, picture, leaf));
      out.insert(leaf.word);
    } else {
      CollectLeaves(file, base, child, level + 1, given, picture, out);
    }
  }
}

}  // namespace

class CompiledWordFile : public ::testing::Test {
 protected:
  // When this assertion fails, googletest skips the test body but still calls TearDown, so
  // CloseWordFile also runs after a failed open.
  void SetUp() override { ASSERT_TRUE(OpenWordFile("media\\final.wrd", CompiledFolder().c_str())) << WordFileError(); }
  void TearDown() override { CloseWordFile(); }

  // Every (category key, word key) of every template record and filler.
  std::vector<std::pair<uint32_t, uint32_t>> AllBlanks() {
    std::vector<std::pair<uint32_t, uint32_t>> blanks;
    // Reads the given number of consecutive records from one offset: a template's offset leads to
    // a whole chain, a filler's to a single record. The checks are EXPECT because a fatal
    // assertion cannot be used in AllBlanks itself, which returns a value.
    auto add = [&](uint32_t chain, int records) {
      for (int r = 0; r < records; ++r) {
        SSentenceRecord record;
        EXPECT_TRUE(gWordFile->ReadSentence(chain, r, record));
        for (uint32_t i = 0; i < record.blankCount; ++i) {
          uint32_t c = 0, w = 0;
          EXPECT_TRUE(gWordFile->ReadBlank(record, i, c, w));
          blanks.push_back({c, w});
        }
      }
    };
    for (int k = 0; k < gWordFile->TemplateCount(); ++k) {
      uint32_t at = 0;
      EXPECT_TRUE(gWordFile->TemplateOffset(k, at));
      add(at, kTemplateChainLength);
    }
    for (int k = 0; k < gWordFile->FillerCount(); ++k) {
      uint32_t at = 0;
      EXPECT_TRUE(gWordFile->FillerOffset(k, at));
      add(at, 1);
    }
    return blanks;
  }
};

TEST_F(CompiledWordFile, EveryBlankDrawsFromAtLeastTenWordsAndCategoriesAreNumbered) {
  EXPECT_GE(gWordFile->TemplateCount(), 30);
  EXPECT_GE(gWordFile->FillerCount(), 50);
  std::set<int> categories;
  for (auto [categoryKey, wordKey] : AllBlanks()) {
    // The group byte decides the tree: 0x21020000 has group 2 and goes to the picture tree, while
    // 0x05000000 has group 0 and goes to the plain one.
    bool picture = (categoryKey >> 16 & 0xFF) != 0;
    uint32_t base = picture ? gWordSection3 : gWordSection2;
    // One index for each tree level. The second comes from the category key's group, not from the
    // tag byte at the same place in the word key, which is left out of the walk.
    uint32_t given[4] = {wordKey >> 24, categoryKey >> 16 & 0xFF, wordKey >> 8 & 0xFF, wordKey & 0xFF};
    std::set<std::string> words;
    CollectLeaves(*gWordFile, base, 0, 0, given, picture, words);
    // The set counts distinct words, so a word listed twice under the reachable nodes does not
    // help a blank to reach ten.
    EXPECT_GE(words.size(), 10u) << std::hex << categoryKey << " " << wordKey;
    int number = int(categoryKey >> 24);
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 61);
    if (!picture) categories.insert(number);
  }
  EXPECT_GE(categories.size(), 50u);  // the stories use most of the word game's categories
}

TEST_F(CompiledWordFile, GeneratedStoriesStayWithinTheirFields) {
  // A fixed seed starts the same random sequence on each run, so a story that breaks a limit can
  // be produced again.
  SRand(77);
  std::set<std::string> headlines;
  for (int n = 0; n < 2000; ++n) {
    SStoryText story;
    ASSERT_TRUE(story.Generate());
    headlines.insert(story.headline);
    EXPECT_LT(std::strlen(story.headline), 196u);
    EXPECT_EQ(int(std::strlen(story.headline)), story.headlineLength);
    EXPECT_LT(std::strlen(story.body), 1024u);
    EXPECT_LE(story.chosenWords.count, 12);  // the word game's rows
    const SSentence* all[6] = {&story.templateSentences[0], &story.templateSentences[1],
                               &story.templateSentences[2], &story.templateSentences[3],
                               &story.fillerSentences[0],   &story.fillerSentences[1]};
    for (const SSentence* s : all) {
      // A sentence must have all its blanks replaced: a "%s" left in the text would mean that
      // fewer words were filled in than the template asks for.
      EXPECT_GT(std::strlen(s->text), 0u);
      EXPECT_EQ(std::strstr(s->text, "%s"), nullptr) << s->text;
      // The whole filled sentence fits its field, nothing was cut.
      EXPECT_LT(std::strlen(s->text), 255u) << s->text;
      for (const SWordBlank& b : s->blanks) EXPECT_GT(std::strlen(b.word), 0u) << s->templateText;
    }
    for (int i = 0; i < story.pictureWords.count; ++i) {
      const SWordBlank& p = story.pictureWords[i];
      EXPECT_GT(p.pictureLength, 1);
      EXPECT_TRUE(p.layerKey >= 0 && p.layerKey <= 2);
    }
  }
  EXPECT_GT(headlines.size(), 1500u);  // stories rarely repeat
}

TEST(WordFile, OpensOurLayoutAndReportsItsSections) {
  auto bytes = SmallFile().Build();
  std::string error;
  ASSERT_TRUE(OpenWordFileFromBytes(bytes, &error)) << error;
  uint32_t s1 = 0, s3 = 0;
  std::memcpy(&s1, &bytes[4], 4);
  std::memcpy(&s3, &bytes[12], 4);
  // The header words are stored with a bias, 12 for the first section and 4 for the third, and the
  // globals hold the true positions in the file.
  EXPECT_EQ(gWordSection1, s1 + 12);
  EXPECT_EQ(gWordSection3, s3 + 4);
  EXPECT_EQ(gWordFile->TemplateCount(), 1);
  SSentenceRecord record;
  uint32_t chain = 0;
  ASSERT_TRUE(gWordFile->TemplateOffset(0, chain));
  ASSERT_TRUE(gWordFile->ReadSentence(chain, 9, record));
  EXPECT_STREQ(record.text, "body two 3");
  CloseWordFile();
}

TEST(WordFile, MissingFileFailsWithOneMessageNamingIt) {
  EXPECT_FALSE(OpenWordFile("media\\nothing-here.wrd", "/nonexistent-folder"));
  EXPECT_EQ(gWordFile, nullptr);
  EXPECT_NE(WordFileError().find("nothing-here.wrd"), std::string::npos);
  SStoryText story;
  EXPECT_FALSE(story.Generate());
  char word[64];
  // Starts at a value other than zero, so that the check below proves the failing call resets it.
  int32_t length = 7;
  EXPECT_FALSE(PickRandomWord(nullptr, nullptr, PlainCategory(5), WordKey(1, 0, 1, 0), word, &length, false));
  EXPECT_EQ(length, 0);
}

TEST(WordFile, WhatIsNoRegularFileFailsAtOnce) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const std::string folder = std::string(testing::TempDir()) + "rv_words_" + std::to_string(getpid());
  std::filesystem::create_directories(folder + "/media");
  const std::string path = folder + "/media/final.wrd";
  for (hostile::Kind kind : hostile::AllKinds()) {
    SCOPED_TRACE(hostile::KindName(kind));
    ASSERT_TRUE(hostile::Make(kind, path));
    // Opening a FIFO for reading normally blocks until a writer appears, hence the time limit. The
    // flag starts as true, so the check after the call passes only if the open really ran and
    // returned false.
    bool opened = true;
    EXPECT_TRUE(hostile::RunsWithinASecond([&] { opened = OpenWordFile("media\\final.wrd", folder.c_str()); },
                                           kind == hostile::Kind::kFifo ? path : std::string()));
    EXPECT_FALSE(opened);
    EXPECT_EQ(gWordFile, nullptr);
    EXPECT_NE(WordFileError().find("is not a regular file"), std::string::npos) << WordFileError();
  }
  // Larger than any word file (sparse, so it costs no disk): refused from its size.
  std::filesystem::remove_all(path);
  // One byte above the limit is the smallest size that must be refused.
  ASSERT_TRUE(hostile::MakeSparse(path, off_t(kMaxWordFileBytes) + 1));
  EXPECT_FALSE(OpenWordFile("media\\final.wrd", folder.c_str()));
  EXPECT_NE(WordFileError().find("it is too large"), std::string::npos) << WordFileError();
  std::filesystem::remove_all(folder);
}

TEST(WordFile, DamagedFilesFailCleanly) {
  const auto good = SmallFile().Build();
  // Takes the bytes by value, so each case damages its own copy at one place and the good file
  // stays intact for the next.
  auto put = [](std::vector<uint8_t> b, size_t at, uint32_t v) {
    std::memcpy(&b[at], &v, 4);
    return b;
  };
  uint32_t s1 = 0, s2 = 0;
  std::memcpy(&s1, &good[4], 4);
  std::memcpy(&s2, &good[8], 4);
  // This is byte 24. The record's blank count stands there and its text length four bytes later,
  // which is where the sentence cases below write.
  const size_t firstRecord = 16 + 4 + 4;  // one template: its chain starts after the list
  // Adding the header's bias back gives the root node of the plain tree: its child count is at b2
  // and its first child offset at b2 + 4.
  const size_t b2 = s2 + 8;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 16)},
      {"bad magic", put(good, 0, 54321)},
      {"filler section past the end", put(good, 4, uint32_t(good.size()))},
      {"huge section base", put(good, 12, 0xFFFFFFF0u)},
      {"no templates", put(good, 16, 0)},
      {"template count beyond the file", put(good, 16, 0x40000000u)},
      {"template offset past the end", put(good, 20, uint32_t(good.size()))},
      {"sentence with 17 blanks", put(good, firstRecord, 17)},
      {"sentence text of 129 bytes", put(good, firstRecord + 4, 129)},
      {"sentence text of length 0", put(good, firstRecord + 4, 0)},
      {"no fillers", put(good, s1 + 12, 0)},
      {"plain root count beyond the file", put(good, b2, 0x7FFFFFFFu)},
      {"plain root child outside the file", put(good, b2 + 4, 0xFFFFFF00u)},
  };
  // No case closes the file, as each open has to fail by itself, give a message and leave nothing
  // open behind it.
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(OpenWordFileFromBytes(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(gWordFile, nullptr) << c.what;
  }
  // Cut anywhere short of its end, the file fails; whole, it opens.
  for (size_t cut = 0; cut < good.size(); cut += 7)
    EXPECT_FALSE(OpenWordFileFromBytes(std::vector<uint8_t>(good.begin(), good.begin() + long(cut)))) << cut;
  EXPECT_TRUE(OpenWordFileFromBytes(good));
  CloseWordFile();
}

TEST(WordFile, TextWithoutTerminatorOrTooLongWordFails) {
  FixtureWordFile f = SmallFile();
  f.plain[0][0][0][3].word = std::string(64, 'x');  // 65 bytes with its terminator
  EXPECT_FALSE(OpenWordFileFromBytes(f.Build()));
  f = SmallFile();
  f.plain[0][0][0][3].word = std::string(63, 'x');  // exactly fits
  EXPECT_TRUE(OpenWordFileFromBytes(f.Build()));
  auto bytes = SmallFile().Build();
  // Overwrite the first template text's terminator: the record no longer holds a zero.
  const size_t text = 16 + 8 + 8;
  // The text starts at byte 32 and has seven characters, so this replaces byte 39, the last of the
  // eight that the length field covers.
  bytes[text + std::strlen("head %s")] = 'x';
  EXPECT_FALSE(OpenWordFileFromBytes(bytes));
  CloseWordFile();
}

TEST(WordFile, KeysLeadingOutsideATreeGiveNoWord) {
  ASSERT_TRUE(OpenWordFileFromBytes(SmallFile().Build()));
  char word[64];
  int32_t length = 0;
  SWordList chosen;
  // Each key goes wrong at one level of the walk, while its other indices are valid or left free.
  struct {
    uint32_t categoryKey, wordKey;
  } cases[] = {
      {PlainCategory(5), WordKey(2, 0, 1, 0)},         // no second root child
      {PlainCategory(5), WordKey(1, 0, 2, 0)},         // no second level-2 child
      {PlainCategory(5), WordKey(1, 0, 1, 11)},        // leaf 11 of 10
      {PictureCategory(33, 2), WordKey(1, 8, 1, 0)},   // group 2 of a kind with one
  };
  for (auto& c : cases) {
    EXPECT_FALSE(PickRandomWord(nullptr, &chosen, c.categoryKey, c.wordKey, word, &length, false));
    EXPECT_STREQ(word, "");
  }
  // A failed draw must not enter the list of chosen words either.
  EXPECT_EQ(chosen.count, 0);
  // The highest valid leaf index, next to the refused 11 above. Counting from 1, leaf 10 is the
  // last of the ten words, the one named with a 9.
  EXPECT_TRUE(PickRandomWord(nullptr, &chosen, PlainCategory(5), WordKey(1, 0, 1, 10), word, &length, false));
  EXPECT_STREQ(word, "word9");
  EXPECT_EQ(length, 6);  // the stored length counts the terminator
  CloseWordFile();
}
