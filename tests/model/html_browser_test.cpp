// The exported page in a real browser (headless Chromium): every picture of it loads, a player's markup in a
// headline shows as text, and no photo shows the bundles' colour key, whatever layer of it is missing.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bitmap_manager.h"
#include "engine/bitmap_wrapper.h"
#include "engine/shell.h"
#include "engine/sprite.h"
#include "engine/type_registry.h"
#include "model/html_export.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/photo.h"
#include "model/player_stories.h"
#include "model/word_file.h"
#include "model_fixture.h"
#include "platform/core/files.h"
#include "platform/core/program_folder.h"

namespace fs = std::filesystem;

namespace {

// Exports an issue of six stories and has headless Chromium open it twice: once as a copy with a
// script that writes its findings into the DOM, once as exported for a screenshot whose pixels are
// counted. The fixture prepares the bundles, the word file and a user-content file with two player
// stories; the test gives those to slots 0 and 1 and alters the photos of slots 4 and 5. The
// findings come back as dumped text that Field takes apart and as a PNG that ReadPng unpacks.
constexpr const char* kMarkupHeadline = "<b>x</b>&amp;";
// In 5-6-5 bits red is 0 and green and blue are full, so these pixels pass the test for the own
// count at the end.
constexpr uint16_t kOwnPhotoColour = 0x07FF;  // cyan, drawn nowhere else on the page

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A user-content file: a story with markup in its headline and a cyan photo of its own, and one whose photo
// is left to the game.
void WriteStories(const std::string& path) {
  // The texts are copied in without a terminator; the zero fill leaves one after each.
  std::vector<uint8_t> file(2 * kStoryRecordSize, 0);
  // The offset is in bytes and the pixel is an index; the low byte goes first, so 0x07FF is stored
  // as FF 07.
  auto put = [&](size_t record, size_t offset, size_t pixel, uint16_t value) {
    file[record * kStoryRecordSize + offset + 2 * pixel] = uint8_t(value);
    file[record * kStoryRecordSize + offset + 2 * pixel + 1] = uint8_t(value >> 8);
  };
  // The second with Windows-1252 letters, which the browser must read as the page declares them.
  const std::string heads[2] = {kMarkupHeadline, "Plain & <i>simple</i> \x93" "caf\xe9\x94"};
  for (size_t k = 0; k < 2; ++k) {
    std::memcpy(&file[k * kStoryRecordSize], heads[k].data(), heads[k].size());
    const std::string body = "Body <script>alert(1)</script> of story " + std::to_string(k);
    std::memcpy(&file[k * kStoryRecordSize + kStoryHeadlineSize], body.data(), body.size());
    const uint16_t pixel = k == 0 ? kOwnPhotoColour : kStoryNoPhotoPixel;
    for (size_t p = 0; p < kStorySmallPixels; ++p) put(k, kStorySmallPhotoOffset, p, pixel);
    for (size_t p = 0; p < kStoryLargePixels; ++p) put(k, kStoryLargePhotoOffset, p, pixel);
  }
  // ASSERT returns without a value, so this function must stay void.
  ASSERT_TRUE(WriteFileReplacing(path, file.data(), file.size()));
}

// Runs headless Chromium with the given arguments; its standard output.
std::string RunBrowser(const fs::path& profile, const std::string& arguments) {
  std::string command =
      "chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking "
      "--disable-component-update --disable-sync --user-data-dir='" + profile.string() + "' ";
  // Chromium will not start as root with its sandbox on, as happens in many containers.
  if (geteuid() == 0) command += "--no-sandbox ";
  command += arguments + " 2>/dev/null";
  std::string out;
  // A missing browser gives an empty string, not an error; the caller notices by the missing
  // report or screenshot.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// What the page reports about itself once loaded: how many pictures it names, those that did not load,
// its headlines (URI-encoded, so that no markup is lost on the way out) and elements nested in headlines.
const char* const kCheckScript = R"(<script>
window.addEventListener('load', async () => {
  const urls = new Set();
  for (const img of document.images) urls.add(img.getAttribute('src'));
  for (const cell of document.querySelectorAll('[background]')) urls.add(cell.getAttribute('background'));
  const broken = [];
  await Promise.all([...urls].map(url => new Promise(done => {
    const picture = new Image();
    picture.onload = () => { if (!picture.naturalWidth) broken.push(url); done(); };
    picture.onerror = () => { broken.push(url); done(); };
    picture.src = url;
  })));
  const heads = [...document.querySelectorAll('font[size="3"] > b')];
  const report = document.createElement('pre');
  report.id = 'report';
  report.textContent = 'pictures=' + urls.size + ' broken=' + encodeURIComponent(broken.join('|')) +
      ' nested=' + heads.filter(b => b.children.length > 0).length +
      ' headlines=' + heads.map(b => encodeURIComponent(b.textContent)).join('|') + ' end';
  document.body.appendChild(report);
});
</script>
)";

// The value runs from the equals sign to the next space, so values must hold no space themselves,
// which the URI-encoding ensures. From "broken= nested=0" the field broken is an empty string,
// while a name that is not there gives "(missing)".
std::string Field(const std::string& report, const std::string& name) {
  const size_t at = report.find(name + "=");
  if (at == std::string::npos) return "(missing)";
  const size_t from = at + name.size() + 1;
  return report.substr(from, report.find(' ', from) - from);
}

// Four bytes per pixel in the order red, green, blue, alpha, with the rows packed from the top
// down.
struct SRgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

bool ReadPng(const fs::path& path, SRgbaImage& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Set between the two libpng calls, this makes libpng convert whatever the file holds to 8-bit
  // RGBA; PNG_IMAGE_SIZE below also depends on it.
  image.format = PNG_FORMAT_RGBA;
  out.width = int(image.width);
  out.height = int(image.height);
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return false;
  return true;
}

class HtmlExportInABrowser : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    root = fs::path(RV_BUILD_DIR) / "test-html-browser";
    fs::remove_all(root);
    fs::create_directories(root);
    SetProgramFolderForTests(RV_BUILD_DIR);
    // Drops what an earlier test may have registered or loaded, before the type is registered and
    // the bundles are read again.
    DestroyTypeRegistry();
    DestroyBitmapManager();
    RegisterBitmapWrapperType();
    LoadGameBundles();
    ASSERT_TRUE(OpenWordFile("media\\final.wrd")) << WordFileError();
    WriteStories((root / "userdata.rv").string());
    // The path has to be set before the reload, which takes none itself.
    SetUserContentPath((root / "userdata.rv").string());
    ReloadUserContent();
  }
  void TearDown() override {
    // The leads go first, while the bitmap manager that their photos' sprites draw on still
    // exists.
    for (SLead* lead : leads) delete lead;
    GameTest::TearDown();
    ReleaseUserContent();
    SetUserContentPath("");
    CloseWordFile();
    DestroyBitmapManager();
    DestroyTypeRegistry();
    SetProgramFolderForTests("");
  }
  fs::path root;
  std::vector<SLead*> leads;
};

}  // namespace

TEST_F(HtmlExportInABrowser, EveryPictureLoadsMarkupIsTextAndNoPhotoShowsTheKey) {
  // A failed ASSERT in WriteStories does not stop SetUp, so this makes sure that story indexes 0
  // and 1 exist.
  ASSERT_EQ(GetUserContent().count, 2);
  SIssue issue(0, 3, 2.0f);
  issue.number = 4;
  for (int slot = 0; slot < 6; ++slot) {
    auto* lead = new SLead;
    lead->Generate(-1);
    // Set before PlaceStory, because the issue keeps a copy of the lead and would not see a later
    // change.
    lead->userStoryIndex = slot < 2 ? slot : -1;  // the player's stories first, then generated ones
    leads.push_back(lead);
    issue.PlaceStory(lead, slot);
  }
  // A photo whose place no bundle holds, and one whose only layer is a keyed person.
  SPhoto* noPlace = leads[4]->SelectedPhoto();
  ASSERT_NE(noPlace, nullptr);
  // The issue's copy shares the photo object, so changes made after placing still reach the
  // export. The sprites must go because the export prefers the picture a sprite shows to the
  // layer's name.
  noPlace->ReleaseSprites();
  std::snprintf(noPlace->layerName[0], kPhotoLayerNameSize, "%s", "nowhere at all");
  SPhoto* personOnly = leads[5]->SelectedPhoto();
  ASSERT_NE(personOnly, nullptr);
  personOnly->ReleaseSprites();
  for (auto& name : personOnly->layerName) name[0] = 0;
  std::snprintf(personOnly->layerName[0], kPhotoLayerNameSize, "%s", "nowhere at all");
  std::snprintf(personOnly->layerName[1], kPhotoLayerNameSize, "%s", "alien1");

  SBitmapPictureSource pictures;
  SHtmlExportResult r =
      ExportIssueAsHtml((root / "papers").string(), "The Browser Test", issue, pictures, std::time(nullptr));
  ASSERT_TRUE(r.pageWritten);
  std::string page = ReadAll(r.pagePath);
  const size_t end = page.rfind("</html>");
  ASSERT_NE(end, std::string::npos);
  // The copy lies in the page's own folder so that its relative picture names still resolve; the
  // exported page stays untouched for the screenshot.
  const fs::path check = fs::path(r.folder) / "check.htm";
  {
    std::ofstream out(check, std::ios::binary);
    out << page.substr(0, end) << kCheckScript << page.substr(end);
  }

  // The virtual time lets the load handler and its picture requests finish before the DOM is
  // dumped. Each run has its own profile, so neither meets the other's state or lock.
  const std::string dom =
      RunBrowser(root / "profile-dom", "--virtual-time-budget=10000 --dump-dom 'file://" + check.string() + "'");
  // The dump also holds the script's source, so the search is for the finished element's markup,
  // which the source does not contain.
  const size_t at = dom.find("id=\"report\">pictures=");
  ASSERT_NE(at, std::string::npos) << "the browser gave no report (is chromium installed?):\n" << dom.substr(0, 2000);
  // The extra character keeps the space before "end", where Field stops reading the last value.
  const std::string report = dom.substr(at, dom.find(" end", at) - at + 1);
  // Nine frame pictures, the masthead, six photos.
  EXPECT_EQ(Field(report, "pictures"), "16") << report;
  EXPECT_EQ(Field(report, "broken"), "") << report;
  // A headline's <b> taken as markup would show up here as a child element.
  EXPECT_EQ(Field(report, "nested"), "0") << report;
  const std::string headlines = Field(report, "headlines");
  // Only the start is compared, since the other four headlines are generated. The first still has
  // its literal "&amp;", so nothing was decoded on the way; in the second, bytes 93, E9 and 94
  // became curly quotes and an accented e, as Windows-1252 has them.
  EXPECT_EQ(headlines.rfind("%3Cb%3Ex%3C%2Fb%3E%26amp%3B|Plain%20%26%20%3Ci%3Esimple%3C%2Fi%3E%20%E2%80%9Ccaf%C3%A9%E2%80%9D|", 0),
            0u)
      << headlines;

  const fs::path shot = root / "page.png";
  // The screenshot covers just the window, so its height decides how much of the page the pixel
  // counts see.
  RunBrowser(root / "profile-shot", "--hide-scrollbars --window-size=800,1600 --screenshot='" + shot.string() +
                                        "' 'file://" + r.pagePath + "'");
  SRgbaImage image;
  ASSERT_TRUE(ReadPng(shot, image)) << "no screenshot";
  int keyed = 0, own = 0;
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const int red = image.pixels[i], green = image.pixels[i + 1], blue = image.pixels[i + 2];
    // Ranges rather than exact values, so that slightly shifted shades of magenta and cyan still
    // count.
    if (red > 200 && green < 60 && blue > 200) ++keyed;
    if (red < 40 && green > 200 && blue > 200) ++own;
  }
  EXPECT_EQ(keyed, 0) << "pixels of the key colour in " << shot;
  // At least half of a 165 x 132 photo, more than 10890 pixels, has to be cyan.
  EXPECT_GT(own, 165 * 132 / 2) << "the player's own photo is not on the page";
}
