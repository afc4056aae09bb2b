// Locale-independent number texts of the game: groups of three with ",", "." before the decimals.
#pragma once
#include <string>

// The value printed with six decimals, rounded half up to decimals digits (0 and up) and grouped.
std::string FormatFloat(double value, int decimals);
// The value printed as an integer, then formatted as FormatFloat does.
std::string FormatInt(int value, int decimals);
// "$" and the grouped value with two decimals; a debt reads $-1,234.50.
std::string FormatMoney(float value);
