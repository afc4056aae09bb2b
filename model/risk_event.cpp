// The fifteen risk events: their texts and pictures, the outcomes and the company operations they use.
#include "model/risk_event.h"

#include <algorithm>

#include "model/company.h"
#include "model/competitor.h"
#include "model/game.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/photo.h"
#include "model/randomness.h"
#include "model/staff_member.h"
#include "model/text_format.h"

// Runs a yes/no event from its question to its outcome through a set of globals. Pick draws the
// event and opens the question; the answer is then held in gRiskEventState as outcome plus one,
// which ResolveRiskEvent does not set itself. ResolveRiskEvent looks up the effect for event and
// outcome, changes the player company once, and leaves the picture, amount and headline behind.
// FormatRiskEventText builds its sentence from the state and those leftovers, so an outcome's text
// is complete only after it has been resolved. The text table and the effect table are both
// indexed by event number and must keep the same order.
uint32_t gRiskEventIndex = 0;
uint32_t gRiskEventState = 0;
// Set by ResolveRiskEvent before it applies an effect, so a dialog that calls it repeatedly does
// not pay or fine twice. Pick, a load and a reset clear it.
uint8_t gRiskEventAnswered = 0;
// The number the outcome text inserts. For the bomb award it holds the size level instead, from
// which the text works out its three numbers.
int32_t gRiskEventAmount = 0;
std::string gRiskEventSubject;
// Kept apart from the string because a lead's headline could itself be empty; this flag alone
// decides between the headline text and the no-lead text.
bool gRiskEventHasSubject = false;
// Points at a string literal of the event table and owns nothing; null until an event is picked or
// restored.
const char* gRiskEventPicture = nullptr;

// Texts with a headline have their own text for when no lead was there to act on.
// clang-format off
const SRiskEventRow gRiskEvents[kRiskEventCount] = {
    {// 0
     "risk no trespassing",
     "A photographer has been caught trespassing on private property while taking some impressive photos. Do you risk facing a lawsuit by keeping them?",
     "risk photos",
     "You decide to take the safe route and make your photographer discard all those photos.",
     nullptr,
     "risk money bag",
     "It appears the photographer caught a politician in the middle of breaking the law.  You gain an amazing photo for '%s'.",
     "It appears the photographer caught a politician in the middle of breaking the law.  You gain an amazing photo.",
     "risk briefcase",
     "You ran the photos and got sued.  Hope it was worth the expense, and hope you have a good lawyer.",
     nullptr,
    },
    {// 1
     "risk envelope",
     "A suspicious lead is called in one day, and you suspect it could be a competitor trying to throw you off.  Do you risk running it?",
     "risk crumpled paper",
     "You choose not to take your chances on the lead and ignore it.  You drop '%s'.",
     "You choose not to take your chances on the lead and ignore it.",
     "risk newspaper",
     "It appears that not only was the lead real, but absolutely true!  '%s' has 100%% truth.",
     "It appears that not only was the lead real, but absolutely true!",
     "risk briefcase",
     "Running the story was a mistake.  It was another competitor planting a false lead and you fell for it.  You now have a massive lawsuit.",
     nullptr,
    },
    {// 2
     "risk phone",
     "A reporter now has some of the juiciest dirt on a celebrity after overhearing them talking on the phone.  Is running the story worth angering the celebrity?",
     "risk crumpled paper",
     "You would rather not worry about crossing this particular celebrity.  You drop '%s'.",
     "You would rather not worry about crossing this particular celebrity. You drop the lead.",
     "risk newspaper",
     "This lead is infallible and is the truest story to hit your tabloid in a while. '%s' has 100%% truth.",
     "This lead is infallible and is the most true story to hit your tabloid in a while.",
     "risk briefcase",
     "While it sounded like a good idea at the time, running this story brought the company a massive lawsuit.",
     nullptr,
    },
    {// 3
     "risk whisper",
     "A reporter approaches you with a rumor.  If the rumor is true, the reward will be huge.  Do you risk running the lead?",
     "risk crumpled paper",
     "Keeping your hands clean is better than spreading rumors that could cost your company a lot of money.  You drop '%s'.",
     "Keeping your hands clean is better than spreading rumors that could cost your company a lot of money. You drop the lead.",
     "risk money bag",
     "Completely surprising everyone, the story is true!  If only all rumors would pay off that well.  '%s' has 100%% truth.",
     "Completely surprising everyone, the story is true!  If only all rumors would pay off that well.",
     "risk briefcase",
     "Your reporter has written a totally untrue story and causes the company to be sued.  You now have a massive lawsuit.",
     nullptr,
    },
    {// 4
     "risk money bag",
     "There has been a massive tax error in your favor.  Do you risk keeping the money even though the IRS may find out?",
     "risk money bag",
     "Rather than possibly answering to the government, you decide to take the less risky path and give the money back.",
     nullptr,
     "risk photos",
     "You stick it to the man, keep the money, and no one is the wiser.  You gain $%i.",
     nullptr,
     "risk money bag",
     "Greed has you in trouble!  The government has audited you, and they not only take the money back, but also take $%i in back taxes!",
     nullptr,
    },
    {// 5
     "risk angry celebrity",
     "A celebrity recognizes your reporter and tries to block a story.  They threaten to sue.  Do you print it?",
     "risk crumpled paper",
     "Not wanting another lawsuit on your hands, you decide to just drop the whole thing.  You drop '%s'.",
     "Not wanting another lawsuit on your hands, you decide to just drop the whole thing.",
     "risk newspaper",
     "You dare the celebrity to sue, causing them to back off.  '%s' has 100%% truth.",
     "You dare the celebrity to sue, causing them to back off.",
     "risk briefcase",
     "You ignored the complaints of the celebrity and ran the story anyway.  They sue.  You now have a massive lawsuit.",
     nullptr,
    },
    {// 6
     "risk confused pen",
     "A swarm of confused penguins file into your newsroom and start destroying everything.  Do you risk diverting the penguins to a competitor?",
     "risk money bag",
     "You decide to direct the penguin swarm out the back door and pay $1000 to repair the office.",
     nullptr,
     "risk newspaper",
     "You dressed like a penguin, lead the penguins to a competitor's office and wrecked havoc.  Their issue for this week suffers greatly.",
     nullptr,
     "risk money bag",
     "Your attempt to direct the penguins against a competitor is noticed by local authorities.  You are fined $%i for the penguin carnage.",
     nullptr,
    },
    {// 7
     "risk wilson",
     "A photographer has taken some compromising pictures of a famous celebrity and suggests you use them for blackmail. Do you blackmail them?",
     "risk photos",
     "Ethics get the better of you.  You destroy the pictures and negatives.",
     nullptr,
     "risk newspaper",
     "The celebrity sees no alternative and pays you $%i for the pictures.",
     nullptr,
     "risk money bag",
     "Your blackmail plan backfires, as the celebrity has pictures of you!  You trade pictures, paying them an additional $%i.",
     nullptr,
    },
    {// 8
     "risk granny cane",
     "A reporter is caught blackmailing a little old lady who happens to have a juicy secret.  Do you want to blackmail someone's grandmother?",
     "risk sleeping pen",
     "You decided to do the moral thing and stop the reporter from blackmailing the old lady further, much to her delight.",
     nullptr,
     "risk money bag",
     "You threaten to print the old lady's secret, and she pays you $%i for her privacy.",
     nullptr,
     "risk money bag",
     "You continue to blackmail, but the lady is actually a federal agent.  You are fined $%i.",
     nullptr,
    },
    {// 9
     "risk alien",
     "One of your interns swears he saw an alien running around just outside the office.  Do you take the bait, hoping that it is real?",
     "risk sleeping pen",
     "You decide to ignore it and send your intern to get everyone coffee.",
     nullptr,
     "risk newspaper",
     "You go out and get a great interview with an alien who lost his kitten.  '%s' increases drastically.",
     "You go out and get a great interview with an alien who lost his kitten.",
     "risk frowny",
     "You take a photographer outside, but it ends up being a guy in a mask.  The town laughs at you, costing %i Public Perception.",
     nullptr,
    },
    {// 10
     "risk politician",
     "A mysterious e-mail arrives claiming that a well-known politician did an unspeakable act.  Do you run the story, beating out competitors?",
     "risk crumpled paper",
     "The politician is powerful and the risk is just not worth it.  You drop '%s'.",
     "The politician is powerful and the risk is just not worth it.  You drop the lead.",
     "risk newspaper",
     "The lead is legitimate, causing the politician to pack up and flee the country.  '%s' increases drastically.",
     "The lead is legitimate, causing the politician to pack up and flee the country.",
     "risk briefcase",
     "You run with the lead, which turns out to be a hoax.  The politician sues you, causing a massive lawsuit.",
     nullptr,
    },
    {// 11
     "risk bomb",
     "A disgruntled victim of your latest issue claims to have planted a bomb in your building.  Do you risk your employees so more work can be done?",
     "risk smiley",
     "You shut down the office and authorities find the bomb.  The bomb story makes up the lost money and you gain %i public perception.",
     nullptr,
     "risk money bag",
     "The mayor gives you an award for standing up against terrorism. Gain $%i money, '%i' fame and '%i' public perception.",
     nullptr,
     "risk chair",
     "You don't shut down the office, but when employees find out you risk their lives, they quit on the spot.",
     nullptr,
    },
    {// 12
     "risk granny cuffs",
     "A competitor sent a spy into your office and you caught them.  Do you risk blackmailing them, knowing you could just turn them in instead?",
     "risk smiley",
     "You turn the spy into the authorities.  The competition claims to not know them, but your actions gain you %i public perception.",
     nullptr,
     "risk money bag",
     "The competition cannot afford to lose further face, so they pay you the $%i in blackmail money.",
     nullptr,
     "risk frowny",
     "You attempt to blackmail the competition, but they print the blackmail letter!  You lose %i public perception out of embarrassment.",
     nullptr,
    },
    {// 13
     "risk shovel and dirt",
     "A reporter digs up a juicy story, but it is about the family of another employee.  Do you run with it anyway?",
     "risk crumpled paper",
     "You decide the best thing to do is pretend you never saw anything.  You drop '%s'.",
     "You decide the best thing to do is pretend you never saw anything.",
     "risk newspaper",
     "The employee reads the story and says they feel sorry for those poor saps.  '%s' increases drastically.",
     "The employee reads the story and says they feel sorry for those poor saps.",
     "risk chair",
     "You run the story, and employees quickly realize what you did.  Many employees quit.",
     nullptr,
    },
    {// 14
     "risk envelope",
     "You walk in the bathroom to find two reporters making up stories.  They\x92re good stuff, but fake.  Do you risk running them?",
     "risk crumpled paper",
     "You tell them to go do some real reporting, or go find another place to work.  You drop '%s'.",
     "You tell them to go do some real reporting, or go find another place to work.",
     "risk newspaper",
     "You check your sources, and nobody can refute them.  '%s' increases drastically.",
     "You check your sources, and nobody can refute them.  Good job!",
     "risk briefcase",
     "The stories run, but one of them strikes a nerve with a celebrity.  You now have a massive lawsuit.",
     nullptr,
    },
};
// clang-format on

namespace {

// What an outcome does to the company. The table below holds three effects per event, indexed by
// outcome: event 4 does nothing when declined, gains money when good and loses money when bad. An
// effect must suit the placeholders of its text: a text with a headline needs an effect that sets
// the subject, one with a number needs an effect that sets the amount.
enum SRiskEffect {
  kNothing, kDropLead, kMakeTrue, kImprovePhoto, kSue, kDismissStaff, kGainMoney, kLoseMoney, kPenguinRepair,
  kPenguinCompetitor, kGainPerception, kLosePerception, kBombAward,
};

// The effect of each event's answers: declined, good, bad.
const SRiskEffect kEffects[kRiskEventCount][3] = {
    {kNothing, kImprovePhoto, kSue},
    {kDropLead, kMakeTrue, kSue},
    {kDropLead, kMakeTrue, kSue},
    {kDropLead, kMakeTrue, kSue},
    {kNothing, kGainMoney, kLoseMoney},
    {kDropLead, kMakeTrue, kSue},
    {kPenguinRepair, kPenguinCompetitor, kLoseMoney},
    {kNothing, kGainMoney, kLoseMoney},
    {kNothing, kGainMoney, kLoseMoney},
    {kNothing, kMakeTrue, kLosePerception},
    {kDropLead, kMakeTrue, kSue},
    {kGainPerception, kBombAward, kDismissStaff},
    {kGainPerception, kGainMoney, kLosePerception},
    {kDropLead, kMakeTrue, kDismissStaff},
    {kDropLead, kMakeTrue, kSue},
};

// A random element: the one at rand() * count / 32768.
template <typename T>
T* RandomElement(const std::vector<T*>& list) {
  // RandomNumber(0) returns 0, so without this test an empty list would be read at index 0.
  if (list.empty()) return nullptr;
  return list[RandomNumber(int(list.size()))];
}

// The lead of a random reporter at work, else a random lead; the reporter is released when asked.
SLead* ChooseRiskLead(SCompany& company, bool releaseReporter) {
  // Leads being worked on are preferred, so that the event touches a story in progress. The draw
  // is among reporters, not leads: a lead with two reporters on it has twice the chance of a lead
  // with one.
  if (company.leads.empty()) return nullptr;
  std::vector<SStaffMember*> working;
  // A reporter counts only if the lead it points to is in this company's list, since callers
  // change or free the lead that is returned.
  for (SStaffMember* reporter : company.reporters)
    if (reporter->lead && std::find(company.leads.begin(), company.leads.end(), reporter->lead) != company.leads.end())
      working.push_back(reporter);
  // With nobody at work, any lead of the company can be chosen, and there is no reporter to
  // release.
  if (working.empty()) return RandomElement(company.leads);
  SStaffMember* reporter = RandomElement(working);
  // Read before the release, because Unassign ends the reporter's link to the lead.
  SLead* lead = reporter->lead;
  if (releaseReporter) reporter->Unassign();
  return lead;
}

// Null means the outcome had no lead to act on; it clears both the flag and the old headline, so a
// previous event's headline cannot show up.
void SetSubject(const SLead* lead) {
  gRiskEventHasSubject = lead != nullptr;
  gRiskEventSubject = lead ? lead->GetHeadline() : "";
}

// Any outcome other than 0 or 1 gives the bad picture; callers make sure it lies in 0..2.
const char* OutcomePicture(const SRiskEventRow& row, int outcome) {
  return outcome == 0 ? row.declinedPicture : outcome == 1 ? row.goodPicture : row.badPicture;
}

}  // namespace

// Takes the lead out of the company without freeing it: the returned lead belongs to the caller,
// who reads its headline and then deletes it. Null when the company has no leads, in which case
// nothing changed.
SLead* DropRiskLead(SCompany& company) {
  SLead* lead = ChooseRiskLead(company, true);
  if (!lead) return nullptr;
  // Every photographer on it, whatever the lead's flag says: a flag read from a save file may be stale, and the
  // dropped lead is freed.
  for (SStaffMember* photographer : company.photographers)
    if (photographer->lead == lead) photographer->Unassign();
  // The choice released only the reporter it drew. Others may share the lead and would keep a
  // pointer to freed memory once the caller deletes it.
  for (SStaffMember* reporter : company.reporters)
    if (reporter->lead == lead) reporter->Unassign();
  // Done after the staff are released, so that no one is left on a lead the company no longer
  // holds.
  company.leads.erase(std::remove(company.leads.begin(), company.leads.end(), lead), company.leads.end());
  return lead;
}

// The lead stays in the list and its reporter stays on it; only its truth changes, to 100 whatever
// it was before.
SLead* MakeRiskLeadTrue(SCompany& company) {
  SLead* lead = ChooseRiskLead(company, false);
  if (lead) lead->truth = 100;
  return lead;
}

// Draws from all leads, without the preference for those being worked on. Only the first photo is
// changed. A lead without photos is returned untouched, so its headline still appears in the
// outcome text.
SLead* ImproveRiskLeadPhoto(SCompany& company) {
  SLead* lead = RandomElement(company.leads);
  if (lead && !lead->photos.empty() && lead->photos.front()) {
    SPhoto& photo = *lead->photos.front();
    // The values are assigned, not added, so the result is the same whatever the photo held
    // before.
    photo.ratingA = photo.ratingB = photo.ratingC = photo.ratingD = 5;
    photo.truth = 40;
  }
  return lead;
}

// The lead remains with the company, and the new lawsuit is added to its open ones. With no leads
// there is no lawsuit and the result is null.
SLead* SueOverRiskLead(SCompany& company) {
  SLead* lead = RandomElement(company.leads);
  if (!lead) return nullptr;
  // Lowered before the lawsuit is built, so the constructor is handed a lead whose truth is
  // already 10.
  lead->truth = 10;
  PushBackPointer(company.openLawsuits, new SLawsuit(lead, &company));
  return lead;
}

// The same two steps as for a single lead, once per lead: three leads give three lawsuits, no
// leads give none.
void SueOverEveryLead(SCompany& company) {
  for (SLead* lead : company.leads) {
    lead->truth = 10;
    PushBackPointer(company.openLawsuits, new SLawsuit(lead, &company));
  }
}

// Empties both staff lists and frees the members, which the lists own. Pointers to staff held by a
// caller are invalid afterwards.
void DismissAllStaff(SCompany& company) {
  for (auto* list : {&company.photographers, &company.reporters}) {
    for (SStaffMember* member : *list) {
      // Must come before the delete, while the member can still let go of its assignment.
      member->Unassign();
      delete member;
    }
    // Until this line the list holds pointers to deleted members, so nothing may read it between
    // the loop and here.
    list->clear();
  }
}

// Besides drawing 0..14 it wipes what the previous event left. Clearing the answered flag matters
// most: while it is set, ResolveRiskEvent ignores every call.
void SRiskEvent::Pick() {
  gRiskEventIndex = uint32_t(RandomNumber(kRiskEventCount));
  gRiskEventState = 0;
  gRiskEventAnswered = 0;
  gRiskEventAmount = 0;
  SetSubject(nullptr);
  gRiskEventPicture = gRiskEvents[gRiskEventIndex].questionPicture;
}

namespace {

// The amount an outcome shows, from the size level of the paper.
int32_t OutcomeAmount(SRiskEffect effect, int size) {
  // Repeats the amounts that ResolveRiskEvent computes, without touching the company, so a loaded
  // outcome can be described before it is applied. A formula changed in one place must be changed
  // in the other. At size level 3, money outcomes give 20000, a perception gain 4 and a perception
  // loss 7.
  switch (effect) {
    case kGainMoney:
    case kLoseMoney: return (size + 1) * 5000;
    case kPenguinRepair: return (size + 1) * 500;
    case kGainPerception: return size + 1;
    case kLosePerception: return 2 * size + 1;
    // Only the level is returned; the text derives money, fame and perception from it.
    case kBombAward: return size;
    // The remaining effects have no number of their own to show.
    default: return 0;
  }
}

}  // namespace

void RestoreRiskEventAfterLoad() {
  gRiskEventAnswered = 0;
  gRiskEventAmount = 0;
  // The headline is not rebuilt, so an outcome that takes one shows its no-lead text until
  // ResolveRiskEvent acts on a lead.
  SetSubject(nullptr);
  // Both values come from the save and are used as table indexes below. If either is out of range,
  // both fall back to the question of event 0.
  if (gRiskEventIndex >= kRiskEventCount || gRiskEventState > 3) {
    gRiskEventIndex = 0;
    gRiskEventState = 0;
  }
  const SRiskEventRow& row = gRiskEvents[gRiskEventIndex];
  if (gRiskEventState == 0) {
    gRiskEventPicture = row.questionPicture;
    return;
  }
  // An answer on file is not applied yet: the office applies it while it shows the outcome, and its OK
  // clears the state before the player can reach a save again. So it is applied once, after the load.
  const int outcome = int(gRiskEventState) - 1;
  gRiskEventPicture = OutcomePicture(row, outcome);
  // Without a game or player the amount is worked out for level 1, so the text can still be
  // formed.
  const int size = gGame && gGame->player ? int(gGame->player->sizeLevel) : 1;
  gRiskEventAmount = OutcomeAmount(kEffects[gRiskEventIndex][outcome], size);
}

void ResolveRiskEvent(int outcome) {
  // Outcome and event index are checked before they index the tables; a refused call changes
  // nothing, not even the answered flag.
  if (gRiskEventAnswered || outcome < 0 || outcome > 2 || gRiskEventIndex >= kRiskEventCount) return;
  SCompany* player = gGame ? gGame->player : nullptr;
  // Tested before the flag is set, so a call made without a player does not use up the answer.
  if (!player) return;
  gRiskEventAnswered = 1;
  const SRiskEventRow& row = gRiskEvents[gRiskEventIndex];
  gRiskEventPicture = OutcomePicture(row, outcome);
  SCompany& c = *player;
  // Read once, before any effect, and used for each amount below.
  const int size = int(c.sizeLevel);
  switch (kEffects[gRiskEventIndex][outcome]) {
    case kNothing: break;
    case kDropLead: {
      SLead* lead = DropRiskLead(c);
      // The headline has to be copied before the delete on the next line. With no leads the
      // pointer is null, which clears the subject, and deleting null does nothing.
      SetSubject(lead);
      delete lead;  // its headline is kept for the text
      break;
    }
    case kMakeTrue: SetSubject(MakeRiskLeadTrue(c)); break;
    case kImprovePhoto: SetSubject(ImproveRiskLeadPhoto(c)); break;
    // The subject is set here too, although the texts of these outcomes take no headline.
    case kSue: SetSubject(SueOverRiskLead(c)); break;
    case kDismissStaff: DismissAllStaff(c); break;
    case kGainMoney:
      gRiskEventAmount = (size + 1) * 5000;
      c.money += float(gRiskEventAmount);
      break;
    // There is no check against the money at hand, so the fine can take the company below zero.
    case kLoseMoney:
      gRiskEventAmount = (size + 1) * 5000;
      c.money -= float(gRiskEventAmount);
      break;
    case kPenguinRepair:
      gRiskEventAmount = (size + 1) * 500;
      c.money -= float(gRiskEventAmount);
      break;
    case kPenguinCompetitor:
      // Draws one of four competitor places and skips a place that is empty. The factor is
      // assigned, so a rival hit twice stays at 0.25 instead of falling further.
      if (SCompany* rival = gGame->Company(RandomBetween(0, 3))) rival->readershipFactor = 0.25f;
      break;
    case kGainPerception:
      gRiskEventAmount = size + 1;
      c.SetPerception(c.perception + gRiskEventAmount);
      break;
    case kLosePerception:
      // A loss weighs more than the gain above: at level 3 it takes 7 points where the gain gives
      // 4.
      gRiskEventAmount = 2 * size + 1;
      c.SetPerception(c.perception - gRiskEventAmount);
      break;
    case kBombAward:
      // Stores the level, not the money. At level 2 the company gets 35000 money, 2 fame and 4
      // perception, and FormatRiskEventText repeats the same arithmetic to show them.
      gRiskEventAmount = size;
      c.money += float(15000 * size + 5000);
      // Fame stops at 100 and perception at 50, so a perception of 48 at level 2 ends at 50
      // although the text says 4.
      c.fame = std::min(c.fame + size, 100);
      c.perception = std::min(c.perception + 2 * size, 50);
      break;
  }
}

void FormatRiskEventText(char* buffer, size_t size) {
  if (!buffer || size == 0) return;
  // Done before the remaining checks, so a bad index or state leaves an empty string and not old
  // contents.
  buffer[0] = 0;
  if (gRiskEventIndex >= kRiskEventCount || gRiskEventState > 3) return;
  const SRiskEventRow& row = gRiskEvents[gRiskEventIndex];
  if (gRiskEventState == 0) {
    // The question is passed as an argument, not as the format, so it is printed as it stands. The
    // outcome texts below are formats, which is why their percent signs are doubled.
    FormatTextInto(buffer, size, "%s", {row.question});
    return;
  }
  // States 1, 2 and 3 become outcomes 0, 1 and 2, the order of the effect table's columns.
  const int outcome = int(gRiskEventState) - 1;
  const char* text = outcome == 0 ? row.declinedText : outcome == 1 ? row.goodText : row.badText;
  const char* noLead = outcome == 0 ? row.declinedTextNoLead : outcome == 1 ? row.goodTextNoLead : row.badTextNoLead;
  // A no-lead text in the row marks an outcome whose main text takes a headline. Outcomes without
  // one fall through to the number texts below.
  if (noLead) {
    if (gRiskEventHasSubject) FormatTextInto(buffer, size, text, {gRiskEventSubject});
    else FormatTextInto(buffer, size, noLead, {});
    return;
  }
  // The one outcome with three numbers; level 2 shows 35000, 2 and 4. These formulas must stay
  // equal to those that pay the award.
  if (kEffects[gRiskEventIndex][outcome] == kBombAward) {
    const int level = gRiskEventAmount;
    FormatTextInto(buffer, size, text, {15000 * level + 5000, level, 2 * level});
    return;
  }
  // The amount is passed even when the text has no place for it, as with a declined event that
  // does nothing.
  FormatTextInto(buffer, size, text, {gRiskEventAmount});
}

// Unlike Pick, this leaves the picture null, as no question is open. The index 0 it sets is also a
// real event, so the index alone does not tell whether an event is running.
void ResetRiskEventGlobals() {
  gRiskEventIndex = 0;
  gRiskEventState = 0;
  gRiskEventAnswered = 0;
  gRiskEventAmount = 0;
  SetSubject(nullptr);
  gRiskEventPicture = nullptr;
}
