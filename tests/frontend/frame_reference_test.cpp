// Every destination drawn in a fixed table of seeded game states, with the mouse rested, swept over the
// screen and clicking on a grid (each click from the same fresh state, then the confirmation box's buttons
// hovered and pressed), digested frame by frame and compared with the digests kept in
// frame_references.txt. A change that should not alter what a player sees keeps every digest; a change that
// should rebuilds them with RV_UPDATE_FRAME_REFERENCES=1 and says why in its commit. RV_FRAME_DIFF_DIR names
// a folder that receives a PNG of the first frame of each segment that differs.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/save_slots.h"
#include "platform/core/random.h"
#include "platform/headless/png_writer.h"
#include "tests/support/screen_fixture.h"

#ifndef RV_SOURCE_DIR
#define RV_SOURCE_DIR "."
#endif

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RV_FRAME_REFERENCE_SKIP 1
#endif
#endif

const char* const kReferenceFile = RV_SOURCE_DIR "/tests/frontend/frame_references.txt";

// A seeded game a destination is shown in.
struct SFrameState {
  const char* name;
  int mode;
  int variant;
  int difficulty;
  uint32_t seed;
  int weeks;
  bool clicks;  // whether the click grid runs in this state (it is the costly part)
};

const SFrameState kStates[] = {
    {"free-early", 0, 0, 2, 7, 2, true},
    {"free-late", 0, 0, 3, 11, 30, true},
    {"scenario", 1, 3, 2, 7, 4, false},
    {"enterprise", 2, 2, 1, 5, 6, false},
    {"tutorial", 3, 1, 2, 7, 0, false},
};

// The argument each destination is shown with (a lead, an issue, a company, a competitor slot).
int ArgumentOf(SDestination destination) {
  switch (destination) {
    case SDestination::NewsstandIssueViewer: return -1;
    case SDestination::TutorialBox: return 1;
    case SDestination::GameSelect: return -1;
    default: return 0;
  }
}

constexpr int kHoverStep = 20;
constexpr int kClickStep = 25;
constexpr int kRestFrames = 90;  // long enough for a tooltip

// A 64-bit digest of the pixels, four pixels a step in four lanes.
uint64_t Digest(uint64_t hash, const SSurface& surface) {
  uint64_t lanes[4] = {hash, hash ^ 0x9e3779b97f4a7c15ull, hash ^ 0xc2b2ae3d27d4eb4full, hash ^ 0x165667b19e3779f9ull};
  const int words = surface.Width() / 4;
  for (int y = 0; y < surface.Height(); ++y) {
    const uint16_t* row = surface.Row(y);
    int w = 0;
    for (; w + 4 <= words; w += 4) {
      for (int lane = 0; lane < 4; ++lane) {
        uint64_t word;
        std::memcpy(&word, row + (w + lane) * 4, sizeof word);
        lanes[lane] = (lanes[lane] ^ word) * 0x100000001b3ull;
        lanes[lane] ^= lanes[lane] >> 29;
      }
    }
    for (int x = w * 4; x < surface.Width(); ++x) lanes[0] = (lanes[0] ^ row[x]) * 0x100000001b3ull;
  }
  uint64_t result = 14695981039346656037ull;
  for (uint64_t lane : lanes) result = (result ^ lane) * 0x100000001b3ull;
  return result;
}

class FrameReference : public ScreenTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  static std::map<std::string, std::string>& References() {
    static std::map<std::string, std::string> references = [] {
      std::map<std::string, std::string> read;
      std::ifstream in(kReferenceFile);
      std::string key;
      std::string value;
      while (in >> key >> value) read[key] = value;
      return read;
    }();
    return references;
  }

  // Puts the state's game in place, fresh, with the destination shown and settled. The game is built and
  // played once per test and loaded back from its slot bytes for every later click.
  void Prepare(const SFrameState& state, SDestination destination) {
    if (ended_) {
      // A click quit the game: a new shell, as the fixture starts one.
      shell_.reset();
      shell_ = std::make_unique<SHeadlessGame>(MakeGameShellHooks());
      ASSERT_TRUE(shell_->started);
      ended_ = false;
    }
    ClearQueue();
    Frame();
    ResetOptionsForTests();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(home_->Path(), ignored))
      std::filesystem::remove_all(entry.path(), ignored);
    if (prepared_.empty()) {
      DeleteGame();
      NewGame(state.mode, state.variant, state.difficulty, state.seed);
      PlayWeeks(state.weeks);
      prepared_ = BuildSlotFile(*GetGame(), "frames");
    } else {
      ASSERT_EQ(LoadSlotBytes(prepared_.data(), prepared_.size()), SSlotResult::kDone);
    }
    SRand(state.seed);
    ClearQueue();
    Frame();
    MoveMouse(799, 0);
    Show(destination, ArgumentOf(destination));
    Frames(3);
  }

  const SSurface& Front() { return *shell_->backend.display.Primary(); }

  // Adds the current frame to the segment's digest; the first frame of each segment can be dumped.
  uint64_t& Segment(const std::string& segment) {
    auto [at, added] = digests_.emplace(segment, 14695981039346656037ull);
    if (added) order_.push_back(segment);
    return at->second;
  }
  void Take(const std::string& segment) {
    uint64_t& hash = Segment(segment);
    hash = Digest(hash, Front());
    std::vector<uint16_t>& first = firstFrame_[segment];
    if (first.empty() && dumpFrames_) {
      const SSurface& front = Front();
      for (int y = 0; y < front.Height(); ++y) first.insert(first.end(), front.Row(y), front.Row(y) + front.Width());
    }
  }

  // False once the click or the frames after it ended the game (the frame taken is then a mark).
  bool ClickAndTake(int x, int y, const std::string& segment, int settle = 3) {
    ended_ = !Click(x, y) || !Frames(settle);
    if (ended_) {
      uint64_t& hash = Segment(segment);
      hash = (hash ^ 0x656e646564ull) * 0x100000001b3ull;
      return false;
    }
    Take(segment);
    return true;
  }

  std::map<std::string, uint64_t> digests_;
  std::map<std::string, std::vector<uint16_t>> firstFrame_;
  std::vector<std::string> order_;
  std::vector<uint8_t> prepared_;
  bool ended_ = false;
  bool dumpFrames_ = getenv("RV_FRAME_DIFF_DIR") != nullptr;
};

TEST_P(FrameReference, EveryFrameAsReferenced) {
#ifdef RV_FRAME_REFERENCE_SKIP
  GTEST_SKIP() << "frame digests are kept for the normal build";
#endif
  const SDestination destination = static_cast<SDestination>(std::get<0>(GetParam()));
  const SFrameState& state = kStates[std::get<1>(GetParam())];
  ASSERT_TRUE(HasScreenMaker(destination)) << "no screen registered for " << DestinationName(destination);
  setenv("TZ", "UTC", 1);
  tzset();
  SetSlotClockForTests(1767225600);  // the descriptions of slots saved during the sweep

  Prepare(state, destination);
  Take("rest");
  Frames(kRestFrames);
  Take("rest");

  for (int y = kHoverStep / 2; y < 600; y += kHoverStep) {
    const std::string segment = "hover-" + std::to_string(y);
    for (int x = kHoverStep / 2; x < 800; x += kHoverStep) {
      MoveMouse(x, y);
      Frame();
      Take(segment);
    }
    Frames(kRestFrames);
    Take(segment);
  }

  if (state.clicks) {
    for (int y = kClickStep / 2; y < 600; y += kClickStep) {
      const std::string segment = "click-" + std::to_string(y);
      for (int x = kClickStep / 2; x < 800; x += kClickStep) {
        Prepare(state, destination);
        if (!ClickAndTake(x, y, segment)) continue;
        // Whatever box the click opened: its buttons hovered, its "don't ask" switched, then Yes.
        for (const SRect& rect : {SConfirmBox::kYesRect, SConfirmBox::kNoRect}) {
          MoveMouse(CentreX(rect), CentreY(rect));
          Frames(2);
          Take(segment);
        }
        if (!ClickAndTake(CentreX(SConfirmBox::kDontAskRect), CentreY(SConfirmBox::kDontAskRect), segment, 2))
          continue;
        ClickAndTake(CentreX(SConfirmBox::kYesRect), CentreY(SConfirmBox::kYesRect), segment, 5);
      }
    }
  }
  SetSlotClockForTests(0);

  const std::string prefix = std::string(DestinationName(destination)) + "/" + state.name + "/";
  std::map<std::string, std::string>& references = References();
  const bool update = getenv("RV_UPDATE_FRAME_REFERENCES") != nullptr;
  for (const std::string& segment : order_) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digests_[segment]));
    const std::string key = prefix + segment;
    if (update) {
      references[key] = text;
      continue;
    }
    const auto found = references.find(key);
    if (found == references.end()) {
      ADD_FAILURE() << key << ": no reference (rebuild them with RV_UPDATE_FRAME_REFERENCES=1)";
    } else if (found->second != text) {
      ADD_FAILURE() << key << ": the frames differ from the reference";
      if (const char* folder = getenv("RV_FRAME_DIFF_DIR")) {
        std::string name = key;
        for (char& c : name)
          if (c == '/') c = '_';
        SSurface copy(800, 600);
        int pitch = 0;
        uint16_t* pixels = copy.Lock(&pitch);
        const std::vector<uint16_t>& first = firstFrame_[segment];
        for (int row = 0; row < 600 && pixels && first.size() >= 800u * 600u; ++row)
          std::copy(first.begin() + row * 800, first.begin() + (row + 1) * 800, pixels + row * (pitch / 2));
        WriteSurfacePng(copy, nullptr, std::string(folder) + "/" + name + ".png");
      }
    }
  }
  if (update) {
    // Each test writes the whole file again with its own keys replaced, under a lock, so that tests
    // updating in parallel processes merge their keys.
    const int lock = open(RV_BUILD_DIR "/frame_references.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    ASSERT_GE(lock, 0);
    flock(lock, LOCK_EX);
    std::map<std::string, std::string> merged;
    {
      std::ifstream in(kReferenceFile);
      std::string key;
      std::string value;
      while (in >> key >> value) merged[key] = value;
    }
    for (const std::string& segment : order_) merged[prefix + segment] = references[prefix + segment];
    const std::string temporary = std::string(kReferenceFile) + ".tmp" + std::to_string(getpid());
    {
      std::ofstream out(temporary);
      for (const auto& [key, value] : merged) out << key << ' ' << value << '\n';
    }
    std::rename(temporary.c_str(), kReferenceFile);
    flock(lock, LOCK_UN);
    close(lock);
  }
}

std::string NameOf(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
  std::string name = std::string(DestinationName(static_cast<SDestination>(std::get<0>(info.param)))) + "_" +
                     kStates[std::get<1>(info.param)].name;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryDestination, FrameReference,
                         ::testing::Combine(::testing::Range(0, kDestinationCount),
                                            ::testing::Range(0, static_cast<int>(std::size(kStates)))),
                         NameOf);

}  // namespace
