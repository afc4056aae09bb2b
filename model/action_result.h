// The answer of a player action: done, or why nothing happened. Every action operation of the model
// returns one, so a screen can grey a button or open a notice without testing the rule itself.
#pragma once
#include <cstdint>

enum class SActionResult : uint8_t {
  kDone = 0,
  kTooLittleMoney,   // the price or cost is above the money
  kLimitReached,     // a staff limit, the largest size or the most pages
  kMissingItem,      // a prerequisite item (vehicle) is not owned
  kCompanyTooSmall,  // the company's size level is below what is required
  kRequirementNotMet,  // some other requirement (the pages or the fame a larger company needs)
  kAlreadyDone,      // bought, running or decided already: a repeated click changes nothing
  kBanned,           // the paper may not run subversive actions for some weeks
  kNotAvailable,     // no such item, lead, member or lawsuit in the game (a stale pointer or index)
};

inline bool Succeeded(SActionResult result) { return result == SActionResult::kDone; }
