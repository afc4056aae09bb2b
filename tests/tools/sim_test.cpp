// The simulation program: its weekly figures, save and load, the HTML export, and the player's stories it
// reads from the per-user folder that HOME decides.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SRun {
  int status = -1;
  std::string out;
};

// The program's output; its error output too with withErrors.
SRun RunSim(const std::string& home, const std::string& args, bool withErrors = false) {
  SRun run;
  std::string command = "HOME='" + home + "' XDG_CONFIG_HOME='" + home + "/.config' '" RV_SIM "' " + args +
                        (withErrors ? " 2>&1" : " 2>/dev/null");
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  run.status = pclose(pipe);
  return run;
}

size_t Lines(const std::string& text, const std::string& start) {
  size_t n = 0, at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (text.compare(at, start.size(), start) == 0) ++n;
    at = end + 1;
  }
  return n;
}

// One story record of the user-content file, with its own photo.
void WriteStoryFile(const fs::path& path, const std::string& headline = "Sim Reader Sees Own Story") {
  std::vector<uint8_t> record(49884, 0);
  const std::string body = "A body written by a player.";
  std::copy(headline.begin(), headline.end(), record.begin());
  std::copy(body.begin(), body.end(), record.begin() + 256);
  for (size_t i = 1280; i < record.size(); i += 2) {
    record[i] = 0x34;
    record[i + 1] = 0x12;
  }
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  for (int copy = 0; copy < 3; ++copy) out.write(reinterpret_cast<const char*>(record.data()), long(record.size()));
}

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = fs::path(RV_BUILD_DIR) / "test-sim-home" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(home);
    fs::create_directories(home);
  }
  fs::path home;
};

}  // namespace

TEST_F(SimTest, WeeklyFiguresSaveLoadAndExport) {
  const std::string save = (home / "game.sav").string();
  SRun first = RunSim(home.string(), "--mode enterprise --variant 2 --weeks 6 --seed 5 --check --save '" + save + "'");
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_EQ(Lines(first.out, "mode 2.2 week "), 6u);
  EXPECT_NE(first.out.find(" money "), std::string::npos);
  EXPECT_NE(first.out.find(" rank "), std::string::npos);
  ASSERT_TRUE(fs::exists(save));

  // The bundles are loaded as the game loads them: every picture the photos name is there, and the page
  // carries the composed photos.
  SRun second = RunSim(home.string(), "--load '" + save + "' --weeks 2 --check --export-html", true);
  ASSERT_EQ(second.status, 0) << second.out;
  EXPECT_EQ(Lines(second.out, "mode "), 2u);
  EXPECT_NE(second.out.find("html written"), std::string::npos);
  EXPECT_EQ(second.out.find("no bundle"), std::string::npos) << second.out;
  const fs::path papers = home / "Documents" / "Quillfern" / "Rumorvale" / "HTML Papers" / "The Daily Simulation";
  size_t pages = 0, photos = 0;
  for (const auto& entry : fs::directory_iterator(papers)) {
    const std::string name = entry.path().filename().string();
    pages += entry.path().extension() == ".htm";
    photos += entry.path().extension() == ".bmp" && name.rfind("RVPaper_", 0) != 0 && name.rfind("masthead", 0) != 0 &&
              fs::file_size(entry.path()) == 70u + 132u * 332u;
  }
  EXPECT_EQ(pages, 1u);
  EXPECT_GE(photos, 1u);

  std::ofstream(home / "broken.sav") << "not a saved game";
  EXPECT_NE(RunSim(home.string(), "--load '" + (home / "broken.sav").string() + "' --weeks 1").status, 0);
  EXPECT_NE(RunSim(home.string(), "--mode nonsense").status, 0);
}

TEST_F(SimTest, ListsThePlayersStoriesFromTheUserFolder) {
  WriteStoryFile(home / "Documents" / "Quillfern" / "Rumorvale" / "User Content" / "userdata.rv");
  SRun run = RunSim(home.string(), "--mode free --weeks 25 --seed 3 --quiet --keep-solvent --list-stories");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_GT(Lines(run.out, "story week "), 20u);
  EXPECT_NE(run.out.find("player own-photo: Sim Reader Sees Own Story"), std::string::npos) << run.out;
}

// A player's headline reaches the terminal with its control characters escaped and its Windows-1252
// letters as UTF-8: escape sequences in a shared story file never drive the terminal.
TEST_F(SimTest, PlayerHeadlinesAreListedWithControlCharactersEscaped) {
  WriteStoryFile(home / "Documents" / "Quillfern" / "Rumorvale" / "User Content" / "userdata.rv",
                 "\x1b]0;owned\x07Mayor\x92s \x1b[2J\\ \x81 dog\x7f");
  SRun run = RunSim(home.string(), "--mode free --weeks 25 --seed 3 --quiet --keep-solvent --list-stories");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("\\x1B]0;owned\\x07Mayor\u2019s \\x1B[2J\\\\ \\x81 dog\\x7F"), std::string::npos) << run.out;
  for (char c : run.out) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
  EXPECT_EQ(run.out.find('\x7f'), std::string::npos);
}
