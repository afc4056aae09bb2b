// Fuzz target: the saved records of leads, staff, companies, issues and lawsuits read from hostile bytes.
#include <cstddef>
#include <cstdint>

#include "model/company.h"
#include "model/competitor.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/staff_member.h"

// Loads one of five record types from the input, chosen by the first byte modulo 5 (7 gives 2, a
// competitor), then calls methods that work on the loaded fields. One game serves every input, so
// a case has to put back what it changes there.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SGame* game = [] {
    SGame* g = SGame::SGameEmpty();
    gGame = g;
    return g;
  }();
  // Without a first byte there is no type to choose, and size - 1 would wrap around.
  if (size < 1) return 0;
  SSaveReader file(data + 1, size - 1);
  switch (data[0] % 5) {
    case 0: {
      SLead lead;
      lead.Load(file, kPlayerIndex);
      lead.SelectBestPhoto();
      (void)lead.GetHeadline();
      break;
    }
    case 1: {
      SStaffMember member;
      member.Load(file, kPlayerIndex);
      (void)member.GetMainSkill();
      break;
    }
    case 2: {
      auto* rival = new SCompetitor();
      SCompetitor* kept = game->competitors[0];
      game->competitors[0] = rival;
      rival->Load(file, 0);
      // Put back before the delete, so the shared game is not left pointing at a freed competitor.
      game->competitors[0] = kept;
      delete rival;
      break;
    }
    case 3: {
      SIssue issue;
      issue.Load(file, kPlayerIndex);
      (void)issue.ComputeQuality();
      (void)issue.AverageTruth();
      break;
    }
    default: {
      SLawsuit lawsuit;
      lawsuit.Load(file, kPlayerIndex);
      if (lawsuit.negotiation) (void)lawsuit.negotiation->EvaluateCounterOffer(&lawsuit, 1000);
      break;
    }
  }
  return 0;
}
