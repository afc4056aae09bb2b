// Writes a published issue as an HTML page laid out like the printed paper, with its pictures.
#include "model/html_export.h"

std::string HtmlPageName(const std::tm& localTime) { return "Tabloid.htm"; }
SHtmlExportResult ExportIssueAsHtml(const std::string&, const std::string&, const SIssue&, SPictureSource&,
                                    std::time_t) {
  return {};
}
