// A reporter or photographer: skills, pay, portrait, and the daily work on the lead it is assigned to.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/serializable.h"

class SCompany;
class SLead;

enum SStaffRole : int32_t { kReporter = 0, kPhotographer = 1 };

// The staff list's sort key: eight flags of which one is set, in the order name, assigned, skill D,
// skill A, skill B, main skill, skill C, pay per week. A new member resets it to skill A. The staff screen
// and the investigation screen sort with it through CompareStaff and CompareStaffReversed.
enum SStaffSortKey : int {
  kStaffSortName = 0,
  kStaffSortAssigned = 1,
  kStaffSortSkillD = 2,
  kStaffSortSkillA = 3,
  kStaffSortSkillB = 4,
  kStaffSortMainSkill = 5,
  kStaffSortSkillC = 6,
  kStaffSortPay = 7,
};
constexpr int kStaffSortKeyCount = 8;
extern uint8_t gStaffSortKeys[kStaffSortKeyCount];

// First-name tables, 1-based (entry 0 is never drawn).
constexpr int kMaleNameCount = 86;
constexpr int kFemaleNameCount = 98;
extern const char* const gMaleFirstNames[kMaleNameCount + 1];
extern const char* const gFemaleFirstNames[kFemaleNameCount + 1];

// Every picture name a member can be given: each portrait, large and small, and the two busy icons.
std::vector<std::string> StaffPictureNames();

class SStaffMember : public SSerializable {
 public:
  // A blank member for loading: nothing is drawn.
  SStaffMember();
  // A random applicant of the given role (kReporter or kPhotographer), without owner.
  explicit SStaffMember(int32_t role);
  ~SStaffMember() override = default;

  SCompany* owner = nullptr;
  char portrait[256] = {};
  char smallPortrait[256] = {};
  const char* busyIcon = "";
  uint8_t hired = 0;
  uint8_t assigned = 0;
  uint32_t requiredItems = 0;
  int32_t bonusTurns = 0;
  int32_t bonus = 0;
  int32_t skillA = 0, skillB = 0, skillC = 0, skillD = 0;
  int32_t mainSkill = 0;
  float pay = 0;
  SLead* lead = nullptr;
  std::string name;
  int32_t role = kReporter;

  // Base skill + bonus + the owner's matching staff bonus, clamped to 0..10.
  int32_t GetSkillA() const;
  int32_t GetSkillB() const;
  int32_t GetSkillC() const;
  int32_t GetSkillD() const;
  // Main skill + bonus + the owner's reporting or photography bonus, clamped; -1 for another role.
  int32_t GetMainSkill() const;

  // A competitor's hire on easy works at three quarters of its effective skills, on hard at full skill
  // (the owner must be set first: its bonuses count).
  void AdjustForDifficulty();

  void AssignToLead(SLead* target);
  void Unassign();
  // One working day on the assigned lead, then the bonus countdown.
  void Work();
  // A new photo of the assigned lead, appended to its photo list.
  void TakePhoto();

  void Save(SSaveWriter& file, int companyIndex) override;
  void Load(SSaveReader& file, int companyIndex) override;
};

// Sets key (an SStaffSortKey) alone in gStaffSortKeys; a key outside 0..7 clears every flag.
void SetStaffSortKey(int key);
// The set key of gStaffSortKeys, tried in the order A, B, C, D, main skill, pay, assigned, name; -1 with none.
int CurrentStaffSortKey();
// True when a's value under the set key is strictly less than b's (ascending sort): the effective skills,
// pay as a float, the assigned flag (free before busy), or the first names byte by byte as unsigned
// characters. Equal values, a null member or no key set give false.
bool CompareStaff(const SStaffMember* a, const SStaffMember* b);
// The mirror of CompareStaff: true when a's value is strictly greater than b's (descending sort).
bool CompareStaffReversed(const SStaffMember* a, const SStaffMember* b);
// Sorts a staff list in place under the set key: ascending with CompareStaff, descending with
// CompareStaffReversed (the order of equal keys is not fixed).
void SortStaff(std::vector<SStaffMember*>& list, bool ascending);
