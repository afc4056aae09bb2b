#include "screens/newsroom/export_notice.h"

#include "engine/sprite.h"
#include "engine/text.h"
#include "screens/newsroom/texts.h"

void SExportNotice::Open(SConfirmBox& box, bool written) {
  // A page that could not be written is never reported as saved.
  box.OpenNotice(kTag, written ? RV_BITMAP("db html") : RV_BITMAP("db html failed"));
}

bool SExportNotice::Run(SConfirmBox& box, bool written) {
  box.Draw();
  if (!written)
    DrawTextInRect(archive_texts::kExportFailed, DrawRectOf(kFailureRect), DT_CENTER | DT_WORDBREAK, 1, 0,
                   kTransparentBackground);
  if (box.Answer() != SBoxAnswer::Ok) return false;
  box.Close();
  return true;
}
