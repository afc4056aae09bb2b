// The HTML export: page structure, escaping of story texts, safe file names, the BMP layout and the merge.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/bitmap.h"
#include "engine/sprite.h"
#include "model/bmp_writer.h"
#include "model/html_export.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/photo.h"
#include "model/player_stories.h"
#include "model/text_format.h"
#include "model_fixture.h"

namespace fs = std::filesystem;

namespace {

// Every picture is 4 x 2 of one colour, except "pink" which has a black (see-through) column.
class STinyPictures : public SPictureSource {
 public:
  bool GetPicture(const std::string& name, SPixelImage& out) override {
    if (name == "missing" || name.rfind("../", 0) == 0) return false;
    out.width = name == "wide" ? 165 : 4;
    out.height = 2;
    out.pixels.assign(size_t(out.width) * 2, name == "pink" ? 0xF81F : 0x1234);
    if (name == "pink") out.pixels[1] = out.pixels[5] = 0;
    return true;
  }
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class HtmlExportTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    root = fs::path(RV_BUILD_DIR) / "test-html" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root);
  }
  fs::path root;
};

}  // namespace

TEST_F(HtmlExportTest, PageStructureAndEscaping) {
  SIssue issue(3, 2, 2.1f);  // held as 2.0999999: printed as sold, to the cent
  issue.number = 7;
  SLead lead;
  lead.Generate(-1);
  lead.storyText.Reset();
  std::snprintf(lead.storyText.headline, sizeof lead.storyText.headline, "%s", "<script>alert('x')</script> & more");
  std::snprintf(lead.storyText.body, sizeof lead.storyText.body, "%s", "Body \"quoted\" <b>");
  issue.PlaceStory(&lead, 1);
  STinyPictures pictures;
  std::tm when{};
  when.tm_year = 126;
  when.tm_mon = 11;
  when.tm_mday = 20;
  when.tm_wday = 0;
  when.tm_hour = 1;
  when.tm_min = 4;
  when.tm_sec = 53;
  EXPECT_EQ(HtmlPageName(when), "Tabloid Sun Dec 20 01_04_53 2026.htm");

  SHtmlExportResult r = ExportIssueAsHtml(root.string(), "The ../Paper: <b>", issue, pictures, std::time(nullptr));
  ASSERT_TRUE(r.pageWritten);
  EXPECT_EQ(fs::path(r.folder).filename().string(), "The .._Paper_ _b_");
  EXPECT_EQ(fs::path(r.folder).parent_path(), root);
  const std::string page = ReadAll(r.pagePath);
  EXPECT_EQ(page.rfind("<html>\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                       "<title>The ../Paper: &lt;b&gt;</title></head><body>\r\n",
                       0),
            0u);
  EXPECT_EQ(page.substr(page.size() - 24), "</table></font></html>\r\n");
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; more"), std::string::npos);
  EXPECT_NE(page.find("Body &quot;quoted&quot; &lt;b&gt;"), std::string::npos);
  EXPECT_NE(page.find("Issue #7</td>"), std::string::npos);
  EXPECT_NE(page.find("Price: $2.10</td>"), std::string::npos);
  EXPECT_NE(page.find("<img src='masthead3.bmp' />"), std::string::npos);
  // Two pages: four headline rows and four spacer rows; the frame rows always.
  EXPECT_EQ(Count(page, "<font size='3'><b>"), 4u);
  EXPECT_EQ(Count(page, "width='363'"), 5u);  // the imprint and four spacers
  EXPECT_EQ(Count(page, "<tr>"), 1u + 2u + 2u * 6u + 1u);  // top, title, imprint, six per page, bottom
  EXPECT_EQ(Count(page, "\n"), Count(page, "\r\n"));
  for (const char* frame : {"RVPaper_TopLeft.bmp", "RVPaper_MiddleMiddle.bmp", "RVPaper_BottomRight.bmp"})
    EXPECT_TRUE(fs::exists(fs::path(r.folder) / frame)) << frame;
  EXPECT_TRUE(fs::exists(fs::path(r.folder) / "masthead3.bmp"));

  // The same second: a page of its own beside the first.
  SHtmlExportResult again = ExportIssueAsHtml(root.string(), "The ../Paper: <b>", issue, pictures, std::time(nullptr));
  EXPECT_TRUE(again.pageWritten);
  EXPECT_NE(again.pagePath, r.pagePath);
  EXPECT_EQ(ReadAll(r.pagePath), page);
}

namespace {
// The picture files a page shows, in page order.
std::vector<std::string> PagePictures(const std::string& page) {
  std::vector<std::string> names;
  for (size_t at = page.find("<img src='"); at != std::string::npos; at = page.find("<img src='", at + 1)) {
    const size_t begin = at + 10;
    names.push_back(page.substr(begin, page.find('\'', begin) - begin));
  }
  return names;
}
}  // namespace

// Exports of different issues into one paper's folder, some in the same second: every page still shows the
// pictures it was written with, whether two pictures share a name by their photo's layers or by their slot.
TEST_F(HtmlExportTest, AnExportNeverChangesAPictureAnEarlierPageShows) {
  // Two player stories with photos of their own, of different colours.
  std::vector<uint8_t> file(kStoryRecordSize * 2, 0);
  for (int i = 0; i < 2; ++i) {
    uint8_t* record = &file[kStoryRecordSize * size_t(i)];
    record[0] = uint8_t('A' + i);
    for (size_t w = 0; w < kStoryLargePixels; ++w) record[kStoryLargePhotoOffset + 2 * w] = uint8_t(0x10 + i);
  }
  GetUserContent().LoadFromBytes(file.data(), file.size());
  ASSERT_TRUE(GetUserContent().HasOwnPhoto(1));

  // Issue i: slot 0 a photo named "generic2" (its sprite showing "wide" in the first issue only), slot 1 the
  // player story i.
  SBitmap shown;
  shown.name = "wide";
  STinyPictures pictures;
  const std::time_t now = std::time(nullptr);
  std::vector<std::pair<std::string, std::vector<std::string>>> pages;  // page path, its pictures
  for (int i = 0; i < 3; ++i) {
    const int variant = i == 0 ? 0 : 1;  // the third issue is the second again
    SIssue issue(0, 2, 1.0f);
    SLead photoLead, ownLead;
    photoLead.Generate(-1);
    ownLead.Generate(-1);
    auto photo = std::make_shared<SPhoto>();
    for (auto& name : photo->layerName) name[0] = 0;
    std::snprintf(photo->layerName[0], kPhotoLayerNameSize, "%s", "generic2");
    if (variant == 0) photo->largeSprites[0] = CreateSpriteFromBitmap(&shown, 0, 0);
    photoLead.photos.assign(1, photo);
    photoLead.selectedPhoto = 0;
    photoLead.userStoryIndex = -1;
    ownLead.userStoryIndex = variant;
    issue.PlaceStory(&photoLead, 0);
    issue.PlaceStory(&ownLead, 1);
    SHtmlExportResult r = ExportIssueAsHtml(root.string(), "Paper", issue, pictures, now);
    delete photo->largeSprites[0];
    photo->largeSprites[0] = nullptr;
    ASSERT_TRUE(r.pageWritten);
    pages.emplace_back(r.pagePath, PagePictures(ReadAll(r.pagePath)));
    ASSERT_EQ(pages.back().second.size(), 3u + 1u + 2u + 3u);  // top frame, masthead, two stories, bottom frame
  }
  const fs::path folder = fs::path(pages[0].first).parent_path();
  std::vector<std::string> storyPictures[3];
  for (int i = 0; i < 3; ++i) storyPictures[i] = {pages[size_t(i)].second[4], pages[size_t(i)].second[5]};
  for (int slot = 0; slot < 2; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_NE(storyPictures[0][size_t(slot)], storyPictures[1][size_t(slot)]);
    EXPECT_NE(ReadAll(folder / storyPictures[0][size_t(slot)]), ReadAll(folder / storyPictures[1][size_t(slot)]));
  }
  EXPECT_EQ(storyPictures[0][0], "generic2.bmp");
  EXPECT_EQ(ReadAll(folder / "generic2.bmp").size(), 70u + 2u * 332u);  // still the 165-pixel picture
  EXPECT_EQ(ReadAll(folder / storyPictures[1][0]).size(), 70u + 2u * 8u);
  EXPECT_EQ(storyPictures[2][0], storyPictures[1][0]) << "the same picture again takes the same file";
  // Every frame and masthead picture is the same file for every page.
  EXPECT_EQ(pages[0].second[0], pages[2].second[0]);
  EXPECT_EQ(pages[0].second[3], pages[2].second[3]);
  GetUserContent().LoadFromBytes(nullptr, 0);
}

TEST(SafeNames, FileNamesFromData) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Daily: News", "Daily_ News"}, {"a\\b/c", "a_b_c"}, {"..", "Tabloid"}, {"...hidden", "hidden"},
      {"", "Tabloid"}, {"\x01\x1f", "Tabloid"}, {"x<>|?*\"", "x______"}, {"trailing. ", "trailing"},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.in), c.out) << c.in;
  EXPECT_EQ(SafeFileName(std::string(500, 'a')).size(), 100u);
}

TEST(TextFormat, PlaceholdersAreFilledByHand) {
  EXPECT_EQ(FormatText("You drop '%s'.", {"Lead"}), "You drop 'Lead'.");
  EXPECT_EQ(FormatText("'%s' has 100%% truth.", {}), "'' has 100% truth.");
  EXPECT_EQ(FormatText("$%i and %s", {5000, "x"}), "$5000 and x");
  EXPECT_EQ(FormatText("%n%x%", {1}), "%n%x%");
  char small[6];
  EXPECT_EQ(FormatTextInto(small, sizeof small, "%s", {"longer text"}), 5u);
  EXPECT_STREQ(small, "longe");
}

TEST(BmpWriter, LayoutAndTransparentCopy) {
  EXPECT_EQ(BmpStride(165), 332);
  EXPECT_EQ(BmpStride(56), 112);
  SPixelImage image;
  image.width = 3;
  image.height = 2;
  image.pixels = {1, 2, 3, 4, 5, 6};
  std::vector<uint8_t> bmp = EncodeBmp16(image);
  ASSERT_EQ(bmp.size(), 70u + 2u * 8u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[2], 86);     // file size
  EXPECT_EQ(bmp[10], 70);    // pixel offset
  EXPECT_EQ(bmp[28], 16);    // bits per pixel
  EXPECT_EQ(bmp[30], 3);     // bit fields
  EXPECT_EQ(bmp[34], 16);    // image size
  EXPECT_EQ(bmp[54], 0x00);  // red mask 0xF800
  EXPECT_EQ(bmp[55], 0xF8);
  EXPECT_EQ(bmp[70], 4);  // the bottom row first
  EXPECT_EQ(bmp[76], 0);  // padding
  EXPECT_EQ(bmp[78], 1);

  std::vector<uint8_t> buffer(8 * 2, 0xAA);
  SPixelImage layer;
  layer.width = 3;
  layer.height = 3;
  layer.pixels = {7, 0, 7, 7, 7, 7, 9, 9, 9};
  BlitSpriteIntoBuffer(layer, buffer, 8, 2, 4);
  EXPECT_EQ(buffer[4], 7);
  EXPECT_EQ(buffer[6], 0xAA);  // black is see-through
  EXPECT_EQ(buffer[8 + 4], 7);
  EXPECT_EQ(buffer[8], 0xAA);  // the first row's last pixel would pass its end: not written
  EXPECT_EQ(buffer[9], 0xAA);
}

TEST_F(HtmlExportTest, ComposedPhotoMergesItsLayers) {
  SIssue issue(0, 2, 1.0f);
  SLead lead;
  lead.Generate(-1);
  auto photo = std::make_shared<SPhoto>();
  std::snprintf(photo->layerName[0], kPhotoLayerNameSize, "%s", "wide");
  std::snprintf(photo->layerName[1], kPhotoLayerNameSize, "%s", "pink");
  photo->layerName[2][0] = 0;
  std::snprintf(photo->layerName[3], kPhotoLayerNameSize, "%s", "../obj");
  lead.photos.clear();
  lead.photos.push_back(photo);
  lead.selectedPhoto = 0;
  lead.userStoryIndex = -1;
  issue.PlaceStory(&lead, 0);
  STinyPictures pictures;
  SHtmlExportResult r = ExportIssueAsHtml(root.string(), "Paper", issue, pictures, std::time(nullptr));
  ASSERT_TRUE(r.pageWritten);
  const fs::path merged = fs::path(r.folder) / "widepink.._obj.bmp";
  ASSERT_TRUE(fs::exists(merged));
  const std::string bmp = ReadAll(merged);
  ASSERT_EQ(bmp.size(), 70u + 2u * 332u);
  // The top row is stored last: its pixel 1 kept the place's colour under pink's see-through pixel.
  const size_t top = 70 + 332;
  EXPECT_EQ(uint8_t(bmp[top + 0]), 0x1F);
  EXPECT_EQ(uint8_t(bmp[top + 2]), 0x34);
  EXPECT_NE(ReadAll(r.pagePath).find("<img src='widepink.._obj.bmp'>"), std::string::npos);
}

TEST_F(HtmlExportTest, ComposedPhotoTakesThePictureItsSpriteShows) {
  // An empty place is named "generic2" but may show "generic1": the export merges what the sprite shows.
  SIssue issue(0, 2, 1.0f);
  SLead lead;
  lead.Generate(-1);
  auto photo = std::make_shared<SPhoto>();
  for (auto& name : photo->layerName) name[0] = 0;
  std::snprintf(photo->layerName[0], kPhotoLayerNameSize, "%s", "generic2");
  SBitmap shown;
  shown.name = "wide";
  photo->largeSprites[0] = CreateSpriteFromBitmap(&shown, 0, 0);
  lead.photos.clear();
  lead.photos.push_back(photo);
  lead.selectedPhoto = 0;
  lead.userStoryIndex = -1;
  issue.PlaceStory(&lead, 0);
  STinyPictures pictures;
  SHtmlExportResult r = ExportIssueAsHtml(root.string(), "Paper", issue, pictures, std::time(nullptr));
  delete photo->largeSprites[0];
  photo->largeSprites[0] = nullptr;
  const fs::path merged = fs::path(r.folder) / "generic2.bmp";
  ASSERT_TRUE(fs::exists(merged));
  EXPECT_EQ(ReadAll(merged).size(), 70u + 2u * 332u);  // the 165-pixel picture, not the 4-pixel "generic2"
}

namespace {
// Places are opaque 6 x 2 pictures; persons and objects are keyed on magenta, half of them see-through.
class SKeyedPictures : public SPictureSource {
 public:
  std::set<std::string> missing;
  bool GetPicture(const std::string& name, SPixelImage& out) override {
    if (missing.count(name)) return false;
    out.width = 6;
    out.height = 2;
    const bool place = name == "street" || name == "generic2";
    out.pixels.assign(12, place ? 0x2104 : 0x07E0);
    if (!place) {
      out.keyed = true;
      out.key = 0xF81F;
      for (size_t i = 0; i < out.pixels.size(); i += 2) out.pixels[i] = 0xF81F;
    }
    return true;
  }
};
}  // namespace

// Whatever layer is missing, the merged photo is opaque ground with the others on it, never the key.
TEST_F(HtmlExportTest, AComposedPhotoNeverShowsTheKeyColour) {
  const struct {
    const char* missing;  // comma-separated picture names the source lacks
    int width;            // of the merged picture
  } cases[] = {{"", 6}, {"street", 6}, {"street,generic2", 165}, {"man", 6}, {"man,man r,ufo", 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    SKeyedPictures pictures;
    std::stringstream names(c.missing);
    for (std::string name; std::getline(names, name, ',');) pictures.missing.insert(name);
    SIssue issue(0, 2, 1.0f);
    SLead lead;
    lead.Generate(-1);
    auto photo = std::make_shared<SPhoto>();
    const char* layers[kPhotoLayers] = {"street", "man", "man", "ufo"};
    for (int i = 0; i < kPhotoLayers; ++i) std::snprintf(photo->layerName[i], kPhotoLayerNameSize, "%s", layers[i]);
    lead.photos.clear();
    lead.photos.push_back(photo);
    lead.selectedPhoto = 0;
    lead.userStoryIndex = -1;
    issue.PlaceStory(&lead, 0);
    fs::remove_all(root);
    SHtmlExportResult r = ExportIssueAsHtml(root.string(), "Paper", issue, pictures, std::time(nullptr));
    const std::string bmp = ReadAll(fs::path(r.folder) / "streetmanmanufo.bmp");
    ASSERT_GT(bmp.size(), 70u);
    const int stride = BmpStride(c.width);
    ASSERT_EQ(bmp.size() % size_t(stride), 70u % size_t(stride));
    const size_t rows = (bmp.size() - 70) / size_t(stride);
    bool sawLayer = false;
    for (size_t y = 0; y < rows; ++y)
      for (int x = 0; x < c.width; ++x) {
        const size_t at = 70 + y * size_t(stride) + size_t(x) * 2;
        const uint16_t v = uint16_t(uint8_t(bmp[at]) | uint8_t(bmp[at + 1]) << 8);
        EXPECT_NE(v, 0xF81F) << x << "," << y;
        EXPECT_NE(v, 0) << x << "," << y;  // no hole down to nothing
        sawLayer = sawLayer || v == 0x07E0;
      }
    EXPECT_EQ(sawLayer, std::string(c.missing) != "man,man r,ufo");
  }
}

