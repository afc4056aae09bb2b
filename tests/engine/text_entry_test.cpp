// The text entry: typing, the length limit, Backspace on release, the caret, and two entries at once.
#include "engine/text_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/bitmap.h"
#include "engine/bitmap_manager.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "platform/headless/headless_platform.h"

namespace {

// Feeds typed characters and key states to text entries through the engine's input globals and
// checks the resulting text and caret. The fixture registers a small caret picture in this colour,
// so a single pixel tells whether the caret is shown. Frame replaces the typed characters and
// updates the tree once; Backspace only changes the key state, which takes effect in a later
// Frame. The input globals and gModalCapture are shared by all entries, so they are cleared before
// and after each test as needed.
constexpr uint16_t kCaretColour = 0x6B4D;

class TextEntry : public testing::Test {
 protected:
  TextEntry() {
    gPlatform = &backend_.platform;
    EXPECT_TRUE(InitDisplay());
    auto* caret = new SBitmap;
    caret->name = "text line vertical";
    caret->width = 2;
    caret->height = 15;
    caret->pitch = 4;
    // 4 bytes a row times 15 rows, which makes the 30 pixels filled below.
    caret->byteSize = 60;
    caret->pixels.reset(new uint8_t[60]);
    for (int i = 0; i < 30; ++i) {
      caret->pixels[2 * i] = kCaretColour & 0xFF;
      caret->pixels[2 * i + 1] = kCaretColour >> 8;
    }
    caret->state = InMemory;
    GetBitmapManager()->InsertIdle(caret->name, caret);
    root_ = new SNode(Concurrent);
    std::memset(gKeyState, 0, sizeof gKeyState);
    std::memset(gKeyEdges, 0, sizeof gKeyEdges);
    gTypedChars[0] = '\0';
  }
  ~TextEntry() override {
    // The entries end while the cache holding their caret picture still exists; the display and
    // the platform follow.
    root_->End();
    root_->Destroy(true);
    delete gBitmapManager;
    ReleaseDisplay();
    gPlatform = nullptr;
    gTypedChars[0] = '\0';
    gModalCapture = 0;
    std::memset(gKeyEdges, 0, sizeof gKeyEdges);
    std::memset(gKeyState, 0, sizeof gKeyState);
  }
  STextEntry* Add(int maxLength, bool ofTheBox = false) {
    auto* entry = new STextEntry(100, 200, 400, 220, maxLength, ofTheBox);
    root_->AddChild(entry);
    return entry;
  }
  void Frame(const char* typed = "", double dt = 0.02) {
    std::strncpy(gTypedChars, typed, sizeof gTypedChars - 1);
    // strncpy writes no terminator when the text fills the space it is given.
    gTypedChars[sizeof gTypedChars - 1] = '\0';
    gBackBuffer->Fill(0);
    root_->Update(kUpdateFrame, dt);
  }
  void Backspace(bool down) { gKeyState[kScanBackspace] = down ? 0x80 : 0; }

  SHeadlessPlatform backend_;
  SNode* root_ = nullptr;
};

}  // namespace

TEST_F(TextEntry, TypingKeepsTheFirstCharactersUpToTheLimit) {
  STextEntry* entry = Add(23);
  Frame("ABCDEFGHIJKLMNOP");  // 16 a frame at most
  Frame("QRSTUVWXYZabcd");
  // 16 letters from the first frame and 7 from the second, Q to W, make 23; the rest is dropped.
  EXPECT_STREQ(entry->text, "ABCDEFGHIJKLMNOPQRSTUVW");
  Frame("more");
  EXPECT_STREQ(entry->text, "ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(TextEntry, LengthsAboveTheFieldCountAs255) {
  STextEntry* entry = Add(1000);
  EXPECT_EQ(entry->maxLength, 255);
  // 20 frames of 16 characters offer 320, well past the limit of 255.
  for (int i = 0; i < 20; ++i) Frame("0123456789abcdef");
  EXPECT_EQ(std::strlen(entry->text), 255u);
  // A negative limit counts as no room at all.
  STextEntry* none = Add(-3);
  Frame("x");
  EXPECT_STREQ(none->text, "");
}

TEST_F(TextEntry, BackspaceDeletesOneCharacterWhenReleased) {
  STextEntry* entry = Add(10);
  Frame("abc");
  Backspace(true);
  for (int i = 0; i < 5; ++i) Frame();  // held: nothing yet, and no repeat
  EXPECT_STREQ(entry->text, "abc");
  Backspace(false);
  Frame();
  EXPECT_STREQ(entry->text, "ab");
  // A further frame with the key up shows that one release deletes only once.
  Frame();
  EXPECT_STREQ(entry->text, "ab");

  // Four presses against two remaining characters.
  for (int i = 0; i < 4; ++i) {  // past the start: nothing more to delete
    Backspace(true);
    Frame();
    Backspace(false);
    Frame();
  }
  EXPECT_STREQ(entry->text, "");
}

TEST_F(TextEntry, TheCaretFollowsTheTextAndBlinks) {
  STextEntry* entry = Add(20);
  Frame("", 0.1);  // 0.1 s: hidden for the first half second
  ASSERT_NE(entry->caret, nullptr);
  // One pixel in from the entry's corner at (100, 200).
  EXPECT_EQ(entry->caret->x, 101);
  EXPECT_EQ(entry->caret->y, 201);
  EXPECT_NE(gBackBuffer->PixelAt(101, 205), kCaretColour);
  Frame("Hi", 0.5);  // 0.6 s: shown
  // GetTextWidth measures in the current style, so the entry's font is chosen again before
  // comparing.
  SetTextStyle(1, 0, kTransparentBackground);
  const int width = GetTextWidth("Hi");
  EXPECT_GT(width, 0);
  EXPECT_EQ(entry->caret->x, 101 + width);
  // Row 205 lies within the caret, which covers rows 201 to 215.
  EXPECT_EQ(gBackBuffer->PixelAt(101 + width, 205), kCaretColour);
  Frame("", 0.5);  // 1.1 s: hidden again
  EXPECT_NE(gBackBuffer->PixelAt(101 + width, 205), kCaretColour);
}

TEST_F(TextEntry, EveryRunningEntryReceivesTheFramesCharacters) {
  STextEntry* first = Add(10);
  STextEntry* second = Add(3);
  Frame("name");
  EXPECT_STREQ(first->text, "name");
  // The limit is each entry's own: the second stops after three characters without holding up the
  // first.
  EXPECT_STREQ(second->text, "nam");
}

TEST_F(TextEntry, StartClearsAndAPresetTextCanFollow) {
  STextEntry* entry = Add(10);
  // Written before the first update. The entry starts in that update and clears its text, so a
  // preset must come after it.
  std::strcpy(entry->text, "stale");
  Frame();
  EXPECT_STREQ(entry->text, "");
  std::strcpy(entry->text, "preset");
  // New characters go after whatever text is there, even text written from outside.
  Frame("!");
  EXPECT_STREQ(entry->text, "preset!");
}

// A box opened over a screen with an entry: the screen's entry takes no keys; the box's own entry does,
// and its start leaves the box open.
TEST_F(TextEntry, UnderABoxOnlyTheBoxsEntryTakesKeys) {
  STextEntry* screens = Add(20);
  Frame("ab");
  gModalCapture = 1;  // the box opens
  STextEntry* boxes = Add(20, true);
  Frame("cd");
  EXPECT_EQ(gModalCapture, 1);
  EXPECT_STREQ(screens->text, "ab");
  EXPECT_STREQ(boxes->text, "cd");
  Backspace(true);
  Frame();
  Backspace(false);
  // Both entries are past half a second and under one, so either caret would be due.
  Frame("", 0.6);  // caret time: shown, but only the box's entry shows one
  EXPECT_STREQ(screens->text, "ab");
  EXPECT_STREQ(boxes->text, "c");
  // Both entries cover the same rectangle, but this column lies after "ab", while the box's caret
  // stands after "c".
  EXPECT_NE(gBackBuffer->PixelAt(screens->caret->x, 205), kCaretColour);

  gModalCapture = 0;  // the box closes
  Frame("e");
  EXPECT_STREQ(screens->text, "abe");
}

