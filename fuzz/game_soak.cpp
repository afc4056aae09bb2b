// Soak target: a game seeded from the input is advanced for weeks, and every day its invariants must hold.
// Run under the sanitizers it also catches any use of freed leads, photos, staff or issues.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/company.h"
#include "model/competitor.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lead.h"
#include "model/staff_member.h"

namespace {

void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

void Check(const SCompany* c) {
  for (const auto* list : {&c->reporters, &c->photographers}) {
    for (const SStaffMember* m : *list) {
      Require((m->assigned != 0) == (m->lead != nullptr), "assigned exactly when on a lead");
      if (m->lead)
        Require(std::find(c->leads.begin(), c->leads.end(), m->lead) != c->leads.end(), "lead in own list");
    }
  }
  for (const SLead* l : c->leads) {
    Require(l->ratingA >= 0 && l->ratingA <= 10 && l->ratingD >= 0 && l->ratingD <= 10, "ratings 0..10");
    Require(l->difficulty >= 0 && l->difficulty <= 10, "difficulty 0..10");
    Require(l->weeksLeft >= 0 && l->weeksLeft <= 4, "weeks left 0..4");
  }
  Require(c->perception >= -50 && c->perception <= 50, "perception -50..50");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  gDifficulty = 1 + data[0] % 3;
  gGameMode = 0;
  new SGame();
  SRand(uint32_t(data[1]) | uint32_t(data[2]) << 8);
  const int weeks = 1 + data[3] % 40;
  for (int week = 0; week < weeks; ++week) {
    // Later bytes let the input play a little: buy a size level, move the price, place stories.
    const uint8_t move = size > 4 + size_t(week) ? data[4 + week] : 0;
    SCompany* player = gGame->player;
    if (move & 1) player->sizeLevel = std::min<uint32_t>(player->sizeLevel + 1, 5);
    if (move & 2) player->pages = static_cast<uint8_t>(std::min(player->pages + 2, 10));
    player->price = 0.5f + (move >> 4) * 0.5f;
    for (int day = 0; day < 5; ++day) {
      gGame->AdvanceTurn();
      Check(gGame->player);
      for (const SCompetitor* c : gGame->competitors) Check(c);
    }
    SIssue* issue = player->currentIssue;
    if (issue && (move & 4)) {
      for (int s = 0; s < issue->UsedSlots() && s < static_cast<int>(player->leads.size()); ++s) {
        player->leads[s]->SelectBestPhoto();
        issue->PlaceStory(player->leads[s], s);
      }
    }
    gGame->AdvanceTurn();
    gGame->ComputeWeeklySales();
    gGame->ComputeSubscribers();
    gGame->RankPapersBySales();
    if (issue && (move & 8)) {
      gGame->archive.push_back(issue);  // as the newsstand files it
    }
  }
  DeleteGame();
  return 0;
}
