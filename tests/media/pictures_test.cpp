// The picture manifest and the generated bundles: unique names, the load order, the colour key, and every
// bitmap name the code asks for held by some bundle.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bitmap_wrapper.h"
#include "engine/bundle.h"
#include "engine/type_registry.h"
#include "media/pictures/manifest.h"
#include "media/pictures/picture_convert.h"
#include "model/risk_event.h"
#include "model/shop_item.h"
#include "model/staff_member.h"

namespace {
const std::string kManifest = std::string(RV_SOURCE_DIR) + "/media/pictures/manifest";
const std::string kMedia = std::string(RV_BUILD_DIR) + "/media";

// Name -> bundle of every bitmap in the generated bundles, read with the game's own reader.
std::map<std::string, std::string> GeneratedNames() {
  DestroyTypeRegistry();
  RegisterBitmapWrapperType();
  std::map<std::string, std::string> names;
  for (const char* bundleName : kBundleNames) {
    SBundle bundle;
    bundle.Open((kMedia + "/" + bundleName + ".bld").c_str());
    EXPECT_TRUE(bundle.IsOpen()) << bundleName;
    for (int i = 0; i < bundle.entryCount(); ++i) {
      SEntryObjectPtr header = bundle.ReadEntry(i, kReadHeaderOnly);
      EXPECT_TRUE(header) << bundleName << " entry " << i;
      if (header) names.emplace(bundle.EntryName(i), bundleName);
    }
  }
  DestroyTypeRegistry();
  return names;
}

// A C string literal's bytes ("\x92" and friends).
std::string Unescape(const std::string& literal) {
  std::string out;
  for (size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] != '\\' || i + 1 >= literal.size()) {
      out.push_back(literal[i]);
      continue;
    }
    const char c = literal[++i];
    if (c == 'x') {
      size_t end = i + 1;
      while (end < literal.size() && end < i + 3 && std::isxdigit(static_cast<unsigned char>(literal[end]))) ++end;
      out.push_back(static_cast<char>(std::stoi(literal.substr(i + 1, end - i - 1), nullptr, 16)));
      i = end - 1;
    } else if (c == 'n') {
      out.push_back('\n');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The string literals between the bracket that opens at source[open] and the one that closes it (nested
// brackets included); a call's arguments also end at a semicolon.
std::vector<std::string> LiteralsInside(const std::string& source, size_t open, char opening, char closing) {
  std::vector<std::string> literals;
  int depth = 0;
  for (size_t i = open; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '"') {
      std::string literal;
      for (++i; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] == '\\' && i + 1 < source.size()) literal.push_back(source[i++]);
        literal.push_back(source[i]);
      }
      literals.push_back(Unescape(literal));
    } else if (c == '\'') {
      for (++i; i < source.size() && source[i] != '\''; ++i)
        if (source[i] == '\\') ++i;
    } else if (c == opening) {
      ++depth;
    } else if ((c == ';' && opening == '(') || (c == closing && --depth == 0)) {
      break;
    }
  }
  return literals;
}

// Bitmap names the code asks for: every literal in the arguments of CreateSprite, ReplaceSprite, a sprite
// set's Add and Replace and the kit box's OpenQuestion and OpenNotice (so CreateSprite(first ? "a" : "b")
// counts both), every literal of
// the kit's tables (sprite rows, buttons, the HUD's rows), and every name marked RV_BITMAP("...").
std::map<std::string, std::string> NamesUsedByCode() {
  const std::regex call(
      R"(\b(CreateSprite|ReplaceSprite|OpenQuestion|OpenNotice|RV_BITMAP|sprites\.Add|sprites\.Replace)\s*\()");
  const std::regex table(R"(\b(SSpriteRow|SButton|SHudLayout::Row)\s+[A-Za-z_][\w:]*\s*(\[[^\]]*\])?\s*=?\s*\{)");
  std::map<std::string, std::string> used;  // name -> where
  for (const char* folder : {"engine", "model", "screens", "frontend", "app"}) {
    const std::filesystem::path root = std::filesystem::path(RV_SOURCE_DIR) / folder;
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      const std::string where = entry.path().lexically_relative(RV_SOURCE_DIR).string();
      for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator(); ++it) {
        const size_t open = static_cast<size_t>(it->position() + it->length() - 1);
        for (const std::string& name : LiteralsInside(source, open, '(', ')')) used.emplace(name, where);
      }
      for (auto it = std::sregex_iterator(source.begin(), source.end(), table); it != std::sregex_iterator(); ++it) {
        const size_t open = static_cast<size_t>(it->position() + it->length() - 1);
        for (const std::string& name : LiteralsInside(source, open, '{', '}')) {
          // Sound file names share the button tables.
          if (name.rfind("media\\", 0) == 0) continue;
          used.emplace(name, where);
        }
      }
    }
  }
  return used;
}

// Bitmap names the model hands the screens: the risk events' pictures, the shop items' large pictures and
// the staff's portraits and busy icons.
std::map<std::string, std::string> NamesGivenByModel() {
  std::map<std::string, std::string> given;
  for (const SRiskEventRow& row : gRiskEvents)
    for (const char* name : {row.questionPicture, row.declinedPicture, row.goodPicture, row.badPicture})
      if (name && *name) given.emplace(name, "the risk events");
  for (int i = 0; i < kShopItemCount; ++i) {
    std::unique_ptr<SShopItem> item(CreateShopItem(i));
    if (item && !item->picture.empty()) given.emplace(item->picture, "the shop items");
  }
  for (const std::string& name : StaffPictureNames()) given.emplace(name, "the staff");
  return given;
}

TEST(PictureManifest, NamesAreUniqueAcrossAllBundles) {
  const SManifest manifest = LoadManifestFolder(kManifest);
  for (const std::string& error : manifest.errors) ADD_FAILURE() << error;
  for (const std::string& error : CheckManifest(manifest)) ADD_FAILURE() << error;
  EXPECT_FALSE(manifest.pictures.empty());
}

TEST(PictureManifest, ParserReportsBadLinesAndRepeatedNames) {
  SManifest manifest;
  ParseManifestText(
      "# comment\n"
      "[dialog-logo-mast]\n"
      "defaults colour=#102030\n"
      "\"one\" 10x20 fill border=#FFFFFF  # trailing comment\n"
      "\"caf\xC3\xA9 \xE2\x80\x99s\" 1x1 label text=\"say \\\"hi\\\"\\nthere\"\n"
      "\"bad size\" 10x0 fill\n"
      "\"no kind\" 10x10\n"
      "[menus M-O]\n"
      "\"one\" 5x5 fill\n"
      "[no such bundle]\n",
      "test.txt", manifest);
  ASSERT_EQ(manifest.pictures.size(), 3u);
  const SPictureSpec& one = manifest.pictures[0];
  EXPECT_EQ(one.bundle, "dialog-logo-mast");
  EXPECT_EQ(one.width, 10);
  EXPECT_EQ(one.height, 20);
  EXPECT_EQ(one.kind, "fill");
  EXPECT_EQ(one.Get("colour"), "#102030");  // from the defaults line
  EXPECT_EQ(one.Get("border"), "#FFFFFF");
  EXPECT_EQ(manifest.pictures[1].name, "caf\xE9 \x92s");  // UTF-8 names are stored as Windows-1252
  EXPECT_EQ(manifest.pictures[1].Get("text"), "say \"hi\"\nthere");
  EXPECT_EQ(manifest.pictures[2].bundle, "menus M-O");
  EXPECT_EQ(manifest.errors.size(), 3u);  // the bad size, the missing kind, the unknown bundle
  const std::vector<std::string> errors = CheckManifest(manifest);
  ASSERT_EQ(errors.size(), 1u);  // "one" in two bundles
  EXPECT_NE(errors[0].find("test.txt:4"), std::string::npos);
}

TEST(GeneratedBundles, HoldEveryNameTheCodeUses) {
  const std::map<std::string, std::string> names = GeneratedNames();
  const std::map<std::string, std::string> used = NamesUsedByCode();
  for (const auto& [name, where] : used)
    EXPECT_TRUE(names.count(name)) << "\"" << name << "\" (used in " << where << ") is in no bundle: add it to media/pictures/manifest";
  for (const auto& [name, where] : NamesGivenByModel())
    EXPECT_TRUE(names.count(name)) << "\"" << name << "\" (given by " << where << ") is in no bundle";
  // The kit's tables are read: a button's rollover and a sprite row's picture are among the names.
  for (const char* name : {"hud next button roll", "pd ok button roll", "db yes button roll"})
    EXPECT_TRUE(used.count(name)) << name;
  // The engine's own pictures are among them.
  for (const char* name : {"rating splash screen", "Quillfern", "MWK", "cursor5", "text line vertical"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST(GeneratedBundles, PicturesShownBeforeTheMainMenuAreInTheStartUpBundles) {
  // The splash logos are made before any splash screen loads the other bundles; the pointer with the tree.
  const std::map<std::string, std::string> names = GeneratedNames();
  for (const char* name : {"rating splash screen", "Quillfern", "MWK", "cursor5"}) {
    auto it = names.find(name);
    ASSERT_NE(it, names.end()) << name;
    EXPECT_TRUE(it->second == "dialog-logo-mast" || it->second == "menus M-O") << name << " is in " << it->second;
  }
}

TEST(GeneratedBundles, ManifestAndBundlesAgree) {
  const SManifest manifest = LoadManifestFolder(kManifest);
  const std::map<std::string, std::string> names = GeneratedNames();
  EXPECT_EQ(names.size(), manifest.pictures.size());
  for (const SPictureSpec& pic : manifest.pictures) {
    auto it = names.find(pic.name);
    ASSERT_NE(it, names.end()) << pic.Where();
    EXPECT_EQ(it->second, pic.bundle) << pic.Where();
  }
}

TEST(GeneratedBundles, EveryDrawnPictureShowsSomething) {
  // Only plain fills may be one colour; anything else that came out flat lost its drawing.
  const SManifest manifest = LoadManifestFolder(kManifest);
  std::map<std::string, const SPictureSpec*> pics;
  for (const SPictureSpec& pic : manifest.pictures) pics.emplace(pic.name, &pic);
  DestroyTypeRegistry();
  RegisterBitmapWrapperType();
  for (const char* bundleName : kBundleNames) {
    SBundle bundle;
    bundle.Open((kMedia + "/" + bundleName + ".bld").c_str());
    for (int i = 0; i < bundle.entryCount(); ++i) {
      auto it = pics.find(bundle.EntryName(i));
      if (it == pics.end() || it->second->kind == "fill") continue;
      SEntryObjectPtr entry = bundle.ReadEntry(i, 0);
      ASSERT_TRUE(entry) << it->second->Where();
      const SBitmapWrapper* bitmap = entry->As<SBitmapWrapper>();
      const auto* pixels = reinterpret_cast<const uint16_t*>(bitmap->pixels);
      std::set<uint16_t> colours;
      for (int k = 0; k < bitmap->width * bitmap->height && colours.size() < 3; ++k) colours.insert(pixels[k]);
      EXPECT_GE(colours.size(), 3u) << it->second->Where() << " is drawn in fewer than three colours";
    }
  }
  DestroyTypeRegistry();
}

TEST(PictureGenerator, DrawsButtonsAtTheirHitRectangles) {
  // A dialog placed at (100, 50) with a button whose hit rectangle is (110, 60)-(149, 79), edges included.
  const std::filesystem::path work = std::filesystem::temp_directory_path() / ("rv_generator_" + std::to_string(::getpid()));
  std::filesystem::create_directories(work / "manifest");
  std::ofstream(work / "manifest" / "test.txt")
      << "[menus A-L]\n\"box\" 200x100 screen theme=dark origin=100,50 button=110,60,149,79:OK\n";
  const std::string command = std::string("\"") + RV_BUILD_DIR + "/media/pictures/rv_picture_generator\" \"" +
                              (work / "manifest").string() + "\" \"" + (work / "out").string() + "\" --bundle \"menus A-L\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  DestroyTypeRegistry();
  RegisterBitmapWrapperType();
  SBundle bundle;
  bundle.Open((work / "out" / "menus A-L.bld").string().c_str());
  SEntryObjectPtr entry = bundle.ReadEntryByName("box", 0);
  ASSERT_TRUE(entry);
  const SBitmapWrapper* box = entry->As<SBitmapWrapper>();
  ASSERT_EQ(box->width, 200);
  auto pixel = [&](int x, int y) { return reinterpret_cast<const uint16_t*>(box->pixels)[y * box->width + x]; };
  // The button's outline runs along the rectangle's edges; just outside them is the ground.
  const struct {
    int inX, inY, outX, outY;
  } edges[] = {{10, 20, 9, 20}, {49, 20, 50, 20}, {30, 10, 30, 9}, {30, 29, 30, 30}};
  for (const auto& e : edges) {
    EXPECT_NE(pixel(e.inX, e.inY), pixel(e.outX, e.outY)) << e.inX << "," << e.inY;
    EXPECT_EQ(pixel(e.outX, e.outY), pixel(5, e.outY)) << "ground beside " << e.inX << "," << e.inY;
  }
  entry.reset();  // the entry's type lives in the registry: free the entry first
  bundle.Close();
  DestroyTypeRegistry();
  std::filesystem::remove_all(work);
}

TEST(PictureConvert, KeyedPicturesKeepEveryOpaquePixelVisible) {
  const uint16_t key = To565(255, 0, 255);
  // Transparent, half covered, opaque key colour, opaque white, mostly covered red.
  const uint32_t argb[5] = {0x00000000, 0x40FF00FF, 0xFFFF00FF, 0xFFFFFFFF, 0xC0C00000};
  SBundlePicture keyed;
  ConvertArgb(argb, 5, 5, 1, true, key, 0, 0, 0, keyed);
  EXPECT_EQ(keyed.pixels[0], key);
  EXPECT_EQ(keyed.pixels[1], key);
  EXPECT_NE(keyed.pixels[2], key);  // opaque magenta must not vanish
  EXPECT_EQ(keyed.pixels[3], 0xFFFF);
  EXPECT_EQ(keyed.pixels[4], To565(0xC0, 0, 0));  // premultiplied red over a black matte
  SBundlePicture plain;
  ConvertArgb(argb, 5, 5, 1, false, key, 0, 0, 0, plain);
  EXPECT_EQ(plain.pixels[0], 0);    // over the black matte
  EXPECT_EQ(plain.pixels[2], key);  // unkeyed pictures may use any colour
}
// The pictures agree with what the game's texts say they look like: the green assign, commit and Hire
// buttons, the difficulty colours, the crown and face of the HUD's gauges, and the pictograms the lessons
// name (a computer for the options, a notebook for the objectives, a hat and a photo for the staff roles).
TEST(GeneratedBundles, ControlsLookAsTheGamesTextsDescribeThem) {
  DestroyTypeRegistry();
  RegisterBitmapWrapperType();
  std::vector<std::unique_ptr<SBundle>> bundles;
  for (const char* bundleName : kBundleNames) {
    bundles.push_back(std::make_unique<SBundle>());
    bundles.back()->Open((kMedia + "/" + bundleName + ".bld").c_str());
  }
  // The colour of a picture's pixel, in 8-bit channels.
  auto colourAt = [&](const std::string& name, int x, int y, int& r, int& g, int& b) {
    for (auto& bundle : bundles) {
      SEntryObjectPtr entry = bundle->ReadEntryByName(name.c_str(), 0);
      if (!entry) continue;
      const SBitmapWrapper* bitmap = entry->As<SBitmapWrapper>();
      if (!bitmap || x >= bitmap->width || y >= bitmap->height) return false;
      const uint16_t v = reinterpret_cast<const uint16_t*>(bitmap->pixels)[y * bitmap->width + x];
      r = ((v >> 11) & 31) * 255 / 31, g = ((v >> 5) & 63) * 255 / 63, b = (v & 31) * 255 / 31;
      return true;
    }
    return false;
  };
  enum SHue { kGreenHue, kBlueHue, kPurpleHue, kRedHue, kBlackHue, kYellowHue };
  const struct {
    const char* name;
    int x, y;
    SHue hue;
  } cases[] = {
      {"assign staff button", 14, 4, kGreenHue},      // a staff row's assign button, above its arrow
      {"place story button", 10, 18, kGreenHue},      // the commit-to-issue button, under its arrow
      {"staff--applicants", 685, 495, kGreenHue},     // the Hire button
      {"staff hire button roll", 6, 11, kGreenHue},
      {"lead diff green", 12, 11, kGreenHue},
      {"lead diff blue", 12, 11, kBlueHue},
      {"lead diff purple", 12, 11, kPurpleHue},
      {"lead diff red", 12, 11, kRedHue},
      {"lead diff black", 12, 11, kBlackHue},
      {"investigation screen", 186, 541, kYellowHue},  // the crown beside the fame gauge
      {"investigation screen", 691, 530, kYellowHue},  // the face beside the public perception gauge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    int r = 0, g = 0, b = 0;
    ASSERT_TRUE(colourAt(c.name, c.x, c.y, r, g, b));
    switch (c.hue) {
      case kGreenHue: EXPECT_TRUE(g > r + 40 && g > b + 40) << r << " " << g << " " << b; break;
      case kBlueHue: EXPECT_TRUE(b > r + 60 && b > g + 30) << r << " " << g << " " << b; break;
      case kPurpleHue: EXPECT_TRUE(r > g + 40 && b > g + 40) << r << " " << g << " " << b; break;
      case kRedHue: EXPECT_TRUE(r > g + 100 && r > b + 80) << r << " " << g << " " << b; break;
      case kBlackHue: EXPECT_TRUE(r + g + b < 150) << r << " " << g << " " << b; break;
      case kYellowHue: EXPECT_TRUE(r > 180 && g > 140 && b < 110) << r << " " << g << " " << b; break;
    }
  }
  // The pictograms the lessons name, by the manifest lines that draw them.
  const SManifest manifest = LoadManifestFolder(kManifest);
  std::map<std::string, std::string> icons;
  for (const SPictureSpec& pic : manifest.pictures) icons.emplace(pic.name, pic.Get("icon"));
  const std::pair<const char*, const char*> pictograms[] = {
      {"hud options button roll", "computer"}, {"hud objectives button roll", "notebook"},
      {"hud tutorial button", "notebook"},     {"reporter assigned", "hat"},
      {"photographer assigned", "photo"},      {"place story button", "arrow-right"},
      {"assign staff button", "arrow-right"},
  };
  for (const auto& [name, icon] : pictograms) EXPECT_EQ(icons[name], icon) << name;
  bundles.clear();
  DestroyTypeRegistry();
}

}  // namespace
