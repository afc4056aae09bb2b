// Writes a published issue as an HTML page laid out like the printed paper, with its pictures.
#include "model/html_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/bitmap.h"
#include "engine/bitmap_manager.h"
#include "engine/sprite.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/mastheads.h"
#include "model/photo.h"
#include "model/player_stories.h"
#include "model/text_format.h"
#include "platform/core/files.h"

namespace {

const char* const kFrameNames[9] = {
    RV_BITMAP("RVPaper_TopLeft"),    RV_BITMAP("RVPaper_TopMiddle"),    RV_BITMAP("RVPaper_TopRight"),
    RV_BITMAP("RVPaper_SideLeft"),   RV_BITMAP("RVPaper_MiddleMiddle"), RV_BITMAP("RVPaper_SideRight"),
    RV_BITMAP("RVPaper_BottomLeft"), RV_BITMAP("RVPaper_BottomMiddle"), RV_BITMAP("RVPaper_BottomRight"),
};
enum { kTL, kTM, kTR, kSL, kMM, kSR, kBL, kBM, kBR };

const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// The picture a layer shows: its large sprite's bitmap when it has one (an empty place shows one of two
// generic pictures while its name holds only the second), else the picture named after the layer.
std::string LayerPicture(const SPhoto& photo, int i) {
  photo.MakeSprites();
  const SSprite* sprite = photo.largeSprites[i];
  if (sprite && sprite->bitmap && !sprite->bitmap->name.empty()) return sprite->bitmap->name;
  std::string name(photo.layerName[i], strnlen(photo.layerName[i], kPhotoLayerNameSize));
  if (i == 2) name += " r";
  return name;
}

// The picture of an empty place layer, and the ground used when no place picture can be read at all.
const char* const kStandInPlace = RV_BITMAP("generic2");
constexpr int kLargePhotoWidth = 165, kLargePhotoHeight = 132;
constexpr uint16_t kStandInGround = 0x8410;  // mid grey

// Copies every pixel of the ground picture (black included) into the top-left of the buffer; the key
// colour of a keyed one becomes the plain ground.
void BlitOpaque(const SPixelImage& image, std::vector<uint8_t>& buffer, int stride) {
  if (image.pixels.size() < size_t(image.width) * size_t(image.height)) return;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      uint16_t v = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
      if (image.keyed && v == image.key) v = kStandInGround;
      const size_t at = size_t(y) * size_t(stride) + size_t(x) * 2;
      buffer[at] = uint8_t(v & 0xFF);
      buffer[at + 1] = uint8_t(v >> 8);
    }
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  return WriteFileReplacing(path, text.data(), text.size());
}

class SPageWriter {
 public:
  SPageWriter(const std::string& folder, SPictureSource& pictures, SHtmlExportResult& result)
      : folder_(folder), pictures_(pictures), result_(result) {}

  // Writes a named picture into the folder; the file name written, or empty when nothing was.
  std::string SavePicture(const std::string& pictureName, const std::string& fileName) {
    SPixelImage image;
    if (!pictures_.GetPicture(pictureName, image)) return std::string();
    return SaveImage(image, fileName);
  }

  // Writes the picture as fileName, or, when the folder holds a different picture of that name (an earlier
  // page shows it), as "<name>_2.bmp" and on: an export never changes a picture another page shows. The
  // file name written, or empty when nothing was.
  std::string SaveImage(const SPixelImage& image, const std::string& fileName) {
    const std::vector<uint8_t> bytes = EncodeBmp16(image);
    const size_t dot = fileName.rfind('.');
    const std::string stem = fileName.substr(0, dot), extension = dot == std::string::npos ? "" : fileName.substr(dot);
    std::string name = fileName;
    for (int n = 2; HoldsOtherFile(folder_ + "/" + name, bytes); ++n) {
      if (n > 999) return std::string();
      name = stem + "_" + std::to_string(n) + extension;
    }
    if (!WriteFileReplacing(folder_ + "/" + name, bytes.data(), bytes.size())) return std::string();
    result_.picturesWritten += 1;
    return name;
  }

  // The four layers of a composed photo merged into one picture named after them; empty when not written.
  std::string SaveComposedPhoto(const SPhoto& photo) {
    std::string joined;
    for (int i = 0; i < kPhotoLayers; ++i) joined += std::string(photo.layerName[i], strnlen(photo.layerName[i], kPhotoLayerNameSize));
    std::string fileName = SafeFileName(joined, "photo") + ".bmp";
    // The place is the opaque ground the others stand on. Without its picture the plain place of an
    // empty layer stands in, and without that a plain grey ground, so a keyed layer is never merged onto
    // nothing and its key colour never shows.
    SPixelImage base;
    const bool havePlace = pictures_.GetPicture(LayerPicture(photo, 0), base) && base.width > 0 && base.height > 0;
    if (!havePlace && !(pictures_.GetPicture(kStandInPlace, base) && base.width > 0 && base.height > 0)) {
      base = SPixelImage();
      base.width = kLargePhotoWidth;
      base.height = kLargePhotoHeight;
      base.pixels.assign(size_t(base.width) * size_t(base.height), kStandInGround);
    }
    const int stride = BmpStride(base.width);
    std::vector<uint8_t> buffer(size_t(stride) * size_t(base.height), 0);
    BlitOpaque(base, buffer, stride);
    for (int i = 1; i < kPhotoLayers; ++i) {
      if (photo.layerName[i][0] == 0) continue;
      SPixelImage layer;
      if (!pictures_.GetPicture(LayerPicture(photo, i), layer)) continue;
      BlitSpriteIntoBuffer(layer, buffer, stride, base.height, i == 2 ? 164 : 0);
    }
    SPixelImage merged;
    merged.width = base.width;
    merged.height = base.height;
    merged.pixels.resize(size_t(base.width) * size_t(base.height));
    for (int y = 0; y < base.height; ++y)
      for (int x = 0; x < base.width; ++x) {
        size_t at = size_t(y) * stride + size_t(x) * 2;
        merged.pixels[size_t(y) * base.width + x] = uint16_t(buffer[at] | buffer[at + 1] << 8);
      }
    return SaveImage(merged, fileName);
  }

 private:
  // A file is at path that does not hold exactly these bytes (one that cannot be read counts as other).
  static bool HoldsOtherFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!FileExists(path)) return false;
    std::vector<uint8_t> held;
    return !ReadFileBounded(path, bytes.size() + 1, held) || held != bytes;
  }

  std::string folder_;
  SPictureSource& pictures_;
  SHtmlExportResult& result_;
};

// The price as the issue was sold, in dollars and cents ("2.50"); a price read from a damaged record may be
// anything, so it is held to a sane range first.
std::string PriceText(float price) {
  double value = std::isfinite(price) ? double(price) : 0.0;
  value = std::clamp(value, -2e9, 2e9);
  const int64_t cents = std::llround(value * 100.0);
  const int64_t whole = (cents < 0 ? -cents : cents) / 100;
  const int64_t fraction = (cents < 0 ? -cents : cents) % 100;
  return FormatText(cents < 0 ? "-%i.%s" : "%i.%s",
                    {whole, std::string(fraction < 10 ? "0" : "") + std::to_string(fraction)});
}

// Attribute values and cell texts go in escaped.
std::string Fill(const char* format, std::initializer_list<SFormatArg> values) { return FormatText(format, values); }

}  // namespace

bool SBitmapPictureSource::GetPicture(const std::string& name, SPixelImage& out) {
  SBitmapPixels bitmap;
  if (!GetBitmapManager()->ReadPixels(name, bitmap)) return false;
  out.width = bitmap.width;
  out.height = bitmap.height;
  out.keyed = bitmap.keyed;
  out.key = bitmap.key;
  out.pixels = std::move(bitmap.pixels);
  return true;
}

std::string HtmlPageName(const std::tm& t) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%.3s %.3s%3d %.2d_%.2d_%.2d %d", kDays[(t.tm_wday % 7 + 7) % 7],
                kMonths[(t.tm_mon % 12 + 12) % 12], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
  return std::string("Tabloid ") + stamp + ".htm";
}

SHtmlExportResult ExportIssueAsHtml(const std::string& htmlPapersFolder, const std::string& paperName,
                                    const SIssue& issue, SPictureSource& pictures, std::time_t now) {
  SHtmlExportResult result;
  // An archived issue in its compact form: its story copies are made again for the page and packed again
  // after it. Only the form changes, so the issue stays what the caller handed over.
  struct SUnpacked {
    SIssue* issue = nullptr;
    ~SUnpacked() {
      if (issue) issue->Pack();
    }
  } unpacked;
  if (issue.Packed() && const_cast<SIssue&>(issue).Unpack()) unpacked.issue = const_cast<SIssue*>(&issue);
  std::tm local{};
  localtime_r(&now, &local);
  // The paper's folder inside the HTML folder; with no HTML folder, beside the program's working folder.
  const std::string folder =
      htmlPapersFolder.empty() ? SafeFileName(paperName) : htmlPapersFolder + "/" + SafeFileName(paperName);
  result.folder = folder;
  MakeDirectories(folder);

  SPageWriter writer(folder, pictures, result);
  std::string frame[9];
  for (int i = 0; i < 9; ++i) {
    frame[i] = std::string(kFrameNames[i]) + ".bmp";
    const std::string written = writer.SavePicture(kFrameNames[i], frame[i]);
    if (!written.empty()) frame[i] = written;
  }
  const int identity = issue.identity >= 0 && issue.identity < kIdentityCount ? issue.identity : 0;
  std::string masthead = Fill("masthead%i.bmp", {identity});
  if (const std::string written = writer.SavePicture(gMastheadLargeNames[identity], masthead); !written.empty())
    masthead = written;

  const std::string name = HtmlEscape(paperName);
  const std::string& sl = frame[kSL];
  const std::string& mm = frame[kMM];
  const std::string& sr = frame[kSR];
  std::string page;
  auto add = [&](const std::string& text) { page += text; };
  auto left = [&] { add(Fill("<tr>\n<td width='10' bgcolor='#ECEBE9' background='%s'>%s</td>\n", {sl, "&nbsp;"})); };
  auto right = [&] { add(Fill("<td width='11' bgcolor='#ECEBE9' background='%s'>%s</td>\n</tr>\n", {sr, "&nbsp;"})); };
  auto spacer = [&] {
    left();
    add(Fill("<td bgcolor='#ECEBE9' width='82' background='%s'>%s</td>\n", {mm, "&nbsp;"}));
    add(Fill("<td bgcolor='#ECEBE9' width='83' background='%s'>%s</td>\n", {mm, "&nbsp;"}));
    add(Fill("<td bgcolor='#ECEBE9' width='363' background='%s'>%s</td>\n", {mm, "&nbsp;"}));
    add(Fill("<td bgcolor='#ECEBE9' width='83' background='%s'>%s</td>\n", {mm, "&nbsp;"}));
    add(Fill("<td bgcolor='#ECEBE9' width='82' background='%s'>%s</td>\n", {mm, "&nbsp;"}));
    right();
  };

  add("<html>\n");
  // The texts are the game's Windows-1252 bytes: the page says so, or a browser guesses (UTF-8 mostly)
  // and shows every accent wrong.
  add(Fill("<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<title>%s</title></head><body>\n",
           {name}));
  add("<font face='Arial' size='2'><table border='0' width='714' id='rvpaper' cellspacing='0' cellpadding='0' "
      "align='center'>\n<tr>\n");
  add(Fill("<td width='10' bgcolor='#ECEBE9' height='22'><img src='%s' /></td>\n", {frame[kTL]}));
  add(Fill("<td bgcolor='#ECEBE9' colspan='5' width='693' height='22'><img src='%s' /></td>\n", {frame[kTM]}));
  add(Fill("<td width='11' bgcolor='#ECEBE9' height='22'><img src='%s' /></td>\n</tr>\n", {frame[kTR]}));

  left();
  add(Fill("<td bgcolor='#ECEBE9' background='%s'>Issue #%i</td>\n", {mm, issue.number}));
  add(Fill("<td colspan='3' bgcolor='#ECEBE9' background='%s' align='center'><img src='%s' /></td>", {mm, masthead}));
  add(Fill("<td bgcolor='#ECEBE9' background='%s'>Price: $%s</td>", {mm, PriceText(issue.price)}));
  right();

  left();
  add(Fill("<td bgcolor='#ECEBE9' width='82' background='%s'>%s</td>\n", {mm, "&nbsp;"}));
  add(Fill("<td bgcolor='#ECEBE9' width='83' background='%s'>%s</td>\n", {mm, "&nbsp;"}));
  add(Fill("<td bgcolor='#ECEBE9' width='363' background='%s'>Published by %s</td>\n", {mm, name}));
  add(Fill("<td bgcolor='#ECEBE9' width='83' background='%s'>%s</td>\n", {mm, "Saturday"}));
  add(Fill("<td bgcolor='#ECEBE9' width='82' background='%s'>%s %i, %i</td>\n",
           {mm, kMonthNames[(local.tm_mon % 12 + 12) % 12], local.tm_mday, 1900 + local.tm_year}));
  right();

  // A page of its own for every export, even two in one second: "Tabloid <stamp> (2).htm" and on; the
  // pictures of a player's own stories carry the same stamp.
  const std::string pageName = HtmlPageName(local);
  const std::string stem = pageName.substr(0, pageName.size() - 4);
  std::string pagePath = folder + "/" + pageName;
  std::string pictureTag = stem.substr(std::strlen("Tabloid "));
  for (int n = 2; FileExists(pagePath) && n < 1000; ++n) {
    pagePath = folder + "/" + stem + " (" + std::to_string(n) + ").htm";
    pictureTag = stem.substr(std::strlen("Tabloid ")) + " " + std::to_string(n);
  }
  for (char& c : pictureTag)
    if (c == ' ') c = '_';
  pictureTag += '_';

  SUserContent& stories = GetUserContent();
  const int pages = issue.pages <= uint32_t(kIssueSlots / 2) ? int(issue.pages) : kIssueSlots / 2;
  for (int p = 0; p < pages; ++p) {
    for (int half = 0; half < 2; ++half) {
      const int slot = 2 * p + half;
      SLead* story = issue.stories[slot];
      std::string headline = "&nbsp;", body = "&nbsp;", picture;
      if (story) {
        headline = HtmlEscape(story->GetHeadline() ? story->GetHeadline() : "");
        body = HtmlEscape(story->GetStoryBody() ? story->GetStoryBody() : "");
        const SPlayerStory* own = stories.HasOwnPhoto(story->userStoryIndex) ? stories.Story(story->userStoryIndex) : nullptr;
        if (own && own->largePixels.size() == kStoryLargePixels) {
          SPixelImage image;
          image.width = kStoryLargeWidth;
          image.height = kStoryLargeHeight;
          image.pixels = own->largePixels;
          // Named after this export's page, so a later export never overwrites a picture this page shows.
          picture = writer.SaveImage(image, pictureTag + Fill("custompic%i.bmp", {slot}));
        } else if (SPhoto* photo = story->SelectedPhoto()) {
          picture = writer.SaveComposedPhoto(*photo);
        }
      }
      const std::string src = HtmlEscape(picture);
      left();
      add(Fill("<td colspan='5' bgcolor='#ECEBE9' width='693' background='%s'><p align='center'><font size='3'><b>%s"
               "</b></font></p></td>",
               {mm, headline}));
      right();
      left();
      const std::string bodyCell = Fill("<td colspan='3' bgcolor='#C0C0C0' width='528' height='132'>%s</td>", {body});
      if (half == 0) {
        if (picture.empty()) add("<td colspan='2' bgcolor='#ECEBE9' width='165' height='132'>&nbsp;</td>");
        else add(Fill("<td colspan='2' bgcolor='#ECEBE9' width='165' height='132'><img src='%s'></td>", {src}));
        add(bodyCell);
      } else {
        add(bodyCell);
        if (picture.empty())
          add(Fill("<td colspan='2' bgcolor='#ECEBE9' width='165' height='132' background='%s'>&nbsp;</td>", {mm}));
        else
          add(Fill("<td colspan='2' bgcolor='#ECEBE9' width='165' height='132' background='%s'><img src='%s'></td>",
                   {mm, src}));
      }
      right();
      spacer();
    }
  }

  add("<tr>\n");
  add(Fill("<td width='10' bgcolor='#ECEBE9' height='15'><img src='%s' /></td>\n", {frame[kBL]}));
  add(Fill("<td bgcolor='#ECEBE9' colspan='5' width='693' height='15'><img src='%s' /></td>\n", {frame[kBM]}));
  add(Fill("<td width='11' bgcolor='#ECEBE9' height='15'><img src='%s' /></td>\n</tr>\n", {frame[kBR]}));
  add("</table></font></html>\n");

  // Every line ends in CR LF whatever the system, so an exported page is the same file wherever it was
  // written.
  std::string crlf;
  crlf.reserve(page.size() + page.size() / 16);
  for (char c : page) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  result.pagePath = pagePath;
  result.pageWritten = WriteTextFile(result.pagePath, crlf);
  return result;
}
