// Fuzzes the HTML export of an issue read from bytes: the first byte gives the length of the paper's name,
// the rest is an issue record. The page must be written into the paper's own folder, with no markup from
// the texts.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "model/html_export.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/serializable.h"

namespace {

class SSmallPictures : public SPictureSource {
 public:
  bool GetPicture(const std::string& name, SPixelImage& out) override {
    if (name.empty() || name.size() % 3 == 0) return false;
    out.width = 3 + int(name.size() % 5);
    out.height = 2;
    out.pixels.assign(size_t(out.width) * 2, uint16_t(name.size() * 977));
    return true;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t nameLength = data[0] % 65 < size - 1 ? data[0] % 65 : size - 1;
  const std::string name(reinterpret_cast<const char*>(data + 1), nameLength);
  SSaveReader reader(data + 1 + nameLength, size - 1 - nameLength);
  SIssue issue;
  issue.Load(reader, -1);
  if (!reader.Ok()) return 0;
  static const std::filesystem::path root = std::filesystem::temp_directory_path() / "rv-html-fuzz";
  SSmallPictures pictures;
  SHtmlExportResult result = ExportIssueAsHtml(root.string(), name, issue, pictures, std::time_t(0));
  const std::filesystem::path folder(result.folder);
  if (folder.parent_path() != root) std::abort();
  const std::string leaf = folder.filename().string();
  if (leaf.empty() || leaf == "." || leaf == ".." || leaf.find('/') != std::string::npos) std::abort();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return 0;
}
