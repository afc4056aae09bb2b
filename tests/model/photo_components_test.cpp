// Every picture a lead's photo can name, from the word file's picture words or the built-in fallback
// tables, is in the photo-component bundles at the sizes the layers are drawn at.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/bitmap_manager.h"
#include "engine/bitmap_wrapper.h"
#include "engine/bundle.h"
#include "engine/display.h"
#include "engine/sprite.h"
#include "engine/type_registry.h"
#include "model/photo.h"
#include "model/randomness.h"
#include "model/story_text.h"
#include "model/word_file.h"
#include "platform/headless/headless_platform.h"

namespace {

struct SSize {
  int width = 0, height = 0;
};

std::map<std::string, SSize> PhotoBundlePictures() {
  DestroyTypeRegistry();
  RegisterBitmapWrapperType();
  std::map<std::string, SSize> pictures;
  for (const char* name : {"photo components I", "photo components II"}) {
    SBundle bundle;
    bundle.Open((std::string(RV_BUILD_DIR) + "/media/" + name + ".bld").c_str());
    EXPECT_TRUE(bundle.IsOpen()) << name;
    for (int i = 0; i < bundle.entryCount(); ++i) {
      SEntryObjectPtr entry = bundle.ReadEntry(i, kReadHeaderOnly);
      if (!entry) continue;
      auto* bitmap = entry->As<SBitmapWrapper>();
      pictures[bundle.EntryName(i)] = {bitmap->width, bitmap->height};
    }
  }
  DestroyTypeRegistry();
  return pictures;
}

// Picture name -> layer key of every picture leaf of the open word file.
void CollectPictureWords(uint32_t node, int level, std::map<std::string, std::set<int>>& out) {
  int32_t count = 0;
  ASSERT_TRUE(gWordFile->NodeCount(gWordSection3, node, count));
  for (int32_t i = 0; i < count; ++i) {
    uint32_t child = 0;
    ASSERT_TRUE(gWordFile->NodeChild(gWordSection3, node, i, child));
    if (level < 3) {
      CollectPictureWords(child, level + 1, out);
    } else {
      SWordLeaf leaf;
      ASSERT_TRUE(gWordFile->ReadLeaf(gWordSection3, child, true, leaf));
      out[leaf.pictureName].insert(leaf.layerKey);
    }
  }
}

// The names of the photo's three built-in tables, read from their source, by table: Place, Object, Person.
std::map<std::string, std::set<std::string>> BuiltInTables() {
  std::ifstream in(std::string(RV_SOURCE_DIR) + "/model/photo.cpp");
  std::stringstream text;
  text << in.rdbuf();
  std::string source = text.str();
  std::map<std::string, std::set<std::string>> tables;
  std::regex table(R"(g(Place|Object|Person)Pictures\[[^\]]*\]\s*=\s*\{([^}]*)\})");
  std::regex name("\"([^\"]*)\"");
  for (std::sregex_iterator t(source.begin(), source.end(), table), end; t != end; ++t) {
    std::set<std::string> names;
    std::string body = (*t)[2];
    for (std::sregex_iterator n(body.begin(), body.end(), name); n != end; ++n) names.insert((*n)[1]);
    tables[(*t)[1]] = names;
  }
  return tables;
}

void ExpectLayerPictures(const std::map<std::string, SSize>& pictures, const std::string& name, bool person) {
  auto check = [&](const std::string& picture, int width, int height) {
    auto it = pictures.find(picture);
    ASSERT_NE(it, pictures.end()) << "no picture \"" << picture << "\"";
    EXPECT_EQ(it->second.width, width) << picture;
    EXPECT_EQ(it->second.height, height) << picture;
  };
  check(name, 165, 132);
  check(name + " sm", 56, 45);
  if (person) {
    check(name + " r", 165, 132);
    check(name + " sm r", 56, 45);
  }
}

}  // namespace

TEST(PhotoComponents, EveryPictureWordAndTableNameHasItsLayerPictures) {
  auto pictures = PhotoBundlePictures();
  ASSERT_FALSE(pictures.empty());

  ASSERT_TRUE(OpenWordFile("media\\final.wrd", RV_BUILD_DIR)) << WordFileError();
  std::map<std::string, std::set<int>> words;
  CollectPictureWords(0, 0, words);
  CloseWordFile();
  EXPECT_GT(words.size(), 60u);
  for (auto& [name, layers] : words)
    for (int layer : layers) ExpectLayerPictures(pictures, name, layer == 1);

  auto tables = BuiltInTables();
  ASSERT_EQ(tables.size(), 3u) << "the place, object and person tables";
  size_t names = 0;
  for (auto& [table, entries] : tables) names += entries.size();
  EXPECT_GT(names, 150u);
  for (auto& [table, entries] : tables)
    for (auto& name : entries) ExpectLayerPictures(pictures, name, table == "Person");
  for (const char* generic : {"generic1", "generic2"}) ExpectLayerPictures(pictures, generic, false);
}

// A photo whose place no bundle holds still stands on ground: the plain place is drawn in its stead, so
// the person's surroundings never show what lay under the photo, and the key colour never shows.
TEST(PhotoComponents, APlaceNoBundleHoldsIsDrawnAsThePlainPlace) {
  SHeadlessPlatform backend;
  gPlatform = &backend.platform;
  ASSERT_TRUE(InitDisplay());
  DestroyTypeRegistry();
  RegisterBitmapWrapperType();
  for (const char* name : {"photo components I", "photo components II"})
    GetBitmapManager()->LoadBundleFromPath(std::string(RV_BUILD_DIR) + "/media/" + name + ".bld");

  SStoryText text;
  text.photoBonusUsed = 1;
  SWordBlank place;
  std::snprintf(place.pictureName, sizeof place.pictureName, "%s", "no such place");
  place.layerKey = 0;
  text.pictureWords.Append(place);
  SPhoto photo;
  for (uint32_t seed = 1; seed < 50 && std::string(photo.layerName[0]) != "no such place"; ++seed) {
    SRand(seed * 4099);  // the first draw after a small seed is small
    photo.Compose(text);  // half the seeds replace the person and keep the place
  }
  ASSERT_STREQ(photo.layerName[0], "no such place");
  const uint16_t under = 0x0001;
  gBackBuffer->Fill(under);
  photo.PlaceSprites(100, 100);
  photo.DrawLarge();
  for (int y = 100; y < 100 + 132; ++y)
    for (int x = 100; x < 100 + 165; ++x) {
      ASSERT_NE(gBackBuffer->PixelAt(x, y), under) << x << "," << y;
      ASSERT_NE(gBackBuffer->PixelAt(x, y), 0xF81F) << x << "," << y;
    }

  photo.ReleaseSprites();
  DestroyBitmapManager();
  DestroyTypeRegistry();
  ReleaseDisplay();
  gPlatform = nullptr;
}


// The mirrored person stands further right than the others, but its picture is as wide as the place: the
// photo is drawn cut at the place's edges, large and small, so nothing lands beside the photo.
TEST(PhotoComponents, AComposedPhotoDrawsNothingOutsideItsPlace) {
  SHeadlessPlatform backend;
  gPlatform = &backend.platform;
  ASSERT_TRUE(InitDisplay());
  DestroyTypeRegistry();
  RegisterBitmapWrapperType();
  for (const char* name : {"photo components I", "photo components II"})
    GetBitmapManager()->LoadBundleFromPath(std::string(RV_BUILD_DIR) + "/media/" + name + ".bld");

  struct SCase {
    bool large;
    const char* place;
    const char* person;
    int width, height;
  };
  for (const SCase& c : {SCase{true, "generic2", "atlantis copy r", 165, 132},
                         SCase{false, "generic2 sm", "atlantis copy sm r", 56, 45}}) {
    SCOPED_TRACE(c.place);
    SPhoto photo;
    SSprite** layers = c.large ? photo.largeSprites : photo.smallSprites;
    layers[0] = CreateSprite(c.place);
    layers[2] = CreateSprite(c.person);
    ASSERT_TRUE(layers[0]->bitmap && layers[2]->bitmap);
    const uint16_t under = 0x0001;
    gBackBuffer->Fill(under);
    photo.PlaceSprites(100, 100);
    c.large ? photo.DrawLarge() : photo.DrawSmall();
    int inside = 0;
    for (int y = 90; y < 110 + c.height; ++y)
      for (int x = 90; x < 200 + c.width; ++x) {
        const bool inPlace = x >= 100 && x < 100 + c.width && y >= 100 && y < 100 + c.height;
        if (inPlace) inside += gBackBuffer->PixelAt(x, y) != under;
        else ASSERT_EQ(gBackBuffer->PixelAt(x, y), under) << x << "," << y;
      }
    EXPECT_EQ(inside, c.width * c.height);
    // The layer's own extents are left as they were for the next draw.
    EXPECT_EQ(layers[2]->sourceRect.right - layers[2]->sourceRect.left, c.width);
    photo.ReleaseSprites();
  }
  DestroyBitmapManager();
  DestroyTypeRegistry();
  ReleaseDisplay();
  gPlatform = nullptr;
}
