// Bounded placeholder filling, HTML escaping and safe file names.
#include "model/text_format.h"

#include <cstring>

// Builds bounded text from data: placeholder filling, HTML escaping and file names. FormatText
// walks the format once and takes values in order, and FormatTextInto cuts its result to a buffer.
// A lone percent sign, even at the very end, is copied as it stands.
std::string FormatText(const char* format, std::initializer_list<SFormatArg> values) {
  std::string out;
  if (!format) return out;
  const SFormatArg* next = values.begin();
  for (const char* p = format; *p; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    char c = p[1];
    if (c == '%') {
      out += '%';
      ++p;
    } else if (c == 's' || c == 'i' || c == 'd') {
      ++p;
      if (next == values.end()) {
        if (c != 's') out += '0';
        continue;
      }
      const SFormatArg& v = *next++;
      if (v.isText) out += v.text;
      else out += std::to_string(v.number);
    } else {
      out += '%';
    }
  }
  return out;
}

size_t FormatTextInto(char* buffer, size_t size, const char* format, std::initializer_list<SFormatArg> values) {
  if (!buffer || size == 0) return 0;
  std::string text = FormatText(format, values);
  // One byte is kept for the terminator: ten characters into a buffer of 8 leave seven.
  size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return n;
}

std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Unsigned bytes keep values from 0x80 up out of the control-character test.
  for (unsigned char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
        if (c == 0x7F) break;
        out += static_cast<char>(c);
    }
  }
  return out;
}

std::string SafeFileName(const std::string& name, const char* fallback, size_t maxLength) {
  std::string out;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) continue;
    // Zero bytes were skipped above; strchr would otherwise match its own terminator.
    if (std::strchr("\\/:*?\"<>|", c)) c = '_';
    if (out.empty() && c == '.') continue;  // no leading dots: never ".", ".." or a hidden name
    out += static_cast<char>(c);
  }
  // Cut before trimming, since the cut can expose a trailing space or dot.
  if (out.size() > maxLength) out.resize(maxLength);
  while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
  if (out.empty()) out = fallback && *fallback ? fallback : "_";
  return out;
}
