// Number formatting with the game's fixed grouping.
#include "engine/text_format.h"

#include <cstdio>
#include <string>

namespace {
// Turns numbers into display text in two stages: the value is printed as plain decimal text, then
// Group rounds, groups and signs it by working on the characters alone. A float is therefore
// rounded twice, first to six decimals by the printing and then to the wanted count. The first
// snprintf call here only measures; the extra byte holds the terminator of the second and is cut
// off again.
std::string Printed(const char* format, double value) {
  const int n = std::snprintf(nullptr, 0, format, value);
  if (n <= 0) return "0";
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, value);
  text.resize(static_cast<size_t>(n));
  return text;
}

// Formats a plain decimal text ("-1234.567891"): rounding of the digits, grouping, sign.
std::string Group(const std::string& plain, int decimals) {
  if (decimals < 0) decimals = 0;
  size_t i = 0;
  bool negative = false;
  if (i < plain.size() && (plain[i] == '-' || plain[i] == '+')) negative = plain[i++] == '-';
  std::string whole, fraction;
  while (i < plain.size() && plain[i] >= '0' && plain[i] <= '9') whole.push_back(plain[i++]);
  if (i < plain.size() && plain[i] == '.') {
    ++i;
    while (i < plain.size() && plain[i] >= '0' && plain[i] <= '9') fraction.push_back(plain[i++]);
  }
  if (i != plain.size() || whole.empty()) return plain;  // nan, inf: shown as printed
  std::string digits = whole;
  digits += fraction;
  const size_t keep = whole.size() + static_cast<size_t>(decimals);
  if (digits.size() < keep) digits.append(keep - digits.size(), '0');
  // The first dropped digit alone decides: 2.345000 at two decimals keeps 234, sees the 5 after it
  // and becomes 2.35.
  const bool roundUp = digits.size() > keep && digits[keep] >= '5';
  digits.resize(keep);
  size_t wholeSize = whole.size();
  if (roundUp) {
    size_t k = digits.size();
    while (k > 0) {
      --k;
      if (digits[k] == '9') {
        digits[k] = '0';
        // A carry out of the first digit lengthens the whole part: 9.996 at two decimals turns 999
        // into 000 and then 1000, split as 10 and 00.
        if (k == 0) {
          digits.insert(digits.begin(), '1');
          ++wholeSize;
        }
      } else {
        ++digits[k];
        break;
      }
    }
  }
  std::string intPart = digits.substr(0, wholeSize);
  const std::string fracPart = digits.substr(wholeSize);
  size_t lead = 0;
  while (lead + 1 < intPart.size() && intPart[lead] == '0') ++lead;
  intPart.erase(0, lead);
  if (intPart.empty()) intPart.push_back('0');
  std::string grouped;
  for (size_t k = 0; k < intPart.size(); ++k) {
    // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 and one before the 5.
    if (k > 0 && (intPart.size() - k) % 3 == 0) grouped.push_back(',');
    grouped.push_back(intPart[k]);
  }
  // Tested after rounding, so -0.001 at two decimals reads 0.00 without a minus sign.
  bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
  std::string out = negative && !zero ? "-" : "";
  out += grouped;
  if (decimals > 0) {
    out.push_back('.');
    out += fracPart;
  }
  return out;
}
}  // namespace

std::string FormatFloat(double value, int decimals) { return Group(Printed("%f", value), decimals); }

std::string FormatInt(int value, int decimals) { return Group(std::to_string(value), decimals); }

std::string FormatMoney(float value) {
  std::string out(1, '$');
  out += FormatFloat(value, 2);
  return out;
}
