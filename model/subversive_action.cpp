// Espionage and sabotage: the action table, the weekly roll, the effects and their undo, the penalty.
#include "model/subversive_action.h"

#include <algorithm>

#include "model/company.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/photo.h"
#include "model/randomness.h"
#include "model/staff_member.h"
#include "model/text_format.h"

namespace {

// Carries espionage and sabotage actions from a fixed table to their effect, undo or penalty. Init
// copies a row into an action, Start charges the owner and marks it running, and
// ProgressPlayerActions then rolls for it, ending in Execute or HandleCaught. A one-week effect
// leaves applied and running set, so the next step reaches Execute again, which takes the effect
// back. pendingUndo serves twice: it requests that second Execute and tells FormatActionReport
// that the action succeeded. Load leaves owner and target null, so ResolveReferences has to follow
// before an action is used.
const SSubversiveActionRow kRows[2][kActionsPerKind] = {
    {
        {"Transceiver in Chinese Food", 5, 50, 0, 5, 5, 5,
         "Get Five Extra Leads.\nCompetitor loses $5,000 && Five Public Perception."},
        {"Plant Fake Information", 5, 50, 0, 5, 5, 5,
         "Get Five Extra Applicants.\nCompetitor loses $5,000 && Five Public Perception."},
        {"Slander Competitor", 10, 60, 1, 20, 10, 5,
         "Player's Public Perception goes up by 10.\nCompetitor loses $10,000 && Five Public Perception."},
        {"Tap Phones", 10, 60, 1, 20, 10, 5,
         "Boost Truth of all leads by 20%.\nCompetitor loses $10,000 && Five Public Perception."},
        {"Employee Blackmail", 10, 60, 1, 20, 10, 5,
         "Decreases all leads' current difficulty by Two.\nCompetitor loses $10,000 && Five Public Perception."},
        {"Trail Reporter", 15, 70, 2, 50, 25, 5,
         "Boost Truth of all leads by 20%.\nCompetitor loses $25,000 && Five Public Perception."},
    },
    {
        {"Fake Delivery Man", 10, 60, 2, 20, 10, 10,
         "Boost all employee's ABCD Stats by One for the entire week.\nCompetitor loses $10,000 && Ten Public "
         "Perception."},
        {"Steal Money", 15, 70, 2, 50, 25, 10,
         "$75,000 in cash, from a competitor.\nCompetitor loses $25,000 && Ten Public Perception."},
        {"Trash Competitor's Office", 15, 70, 2, 50, 25, 10,
         "Boost all employees' Primary Stat by Two for the entire week.\nCompetitor loses $25,000 && Ten Public "
         "Perception."},
        {"Newspaper Arson Incident", 25, 90, 3, 100, 50, 10,
         "Next issue's readership is increased by 20%.\nCompetitor loses $50,000 && Ten Public Perception."},
        {"Steal Photographs", 40, 90, 3, 200, 100, 10,
         "Boost ABCD of all photos by Two and Truth by 10% for the entire week.\nCompetitor loses $100,000 && Ten "
         "Public Perception."},
        {"Format Computers", 40, 90, 3, 200, 100, 10,
         "Boost ABCD of all leads by Two.\nCompetitor loses $100,000 && Ten Public Perception."},
    },
};

constexpr size_t kTextMax = 1023;
// One above the highest competitor reference, so ResolveReferences turns it back into no target.
constexpr int32_t kNoCompanyRef = 4;

// Turns a company pointer into the number stored in a save: -1 to 3 for a company the game finds,
// 4 for null, for no game or for any other index.
int32_t CompanyRef(const SCompany* company) {
  if (!company || !gGame) return kNoCompanyRef;
  int index = gGame->FindCompanyIndex(company);
  return index >= -1 && index <= 3 ? index : kNoCompanyRef;
}

// Visits reporters first, then photographers. Execute uses it both to add and to take back a staff
// boost, so both passes cover the same two lists.
template <typename Fn>
void ForEachStaff(SCompany& company, Fn fn) {
  for (SStaffMember* member : company.reporters) fn(*member);
  for (SStaffMember* member : company.photographers) fn(*member);
}

}  // namespace

// An unknown kind falls back to espionage and an index outside the table to row 0, so the returned
// reference always points into kRows.
const SSubversiveActionRow& GetSubversiveActionRow(uint32_t kind, int index) {
  if (kind > kSabotage) kind = kEspionage;
  if (index < 0 || index >= kActionsPerKind) index = 0;
  return kRows[kind][index];
}

// Reads kind, which must be set beforehand. The stored index falls back to 0 under the same
// condition as the row lookup, so index and the copied values describe the same action.
void SSubversiveAction::Init(int rowIndex) {
  const SSubversiveActionRow& row = GetSubversiveActionRow(kind, rowIndex);
  index = static_cast<uint8_t>(rowIndex >= 0 && rowIndex < kActionsPerKind ? rowIndex : 0);
  name = row.name;
  description = row.description;
  cost = row.cost;
  turnsNeeded = 1;
  // On difficulty 1 a table risk of 50 becomes 35 and 90 becomes 75. The lowest risk in the table
  // is 50, so the subtraction cannot wrap the unsigned byte.
  risk = static_cast<uint8_t>(gDifficulty == 1 ? row.risk - 15 : row.risk);
  banWeeks = row.banWeeks;
  fine = row.fine;
  moneyLoss = row.moneyLoss;
  perceptionLoss = row.perceptionLoss;
}

bool SSubversiveAction::AnyRunning(const SCompany& company) { return FirstRunning(company) != nullptr; }

// The index is the outer loop, so sabotage action 0 is found before espionage action 1. Lists
// shorter than kActionsPerKind and null entries are skipped.
SSubversiveAction* SSubversiveAction::FirstRunning(const SCompany& company) {
  for (size_t i = 0; i < size_t(kActionsPerKind); ++i)
    for (const auto* list : {&company.espionageActions, &company.sabotageActions})
      if (i < list->size() && (*list)[i] && (*list)[i]->running) return (*list)[i];
  return nullptr;
}

// All refusals come before the first change, so a refused start leaves money, target and flags as
// they were.
SActionResult SSubversiveAction::Start(SCompany* newTarget) {
  if (!owner || !newTarget) return SActionResult::kNotAvailable;
  if (owner->subversionBanWeeks > 0) return SActionResult::kBanned;
  // One action at a time: a second click, or a second action while one runs, charges nothing.
  if (running || AnyRunning(*owner)) return SActionResult::kAlreadyDone;
  // The cost is in thousands: a cost of 5 needs 5,000, and an owner with exactly 5,000 may still
  // start.
  if (cost * 1000.0f > owner->money) return SActionResult::kTooLittleMoney;
  owner->money -= cost * 1000.0f;
  target = newTarget;
  running = 1;
  // The outcome of an earlier run (a success still marked after a load) belongs to that run.
  pendingUndo = 0;
  // A leftover applied flag would make Execute take the undo branch for a one-week action and
  // subtract a boost this run never gave.
  applied = 0;
  successes = 0;
  SGame* game = gGame;
  // Only the player's spending is booked and only the player's action is remembered for the
  // report.
  if (game && owner == game->player) {
    if (game->currentFinance) {
      if (kind == kEspionage) game->currentFinance->espionageCosts += cost * 1000.0f;
      else game->currentFinance->sabotageCosts += cost * 1000.0f;
    }
    game->lastSubversiveAction = this;
  }
  return SActionResult::kDone;
}

// Bonuses lower the risk before it is limited to 5 to 95. Risk 60 with a total bonus of 10 gives
// an effective risk of 50 and a chance of 50; risk 50 with a bonus of 60 stops at 5, giving 95.
int SSubversiveAction::SuccessChance() const {
  int bonus = 0;
  if (owner) bonus = owner->subversionBonus + (kind == kEspionage ? owner->espionageBonus : owner->sabotageBonus);
  int effectiveRisk = std::clamp(int(risk) - bonus, 5, 95);
  return 100 - effectiveRisk;
}

// Derives the risk from SuccessChance, so the roll and the displayed chance cannot drift apart. At
// an effective risk of 60 a roll of 60 fails and 61 succeeds.
bool SSubversiveAction::RollSuccess() {
  int effectiveRisk = 100 - SuccessChance();
  int roll = 1 + RandomNumber(100);
  return roll > effectiveRisk;
}

// Works in two directions. A one-week action with applied set has its boost removed; any other
// call charges the target, counts the success and applies the effect chosen by kind and index. The
// amounts in the undo branch must stay equal to those added further down.
void SSubversiveAction::Execute() {
  if (!owner) return;
  SCompany& self = *owner;
  const bool undo = IsOneWeekAction() && applied;
  if (undo) {
    // Cleared first so that the check at the end of the method sees no effect in force and sets
    // the action idle.
    applied = 0;
    // Takes back exactly what the week added, from the lists as they are now.
    if (index == 0) {
      ForEachStaff(self, [](SStaffMember& m) {
        m.skillA -= 1;
        m.skillB -= 1;
        m.skillC -= 1;
        m.skillD -= 1;
      });
    } else if (index == 2) {
      ForEachStaff(self, [](SStaffMember& m) { m.mainSkill -= 2; });
    } else {
      for (SLead* lead : self.leads)
        for (const SPhotoPtr& photo : lead->photos) {
          photo->ratingA -= 2;
          photo->ratingB -= 2;
          photo->ratingC -= 2;
          photo->ratingD -= 2;
          photo->truth -= 10;
        }
    }
  } else {
    // The effect still goes ahead without a target; only the competitor's loss is skipped.
    if (target) {
      target->money -= moneyLoss * 1000.0f;
      target->SetPerception(target->perception - perceptionLoss);
    }
    if (kind == kEspionage) {
      self.espionageSuccesses += 1;
      // The remainder keeps the subscript below kActionsPerKind whatever index holds.
      self.espionageActionSuccesses[index % kActionsPerKind] += 1;
    } else {
      self.sabotageSuccesses += 1;
      self.sabotageActionSuccesses[index % kActionsPerKind] += 1;
    }
    SGame* game = gGame;
    if (kind == kEspionage) {
      switch (index) {
        case 0: {
          int companyIndex = game ? game->FindCompanyIndex(owner) : -1;
          // Any index outside the known companies is replaced by -1 before it reaches Generate.
          if (companyIndex < -1 || companyIndex > 3) companyIndex = -1;
          for (int i = 0; i < 5; ++i) {
            auto* lead = new SLead;
            lead->Generate(companyIndex);
            PushBackPointer(self.leads, lead);
          }
          break;
        }
        case 1:
          // Adds three reporters, then two photographers.
          if (game)
            for (int i = 0; i < 5; ++i) PushBackPointer(game->applicants, new SStaffMember(i < 3 ? kReporter : kPhotographer));
          break;
        case 2: self.SetPerception(self.perception + 10); break;
        case 3:
        case 5:
          // The inner limit caps the value before the addition and the outer one after it: 70
          // becomes 90, while 95 and 130 both end at 100.
          for (SLead* lead : self.leads) lead->truth = std::min(std::min(lead->truth, 100) + 20, 100);
          break;
        case 4:
          // Difficulty stops at zero, so 1 becomes 0 and not -1.
          for (SLead* lead : self.leads) lead->difficulty = std::max(lead->difficulty - 2, 0);
          break;
      }
    } else {
      switch (index) {
        case 0:
          // Marks the boost as in force, which keeps the action running after this call and makes
          // the next Execute undo it.
          applied = 1;
          ForEachStaff(self, [](SStaffMember& m) {
            m.skillA += 1;
            m.skillB += 1;
            m.skillC += 1;
            m.skillD += 1;
          });
          break;
        case 1: self.money += 75000.0f; break;
        case 2:
          applied = 1;
          ForEachStaff(self, [](SStaffMember& m) { m.mainSkill += 2; });
          break;
        // The factor is assigned, not multiplied, so a repeated success does not compound it.
        case 3: self.readershipFactor = 1.2f; break;
        case 4:
          applied = 1;
          for (SLead* lead : self.leads)
            for (const SPhotoPtr& photo : lead->photos) {
              photo->ratingA += 2;
              photo->ratingB += 2;
              photo->ratingC += 2;
              photo->ratingD += 2;
              photo->truth += 10;
            }
          break;
        case 5:
          // Each rating is capped at 10 before and after the addition and floored at 0: 7 becomes
          // 9, 9 becomes 10 and -5 becomes 0.
          for (SLead* lead : self.leads)
            for (int32_t* rating : {&lead->ratingA, &lead->ratingB, &lead->ratingC, &lead->ratingD})
              *rating = std::max(std::min(std::min(*rating, 10) + 2, 10), 0);
          break;
      }
    }
  }
  // With no effect left in force the action goes idle, which lets the owner start another one. A
  // fresh one-week effect skips this and goes on blocking new starts until it is undone.
  if (!applied) {
    running = 0;
    successes = 0;
  }
}

// Ends the run and penalises the owner. The perception loss is a fixed 5, separate from the
// perceptionLoss charged to a target, and the ban replaces the remaining weeks instead of adding
// to them.
void SSubversiveAction::HandleCaught() {
  applied = 0;
  running = 0;
  pendingUndo = 0;
  if (owner) {
    owner->SetPerception(owner->perception - 5);
    owner->subversionBanWeeks = banWeeks;
    // The fine is in hundreds, unlike the cost: a fine of 20 takes 2,000.
    owner->money -= fine * 100.0f;
    // The player's fine is booked with the action's kind, so the week's costs hold what was paid.
    SGame* game = gGame;
    if (game && owner == game->player && game->currentFinance) {
      if (kind == kEspionage) game->currentFinance->espionageCosts += fine * 100.0f;
      else game->currentFinance->sabotageCosts += fine * 100.0f;
    }
  }
  successes = 0;
}

void SGame::ProgressPlayerActions() {
  if (!player) return;
  // The ban is counted down before the rolls, so a one-week ban imposed further down still holds
  // until the next call.
  if (player->subversionBanWeeks > 0) player->subversionBanWeeks -= 1;
  for (int i = 0; i < kActionsPerKind; ++i) {
    for (auto* list : {&player->espionageActions, &player->sabotageActions}) {
      if (size_t(i) >= list->size()) continue;
      SSubversiveAction* action = (*list)[i];
      if (!action || !action->running) continue;
      // A running action with this flag has already succeeded, so it is not rolled again; Execute
      // takes the boost back and the flag is dropped.
      if (action->pendingUndo) {
        action->Execute();
        action->pendingUndo = 0;
      } else if (action->RollSuccess()) {
        action->successes += 1;
        // Init sets turnsNeeded to 1, so the first success is enough. With a higher value the
        // action stays running and must pass another roll on each later call.
        if (action->successes == action->turnsNeeded) {
          action->Execute();
          action->pendingUndo = 1;
        }
      } else {
        action->HandleCaught();
      }
    }
  }
}

// The owner comes from the list that holds the action, not from loadedOwnerRef. A target reference
// outside -1 to 3 gives null.
void SSubversiveAction::ResolveReferences(SGame& game, SCompany* listOwner) {
  owner = listOwner;
  target = loadedTargetRef >= -1 && loadedTargetRef <= 3 ? game.Company(loadedTargetRef) : nullptr;
  // A running action needs someone to run against; one without a target is idle.
  if (!target) {
    running = 0;
    applied = 0;
  }
}

// Field order and widths must match Load exactly. The 16-bit values are written low byte first, as
// ReadU16 expects.
void SSubversiveAction::Save(SSaveWriter& file, int) {
  file.U32(kind);
  file.U8(index);
  file.U8(cost & 0xFF);
  file.U8(cost >> 8);
  file.U8(turnsNeeded);
  file.U8(risk);
  file.U8(banWeeks);
  file.U8(fine & 0xFF);
  file.U8(fine >> 8);
  file.U8(running);
  file.U8(0);
  file.U8(moneyLoss & 0xFF);
  file.U8(moneyLoss >> 8);
  file.U8(perceptionLoss);
  file.U8(pendingUndo);
  file.S32(CompanyRef(target));
  int32_t ownerRef = CompanyRef(owner);
  // A missing owner is written as -1, whereas a missing target keeps the value 4.
  file.S32(ownerRef == kNoCompanyRef ? -1 : ownerRef);
  file.U32(applied);
  file.U32(successes);
  file.String(description);
  file.String(name);
}

namespace {
uint16_t ReadU16(SSaveReader& file) {
  // The low byte is read in its own statement because C++ does not fix the order in which the
  // operands of | are evaluated. Bytes 44 and 1 give 44 + 256 = 300.
  uint16_t low = file.U8();
  return static_cast<uint16_t>(low | file.U8() << 8);
}
}  // namespace

void SSubversiveAction::Load(SSaveReader& file, int) {
  kind = static_cast<uint32_t>(file.Ranged(kEspionage, kSabotage));
  index = static_cast<uint8_t>(file.U8());
  if (index >= kActionsPerKind) file.Fail();
  cost = ReadU16(file);
  turnsNeeded = file.U8();
  // Successes are raised before they are compared with turnsNeeded, so a value of 0 would never be
  // matched.
  if (turnsNeeded == 0) file.Fail();
  risk = file.U8();
  banWeeks = file.U8();
  fine = ReadU16(file);
  running = file.U8() != 0;
  file.U8();  // spare
  moneyLoss = ReadU16(file);
  perceptionLoss = file.U8();
  pendingUndo = file.U8() != 0;
  loadedTargetRef = file.S32();
  loadedOwnerRef = file.S32();
  applied = file.U32() != 0;
  successes = file.U32();
  // Equality is valid, since a one-week effect in force is saved with its successes still at
  // turnsNeeded. A larger count could never meet the equality test in ProgressPlayerActions.
  if (successes > turnsNeeded) file.Fail();
  file.String(description, kTextMax);
  file.String(name, kTextMax);
  target = nullptr;
  owner = nullptr;
}

// A caught action has pendingUndo cleared and so reads as failed. A missing target leaves the
// paper's name empty.
std::string FormatActionReport(const SGame& game) {
  const SSubversiveAction* action = game.lastSubversiveAction;
  if (!action) return {};
  const char* paper = action->target ? action->target->name : "";
  return FormatText(action->pendingUndo ? "Your attempt at %s against %s was successful."
                                        : "Your attempt at %s against %s failed.",
                    {action->name, paper});
}

// pendingUndo is kept while a boost is applied, because ProgressPlayerActions needs it to undo the
// boost instead of rolling again.
void AcknowledgeActionReport(SGame& game) {
  if (SSubversiveAction* action = game.lastSubversiveAction)
    if (!action->applied) action->pendingUndo = 0;
  game.lastSubversiveAction = nullptr;
}

// The undo has to run before applied is cleared, as Execute recognises it by that flag.
bool CancelSubversiveAction(SGame& game, SSubversiveAction& action) {
  if (!action.running) return false;
  // A one-week effect in force would otherwise stay for good: the weekly step only undoes running actions.
  if (action.applied && action.IsOneWeekAction()) action.Execute();
  action.target = nullptr;
  action.applied = 0;
  action.running = 0;
  action.successes = 0;
  game.lastSubversiveAction = nullptr;
  return true;
}
