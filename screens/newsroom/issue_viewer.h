// The issue viewers: a published issue shown as a newspaper, one page (two stories) at a time, with page
// buttons, Save As HTML and a way back. The archive viewer shows an issue of the player's archive and goes
// back to the archive; the newsstand viewer shows the issue a paper has just published and goes back to
// the newsstand.
#pragma once
#include <cstdint>

#include "screens/newsroom/export_notice.h"
#include "screens/newsroom/screen.h"

class SCompany;
class SIssue;
class SLead;

class SIssueViewScreen : public SScreen {
 public:
  struct Layout {
    static constexpr SRect kIssueNumberRect{126, 79, 205, 93};
    static constexpr SRect kPaperNameRect{68, 113, 205, 129};
    static constexpr SRect kPriceRect{666, 117, 729, 131};
    static constexpr SRect kTopHeadlineRect{73, 140, 744, 165};
    static constexpr SRect kTopBodyRect{258, 168, 744, 299};
    static constexpr SRect kBottomHeadlineRect{73, 305, 744, 330};
    static constexpr SRect kBottomBodyRect{73, 328, 559, 459};
    static constexpr SRect kPrevPageRect{60, 488, 83, 507};
    static constexpr SRect kNextPageRect{168, 488, 191, 507};
    static constexpr SRect kPageLabelRect{84, 488, 167, 507};
    static constexpr SRect kSaveHtmlRect{642, 64, 689, 103};
    static constexpr SRect kBackRect{308, 553, 493, 588};
    static constexpr SRect kNoticeOkRect = SExportNotice::kOkRect;
    static constexpr SRect kNoticeFailureRect = SExportNotice::kFailureRect;
    static constexpr int kTopPictureX = 77, kTopPictureY = 168;
    static constexpr int kBottomPictureX = 582, kBottomPictureY = 328;
  };
  // An issue has two to ten pages; a page count read from a file is kept to that range.
  static constexpr uint32_t kMaxPages = 10;

  ~SIssueViewScreen() override;
  void Start() override;
  void Run(double dt) override;
  void End() override;

  void DrawPage(uint32_t p);
  void HandleHtmlSavedDialog();
  // The number of pages shown: the issue's page count kept to 1..10 (1 for no issue).
  uint32_t PageCount() const;

  SIssue* issue = nullptr;  // not owned
  uint32_t page = 0;
  bool HtmlNoticeOpen() const { return SExportNotice::IsOpen(box); }
  bool lastExportWritten = true;

 protected:
  SIssueViewScreen(SIssue* shown, int id);
  // The paper whose masthead and name are shown and given to the export.
  virtual SCompany* ShownCompany() const = 0;
  // Where the back button and the close box lead.
  virtual void GoBack() = 0;

 private:
  void DrawStory(const SLead* story, const SRect& headline, const SRect& body, int pictureX, int pictureY);
};

class SArchiveIssueViewScreen : public SIssueViewScreen {
 public:
  explicit SArchiveIssueViewScreen(SIssue* shown);
  void Start() override;
  void End() override;

 protected:
  SCompany* ShownCompany() const override;
  void GoBack() override;

 private:
  // The shown archived issue is held from Start to End, so its story copies exist while it is shown.
  bool held_ = false;
};

class SNewsstandIssueViewScreen : public SIssueViewScreen {
 public:
  // competitorIndex -1 is the player's paper, 0 to 3 a competitor slot.
  SNewsstandIssueViewScreen(SIssue* shown, int competitorIndex);
  void Start() override;

  SCompany* company = nullptr;
  int competitorIndex = -1;

 protected:
  SCompany* ShownCompany() const override { return company; }
  void GoBack() override;
};
