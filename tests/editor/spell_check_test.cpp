// The spell check against the real ispell engine.
#include <gtest/gtest.h>

#include <csignal>

#include "editor/core/app_paths.h"
#include "editor/core/spell_check.h"
#include "tests/editor/temp_folder.h"

using namespace inkforge;

namespace {

std::string Engine() { return FindSpellEngine(TAppPathsLookup{{}, "", "/usr/bin:/bin"}); }

// Answers each question from a list and records what it was asked.
struct ScriptedDialog : ISpellDialog {
  std::vector<TSpellDecision> answers;
  std::vector<std::string> asked;
  TSpellDecision AskCorrection(const std::string& text, size_t offset, const std::string& word,
                               const std::vector<std::string>& suggestions) override {
    EXPECT_EQ(text.compare(offset, word.size(), word), 0);
    asked.push_back(word);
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
