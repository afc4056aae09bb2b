// The archive: the player's published issues, ten to a page on ten pages, each in a box with its figures,
// a View Paper button (the archive issue viewer) and a Save As HTML button (the page export and a notice).
#pragma once
#include <cstdint>

#include "screens/newsroom/export_notice.h"
#include "screens/newsroom/screen.h"

class SIssue;
struct SSprite;

class SArchiveScreen : public SHudScreen {
 public:
  static constexpr int kEntriesPerPage = 10;
  static constexpr int kPageCount = 10;

  struct Layout {
    // Entry j of a page: column j / 5, row j % 5. The boxes and buttons step 84 pixels, the figures 83.
    static constexpr int Column(int j) { return j < 5 ? 0 : 1; }
    static constexpr int Row(int j) { return j % 5; }
    static constexpr int ColumnShift(int j) { return Column(j) * 354; }
    static constexpr SRect IssueNumber(int j) {
      return SRect{106 + ColumnShift(j), 67 + 83 * Row(j), 227 + ColumnShift(j), 82 + 83 * Row(j)};
    }
    static constexpr SRect ViewPaper(int j) {
      return SRect{327 + ColumnShift(j), 104 + 84 * Row(j), 368 + ColumnShift(j), 137 + 84 * Row(j)};
    }
    static constexpr SRect SaveHtml(int j) {
      return SRect{369 + ColumnShift(j), 104 + 84 * Row(j), 406 + ColumnShift(j), 137 + 84 * Row(j)};
    }
    static constexpr SRect Rating(int j) {
      return SRect{106 + ColumnShift(j), 84 + 83 * Row(j), 227 + ColumnShift(j), 99 + 83 * Row(j)};
    }
    static constexpr SRect FrontPage(int j) {
      return SRect{127 + ColumnShift(j), 104 + 83 * Row(j), 326 + ColumnShift(j), 119 + 83 * Row(j)};
    }
    static constexpr SRect Price(int j) {
      return SRect{266 + ColumnShift(j), 67 + 83 * Row(j), 398 + ColumnShift(j), 82 + 83 * Row(j)};
    }
    static constexpr SRect Sales(int j) {
      return SRect{300 + ColumnShift(j), 84 + 83 * Row(j), 398 + ColumnShift(j), 99 + 83 * Row(j)};
    }
    static constexpr int BoxX(int j) { return j < 5 ? 55 : 408; }
    static constexpr int BoxY(int j) { return 57 + 84 * Row(j); }
    static constexpr SRect kPrevPageRect{58, 483, 79, 504};
    static constexpr SRect kNextPageRect{169, 483, 190, 504};
    static constexpr SRect kPageLabelRect{78, 485, 168, 504};
    static constexpr SRect kNoticeOkRect = SExportNotice::kOkRect;
    static constexpr SRect kNoticeFailureRect = SExportNotice::kFailureRect;
  };

  SArchiveScreen();

  void Start() override;
  void Run(double dt) override;
  void End() override;

  void DrawIssueEntries();
  void HandleHtmlSavedDialog();

  uint32_t page = 0;
  bool HtmlNoticeOpen() const { return SExportNotice::IsOpen(box); }
  // The last export wrote its page (the notice says so when it did not).
  bool lastExportWritten = true;
  // Per-entry rectangles as members, so each tooltip keeps its own identity.
  SRect viewPaperRects[kEntriesPerPage] = {};
  SRect saveHtmlRects[kEntriesPerPage] = {};

 private:
  enum Picture { kFirstBox };
  // The archive elements shown on the current page: [first, end).
  size_t PageBegin() const;
  size_t PageEnd() const;
};

// Exports an issue as an HTML page into the options' HTML folder under the paper's name; true when the page
// itself was written. The archive and both issue viewers share it.
bool ExportIssueForPlayer(const char* paperName, const SIssue& issue);
