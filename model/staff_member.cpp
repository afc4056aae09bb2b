// Staff generation, skill getters, assignment, the daily work and the member's saved record.
#include "model/staff_member.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/company.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/photo.h"

// Creates staff members with random skills, pay and portraits, ties them to leads, lets them work,
// and saves, loads and sorts them. Stored skills are raw values; the getters add the member's own
// bonus and the owner's, and hold the result in 0 to 10. AssignToLead and Unassign keep the
// member's lead pointer, its assigned flag and the lead's flag for that role in step. Work changes
// the lead's values or calls TakePhoto to add a picture to it. The sort functions share one global
// key, so changing it affects all staff lists.
uint8_t gStaffSortKeys[kStaffSortKeyCount] = {0, 0, 0, 1, 0, 0, 0, 0};

// Entry 0 is blank and the constructor draws from 1 upwards. kMaleNameCount has to match the names
// listed: a larger count would leave null pointers at the end, which cannot be turned into a
// string.
const char* const gMaleFirstNames[kMaleNameCount + 1] = {
    "",         "Willie",  "William",     "Walter",    "Vincent",  "Tyrone",  "Travis",  "Tony",
    "Todd",     "Thomas",  "Steve",       "Stephen",   "Stanley",  "Shawn",   "Sean",    "Samuel",
    "Ryan",     "Russell", "Ronald",      "Rodney",    "Raymond",  "Randy",   "Ralph",   "Phillip",
    "Peter",    "Patrick", "Norman",      "Nicholas",  "Nelson",   "Mike",    "Mathew",  "Marvin",
    "Manuel",   "Luis",    "Lonnie",      "Lawrence",  "Larry",    "Lance",   "Kurt",    "Kenneth",
    "Justin",   "Juan",    "Joshua",      "Jose",      "Johnny",   "John",    "Jimmy",   "Jesse",
    "Jerry",    "Jeffery", "Jeff",        "James",     "Jacob",    "Hugh",    "Harold",  "Guy",
    "Gregory",  "Glenn",   "Gerald",      "George",    "Frank",    "Fernando", "Erik",   "Edward",
    "Earl",     "Douglas", "Dennis",      "David",     "Darryl",   "Darren",  "Cody",    "Clinton",
    "Clayton",  "Clarence", "Christopher", "Christian", "Chris",   "Charles", "Chad",    "Carlos",
    "Carl",     "Bruce",   "Billy",       "Alan",      "Richard",  "Murdock", "Derek",
};

const char* const gFemaleFirstNames[kFemaleNameCount + 1] = {
    "",          "Zelma",     "Wanda",    "Vera",      "Tonya",     "Toni",      "Tanisha",  "Tania",
    "Tameka",    "Stella",    "Sheri",    "Shelly",    "Samantha",  "Sally",     "Roxie",    "Roslyn",
    "Robyn",     "Rae",       "Phyllis",  "Pearlie",   "Pearl",     "Paula",     "Parr",     "Pam",
    "Opal",      "Odessa",    "Noreen",   "Noemi",     "Neva",      "Natasha",   "Miriam",   "Milagros",
    "Melody",    "Melisa",    "Marlene",  "Marjorie",  "Maricela",  "Marianne",  "Mallory",  "Malinda",
    "Loraine",   "Liza",      "Lillian",  "Lilia",     "Lenore",    "Lena",      "Kristina", "Katy",
    "Kathrine",  "Karla",     "Karina",   "Kara",      "Jessica",   "Jeanie",    "Jane",     "Jacqueline",
    "Holly",     "Hillary",   "Hazel",    "Harriett",  "Gina",      "Felicia",   "Eve",      "Eve",
    "Ericka",    "Elnora",    "Edwina",   "Edna",      "Earlene",   "Dorothy",   "Dora",     "Dollie",
    "Deanna",    "Darcy",     "Claudia",  "Christy",   "Christina", "Cheryl",    "Cassandra", "Carlene",
    "Brenda",    "Bessie",    "Bertha",   "Benita",    "Becky",     "Ashlee",    "April",    "Annabelle",
    "Anita",     "Angela",    "Amie",     "Amanda",    "Alyssia",   "Althea",    "Allyson",  "Allison",
    "Alison",    "Alejandra", "Alana",
};

namespace {

// Longest name Load accepts, terminator not counted.
constexpr int kMaxNameLength = 255;

int32_t Clamp(int32_t v, int32_t low, int32_t high) { return std::min(std::max(v, low), high); }

// A loaded member's values come from a file; the sum of base, bonus and company bonus must not overflow.
int32_t Skill(int32_t base, int32_t bonus, int32_t company) {
  // Widens before the first addition, so the whole sum is done in 64 bits. 9 + 3 + 1 gives 13 and
  // comes back as 10; a negative sum comes back as 0.
  int64_t v = int64_t(base) + bonus + company;
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, 0), 10));
}

// The portraits of each sex and role are numbered from 1.
int PortraitCount(bool male, int32_t role) {
  // Both the constructor's draw and StaffPictureNames use these counts, so raising one needs the
  // matching large and small pictures to exist.
  if (role == kPhotographer) return 10;
  return male ? 12 : 14;
}

// Gives names such as "male photographer 3 sm" or "fem reporter 12". Any role other than
// photographer is named as a reporter.
void FormatPortrait(char* out, size_t size, bool male, int32_t role, int number, bool small) {
  std::snprintf(out, size, small ? "%s %s %i sm" : "%s %s %i", male ? "male" : "fem",
                role == kPhotographer ? "photographer" : "reporter", number);
}

const char* BusyIconFor(int32_t role) {
  return role == kPhotographer ? "photographer assigned" : "reporter assigned";
}


void ResetSortKeys() {
  std::memset(gStaffSortKeys, 0, sizeof gStaffSortKeys);
  gStaffSortKeys[kStaffSortSkillA] = 1;
}

// The ranges come from the player's size level, whatever company the member is for.
void SkillRanges(int& skillLow, int& skillHigh, int& kindLow, int& kindHigh) {
  // Without a game or player the size is 0, which takes the default ranges below.
  uint32_t size = (gGame && gGame->player) ? gGame->player->sizeLevel : 0;
  switch (size) {
    case 1:
    case 2: skillLow = 2; skillHigh = 8; kindLow = 0; kindHigh = 2; break;
    case 3: skillLow = 2; skillHigh = 9; kindLow = 0; kindHigh = 3; break;
    case 4: skillLow = 3; skillHigh = 10; kindLow = 1; kindHigh = 3; break;
    case 5: skillLow = 4; skillHigh = 10; kindLow = 2; kindHigh = 4; break;
    default: skillLow = 2; skillHigh = 10; kindLow = 0; kindHigh = 4; break;
  }
  // The top can pass 10 here: at size 5, difficulty 1 turns 4 to 10 into 5 to 11, and the
  // constructor clamps a draw of 11 back to 10. At difficulty 3 the kind stops at 4, the last
  // index of the constructor's item table, so size 5 goes from 2 to 4 to 3 to 4.
  if (gDifficulty == 1) {
    ++skillLow;
    ++skillHigh;
  } else if (gDifficulty == 3) {
    ++skillHigh;
    kindLow = std::min(kindLow + 1, 4);
    kindHigh = std::min(kindHigh + 1, 4);
  }
}

}  // namespace

// Uses the same formatter and counts as the constructor, so the list covers every portrait a new
// member can get. That is 12 + 10 male and 14 + 10 female numbers, each in two sizes, which makes
// 92 names, plus the two busy icons.
std::vector<std::string> StaffPictureNames() {
  std::vector<std::string> names;
  char name[64];
  for (bool male : {true, false}) {
    for (int32_t role : {kReporter, kPhotographer}) {
      for (int number = 1; number <= PortraitCount(male, role); ++number) {
        for (bool small : {false, true}) {
          FormatPortrait(name, sizeof name, male, role, number, small);
          names.push_back(name);
        }
      }
    }
  }
  names.push_back(BusyIconFor(kReporter));
  names.push_back(BusyIconFor(kPhotographer));
  return names;
}

// Draws nothing at random and leaves the shared sort key alone, unlike the constructor below. The
// icon follows the default role; Load sets it again once the saved role is known.
SStaffMember::SStaffMember() { busyIcon = BusyIconFor(role); }

// Makes an unhired member without a lead. The random calls come in a fixed order, so moving one
// changes which member a given random sequence produces.
SStaffMember::SStaffMember(int32_t newRole) {
  int skillLow, skillHigh, kindLow, kindHigh;
  SkillRanges(skillLow, skillHigh, kindLow, kindHigh);
  skillA = Clamp(RandomBetween(skillLow, skillHigh), 1, 10);
  skillB = Clamp(RandomBetween(skillLow, skillHigh), 1, 10);
  skillC = Clamp(RandomBetween(skillLow, skillHigh), 1, 10);
  skillD = Clamp(RandomBetween(skillLow, skillHigh), 1, 10);
  mainSkill = Clamp(RandomBetween(skillLow, skillHigh), 1, 10);
  bonus = 0;
  bonusTurns = 0;
  requiredItems = 0;

  int32_t sum = skillA + skillB + skillC + skillD + 2 * mainSkill;
  // The main skill counts twice in the sum, and the difficulty factor is 1, 1.5 or 2 for
  // difficulty 1, 2 or 3. Five skills of 7 give 28 + 14 = 42, so at difficulty 2 the pay is 1.5 *
  // 42 * 20 = 1260.
  pay = static_cast<float>((gDifficulty * 0.5 + 0.5) * sum * 20);
  // A strong member, 45 or more out of at most 60, costs something extra: either 400 more pay or
  // an item the company must have, never both.
  if (sum >= 45) {
    if (1 + RandomNumber(100) < 50) {
      pay = static_cast<float>(pay + 400.0);
    } else {
      // Ordered by kind, not by bit value. Kind 0 asks for the Motor Bike's bit 8 and kind 4 for
      // the Private Jet's bit 4, so the raised kind ranges of larger companies leave out the first
      // entries.
      static const uint32_t kItemBits[5] = {8, 1, 2, 16, 4};
      int kind = RandomBetween(kindLow, kindHigh);
      requiredItems = kItemBits[Clamp(kind, 0, 4)];
    }
  }

  bool male = RandomNumber(2) == 1;
  name = male ? gMaleFirstNames[1 + RandomNumber(kMaleNameCount)]
              : gFemaleFirstNames[1 + RandomNumber(kFemaleNameCount)];
  // Drawn once for both sizes, so the large and small portraits carry the same number.
  const int number = 1 + RandomNumber(PortraitCount(male, newRole));
  FormatPortrait(portrait, sizeof portrait, male, newRole, number, false);
  FormatPortrait(smallPortrait, sizeof smallPortrait, male, newRole, number, true);

  role = newRole;
  lead = nullptr;
  hired = 0;
  assigned = 0;
  busyIcon = BusyIconFor(role);
  // Creating a member also puts the shared sort key back to skill A, so a chosen key has to be set
  // again afterwards.
  ResetSortKeys();
}

// Without an owner only the member's own bonus is added. The three getters below work the same way
// with their own company bonus.
int32_t SStaffMember::GetSkillA() const {
  return Skill(skillA, bonus, owner ? owner->staffBonusA : 0);
}
int32_t SStaffMember::GetSkillB() const {
  return Skill(skillB, bonus, owner ? owner->staffBonusB : 0);
}
int32_t SStaffMember::GetSkillC() const {
  return Skill(skillC, bonus, owner ? owner->staffBonusC : 0);
}
int32_t SStaffMember::GetSkillD() const {
  return Skill(skillD, bonus, owner ? owner->staffBonusD : 0);
}

// The company bonus depends on the role. Any other role gives -1, which lies outside the 0 to 10
// of a real skill.
int32_t SStaffMember::GetMainSkill() const {
  int32_t company = 0;
  if (role == kReporter) {
    if (owner) company = owner->reportingSkillBonus;
  } else if (role == kPhotographer) {
    if (owner) company = owner->photographySkillBonus;
  } else {
    return -1;
  }
  return Skill(mainSkill, bonus, company);
}

// A lead takes at most one reporter and one photographer. A null target, a taken place or a member
// who already has a lead changes nothing and is not reported, so a caller must look at lead to
// know the outcome. Moving a member needs Unassign first.
void SStaffMember::AssignToLead(SLead* target) {
  if (!target || lead) return;
  if (role == kReporter) {
    if (target->reporterAssigned) return;
    target->reporterAssigned = 1;
  } else if (role == kPhotographer) {
    if (target->photographerAssigned) return;
    target->photographerAssigned = 1;
  } else {
    return;
  }
  lead = target;
  assigned = 1;
}

// At difficulty 1 the effective skills, bonuses included, are cut to three quarters and written
// back as raw values: 9 becomes 6.75 and is stored as 6. Each further call would cut them again.
// At difficulty 3 all five become 10, and at other levels nothing changes.
void SStaffMember::AdjustForDifficulty() {
  if (gDifficulty == 1) {
    const int32_t a = GetSkillA(), b = GetSkillB(), c = GetSkillC(), d = GetSkillD();
    const int32_t main = GetMainSkill();
    skillA = static_cast<int32_t>(0.75 * a);
    skillB = static_cast<int32_t>(0.75 * b);
    skillC = static_cast<int32_t>(0.75 * c);
    skillD = static_cast<int32_t>(0.75 * d);
    mainSkill = static_cast<int32_t>(0.75 * main);
  } else if (gDifficulty == 3) {
    skillA = skillB = skillC = skillD = mainSkill = 10;
  }
}

void SStaffMember::Unassign() {
  if (!lead) return;
  assigned = 0;
  if (role == kReporter) {
    lead->reporterAssigned = 0;
    // Work clears untouched, so the ratings go back to 0 only when the reporter leaves before
    // anyone has worked on the lead. After that they stay.
    if (lead->untouched) {
      lead->ratingA = lead->ratingB = lead->ratingC = lead->ratingD = 0;
    }
  } else if (role == kPhotographer) {
    lead->photographerAssigned = 0;
  }
  // Cleared last, because the steps above still reach the lead through this pointer.
  lead = nullptr;
}

// Does one turn of work for this member. The work itself needs a lead, but the bonus countdown at
// the end runs with or without one.
void SStaffMember::Work() {
  if (lead) {
    lead->state = lead->weeksLeft == 1 ? kLeadExaminedDying : kLeadExamined;
    lead->untouched = 0;
    // Stands in for the company's bonuses when there is no owner, so the rolls below need no null
    // test.
    const SCompanyCounters zero{};
    const SCompanyCounters& bonuses = owner ? static_cast<const SCompanyCounters&>(*owner) : zero;

    if (role == kReporter) {
      lead->truth = std::min(lead->truth, 100);
      lead->ratingA = std::min(lead->ratingA, 10);
      lead->ratingB = std::min(lead->ratingB, 10);
      lead->ratingC = std::min(lead->ratingC, 10);
      lead->ratingD = std::min(lead->ratingD, 10);
      // The previous values are taken after the caps and before the rolls, so the difference from
      // the current ones is this turn's change alone.
      lead->prevTruth = lead->truth;
      lead->prevRatingA = lead->ratingA;
      lead->prevRatingB = lead->ratingB;
      lead->prevRatingC = lead->ratingC;
      lead->prevRatingD = lead->ratingD;

      // The roll is set against a draw up to the lead's difficulty. A higher roll adds 5 to 20 to
      // truth, a lower one takes 5 or 10, and a tie changes nothing. With 7 against 4 and a step
      // of 3, a truth of 60 becomes 75.
      int r = RandomBetween(bonuses.perfectStoryBonus + bonuses.truthfulWritingBonus + 1, GetMainSkill());
      int d = RandomBetween(1, lead->difficulty);
      if (r > d) {
        lead->truth = std::min(100, lead->truth + 5 * RandomBetween(1, 4));
      } else if (r < d) {
        lead->truth = std::max(0, lead->truth - 5 * RandomBetween(1, 2));
      }

      struct Rating {
        int32_t SLead::*field;
        int32_t (SStaffMember::*skill)() const;
        void (SLead::*set)(int32_t);
      };
      // Pairs each rating with its skill getter and setter, so one loop applies the same rule to
      // all four.
      static const Rating kRatings[4] = {
          {&SLead::ratingA, &SStaffMember::GetSkillA, &SLead::SetRatingA},
          {&SLead::ratingB, &SStaffMember::GetSkillB, &SLead::SetRatingB},
          {&SLead::ratingC, &SStaffMember::GetSkillC, &SLead::SetRatingC},
          {&SLead::ratingD, &SStaffMember::GetSkillD, &SLead::SetRatingD},
      };
      for (const Rating& k : kRatings) {
        int rr = RandomBetween(bonuses.perfectStoryBonus + 1, (this->*k.skill)());
        int dd = RandomBetween(1, lead->difficulty);
        int32_t& value = lead->*k.field;
        // A win adds 1 to 4 and stops at 10. A loss takes 1 or 2 and goes through the lead's
        // setter, which can be handed a negative number: 1 less 2 is -1.
        if (rr > dd) {
          value = std::min(10, value + RandomBetween(1, 4));
        } else if (rr < dd) {
          (lead->*k.set)(value - RandomBetween(1, 2));
        }
      }
    } else if (role == kPhotographer) {
      // Uses the raw main skill, without bonuses. Skill 9 against difficulty 4 rolls from 5 to 10
      // and always gives a photo. A roll of 3 or less skips the photo only if the last turn had
      // one, so the lead never goes two worked turns of a photographer in a row without a picture.
      int roll = RandomBetween(std::max(0, mainSkill - lead->difficulty), 10);
      if (roll <= 3 && lead->photoTakenLastTurn) {
        lead->photoTakenLastTurn = 0;
      } else {
        lead->photoTakenLastTurn = 1;
        TakePhoto();
      }
    }
    // Comes after the rolls, so they used the old difficulty. Each working member lowers it by
    // one, down to 1, so a lead with both a reporter and a photographer gets easier twice as fast.
    if (lead->difficulty > 1) --lead->difficulty;
  }
  // The bonus is cleared one call after the counter reaches 0. With bonusTurns at 2, the calls
  // leave 1, then 0, and the third still works with the bonus before dropping it.
  if (bonusTurns > 0) {
    --bonusTurns;
  } else {
    bonus = 0;
  }
}

void SStaffMember::TakePhoto() {
  if (!lead) return;
  auto photo = std::make_shared<SPhoto>();
  const SCompanyCounters zero{};
  const SCompanyCounters& bonuses = owner ? static_cast<const SCompanyCounters&>(*owner) : zero;

  int rolls[5];
  // Slot 0 is for truth and slots 1 to 4 for ratings A to D. Only the truth roll is raised by
  // photoQualityBonus.
  rolls[0] = RandomBetween(bonuses.perfectStoryBonus + bonuses.photoQualityBonus + 1, GetMainSkill());
  rolls[1] = RandomBetween(bonuses.perfectStoryBonus + 1, GetSkillA());
  rolls[2] = RandomBetween(bonuses.perfectStoryBonus + 1, GetSkillB());
  rolls[3] = RandomBetween(bonuses.perfectStoryBonus + 1, GetSkillC());
  rolls[4] = RandomBetween(bonuses.perfectStoryBonus + 1, GetSkillD());
  int values[5];
  for (int i = 0; i < 5; ++i) {
    int d = RandomBetween(1, lead->difficulty);
    // Turns the lead over the difficulty draw into a small score. A roll of 8 against 2 gives 15,
    // then 5, then 4, which means a truth of 20 or a rating of 4; an even roll gives 2. A roll of
    // 1 against 11 gives -1, rounded down to -1 and then -2, which the clamps below raise to 0.
    int x = rolls[i] - d + 9;
    // floor division: x can be negative when the difficulty draw beats a weak roll by a lot.
    int q = x >= 0 ? x / 3 : -((-x + 2) / 3);
    values[i] = q - 1;
  }
  photo->truth = Clamp(5 * values[0], 0, 100);
  photo->ratingA = Clamp(values[1], 0, 10);
  photo->ratingB = Clamp(values[2], 0, 10);
  photo->ratingC = Clamp(values[3], 0, 10);
  photo->ratingD = Clamp(values[4], 0, 10);

  photo->Compose(lead->storyText);
  // When all the rolls come to nothing, the photo gets fixed values instead, so the lead does not
  // receive a picture worth 0 in everything.
  if (photo->ratingA + photo->ratingB + photo->ratingC + photo->ratingD + photo->truth == 0) {
    photo->ratingA = photo->ratingB = photo->ratingC = photo->ratingD = 4;
    photo->truth = 40;
  }
  // The pointer is moved into the list, so photo is empty from here on and must not be used.
  lead->photos.push_back(std::move(photo));
  lead->newPhoto = 1;
}

void SStaffMember::Save(SSaveWriter& file, int companyIndex) {
  file.U8(hired);
  file.U8(assigned);
  file.U32(requiredItems);
  file.F32(pay);
  file.S32(skillA);
  file.S32(skillB);
  file.S32(skillC);
  file.S32(skillD);
  file.S32(mainSkill);
  file.S32(role);
  file.S32(bonus);
  file.S32(bonusTurns);
  file.String(portrait);
  file.String(smallPortrait);
  file.String(name);

  // A pointer has no meaning in a file, so the lead is stored as its position in the company's
  // list. That list must be back in the same order before the staff are loaded. A lead not found
  // there is written as none.
  int leadIndex = -1;
  SCompany* company = gGame ? gGame->Company(companyIndex) : nullptr;
  if (lead && company) {
    auto it = std::find(company->leads.begin(), company->leads.end(), lead);
    if (it != company->leads.end()) leadIndex = static_cast<int>(it - company->leads.begin());
  }
  if (leadIndex >= 0) {
    file.U32(1);
    file.S32(leadIndex);
  } else {
    file.U32(0);
  }
  // Only a hired member's owner is saved; an unhired one comes back without an owner.
  if (hired) {
    file.U32(1);
    file.S32(gGame ? gGame->FindCompanyIndex(owner) : -1);
  } else {
    file.U32(0);
  }
}

// Reads in the exact order of Save and leaves it to the caller to test the reader for failure.
void SStaffMember::Load(SSaveReader& file, int companyIndex) {
  hired = file.U8();
  assigned = file.U8();
  requiredItems = file.U32();
  pay = file.F32();
  // A damaged save must not bring a pay that has no order (the staff lists sort by it) or no sense.
  if (!std::isfinite(pay) || pay < 0.0f) pay = 0.0f;
  skillA = file.S32();
  skillB = file.S32();
  skillC = file.S32();
  skillD = file.S32();
  mainSkill = file.S32();
  role = file.S32();
  bonus = file.S32();
  bonusTurns = file.S32();
  file.String(portrait, sizeof portrait);
  file.String(smallPortrait, sizeof smallPortrait);
  file.String(name, kMaxNameLength);

  lead = nullptr;
  if (file.U32() != 0) {
    // The index is read before the company is looked up, so the reader stays in step even when
    // there is no company. An index outside the list leaves the member without a lead.
    int32_t index = file.S32();
    SCompany* company = gGame ? gGame->Company(companyIndex) : nullptr;
    if (company && index >= 0 && static_cast<size_t>(index) < company->leads.size()) {
      lead = company->leads[index];
    }
  }
  owner = nullptr;
  if (file.U32() != 0) {
    int32_t index = file.S32();
    owner = gGame ? gGame->Company(index) : nullptr;
  }
  for (int32_t* v : {&skillA, &skillB, &skillC, &skillD, &mainSkill, &bonus, &bonusTurns}) {
    *v = Clamp(*v, -1000000, 1000000);  // file values, kept where the skill arithmetic cannot overflow
  }
  // A member works on a lead exactly when it has one.
  assigned = lead ? 1 : 0;
  // The icon is not in the record; it follows from the role, so it has to be set after the role is
  // read.
  busyIcon = BusyIconFor(role);
}

// At most one flag is set afterwards. A key out of range leaves none, and then all members compare
// as equal.
void SetStaffSortKey(int key) {
  std::memset(gStaffSortKeys, 0, sizeof gStaffSortKeys);
  if (key >= 0 && key < kStaffSortKeyCount) gStaffSortKeys[key] = 1;
}

// If several flags are set, the first in this order wins; -1 means that none is.
int CurrentStaffSortKey() {
  static const int kOrder[kStaffSortKeyCount] = {kStaffSortSkillA,    kStaffSortSkillB, kStaffSortSkillC,
                                                 kStaffSortSkillD,    kStaffSortMainSkill, kStaffSortPay,
                                                 kStaffSortAssigned,  kStaffSortName};
  for (int key : kOrder)
    if (gStaffSortKeys[key]) return key;
  return -1;
}

namespace {

// -1, 0 or 1 as a's value under the key is below, equal to or above b's.
int CompareStaffValues(const SStaffMember& a, const SStaffMember& b, int key) {
  // Needs nothing but the less-than operator, so one helper serves whole numbers, floats, flags
  // and characters.
  auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (key) {
    case kStaffSortSkillA: return order(a.GetSkillA(), b.GetSkillA());
    case kStaffSortSkillB: return order(a.GetSkillB(), b.GetSkillB());
    case kStaffSortSkillC: return order(a.GetSkillC(), b.GetSkillC());
    case kStaffSortSkillD: return order(a.GetSkillD(), b.GetSkillD());
    case kStaffSortMainSkill: return order(a.GetMainSkill(), b.GetMainSkill());
    // A pay without an order (not a number) counts as the lowest, so every list keeps a strict order.
    case kStaffSortPay: return order(std::isnan(a.pay) ? -HUGE_VALF : a.pay, std::isnan(b.pay) ? -HUGE_VALF : b.pay);
    case kStaffSortAssigned: return order(a.assigned != 0, b.assigned != 0);
    case kStaffSortName: {
      // Byte by byte as unsigned characters up to the first zero: capitals before small letters.
      const auto* x = reinterpret_cast<const unsigned char*>(a.name.c_str());
      const auto* y = reinterpret_cast<const unsigned char*>(b.name.c_str());
      while (*x && *x == *y) ++x, ++y;
      // The loop stops at the first difference or at the end of a name. The ending zero is the
      // lowest value, so "Ann" comes before "Anna".
      return order(*x, *y);
    }
  }
  return 0;
}

}  // namespace

bool CompareStaff(const SStaffMember* a, const SStaffMember* b) {
  return a && b && CompareStaffValues(*a, *b, CurrentStaffSortKey()) < 0;
}

// Tests for above 0 instead of negating CompareStaff, because equal members must give false both
// ways for std::sort to work.
bool CompareStaffReversed(const SStaffMember* a, const SStaffMember* b) {
  return a && b && CompareStaffValues(*a, *b, CurrentStaffSortKey()) > 0;
}

// std::sort may reorder members that compare equal. A null pointer compares as equal to
// everything, which breaks the order the sort relies on, so the list must not mix nulls with
// members.
void SortStaff(std::vector<SStaffMember*>& list, bool ascending) {
  if (ascending) std::sort(list.begin(), list.end(), CompareStaff);
  else std::sort(list.begin(), list.end(), CompareStaffReversed);
}
