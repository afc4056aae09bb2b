// The spell check against the real ispell engine.
#include <gtest/gtest.h>

#include <csignal>

#include "editor/core/app_paths.h"
#include "editor/core/spell_check.h"
#include "editor/core/spell_encoding.h"
#include "editor/core/windows1252.h"
#include "tests/editor/temp_folder.h"

using namespace inkforge;

namespace {

std::string Engine() { return FindSpellEngine(TAppPathsLookup{{}, "", "/usr/bin:/bin"}); }

// Answers each question from a list and records what it was asked.
struct ScriptedDialog : ISpellDialog {
  std::vector<TSpellDecision> answers;
  std::vector<std::string> asked;
  std::vector<std::vector<std::string>> offered;
  TSpellDecision AskCorrection(const std::string& text, size_t offset, const std::string& word,
                               const std::vector<std::string>& suggestions) override {
    EXPECT_EQ(text.compare(offset, word.size(), word), 0);
    asked.push_back(word);
    offered.push_back(suggestions);
    if (word == "wrold") {
      EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "world"), suggestions.end());
    }
    if (answers.empty()) return {TSpellDecision::Ignore, ""};
    TSpellDecision d = answers.front();
    answers.erase(answers.begin());
    return d;
  }
};

}  // namespace

TEST(SpellCheck, CorrectsAStoryAndNeverSendsALineAsACommand) {
  ASSERT_FALSE(Engine().empty()) << "ispell is not installed";
  TSpellClient client;
  ASSERT_TRUE(client.Start(Engine()));
  // Without the "^" prefix, a line starting with "*" would add its word to the dictionary, so the second
  // line's "wrold" would go unreported; "!" or "~" lines would switch modes.
  std::string text = "*wrold\r\nHello wrold, NASA and XIV agree.\r\n!\r\n~tex\r\nThe wrold ends in 2x3abc.";
  ScriptedDialog dialog;
  dialog.answers = {{TSpellDecision::Ignore, ""}, {TSpellDecision::Change, "world"},
                    {TSpellDecision::ChangeAll, "globe"}};
  TSpellCheckResult r = SpellCheckText(client, text, dialog);
  EXPECT_FALSE(r.engineFailed);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(dialog.asked, (std::vector<std::string>{"wrold", "wrold", "tex", "wrold"}));
  EXPECT_EQ(r.text, "*wrold\r\nHello world, NASA and XIV agree.\r\n!\r\n~globe\r\nThe wrold ends in 2x3abc.");
}

TEST(SpellCheck, IgnoreAllHoldsForTheRun) {
  TSpellClient client;
  ASSERT_TRUE(client.Start(Engine()));
  ScriptedDialog dialog;
  dialog.answers = {{TSpellDecision::IgnoreAll, ""}};
  TSpellCheckResult r = SpellCheckText(client, "zorbly and zorbly\r\nzorbly", dialog);
  EXPECT_EQ(dialog.asked, std::vector<std::string>{"zorbly"});
  EXPECT_EQ(r.text, "zorbly and zorbly\r\nzorbly");
}

// Accented words reach the engine in its dictionary's encoding and come back as the same Windows-1252
// bytes: a known word is not reported, a reported one is the whole word at its place, also behind
// characters the dictionary does not declare (a dash and a typographic apostrophe), and a suggestion is
// offered and written exactly.
TEST(SpellCheck, AccentedWordsRoundTripInTheDictionarysEncoding) {
  const std::string text = Utf8ToWindows1252("Caf\u00e9 na\u00efve \u2013 the mayor\u2019s wrold\r\ncaf\u00e9x colour");
  const std::string cafe = Utf8ToWindows1252("caf\u00e9");
  struct Case {
    std::string dictionary;
    std::optional<TSpellCharset> charset;  // none: what the dictionary declares
    std::vector<std::string> asked;
  };
  const std::string cafex = Utf8ToWindows1252("caf\u00e9x");
  const Case cases[] = {
      {"american", std::nullopt, {"wrold", cafex, "colour"}},
      {"british", std::nullopt, {"wrold", cafex}},
      {"american", TSpellCharset{TSpellEncoding::Latin1, "latin1"}, {"wrold", cafex, "colour"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dictionary + (c.charset ? " latin1" : ""));
    TSpellClient client;
    ASSERT_TRUE(client.Start(Engine(), 5000, c.dictionary, c.charset)) << "ispell or its dictionary is missing";
    if (!c.charset) {
      EXPECT_EQ(client.Charset().encoding, TSpellEncoding::Utf8);
      EXPECT_EQ(client.Charset().formatterType, "utf8");
    }
    ScriptedDialog dialog;
    dialog.answers = {{TSpellDecision::Change, "world"}, {TSpellDecision::Change, cafe}};
    TSpellCheckResult r = SpellCheckText(client, text, dialog);
    EXPECT_FALSE(r.engineFailed);
    EXPECT_EQ(dialog.asked, c.asked);
    ASSERT_GE(dialog.offered.size(), 2u);
    EXPECT_NE(std::find(dialog.offered[1].begin(), dialog.offered[1].end(), cafe), dialog.offered[1].end());
    for (const auto& list : dialog.offered)
      for (const std::string& s : list) EXPECT_EQ(Windows1252ToUtf8(s).find("\u00c3"), std::string::npos) << s;
    EXPECT_EQ(r.text, Utf8ToWindows1252("Caf\u00e9 na\u00efve \u2013 the mayor\u2019s world\r\ncaf\u00e9 colour"));
  }
}

// The string types an affix file declares decide how the engine is spoken to.
TEST(SpellCheck, CharsetFollowsTheAffixFilesStringTypes) {
  struct Case {
    const char* affix;
    TSpellEncoding encoding;
    const char* type;
  };
  const Case cases[] = {
      {"defstringtype \"utf8\" \"nroff\" \".txt\"\naltstringtype \"latin1\" \"nroff\"\n", TSpellEncoding::Utf8, "utf8"},
      {"  defstringtype \"ISO-8859-1\" \"tex\" \".tex\"  # old style\n", TSpellEncoding::Latin1, "ISO-8859-1"},
      {"defstringtype \"list\" \"nroff\"\naltstringtype \"tex\" \"TeX\"\naltstringtype \"latin1\" \"nroff\"\n",
       TSpellEncoding::Latin1, "latin1"},
      {"defstringtype \"koi8\" \"nroff\"\n", TSpellEncoding::Utf8, ""},
      {"# defstringtype \"utf8\"\nwordchars a A\n", TSpellEncoding::Latin1, ""},
      {"", TSpellEncoding::Latin1, ""},
      {"defstringtype \"utf8", TSpellEncoding::Utf8, "utf8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.affix);
    TSpellCharset got = CharsetFromAffixText(c.affix);
    EXPECT_EQ(got.encoding, c.encoding);
    EXPECT_EQ(got.formatterType, c.type);
  }
  // Words from the engine reach a text only as characters of the code page.
  EXPECT_EQ(DecodeFromEngine("caf\xc3\xa9", TSpellEncoding::Utf8), std::optional<std::string>("caf\xe9"));
  EXPECT_EQ(DecodeFromEngine("\xe2\x80\x99", TSpellEncoding::Utf8), std::optional<std::string>("\x92"));
  for (const char* bad : {"caf\xe9", "\xc3", "\xc1\xa9", "\xe4\xb8\xad", "\xed\xa0\x80"})
    EXPECT_EQ(DecodeFromEngine(bad, TSpellEncoding::Utf8), std::nullopt) << bad;
  EXPECT_EQ(DecodeFromEngine("caf\xe9", TSpellEncoding::Latin1), std::optional<std::string>("caf\xe9"));
  EXPECT_EQ(DecodeFromEngine("\x92", TSpellEncoding::Latin1), std::nullopt);
}

TEST(SpellCheck, AnEngineThatDiesOrHangsEndsTheCheckOnly) {
  TempFolder dir;
  // Greets like the engine, then dies; and one that greets and then never answers.
  dir.Write("dies", "#!/bin/sh\necho '@(#) fake'\nread line\nexit 0\n");
  dir.Write("hangs", "#!/bin/sh\necho '@(#) fake'\nexec sleep 30\n");
  for (const char* name : {"dies", "hangs"}) {
    SCOPED_TRACE(name);
    std::filesystem::permissions(dir.File(name), std::filesystem::perms::owner_all);
    TSpellClient client;
    ASSERT_TRUE(client.Start(dir.File(name), 300));
    ScriptedDialog dialog;
    TSpellCheckResult r = SpellCheckText(client, "one line\r\nanother", dialog);
    EXPECT_TRUE(r.engineFailed);
    EXPECT_EQ(r.text, "one line\r\nanother");
    EXPECT_FALSE(client.Running());
  }
  TSpellClient none;
  EXPECT_FALSE(none.Start(dir.File("missing")));
}
