// Export of a published issue as an HTML page with its pictures as 16-bit BMP files.
#pragma once
#include <ctime>
#include <string>

#include "model/bmp_writer.h"

class SIssue;

// Where the export gets the pixels of a named picture (the bitmap cache in the game, anything in tests).
class SPictureSource {
 public:
  virtual ~SPictureSource() = default;
  virtual bool GetPicture(const std::string& name, SPixelImage& out) = 0;
};

// The pictures of the game's bundles, through the bitmap cache (without taking a reference).
class SBitmapPictureSource : public SPictureSource {
 public:
  bool GetPicture(const std::string& name, SPixelImage& out) override;
};

struct SHtmlExportResult {
  bool pageWritten = false;
  std::string folder;    // the paper's folder
  std::string pagePath;  // the page's full path
  int picturesWritten = 0;
};

// The page's name for a local time: "Tabloid " + "Sun Dec 20 01_04_53 2026" + ".htm".
std::string HtmlPageName(const std::tm& localTime);

// Writes the page and its pictures into htmlPapersFolder/<paper name made safe>/. Every export writes a page
// of its own, and a picture never replaces a different one of the same name that an earlier page shows (it
// takes a numbered name). A file that cannot be written is skipped; the result tells whether the page
// itself was written.
SHtmlExportResult ExportIssueAsHtml(const std::string& htmlPapersFolder, const std::string& paperName,
                                    const SIssue& issue, SPictureSource& pictures, std::time_t now);
