#include "screens/newsroom/export_notice.h"

#include "engine/input.h"
#include "engine/text.h"
#include "screens/newsroom/texts.h"

int SExportNotice::AddSprites(SSpriteSet& sprites) {
  const int first = static_cast<int>(sprites.Size());
  sprites.Add("db html", 246, 196);
  sprites.Add("db html failed", 246, 196);
  sprites.Add("db ok 1 button roll", 499, 378);
  return first;
}

bool SExportNotice::Run(const SSpriteSet& sprites, int first, bool written, uint8_t& open) {
  // A page that could not be written is never reported as saved.
  sprites.Draw(written ? first : first + 1);
  if (!written)
    DrawTextInRect(archive_texts::kExportFailed, DrawRectOf(kFailureRect), DT_CENTER | DT_WORDBREAK, 1, 0,
                   kTransparentBackground);
  bool closed = false;
  if (WasRectClicked(0, &kOkRect, true, nullptr)) {
    open = 0;
    gModalCapture = 0;
    closed = true;
  }
  if (gInputActive && IsMouseInRect(&kOkRect, true)) sprites.Draw(first + 2);
  return closed;
}
