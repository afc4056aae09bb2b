// Qt string conversions through the editor's own Windows-1252 table.
#include "editor/forms/qt_text.h"

#include <QStringList>

#include "editor/core/windows1252.h"

namespace inkforge {

// Converts texts code point by code point between Qt strings and stored bytes, and rewrites file
// filters for Qt. The functions keep no state; IsStorable tells beforehand whether ToStored would
// lose a character.
std::string ToStored(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (char32_t c : text.toUcs4()) {
    if (c == '\n')
      out += "\r\n";
    else
      out += EncodeWindows1252(c);
  }
  return out;
}

bool IsStorable(const QString& text) {
  // The encoder answers '?' for what it cannot map, so a real question mark has to be let through
  // first.
  for (char32_t c : text.toUcs4())
    if (c != U'?' && EncodeWindows1252(c) == '?') return false;
  return true;
}

QString FromStored(const std::string& bytes) {
  std::u32string codes;
  codes.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      codes += U'\n';
    } else {
      codes += DecodeWindows1252(b);
    }
  }
  return QString::fromUcs4(codes.data(), static_cast<qsizetype>(codes.size()));
}

QString FilterToQt(const char* filter) {
  QString f = QString::fromUtf8(filter);
  int bar = f.indexOf('|');
  if (bar < 0) return f;
  QStringList patterns;
  for (const QString& p : f.mid(bar + 1).split(';', Qt::SkipEmptyParts)) {
    patterns << p;
    // "*.jpg;*.BMP" gives "*.jpg *.JPG *.BMP": a pattern already in capitals is not added twice.
    if (p.toUpper() != p) patterns << p.toUpper();
  }
  return f.left(bar) + " (" + patterns.join(' ') + ")";
}

}  // namespace inkforge
