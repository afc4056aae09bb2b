// Safe text building: bounded "%s"/"%i" substitution for texts that come from data, HTML escaping and file
// names made from data.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

// One value for a placeholder: a text for "%s", a whole number for "%i".
struct SFormatArg {
  SFormatArg(const char* text) : text(text ? text : ""), isText(true) {}
  SFormatArg(const std::string& text) : text(text.c_str()), isText(true) {}
  SFormatArg(int64_t number) : number(number) {}
  SFormatArg(int number) : number(number) {}
  SFormatArg(uint32_t number) : number(number) {}
  const char* text = "";
  int64_t number = 0;
  bool isText = false;
};

// Fills a format's placeholders in order: "%s" and "%i" take the next value (a missing value gives an
// empty text or 0, a value of the other sort is printed as its own sort), "%%" gives "%", any other '%'
// stays as it is. Never reads beyond the values given.
std::string FormatText(const char* format, std::initializer_list<SFormatArg> values);
// The same into a caller's buffer, cut to fit and always terminated; returns the length written.
size_t FormatTextInto(char* buffer, size_t size, const char* format, std::initializer_list<SFormatArg> values);

// &, <, >, " and ' as entities; control characters other than tab and line breaks are dropped.
std::string HtmlEscape(const std::string& text);
// A single file or folder name made from data: no path separators, no characters a file name cannot hold,
// no control characters, no leading dots (so never "." or ".."), at most maxLength bytes, never empty.
std::string SafeFileName(const std::string& name, const char* fallback = "Tabloid", size_t maxLength = 100);
