// Story texts: drawing words from the word file, filling and formatting sentences, and their saved form.
#include "model/story_text.h"

#include <algorithm>
#include <cstring>

#include "model/randomness.h"
#include "model/word_file.h"

namespace {

// Size tags written around each structure of the saved form; the reader skips them.
constexpr uint32_t kStoryTextTag = 4660;
constexpr uint32_t kTemplateBlockTag = 2612;
constexpr uint32_t kSentenceTag = 396;
constexpr uint32_t kWordListTag = 12;
constexpr uint32_t kRecordTag = 156;
constexpr uint32_t kPictureTag = 76;
// A saved record: the tags, the two 64-byte texts and the numbers.
constexpr size_t kSavedRecordBytes = 4 + 4 + 64 + 4 + 4 + 4 + 64 + 4 + 4 + 1 + 4 + 4;

// Copies a zero-terminated text of at most size - 1 characters into a zero-filled field.
void CopyField(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  if (!text) return;
  // Stopping at size - 1 leaves at least one byte of the zero fill as the terminator. A null text
  // has already returned with the field empty.
  size_t n = strnlen(text, size - 1);
  std::memcpy(field, text, n);
}

// Appends text to out (cut at outSize - 1 characters); returns the new length.
size_t AppendCut(char* out, size_t outSize, size_t at, const char* text) {
  size_t n = strnlen(text, outSize);
  // Callers keep at no larger than outSize - 1, so the subtraction cannot wrap. With outSize 10,
  // at 7 and five characters to add, n becomes 2 and the terminator lands in the last byte.
  if (at + n > outSize - 1) n = outSize - 1 - at;
  std::memcpy(out + at, text, n);
  at += n;
  out[at] = 0;
  return at;
}

// Joins texts with a separator into out, cut to fit; returns the length.
int Join(char* out, size_t outSize, const char* const* texts, int count, const char* separator) {
  size_t at = 0;
  out[0] = 0;
  for (int i = 0; i < count; ++i) {
    // The separator depends on position alone, so an empty text still gets one: four empty texts
    // joined with a space give three spaces.
    if (i > 0) at = AppendCut(out, outSize, at, separator);
    at = AppendCut(out, outSize, at, texts[i]);
  }
  return static_cast<int>(at);
}

// Byte 0 is the lowest: for key 0x01020304, byte 0 is 4 and byte 3 is 1.
uint32_t KeyByte(uint32_t key, int byte) { return (key >> (8 * byte)) & 0xFF; }

// Child index at one level: the 1-based index from the key when given, else a random child.
bool ChildIndex(uint32_t given, int32_t count, int32_t& index) {
  // A given 3 means index 2, and 0 means draw. The range check rejects a key byte beyond the
  // node's children, and whatever is drawn for a node without children.
  index = given ? int32_t(given) - 1 : RandomNumber(count);
  return index >= 0 && index < count;
}

}  // namespace

// ---- SWordBlank ----

void SWordBlank::Save(SSaveWriter& file) const {
  // The order and widths here must match Load and add up to kSavedRecordBytes, which
  // SWordList::Load passes to the reader with the record count. useCount is not saved; Load sets
  // it to 0.
  file.U32(kRecordTag);
  file.S32(wordLength);
  file.Bytes(word, sizeof word);
  file.U32(categoryKey);
  file.U32(wordKey);
  file.U32(kPictureTag);
  file.Bytes(pictureName, sizeof pictureName);
  file.S32(pictureLength);
  file.S32(layerKey);
  file.U8(isPictureWord);
  file.U32(kPictureTag);
  file.U32(kRecordTag);
}

void SWordBlank::Load(SSaveReader& file) {
  // Tags are read only to move past them; their values are not compared.
  file.U32();
  wordLength = file.S32();
  file.Bytes(word, sizeof word);
  // The bytes come straight from the save and may lack a terminator, so one is forced before the
  // text is used as a string.
  word[sizeof word - 1] = 0;
  categoryKey = file.U32();
  wordKey = file.U32();
  file.U32();
  file.Bytes(pictureName, sizeof pictureName);
  pictureName[sizeof pictureName - 1] = 0;
  pictureLength = file.S32();
  layerKey = file.S32();
  isPictureWord = file.U8();
  file.U32();
  file.U32();
  useCount = 0;
}

// ---- SWordList ----

void SWordList::Resize(int newCapacity) {
  newCapacity = std::clamp(newCapacity, 0, kMaxCapacity);
  // Shrinking drops the records past the new capacity, which is why count is cut below. A resize
  // can also move the records, so pointers from FindByWordKey must not be kept across it.
  records.resize(size_t(newCapacity));
  capacity = newCapacity;
  count = std::min(count, capacity);
}

void SWordList::Reset() {
  records.assign(size_t(kInitialCapacity), SWordBlank{});
  capacity = kInitialCapacity;
  count = 0;
}

void SWordList::Append(const SWordBlank& record) {
  // Grows by half, but by at least one: 10 becomes 15, while 1 would stay 1 without the second
  // term and becomes 2. Resize applies the cap.
  if (count >= capacity) Resize(std::max(capacity * 3 / 2, capacity + 1));
  if (count >= capacity) return;  // at the cap: the list stays as it is
  records[size_t(count++)] = record;
}

SWordBlank* SWordList::FindByWordKey(uint32_t wordKey) {
  // Only the first count records are live; those up to capacity are spare. With duplicate keys the
  // earliest record wins.
  for (int i = 0; i < count; ++i)
    if (records[size_t(i)].wordKey == wordKey) return &records[size_t(i)];
  return nullptr;
}

const SWordBlank* SWordList::FindByWordKey(uint32_t wordKey) const {
  return const_cast<SWordList*>(this)->FindByWordKey(wordKey);
}

void SWordList::Save(SSaveWriter& file) const {
  file.U32(kWordListTag);
  file.S32(capacity);
  file.S32(count);
  for (int i = 0; i < count; ++i) records[size_t(i)].Save(file);
  file.U32(kWordListTag);
}

void SWordList::Load(SSaveReader& file) {
  file.U32();
  int32_t storedCapacity = file.S32();
  uint32_t storedCount = 0;
  // All limits are checked before the list is touched, so a bad count or capacity marks the reader
  // as failed and leaves the old records in place. Keeping the count within the capacity also
  // keeps the index in the loop below in range.
  if (!file.Count(storedCount, uint32_t(kMaxCapacity), kSavedRecordBytes) || storedCapacity < 0 ||
      storedCapacity > kMaxCapacity || int32_t(storedCount) > storedCapacity) {
    file.Fail();
    return;
  }
  count = 0;
  Resize(storedCapacity);
  for (uint32_t i = 0; i < storedCount; ++i) records[i].Load(file);
  count = int(storedCount);
  file.U32();
}

// ---- drawing a word ----

bool PickRandomWord(SWordList* pictureWords, SWordList* chosenWords, uint32_t categoryKey, uint32_t wordKey,
                    char* word, int32_t* length, bool forceNew) {
  // Cleared first, so that each failing return below leaves an empty word of length 0. The buffer
  // must hold kWordTextSize bytes.
  if (word) std::memset(word, 0, kWordTextSize);
  if (length) *length = 0;
  const SWordFile* file = gWordFile;
  if (!file) return false;
  // This byte does two jobs: non-zero selects the picture tree, and it is also the first level of
  // the walk below. 0x00030000 means picture tree, child index 2; a zero byte means the other tree
  // and a random child.
  const bool picture = KeyByte(categoryKey, 2) != 0;
  const uint32_t base = picture ? gWordSection3 : gWordSection2;

  // The root child. A whole word key of 0 draws it from the picture tree's root count, whichever tree the
  // word comes from; the walk below checks the index against the real tree.
  int32_t rootIndex = -1;
  bool rootDrawn = false;
  if (wordKey == 0) {
    int32_t pictureRootCount = 0;
    file->NodeCount(gWordSection3, 0, pictureRootCount);
    rootIndex = RandomNumber(pictureRootCount);
    rootDrawn = true;
  }

  if (!forceNew && pictureWords) {
    // The match is on wordKey alone. Returning the earlier word without appending a record makes
    // blanks with the same key show the same word throughout a text.
    if (const SWordBlank* again = pictureWords->FindByWordKey(wordKey)) {
      if (word) CopyField(word, kWordTextSize, again->word);
      if (length) *length = again->wordLength;
      return true;
    }
  }

  int32_t count = 0;
  uint32_t node = 0;
  if (!file->NodeCount(base, node, count)) return false;
  if (!rootDrawn) {
    // Byte 3 names the root child; a key that leaves it 0 draws one from this tree.
    if (!ChildIndex(KeyByte(wordKey, 3), count, rootIndex)) return false;
  }
  // A root index drawn from the picture tree may not exist in this tree, in which case the draw
  // fails here. The node is both input and output, so each step descends one level.
  if (rootIndex < 0 || rootIndex >= count || !file->NodeChild(base, node, rootIndex, node)) return false;

  // The levels below the root, in walking order. With wordKey 0x02000305, byte 3 gave root index
  // 1, byte 1 gives index 2 and byte 0 gives index 4. forceNew ignores the last byte and draws the
  // leaf at random.
  const uint32_t given[3] = {KeyByte(categoryKey, 2), KeyByte(wordKey, 1), forceNew ? 0u : KeyByte(wordKey, 0)};
  for (uint32_t g : given) {
    int32_t index = 0;
    if (!file->NodeCount(base, node, count) || !ChildIndex(g, count, index)) return false;
    if (!file->NodeChild(base, node, index, node)) return false;
  }

  SWordLeaf leaf;
  if (!file->ReadLeaf(base, node, picture, leaf)) return false;
  if (word) CopyField(word, kWordTextSize, leaf.word);
  if (length) *length = int32_t(leaf.wordLength);

  SWordBlank record;
  CopyField(record.word, sizeof record.word, leaf.word);
  record.wordLength = int32_t(leaf.wordLength);
  // Stores the keys that were asked for, not the path that was drawn, because FindByWordKey and
  // SSentence::FillFromChoices later match records against a blank's own key.
  record.categoryKey = categoryKey;
  record.wordKey = wordKey;
  if (picture) {
    CopyField(record.pictureName, sizeof record.pictureName, leaf.pictureName);
    record.pictureLength = int32_t(leaf.pictureLength);
    record.layerKey = leaf.layerKey;
    record.isPictureWord = 1;
    // A picture word goes to this list only, where the lookup above finds it next time; other
    // words go to chosenWords.
    if (pictureWords) pictureWords->Append(record);
  } else if (chosenWords) {
    chosenWords->Append(record);
  }
  return true;
}

// ---- formatting ----

int FormatTemplate(const char* templateText, const char* const* words, int wordCount, char* out, int outSize) {
  if (outSize <= 0) return 0;
  size_t at = 0;
  const size_t limit = size_t(outSize) - 1;
  int next = 0;
  auto put = [&](char c) {
    // Characters past the limit are dropped, so at never exceeds outSize - 1 and the final
    // terminator always fits.
    if (at < limit) out[at++] = c;
  };
  for (const char* p = templateText; p && *p; ++p) {
    // Words are copied as they are, so a percent sign inside one is not expanded. "%s wins 5%%"
    // with the word Ann gives "Ann wins 5%"; a marker beyond wordCount gives nothing, and a lone
    // percent sign is copied.
    if (p[0] == '%' && p[1] == 's') {
      const char* w = next < wordCount ? words[next] : "";
      ++next;
      for (; w && *w; ++w) put(*w);
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      put('%');
      ++p;
    } else {
      put(*p);
    }
  }
  out[at] = 0;
  return int(at);
}

// ---- SSentence ----

void SSentence::Clear() {
  std::memset(templateText, 0, sizeof templateText);
  std::memset(text, 0, sizeof text);
  blanks.clear();
  blankCount = 0;
  length = 0;
}

bool SSentence::ReadFromWordFile(uint32_t chainOffset, int index) {
  // Clearing first means a failed read leaves an empty sentence rather than the previous one.
  Clear();
  SSentenceRecord record;
  if (!gWordFile || !gWordFile->ReadSentence(chainOffset, index, record)) return false;
  CopyField(templateText, sizeof templateText, record.text);
  // This length lasts for a sentence without blanks; Format replaces it when it fills blanks in.
  length = int32_t(record.length);
  blankCount = int32_t(record.blankCount);
  blanks.resize(record.blankCount);
  for (uint32_t i = 0; i < record.blankCount; ++i)
    gWordFile->ReadBlank(record, i, blanks[i].categoryKey, blanks[i].wordKey);
  return true;
}

void SSentence::FillRandomly(SWordList* pictureWords, SWordList* chosenWords) {
  // The result is ignored: a failed draw leaves the blank's word empty, and Format then puts
  // nothing in its place.
  for (SWordBlank& blank : blanks)
    PickRandomWord(pictureWords, chosenWords, blank.categoryKey, blank.wordKey, blank.word, &blank.wordLength,
                   false);
  Format();
}

void SSentence::FillFromChoices(SWordList& choices) {
  for (SWordBlank& blank : blanks) {
    // Picture blanks keep the word they have, since their words are recorded in pictureWords and
    // not among these choices.
    if (blank.IsPictureBlank()) continue;
    for (int i = 0; i < choices.count; ++i) {
      SWordBlank& choice = choices[i];
      // Each choice serves one blank, so two blanks with the same wordKey take the first and
      // second matching records, in list order.
      if (choice.wordKey == blank.wordKey && choice.useCount == 0) {
        // An empty choice (a save's, or a box left empty) leaves the blank the word it had.
        if (choice.word[0]) blank = choice;
        // Counted even when the choice is empty, so that the next blank with this key moves on to
        // the next record.
        ++choice.useCount;
        break;
      }
    }
  }
  Format();
}

void SSentence::Format() {
  templateText[sizeof templateText - 1] = 0;
  if (blankCount == 0) {
    CopyField(text, sizeof text, templateText);
  } else if (blankCount <= kMaxFormattedBlanks && size_t(blankCount) <= blanks.size()) {
    const char* words[kMaxFormattedBlanks];
    for (int i = 0; i < blankCount; ++i) {
      blanks[size_t(i)].word[sizeof blanks[0].word - 1] = 0;
      words[i] = blanks[size_t(i)].word;
    }
    length = FormatTemplate(templateText, words, blankCount, text, int(sizeof text));
  }
  // Codes 97 to 127: the lower-case letters and the four signs and DEL after them.
  const auto first = static_cast<unsigned char>(text[0]);
  // Lower and upper case lie 32 apart, so 'a' (97) becomes 'A' (65). An empty text starts with 0
  // and is left alone.
  if (first >= 97 && first <= 127) text[0] = char(first - 32);
}

void SSentence::Save(SSaveWriter& file) const {
  file.U32(kSentenceTag);
  file.S32(length);
  file.S32(blankCount);
  file.Bytes(templateText, sizeof templateText);
  // The formatted text is not written, because Load rebuilds it with Format from the template and
  // the blanks.
  for (int i = 0; i < blankCount && size_t(i) < blanks.size(); ++i) blanks[size_t(i)].Save(file);
  file.U32(kSentenceTag);
}

void SSentence::Load(SSaveReader& file) {
  Clear();
  file.U32();
  length = file.S32();
  int32_t blanksStored = file.S32();
  // Checked before the resize, so a damaged count cannot ask for a huge or negative number of
  // blanks.
  if (blanksStored < 0 || blanksStored > kMaxFileBlanks) {
    file.Fail();
    blankCount = 0;
    return;
  }
  file.Bytes(templateText, sizeof templateText);
  templateText[sizeof templateText - 1] = 0;
  blankCount = blanksStored;
  blanks.resize(size_t(blankCount));
  for (SWordBlank& blank : blanks) blank.Load(file);
  file.U32();
  Format();
}

// ---- SStoryText ----

void SStoryText::Reset() {
  for (SSentence& s : templateSentences) s.Clear();
  for (SSentence& s : fillerSentences) s.Clear();
  pictureWords.Reset();
  chosenWords.Reset();
  templateJoinedLength = bodyLength = headlineLength = 0;
  templateJoined[0] = body[0] = headline[0] = 0;
  photoBonusUsed = 0;
}

void SStoryText::Assemble() {
  // Uses the sentences' formatted texts, so each sentence must have been through Format first.
  const char* joined[4] = {templateSentences[0].text, templateSentences[1].text, templateSentences[2].text,
                           templateSentences[3].text};
  templateJoinedLength = Join(templateJoined, sizeof templateJoined, joined, 4, " ");
  const char* bodyParts[4] = {templateSentences[2].text, templateSentences[3].text, fillerSentences[0].text,
                              fillerSentences[1].text};
  bodyLength = Join(body, sizeof body, bodyParts, 4, " ");
  // Sentences 0 and 1 form the headline, as in "A -- B"; 2 and 3 open the body, followed by the
  // two fillers.
  const char* halves[2] = {templateSentences[0].text, templateSentences[1].text};
  headlineLength = Join(headline, sizeof headline, halves, 2, " -- ");
}

bool SStoryText::Generate() {
  const SWordFile* file = gWordFile;
  if (!file) {
    Reset();
    return false;
  }
  uint32_t chain = 0;
  int k = RandomNumber(file->TemplateCount());
  bool ok = file->TemplateOffset(k, chain);
  // The read stands left of && so that it runs even after an earlier failure; otherwise the
  // sentence would keep its old content.
  ok = templateSentences[0].ReadFromWordFile(chain, 0) && ok;
  ok = templateSentences[2].ReadFromWordFile(chain, 1) && ok;
  // The chain holds two fixed sentences, then four pairs: r = 0 takes sentences 2 and 3, r = 3
  // takes 8 and 9. One r for both keeps the second headline half and the matching body sentence
  // together.
  int r = RandomNumber(4);
  ok = templateSentences[1].ReadFromWordFile(chain, 2 * r + 2) && ok;
  ok = templateSentences[3].ReadFromWordFile(chain, 2 * r + 3) && ok;
  for (SSentence& filler : fillerSentences) {
    uint32_t at = 0;
    bool found = file->FillerOffset(RandomNumber(file->FillerCount()), at);
    ok = filler.ReadFromWordFile(at, 0) && found && ok;
  }

  // chosenWords must hold this text's words only, since FillFromChoices hands them out in order.
  // pictureWords is kept, so earlier picture words return for the same keys.
  chosenWords.Clear();
  for (SSentence& s : templateSentences) s.FillRandomly(&pictureWords, &chosenWords);
  for (SSentence& s : fillerSentences) s.FillRandomly(&pictureWords, &chosenWords);
  Assemble();
  photoBonusUsed = 0;
  // Even on false the text has been assembled from whatever could be read.
  return ok;
}

void SStoryText::FillRandomly() {
  // Redraws words for the sentences already chosen; photoBonusUsed stays as it is, unlike in
  // Generate.
  chosenWords.Clear();
  for (SSentence& s : templateSentences) s.FillRandomly(&pictureWords, &chosenWords);
  for (SSentence& s : fillerSentences) s.FillRandomly(&pictureWords, &chosenWords);
  Assemble();
}

void SStoryText::FillFromChoices() {
  // Without this reset, a second call would find the choices already used and leave the blanks
  // unchanged.
  for (int i = 0; i < chosenWords.count; ++i) chosenWords[i].useCount = 0;
  // Templates before fillers, the order in which the words were drawn, so that repeated keys meet
  // their own records again.
  for (SSentence& s : templateSentences) s.FillFromChoices(chosenWords);
  for (SSentence& s : fillerSentences) s.FillFromChoices(chosenWords);
  Assemble();
}

void SStoryText::Save(SSaveWriter& file, int) {
  file.U32(kStoryTextTag);
  file.S32(bodyLength);
  file.S32(headlineLength);
  file.U8(photoBonusUsed);
  file.U32(kTemplateBlockTag);
  for (const SSentence& s : templateSentences) s.Save(file);
  file.U32(kTemplateBlockTag);
  for (const SSentence& s : fillerSentences) s.Save(file);
  pictureWords.Save(file);
  chosenWords.Save(file);
  file.U32(kStoryTextTag);
}

void SStoryText::Load(SSaveReader& file, int) {
  // Parsed into a fresh text first, so a damaged save leaves this one as it was.
  SStoryText loaded;
  file.U32();
  // Both lengths must be read to keep the position in the save, but Assemble computes them anew
  // from the loaded sentences.
  loaded.bodyLength = file.S32();
  loaded.headlineLength = file.S32();
  loaded.photoBonusUsed = file.U8();
  file.U32();
  for (SSentence& s : loaded.templateSentences) s.Load(file);
  file.U32();
  for (SSentence& s : loaded.fillerSentences) s.Load(file);
  loaded.pictureWords.Load(file);
  loaded.chosenWords.Load(file);
  file.U32();
  // One check after all the reads is enough, because nothing has reached this object yet; on
  // failure the partly filled copy is simply dropped.
  if (!file.Ok()) return;
  loaded.Assemble();
  *this = loaded;
}
