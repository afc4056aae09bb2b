// The table of drawing kinds, filled by the kinds' own registrations.
#include "media/pictures/generator/picture_kind.h"

#include <algorithm>
#include <map>

namespace {
// The map is built on the first call, so a registrar running during static initialisation finds it
// ready, whatever the order of the source files.
std::map<std::string, SPictureKind>& Kinds() {
  static std::map<std::string, SPictureKind> kinds;
  return kinds;
}
}  // namespace

SPictureKindRegistrar::SPictureKindRegistrar(const char* name, SPictureDraw draw, const char* summary) {
  // A repeated name replaces the earlier entry.
  Kinds()[name] = SPictureKind{name, draw, summary};
}

const SPictureKind* FindPictureKind(const std::string& name) {
  auto it = Kinds().find(name);
  return it == Kinds().end() ? nullptr : &it->second;
}

std::vector<SPictureKind> AllPictureKinds() {
  // The map's order makes the list sorted by name.
  std::vector<SPictureKind> all;
  for (const auto& [name, kind] : Kinds()) all.push_back(kind);
  return all;
}
