// The destination table.
#include "screens/newsroom/destinations.h"

#include <cstring>


namespace {
// The rows start as null before any code runs, so a maker may be registered at any moment of
// start-up, and an unfilled row reads as having no maker.
SScreenMaker gMakers[kDestinationCount] = {};

// Names are matched to destinations by position alone, so a new enum value needs its name at the
// same place. A missing one would leave a null at the end, which FindDestination would pass to
// strcmp.
constexpr const char* kNames[kDestinationCount] = {
    "office",          "investigation",    "lead-details",     "lead-details-no-hud",  "paper-assembly",
    "leads-turn-results", "publishing-results", "newsstand",    "archive",              "archive-issue-viewer",
    "newsstand-issue-viewer", "tutorial-box", "objectives",     "bankruptcy-notice",    "game-over",
    "staff",           "shop",             "expansion",        "trophy-case",          "reports",
    "freelance",       "legal",            "public-relations", "award-dialog",         "cheat-dialog",
    "main-menu",       "game-select",      "names",            "credits",              "load-game",
    "in-game-load",    "save-game",        "options",          "in-game-menu",         "in-game-options",
};

// Count is not a destination: its value equals kDestinationCount and gives -1, like any other
// value outside the tables.
int IndexOf(SDestination destination) {
  const int index = static_cast<int>(destination);
  return index >= 0 && index < kDestinationCount ? index : -1;
}
}  // namespace

void SetScreenMaker(SDestination destination, SScreenMaker maker) {
  const int index = IndexOf(destination);
  if (index >= 0) gMakers[index] = maker;
}

SScreen* MakeScreen(SDestination destination, int argument) {
  const int index = IndexOf(destination);
  // A value out of range and a row without a maker both give null, so the caller has one case to
  // test.
  return index >= 0 && gMakers[index] ? gMakers[index](argument) : nullptr;
}

bool HasScreenMaker(SDestination destination) {
  const int index = IndexOf(destination);
  return index >= 0 && gMakers[index] != nullptr;
}

const char* DestinationName(SDestination destination) {
  const int index = IndexOf(destination);
  return index >= 0 ? kNames[index] : "";
}

// The output is written only on a match, and may be null when the caller just wants to know
// whether the name exists.
bool FindDestination(const char* name, SDestination* destination) {
  if (!name) return false;
  for (int i = 0; i < kDestinationCount; ++i) {
    if (std::strcmp(kNames[i], name) == 0) {
      if (destination) *destination = static_cast<SDestination>(i);
      return true;
    }
  }
  return false;
}

