// A lead's fill-in-the-blank story text: its sentences, their blanks, the words chosen for them, and the
// draw of a word from the word file.
//
// A story has a headline of two halves and a body of four sentences. The first four sentences come from
// one template of the word file (headline half 1, body 1, then one of four alternative pairs for headline
// half 2 and body 2), the last two are filler sentences. Picture words (persons, places, things) carry the
// bitmap name that the lead's photos show; once chosen, a picture word is reused by every later blank with
// the same word key, so a story speaks of one person in one place.
#pragma once
#include <cstdint>
#include <vector>

#include "model/serializable.h"

// One chosen word, or one blank of a sentence. In a save file its fields are framed by two tags of 156
// (the size the format gives the record), which the reader skips.
struct SWordBlank {
  char word[64] = {};
  int32_t wordLength = 0;
  uint32_t categoryKey = 0;  // byte 2: picture group (0 = plain word); top byte: category number 1..61
  uint32_t wordKey = 0;      // byte 3: root child, byte 1: level-2 child, byte 0: leaf (1-based, 0 random)
  int32_t useCount = 0;      // uses while refilling from the player's choices; not saved
  char pictureName[64] = {};
  int32_t pictureLength = 0;
  int32_t layerKey = 0;      // 0 place, 1 person, 2 object
  uint8_t isPictureWord = 0;

  // The category number shown by the word game (top byte of the category key).
  int CategoryNumber() const { return static_cast<int>(categoryKey >> 24); }
  bool IsPictureBlank() const { return ((categoryKey >> 16) & 0xFF) != 0; }
  void Save(SSaveWriter& file) const;
  void Load(SSaveReader& file);
};

// A growable list of word records. A new list has room for 5; a full list grows by half (at least one).
class SWordList {
 public:
  static constexpr int kInitialCapacity = 5;
  // Saved capacities above this are damage: nothing the game builds comes near it.
  static constexpr int kMaxCapacity = 4096;

  SWordList() { Resize(kInitialCapacity); }

  void Append(const SWordBlank& record);
  // Keeps the first records that fit; the count never exceeds the capacity.
  void Resize(int capacity);
  // The first record with that word key, or null.
  SWordBlank* FindByWordKey(uint32_t wordKey);
  const SWordBlank* FindByWordKey(uint32_t wordKey) const;
  void Clear() { count = 0; }
  // Back to the state of a new list (empty, room for 5, blank records), keeping the memory it has.
  void Reset();

  SWordBlank& operator[](int i) { return records[i]; }
  const SWordBlank& operator[](int i) const { return records[i]; }

  void Save(SSaveWriter& file) const;
  void Load(SSaveReader& file);

  std::vector<SWordBlank> records;  // size() is the capacity
  int capacity = 0;
  int count = 0;
};

// Draws a word for a blank. The section is the picture-word tree when byte 2 of the category key is set,
// else the plain-word tree. Without forceNew, a picture word already in pictureWords with the same word key
// is returned again. A picture word drawn anew is appended to pictureWords; a plain word to chosenWords
// (when given). word receives up to 63 characters and a terminator (64 bytes); length the stored length.
// Returns false, with an empty word, when no word file is open or the keys lead nowhere in it.
bool PickRandomWord(SWordList* pictureWords, SWordList* chosenWords, uint32_t categoryKey, uint32_t wordKey,
                    char* word, int32_t* length, bool forceNew);

// One sentence of a story: its template, the filled text and its blanks.
struct SSentence {
  char templateText[128] = {};
  char text[256] = {};
  std::vector<SWordBlank> blanks;  // blankCount entries
  int32_t blankCount = 0;
  int32_t length = 0;  // the template's stored length, then the filled text's length

  // Reads record `index` of the chain at `chainOffset` of the open word file: keys only, no words yet.
  bool ReadFromWordFile(uint32_t chainOffset, int index);
  void FillRandomly(SWordList* pictureWords, SWordList* chosenWords);
  void FillFromChoices(SWordList& choices);
  // Builds text from the template and the blanks' words (see FormatTemplate), then capitalises a leading
  // lower-case letter.
  void Format();
  void Clear();

  void Save(SSaveWriter& file) const;
  void Load(SSaveReader& file);
};

// Fills each "%s" of a template with the next word and each "%%" with "%", into out (outSize bytes,
// terminator included, cut to fit). Every other character, any other '%' sequence included, is copied
// as it stands; a "%s" with no word left becomes empty. Returns the length written. The template is never
// used as a printf format.
int FormatTemplate(const char* templateText, const char* const* words, int wordCount, char* out, int outSize);

class SStoryText : public SSerializable {
 public:
  SStoryText() { Reset(); }

  void Reset();
  void Release() { Reset(); }
  // A new text from the open word file. False (an empty text) when no word file is open.
  bool Generate();
  void FillRandomly();
  void FillFromChoices();

  // Rebuilds templateJoined, body and headline from the sentences' texts.
  void Assemble();

  void Save(SSaveWriter& file, int companyIndex) override;
  void Load(SSaveReader& file, int companyIndex) override;

  const char* Headline() const { return headline; }
  const char* Body() const { return body; }

  // 0 headline first half, 1 headline second half, 2 body sentence 1, 3 body sentence 2.
  SSentence templateSentences[4];
  int32_t templateJoinedLength = 0;
  char templateJoined[1024] = {};
  SSentence fillerSentences[2];  // body sentences 3 and 4
  int32_t bodyLength = 0;
  int32_t headlineLength = 0;
  char body[1024] = {};
  char headline[196] = {};
  SWordList pictureWords;
  SWordList chosenWords;
  uint8_t photoBonusUsed = 0;
};
