// Conversions between the editor's stored texts (Windows-1252, CR LF) and Qt strings (line feeds).
#pragma once

#include <QString>
#include <string>

namespace inkforge {

// Each line feed becomes CR LF; characters outside the code page become '?'.
std::string ToStored(const QString& text);
// True when every character of text has a byte in the code page (line feeds included), so ToStored keeps it.
bool IsStorable(const QString& text);
// CR LF (and a lone CR) become line feeds.
QString FromStored(const std::string& bytes);
// Plain ASCII/UTF-8 texts of the program itself.
inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// "Description|*.a;*.b" (the class library's filter form) to Qt's "Description (*.a *.b)", with capital
// variants of each pattern, as files from other systems often have them.
QString FilterToQt(const char* filter);

}  // namespace inkforge
