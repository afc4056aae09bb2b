// The one fixture of the screen tests: a temporary HOME, the whole shell on the headless backend with every
// screen registered and the real bundles, a seeded game, and helpers to show a screen, click the centre of
// a rectangle, read what a frame drew as text, and see which screen runs or is queued next.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/bitmap_manager.h"
#include "engine/input.h"
#include "engine/options.h"
#include "engine/shell.h"
#include "engine/text.h"
#include "frontend/game_hooks.h"
#include "model/autoplay.h"
#include "model/game.h"
#include "screens/newsroom/destinations.h"
#include "screens/newsroom/screen.h"
#include "screens/newsroom/screen_kit.h"
#include "tests/support/headless_game.h"
#include "tests/support/temp_home.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::make_unique<STempHome>();
    ASSERT_FALSE(home_->Path().empty());
    ResetOptionsForTests();
    shell_ = std::make_unique<SHeadlessGame>(MakeGameShellHooks());
    ASSERT_TRUE(shell_->started);
    shell_->backend.input.MoveMouseTo(799, 0);
    ASSERT_TRUE(shell_->Frames(2));
  }

  void TearDown() override {
    shell_.reset();
    DeleteGame();
    ResetOptionsForTests();
    gGameMode = 0;
    gDifficulty = 2;
    home_.reset();
  }

  // A new seeded game, made current: mode 0 free play, 1 scenario (variant 0..7), 2 Enterprise (variant =
  // level 1..3), 3 tutorial (variant = lesson 0..7).
  SGame* NewGame(int mode = 0, int variant = 0, int difficulty = 2, uint32_t seed = 7) {
    SGameChoice choice;
    choice.mode = mode;
    choice.variant = variant;
    choice.difficulty = difficulty;
    choice.seed = seed;
    return StartChosenGame(choice);
  }

  // Plays whole weeks of the current game with the built-in player.
  void PlayWeeks(int weeks) {
    SAutoPlayer player;
    for (int i = 0; i < weeks; ++i) player.PlayWeek(*GetGame());
  }

  // Ends every queued screen and queues screen as the only one; it starts in the next frame, which runs.
  SScreen* Show(SScreen* screen) {
    ClearQueue();
    if (screen) gScreenQueue->AddChild(screen);
    Frame();
    return screen;
  }
  SScreen* Show(SDestination destination, int argument = 0) {
    SScreen* screen = MakeScreen(destination, argument);
    EXPECT_NE(screen, nullptr) << "no screen registered for " << DestinationName(destination);
    return Show(screen);
  }

  // Ends every queued screen; the queue is empty after the next frame.
  void ClearQueue() {
    for (SNode* node = gScreenQueue->firstChild; node; node = node->next)
      if (!node->Has(Dead)) node->End();
    gModalCapture = 0;
  }

  // The screen heading the queue (null when the queue is empty or its head is no screen).
  SNode* HeadNode() const {
    SNode* node = gScreenQueue->firstChild;
    while (node && node->Has(Dead)) node = node->next;
    return node;
  }
  SScreen* Head() const { return dynamic_cast<SScreen*>(HeadNode()); }
  template <class T>
  T* HeadAs() const {
    return dynamic_cast<T*>(HeadNode());
  }
  // Every node of the queue that has not ended, head first.
  std::vector<SNode*> Queued() const {
    std::vector<SNode*> nodes;
    for (SNode* node = gScreenQueue->firstChild; node; node = node->next)
      if (!node->Has(Dead)) nodes.push_back(node);
    return nodes;
  }
  template <class T>
  T* QueuedAs() const {
    for (SNode* node : Queued())
      if (T* found = dynamic_cast<T*>(node)) return found;
    return nullptr;
  }

  bool Frame() { return shell_->Frame(); }
  bool Frames(int count) { return shell_->Frames(count); }
  // A left click at the centre of a hit rectangle.
  bool ClickRect(const SRect& rect) { return shell_->Click(CentreX(rect), CentreY(rect)); }
  bool Click(int x, int y) { return shell_->Click(x, y); }
  void MoveMouse(int x, int y) { shell_->backend.input.MoveMouseTo(x, y); }
  bool Key(uint8_t scanCode) { return shell_->Key(scanCode); }
  // Types text on the US layout the game reads: each character a key press in one frame and its release
  // in the next (Shift held for capitals and the shifted symbols). Characters no key gives are skipped.
  void Type(const std::string& text) {
    static const std::string kShifted = "~!@#$%^&*()_+{}|:\"<>?";
    static const std::string kPlain = "`1234567890-=[]\\;',./";
    for (char c : text) {
      bool shift = false;
      char key = c;
      if (c >= 'A' && c <= 'Z') {
        shift = true;
        key = static_cast<char>(c - 'A' + 'a');
      } else if (size_t at = kShifted.find(c); at != std::string::npos) {
        shift = true;
        key = kPlain[at];
      }
      int scan = -1;
      for (int code = 1; code < 256 && scan < 0; ++code)
        if (KeyToChar(static_cast<uint8_t>(code)) == key) scan = code;
      if (scan < 0) continue;
      if (shift) shell_->backend.input.KeyDown(kScanLeftShift);
      shell_->backend.input.KeyDown(static_cast<uint8_t>(scan));
      Frame();
      shell_->backend.input.KeyUp(static_cast<uint8_t>(scan));
      if (shift) shell_->backend.input.KeyUp(kScanLeftShift);
      Frame();
    }
  }

  // The texts one frame drew.
  std::vector<SDrawnText> DrawnTexts() {
    StartTextRecord();
    Frame();
    return TakeTextRecord();
  }
  // Whether one frame drew a text that contains part.
  bool FrameShows(const std::string& part) {
    for (const SDrawnText& drawn : DrawnTexts())
      if (drawn.text.find(part) != std::string::npos) return true;
    return false;
  }

  // The sum of every bitmap's reference count (pictures held by screens, sprites and the model), less the
  // one reference each pin holds: pinned animation frames stay by design until their group is unpinned.
  static long BitmapReferences() {
    SBitmapManager* cache = GetBitmapManager();
    std::set<const SBitmap*> bitmaps;
    for (const auto* group : {&cache->inUse(), &cache->idle(), &cache->pinned(), &cache->pinnedForever()})
      for (const auto& entry : *group)
        if (entry.second) bitmaps.insert(entry.second);
    long total = 0;
    for (const SBitmap* bitmap : bitmaps) total += bitmap->refCount;
    for (const auto* group : {&cache->pinned(), &cache->pinnedForever()})
      for (const auto& entry : *group)
        if (entry.second) total -= 1;
    return total;
  }

  bool SaveFrame(const std::string& path) const { return shell_->SaveFrame(path); }

  std::unique_ptr<SHeadlessGame> shell_;
  std::unique_ptr<STempHome> home_;
};
