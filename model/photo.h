// A photo of a lead: its own ratings and truth, and a picture of up to four layers drawn as sprites.
#pragma once
#include <cstdint>
#include <memory>

#include "model/serializable.h"

class SStoryText;
struct SSprite;

// Layers, bottom to top: the place, a person, a second person seen mirrored, an object.
constexpr int kPhotoLayers = 4;
constexpr int kPhotoLayerNameSize = 64;

class SPhoto : public SSerializable {
 public:
  SPhoto() = default;
  ~SPhoto() override;
  SPhoto(const SPhoto&) = delete;
  SPhoto& operator=(const SPhoto&) = delete;

  int32_t ratingA = 0, ratingB = 0, ratingC = 0, ratingD = 0;
  int32_t truth = 0;
  char layerName[kPhotoLayers][kPhotoLayerNameSize] = {};
  int32_t layerLength[kPhotoLayers] = {};
  uint8_t startPhoto = 0;
  // The layers' sprites: made from the layer names when the photo is first placed or drawn.
  mutable SSprite* smallSprites[kPhotoLayers] = {};
  mutable SSprite* largeSprites[kPhotoLayers] = {};

  // Chooses the layers from the story's picture words (with the one-time truth bonus); their sprites
  // follow when a screen first shows the photo.
  void Compose(SStoryText& storyText);
  // Makes the sprites of the composed layers, once; nothing when they are made or nothing was composed.
  void MakeSprites() const;
  void ReleaseSprites();
  // Takes the layers a photo was composed of before (an archived story copy made again from its packed
  // form) and makes their sprites, drawing no random number. Lengths are cut to the names' room.
  void RestoreLayers(const char names[kPhotoLayers][kPhotoLayerNameSize], const int32_t lengths[kPhotoLayers]);
  // A photo's record inside its lead's record: A, B, C, D, truth, startPhoto.
  static std::shared_ptr<SPhoto> LoadFromFile(SSaveReader& file);
  void SaveRecord(SSaveWriter& file) const;

  // Moves the eight layer sprites; the mirrored person sits 28 (small) or 82 (large) pixels right.
  void PlaceSprites(int x, int y);
  // Draw the layers over the place, every layer cut at the place's edges (a composed photo never draws
  // outside its own picture).
  void DrawSmall() const;
  void DrawLarge() const;

 private:
  friend void ReleaseShownPhotoSprites();
  mutable bool spritesDue_ = false;
  bool composed_ = false;
  uint8_t genericPlace_ = 0;  // 1 or 2: no place was found, and generic picture 1 or 2 stands for it
  int32_t placeX_ = 0, placeY_ = 0;  // where PlaceSprites put the picture last
};

// Gives back the sprites of every photo that has made them; each makes them again, where it was placed,
// when it is next placed or drawn. A screen calls it when it ends, so that photos hold no pictures while
// no screen shows them.
void ReleaseShownPhotoSprites();

// A story copy in an issue shares its lead's photos, so a photo lives while either holds it.
using SPhotoPtr = std::shared_ptr<SPhoto>;

// Fills layerName with a new picture for layer key k (0 place, 1 person, 2 object): a fresh word of the
// story's first picture word with that key, or a name from the built-in table for the key.
void ReplacePhotoLayer(int key, char* layerName, int32_t* layerLength, SStoryText& storyText);

// The built-in picture tables used when a story has no picture word of a kind.
constexpr int kPlacePictureCount = 64;
constexpr int kPersonPictureCount = 151;
constexpr int kObjectPictureCount = 41;
extern const char* const gPlacePictures[kPlacePictureCount];
extern const char* const gPersonPictures[kPersonPictureCount];
extern const char* const gObjectPictures[kObjectPictureCount];
