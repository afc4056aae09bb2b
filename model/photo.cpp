// Photo composition from a story's picture words, the built-in picture tables, and the layer sprites.
#include "model/photo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>

#include "engine/spill_record.h"
#include "engine/sprite.h"
#include "model/randomness.h"
#include "model/story_text.h"

// Builds a story's photo from stacked picture layers: a place, a person, a second person and an
// object. Compose picks layer names from the story's picture words, may replace one at random, and
// marks the sprites as due. MakeSprites then creates them at the first placing or drawing, and the
// draw calls cut the upper layers at the place's right and bottom edges. A shared set tracks
// photos whose sprites were made this way, so ReleaseShownPhotoSprites can free them and mark them
// due again. RestoreLayers creates its sprites at once and stays outside that set.
const char* const gPlacePictures[kPlacePictureCount] = {
    "airport copy", "capitol copy", "church", "marina copy", "prison", "pisa", "london", "nyc",
    "paris", "sanfran", "stlouis", "tokyo copy", "paris", "pisa", "london", "nyc",
    "paris", "sanfran", "stlouis", "tokyo copy", "generic1", "generic2", "earth copy", "mars copy",
    "moon copy", "antarctica", "atlantis copy", "castle copy", "cave", "desert", "diner", "fairgrounds copy",
    "penguinattack", "graveyard", "hell", "park", "slums copy", "space", "suburbs", "suburbs",
    "timewarp", "tribal", "tropical", "warzone", "zoo copy", "pisa", "london", "nyc",
    "paris", "sanfran", "stlouis", "tokyo copy", "pisa", "london", "nyc", "paris",
    "sanfran", "stlouis", "tokyo copy", "earth copy", "mars copy", "moon copy", "antarctica", "atlantis copy",
};

// ReplacePhotoLayer draws by index, so a repeated name has more chances: "ufo1" has two entries,
// "jupiter" one.
const char* const gObjectPictures[kObjectPictureCount] = {
    "airplane", "bomber", "helicopter", "shuttle", "bat", "dragon", "birds", "crescent", "earth",
    "fullmoon", "jupiter", "mars", "saturn", "ufo1", "ufo2", "ufo3", "clouds", "northernlights",
    "thunderclouds", "hero", "hangglider", "meteor", "missile", "spacestation", "airplane", "bomber",
    "helicopter", "shuttle", "bat", "dragon", "birds", "ufo1", "ufo2", "ufo3", "clouds", "hero",
    "hangglider", "meteor", "missile", "spacestation", "atlantis copy",
};

// Repeats weigh the draw here too: "politic-m" holds ten entries against one for "robot". Removing
// a duplicate changes the odds, and kPersonPictureCount must follow the number of entries.
const char* const gPersonPictures[kPersonPictureCount] = {
    "atlantis copy",
    "alien1", "alien1", "alien1", "alien1",
    "alien2", "alien2", "alien2", "alien2",
    "alien3", "alien3", "alien3", "alien3",
    "alien4", "alien4", "alien4", "alien4",
    "american-f1", "american-f2", "american-f2", "american-m1", "american-m2", "amoeba", "angel",
    "arabian-f", "arabian-m", "arabian-m", "asian-f", "asian-f", "asian-m", "asian-m",
    "astronaut", "astronaut", "basketball", "bigfoot", "bigfoot", "bigfoot", "bigfoot", "biker",
    "british-f", "british-m", "bum", "burglar-f", "burglar-m", "cat", "caveman", "chef", "clown", "cop",
    "crossdresser1", "crossdresser1", "crossdresser2", "crossdresser2", "deer", "devil", "devil",
    "doctor", "dog", "dolphin", "elephant", "elvis", "firefighter", "football", "football",
    "french-f", "french-m", "gazelle", "general", "ghost", "ghost", "giraffee", "granny",
    "hist-fig", "hist-fig", "hist-fig", "hockey", "hockey", "hotdog", "kid 3",
    "kid1", "kid1", "kid1", "kid1", "kid2", "kid2", "kid2", "kid2",
    "knight", "lawyer", "lizardman", "mammoth", "mermaid", "monkey", "mouse", "musician-f",
    "musician-m", "musician-m", "octopus", "octopus", "parrot", "parrot", "penguin", "penguin",
    "photographer", "photographer", "pirate", "pirate", "plant", "plant", "plant", "plant",
    "politic-f", "politic-f", "politic-f",
    "politic-m", "politic-m", "politic-m", "politic-m", "politic-m",
    "politic-m", "politic-m", "politic-m", "politic-m", "politic-m",
    "pregnant", "protestors", "Psych", "reporter", "reporter", "rhino", "robot", "rockband",
    "scientist", "skeletons", "sludge monster", "snow leopard", "soccer", "squirrel", "squirrel",
    "stingray", "terrorist", "tyrannosaur", "vamp", "velociraptor", "weasel", "werewolf", "witch",
    "wizard", "young wizard", "youngceleb-f", "youngceleb-m",
};

namespace {

// The name, cut to the layer's room.
void SetLayer(char* layerName, int32_t* layerLength, const char* name) {
  // A null name counts as empty, and a long one is cut to leave room for the closing zero. The
  // resulting length of 0 is what marks a layer as absent elsewhere.
  const size_t length = name ? strnlen(name, kPhotoLayerNameSize - 1) : 0;
  if (length) std::memcpy(layerName, name, length);
  layerName[length] = 0;
  *layerLength = static_cast<int32_t>(length);
}

// Bundle names are the layer name plus a suffix: "paris" with "sm" gives "paris sm", and a null
// suffix gives the bare name. The 8 extra bytes cover the longest suffix in use, " sm r".
SSprite* LayerSprite(const char* layer, const char* suffix) {
  char name[kPhotoLayerNameSize + 8];
  if (suffix) {
    std::snprintf(name, sizeof name, "%s %s", layer, suffix);
  } else {
    std::snprintf(name, sizeof name, "%s", layer);
  }
  return CreateSprite(name, 0, 0);
}

}  // namespace

// The key is the kind of word (0 place, 1 person, anything else object), not the index of the
// layer; the caller passes the layer to overwrite. Just the first picture word of that kind is
// considered for a new draw from its category.
void ReplacePhotoLayer(int key, char* layerName, int32_t* layerLength, SStoryText& storyText) {
  const SWordList& words = storyText.pictureWords;
  for (int i = 0; i < words.count; ++i) {
    const SWordBlank& record = words[i];
    if (record.layerKey != key) continue;
    // Only the drawn word is read back: one list serves every call.
    static SWordList scratch;
    // The list is static and keeps its contents between calls, so it is emptied first; otherwise
    // the count test below could pass on an old word.
    scratch.Clear();
    char word[kPhotoLayerNameSize];
    int32_t length = 0;
    if (PickRandomWord(&scratch, nullptr, record.categoryKey, record.wordKey, word, &length, true) &&
        scratch.count > 0) {
      // Takes the picture name of the last entry, not the word's text. That name may be empty,
      // which leaves the layer empty; Compose checks for this in the place layer.
      SetLayer(layerName, layerLength, scratch[scratch.count - 1].pictureName);
      return;
    }
    break;  // the word file gives nothing: fall back to the built-in tables
  }
  switch (key) {
    case 0: SetLayer(layerName, layerLength, gPlacePictures[RandomBetween(0, kPlacePictureCount - 1)]); break;
    case 1: SetLayer(layerName, layerLength, gPersonPictures[RandomBetween(0, kPersonPictureCount - 1)]); break;
    default: SetLayer(layerName, layerLength, gObjectPictures[RandomBetween(0, kObjectPictureCount - 1)]); break;
  }
}

namespace {
// The photos whose sprites exist.
std::unordered_set<const SPhoto*>& PhotosWithSprites() {
  // The set does not own the photos. Each one must leave it before it dies, which ReleaseSprites
  // sees to from the destructor.
  static std::unordered_set<const SPhoto*> photos;
  return photos;
}
}  // namespace

void ReleaseShownPhotoSprites() {
  std::unordered_set<const SPhoto*> photos;
  // The swap empties the shared set in one go, matching the sprites freed below; a photo enters it
  // again when MakeSprites next runs for it.
  photos.swap(PhotosWithSprites());
  for (const SPhoto* photo : photos) {
    for (int i = 0; i < kPhotoLayers; ++i) {
      FreeSprite(photo->smallSprites[i]);
      FreeSprite(photo->largeSprites[i]);
      // The pointers are cleared because the photo lives on: placing and drawing test them for
      // null.
      photo->smallSprites[i] = nullptr;
      photo->largeSprites[i] = nullptr;
    }
    // The layer names are kept, so a composed photo can make its sprites again when next placed or
    // drawn.
    photo->spritesDue_ = photo->composed_;
  }
}

SPhoto::~SPhoto() { ReleaseSprites(); }

void SPhoto::ReleaseSprites() {
  // Clearing the flag stops MakeSprites from building anything until Compose sets it again.
  // RestoreLayers relies on this when it makes its own sprites.
  spritesDue_ = false;
  PhotosWithSprites().erase(this);
  for (int i = 0; i < kPhotoLayers; ++i) {
    FreeSprite(smallSprites[i]);
    FreeSprite(largeSprites[i]);
  }
}

void SPhoto::Compose(SStoryText& storyText) {
  // Goes first because the existing sprites belong to the old layer names.
  ReleaseSprites();
  for (int i = 0; i < kPhotoLayers; ++i) {
    layerName[i][0] = 0;
    layerLength[i] = 0;
  }

  // Layers 0, 1, 3 take the first place, person and object word; layer 2 the second person.
  int persons = 0;
  // The first place and object and the first two persons win; later words of the same kind are
  // dropped. With one place and three persons, the third person is not shown. Object words have
  // key 2 but go to layer 3, since layer 2 holds the second person.
  bool havePlace = false, haveObject = false;
  const SWordList& words = storyText.pictureWords;
  for (int i = 0; i < words.count; ++i) {
    const SWordBlank& record = words[i];
    if (record.layerKey == 0 && !havePlace) {
      SetLayer(layerName[0], &layerLength[0], record.pictureName);
      havePlace = true;
    } else if (record.layerKey == 1 && persons < 2) {
      int layer = persons == 0 ? 1 : 2;
      SetLayer(layerName[layer], &layerLength[layer], record.pictureName);
      ++persons;
    } else if (record.layerKey == 2 && !haveObject) {
      SetLayer(layerName[3], &layerLength[3], record.pictureName);
      haveObject = true;
    }
  }

  // The bonus leaves the story's own pictures untouched and can be won once per story text, as the
  // flag lives there. RandomNumber(101) gives 0 to 100, so the chance is 25 in 101. Otherwise a
  // second roll replaces the place (50 in 101) or the first person.
  if (!storyText.photoBonusUsed && RandomNumber(101) < 25) {
    truth += 15;
    storyText.photoBonusUsed = 1;
  } else if (RandomNumber(101) < 50) {
    ReplacePhotoLayer(0, layerName[0], &layerLength[0], storyText);
  } else {
    // Fills layer 1 even when the story has no person word, so such a photo can still gain a
    // person.
    ReplacePhotoLayer(1, layerName[1], &layerLength[1], storyText);
  }
  // Catches a story without a place word, or a draw above that gave an empty picture name.
  if (layerLength[0] == 0) ReplacePhotoLayer(0, layerName[0], &layerLength[0], storyText);

  genericPlace_ = 0;
  if (layerLength[0] == 0) {
    SetLayer(layerName[0], &layerLength[0], "generic2");
    // The stored name is "generic2" either way; this value alone decides whether MakeSprites shows
    // generic1 or generic2. RestoreLayers goes by the name, so it shows generic2.
    genericPlace_ = RandomNumber(2) == 0 ? 1 : 2;
  }
  composed_ = true;
  spritesDue_ = true;
}

void SPhoto::MakeSprites() const {
  if (!spritesDue_) return;
  // Must be cleared before the PlaceSprites call at the end, which calls MakeSprites again;
  // otherwise the two would recurse without end.
  spritesDue_ = false;
  PhotosWithSprites().insert(this);
  if (genericPlace_) {
    const bool first = genericPlace_ == 1;
    smallSprites[0] = CreateSprite(first ? "generic1 sm" : "generic2 sm", 0, 0);
    largeSprites[0] = CreateSprite(first ? "generic1" : "generic2", 0, 0);
  } else {
    smallSprites[0] = LayerSprite(layerName[0], "sm");
    largeSprites[0] = LayerSprite(layerName[0], nullptr);
  }
  // The place is the opaque ground of the picture: when no bundle holds it, the plain place stands in
  // (the name stays, for a later run that has the picture), so the others never stand on nothing.
  if (!largeSprites[0]->bitmap) largeSprites[0] = ReplaceSprite(largeSprites[0], "generic2");
  // The small and large pictures are tested separately, so one may be the real place while the
  // other is the plain one.
  if (!smallSprites[0]->bitmap) smallSprites[0] = ReplaceSprite(smallSprites[0], "generic2 sm");
  for (int i = 1; i < kPhotoLayers; ++i) {
    if (layerLength[i] == 0) continue;
    // The second person uses the pictures with an "r" suffix: "cop" becomes "cop sm r" and "cop
    // r".
    if (i == 2) {
      smallSprites[i] = LayerSprite(layerName[i], "sm r");
      largeSprites[i] = LayerSprite(layerName[i], "r");
    } else {
      smallSprites[i] = LayerSprite(layerName[i], "sm");
      largeSprites[i] = LayerSprite(layerName[i], nullptr);
    }
  }
  // The sprites were created at 0,0, so the last position given is applied now. The cast is needed
  // because this method is const, letting the draw calls create sprites on demand.
  const_cast<SPhoto*>(this)->PlaceSprites(placeX_, placeY_);
}

void SPhoto::RestoreLayers(const char names[kPhotoLayers][kPhotoLayerNameSize], const int32_t lengths[kPhotoLayers]) {
  for (int i = 0; i < kPhotoLayers; ++i) {
    std::memcpy(layerName[i], names[i], kPhotoLayerNameSize);
    // The names are copied as whole buffers, so a closing zero is forced in case the source has
    // none, and the length is held within the buffer.
    layerName[i][kPhotoLayerNameSize - 1] = 0;
    layerLength[i] = std::clamp<int32_t>(lengths[i], 0, kPhotoLayerNameSize - 1);
  }
  // Must run before the new sprites overwrite the pointers, or the old ones would leak. It also
  // takes the photo out of the shared set, so ReleaseShownPhotoSprites leaves the sprites made
  // below alone.
  ReleaseSprites();
  if (layerLength[0] == 0) SetLayer(layerName[0], &layerLength[0], "generic2");
  // These sprites stay at 0,0 until PlaceSprites is called.
  smallSprites[0] = LayerSprite(layerName[0], "sm");
  largeSprites[0] = LayerSprite(layerName[0], nullptr);
  if (!largeSprites[0]->bitmap) largeSprites[0] = ReplaceSprite(largeSprites[0], "generic2");
  if (!smallSprites[0]->bitmap) smallSprites[0] = ReplaceSprite(smallSprites[0], "generic2 sm");
  for (int i = 1; i < kPhotoLayers; ++i) {
    if (layerLength[i] == 0) continue;
    smallSprites[i] = LayerSprite(layerName[i], i == 2 ? "sm r" : "sm");
    largeSprites[i] = LayerSprite(layerName[i], i == 2 ? "r" : nullptr);
  }
}

// Reads the fields in exactly the order and widths SaveRecord writes them. Layer names are not
// part of this record; RestoreLayers takes them separately.
std::shared_ptr<SPhoto> SPhoto::LoadFromFile(SSaveReader& file) {
  auto photo = std::make_shared<SPhoto>();
  photo->ratingA = file.S32();
  photo->ratingB = file.S32();
  photo->ratingC = file.S32();
  photo->ratingD = file.S32();
  photo->truth = file.S32();
  photo->startPhoto = file.U8();
  return photo;
}

// Five 32-bit values and one byte; any change here must be mirrored in LoadFromFile, or everything
// read after it shifts.
void SPhoto::SaveRecord(SSaveWriter& file) const {
  file.S32(ratingA);
  file.S32(ratingB);
  file.S32(ratingC);
  file.S32(ratingD);
  file.S32(truth);
  file.U8(startPhoto);
}

void SPhoto::PlaceSprites(int x, int y) {
  // Stored before MakeSprites so that sprites created now, or rebuilt after a release, take this
  // position.
  placeX_ = x;
  placeY_ = y;
  MakeSprites();
  for (int i = 0; i < kPhotoLayers; ++i) {
    if (smallSprites[i]) {
      // The second person stands 28 pixels to the right in the small photo and 82 in the large
      // one: placed at x 100, layer 2 lands at 128 and 182.
      smallSprites[i]->x = i == 2 ? x + 28 : x;
      smallSprites[i]->y = y;
    }
    if (largeSprites[i]) {
      largeSprites[i]->x = i == 2 ? x + 82 : x;
      largeSprites[i]->y = y;
    }
  }
}

namespace {
// Uses the source rectangle's size, so a sprite that DrawInsidePlace has cut reports its cut
// extent.
SRect DrawnExtent(const SSprite& sprite) {
  return SRect{sprite.x, sprite.y, sprite.x + sprite.sourceRect.Width(), sprite.y + sprite.sourceRect.Height()};
}

bool HasPicture(const SSprite* sprite) {
  // The flag decides which of the two pointers holds the picture; the other is not consulted.
  return sprite && ((sprite->flags & BitmapBacked) ? sprite->bitmap != nullptr : sprite->ownSurface != nullptr);
}

// The place layer is the photo's picture: the spill record hears of any other layer drawn beyond it.
void CheckLayersInside(SSprite* const sprites[kPhotoLayers], const char (*names)[kPhotoLayerNameSize]) {
  if (!SpillRecordOn() || !HasPicture(sprites[0])) return;
  const SRect frame = DrawnExtent(*sprites[0]);
  for (int i = 1; i < kPhotoLayers; ++i) {
    if (!HasPicture(sprites[i])) continue;
    const SRect drawn = DrawnExtent(*sprites[i]);
    if (drawn.left < frame.left || drawn.top < frame.top || drawn.right > frame.right || drawn.bottom > frame.bottom)
      NoteSpill(std::string("photo layer ") + names[i], frame, drawn, "outside the picture");
  }
}

// Draws the layers over their place, each cut at the place's right and bottom edges: a layer picture is as
// wide as the place, so the mirrored person, set further right, would otherwise run out of the photo.
void DrawInsidePlace(SSprite* const (&layers)[kPhotoLayers], const char (*names)[kPhotoLayerNameSize]) {
  // Without a place sprite there is no frame to cut to, so nothing is drawn at all.
  const SSprite* place = layers[0];
  if (!place) return;
  const SRect frame = DrawnExtent(*place);
  SRect whole[kPhotoLayers];
  // Sets only the place to true; the others start false and are decided in the loop.
  bool shown[kPhotoLayers] = {true};
  for (int i = 1; i < kPhotoLayers; ++i) {
    SSprite* sprite = layers[i];
    if (!sprite) continue;
    // Kept so that the full rectangle can be put back after drawing.
    whole[i] = sprite->sourceRect;
    // With a place at x 0 and both pictures 300 wide, the large second person at x 82 keeps
    // min(300, 300 - 82) = 218 columns.
    const int width = std::min(whole[i].Width(), frame.right - sprite->x);
    const int height = std::min(whole[i].Height(), frame.bottom - sprite->y);
    shown[i] = width > 0 && height > 0;
    // A layer wholly past the edge gives a negative width; holding it at 0 avoids an inverted
    // rectangle.
    sprite->sourceRect.right = whole[i].left + std::max(0, width);
    sprite->sourceRect.bottom = whole[i].top + std::max(0, height);
  }
  // Has to run between the cut and the restore, so it measures what is really drawn. Left and top
  // edges are not cut, so a layer reaching out there is still noted.
  CheckLayersInside(layers, names);
  // The place goes first because it is opaque and would cover the others.
  layers[0]->Draw();
  for (int i = 1; i < kPhotoLayers; ++i) {
    if (!layers[i]) continue;
    if (shown[i]) layers[i]->Draw();
    // Restored even for a layer that was not drawn; otherwise the cut would carry over into the
    // next draw.
    layers[i]->sourceRect = whole[i];
  }
}
}  // namespace

void SPhoto::DrawSmall() const {
  // Lets a photo be drawn after Compose or a release without being placed again; it appears at its
  // stored position.
  MakeSprites();
  DrawInsidePlace(smallSprites, layerName);
}

void SPhoto::DrawLarge() const {
  MakeSprites();
  DrawInsidePlace(largeSprites, layerName);
}
