// Espionage and sabotage: the action table, the weekly roll, the effects and their undo, the penalty.
#include "model/subversive_action.h"

namespace {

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

}  // namespace

const SSubversiveActionRow& GetSubversiveActionRow(uint32_t kind, int index) {
  if (kind > kSabotage) kind = kEspionage;
  if (index < 0 || index >= kActionsPerKind) index = 0;
  return kRows[kind][index];
}

void SSubversiveAction::Init(int rowIndex) {}
void SSubversiveAction::Start(SCompany* newTarget) {}
bool SSubversiveAction::RollSuccess() { return false; }
void SSubversiveAction::Execute() {}
void SSubversiveAction::HandleCaught() {}
int SSubversiveAction::SuccessChance() const { return 5; }
void SSubversiveAction::ResolveReferences(SGame& game) {}
void SSubversiveAction::Save(SSaveWriter& file, int companyIndex) {}
void SSubversiveAction::Load(SSaveReader& file, int companyIndex) {}
