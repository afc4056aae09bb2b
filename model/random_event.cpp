// The twenty-five random office events and their texts.
#include "model/random_event.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/company.h"
#include "model/game.h"
#include "model/lead.h"
#include "model/randomness.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "model/text_format.h"

// Turns one roll from 1 to 100 into a single change to the player company and a sentence
// describing it. The roll falls through a chain of ascending upper bounds, so the width of a band
// is its chance in percent, and the order of the tests is part of the odds. Most bands scale their
// effect with the company's size level. The chosen branch changes the company first and builds its
// sentence in a local string, which is copied into the event's fixed buffer at the end.
const char* const gRandomEventWords[11] = {
    "penguin", "peanut", "Quorl", "penguin", "tabloid", "tabloid", "true", "slompert ox klude", "too",
    "antidisestablishmentarianism", "swedish",
};

namespace {

// Overwrites any bonus still running instead of adding to it: a member at +3 for one turn who is
// then given -1 for three ends at -1 for three. Reporters and photographers are treated alike.
void SetStaffBonus(SCompany& c, int32_t bonus, int32_t turns) {
  for (auto* list : {&c.reporters, &c.photographers})
    for (SStaffMember* m : *list) {
      m->bonus = bonus;
      m->bonusTurns = turns;
    }
}

// Caps each rating at 10 before adding delta, so a stored 12 counts as 10: +1 passes 11 to the
// setter and -1 passes 9. All leads of the company are shifted.
void ShiftLeadRatings(SCompany& c, int32_t delta) {
  for (SLead* lead : c.leads) {
    lead->SetRatingA(std::min(lead->ratingA, 10) + delta);
    lead->SetRatingB(std::min(lead->ratingB, 10) + delta);
    lead->SetRatingC(std::min(lead->ratingC, 10) + delta);
    lead->SetRatingD(std::min(lead->ratingD, 10) + delta);
  }
}

// Removes the member at a random place of the list and returns its name; empty when the list is empty.
std::string DismissRandomMember(std::vector<SStaffMember*>& list) {
  // Needed before the draw: with an empty list RandomBetween(0, -1) returns 0, and list[0] would
  // not exist.
  if (list.empty()) return {};
  int at = RandomBetween(0, int(list.size()) - 1);
  SStaffMember* member = list[at];
  // Copied because the member is deleted before the caller puts the name into its sentence.
  std::string name = member->name;
  // Must run while the member still exists. The list owns its members, so the pointer is erased
  // and the object deleted here.
  member->Unassign();
  list.erase(list.begin() + at);
  delete member;
  return name;
}

}  // namespace

// RandomNumber(100) gives 0 to 99; adding 1 gives the 1 to 100 that the bands expect.
void SRandomEvent::Trigger() { TriggerRoll(1 + RandomNumber(100)); }

void SRandomEvent::TriggerRoll(int r) {
  std::string out;
  SCompany* player = gGame ? gGame->player : nullptr;
  // Without a game or player nothing is changed, and the text is emptied so that the sentence of
  // an earlier event does not remain.
  if (!player) {
    text[0] = 0;
    textLength = 0;
    return;
  }
  SCompany& c = *player;
  const int size = int(c.sizeLevel);
  // Takes a signed amount but prints it without the sign, since the sentence already says gain or
  // loss. At size level 3, -1000 * size takes 3000 and shows $3000.
  auto money = [&](int amount, const char* format) {
    c.money += float(amount);
    out = FormatText(format, {amount < 0 ? -amount : amount});
  };
  if (r <= 15) money(500 * size, "You win a meaningless award, and sell it for $%i.");
  else if (r <= 25) money(1000 * size, "A politician's tax cut works in your favor.  You get $%i.");
  else if (r <= 33) money(1500 * size, "A celebrity pays you not to publish a story.  You get $%i.");
  else if (r <= 38) money(2000 * size, "Payroll messes up a transaction.  $%i appears in your account.");
  else if (r <= 43) money(5000 * size, "Celebrity gets blackmailed.  You get $%i.");
  else if (r <= 51) money(-1000 * size, "A computer mysteriously breaks down.  Pay $%i to replace it.");
  else if (r <= 55) {
    // The upper bound must stay the last index of the eleven words. Words listed twice, such as
    // penguin, come up in 2 of 11 draws.
    const char* word = gRandomEventWords[RandomBetween(0, 10)];
    int amount = 2000 * size;
    c.money -= float(amount);
    out = FormatText("Tabloid fined for saying '%s' too much.  Lose $%i.", {word, amount});
  } else if (r == 56) {
    money(-4000 * size, "A photographer is caught on private property.  Pay $%i for bail.");
  } else if (r <= 61) {
    SetStaffBonus(c, 1, 3);
    out = "The boss is kidnapped by aliens.  +1 to all staff member stats for three days.";
  } else if (r <= 66) {
    SetStaffBonus(c, 3, 1);
    out = "Annoying guy has the flu, and can't work.  +3 to all staff members stats for one day.";
  } else if (r <= 68) {
    SetStaffBonus(c, -1, 3);
    out = "A fake lead keeps the office up all night.  -1 to all staff members for three days.";
  } else if (r == 69) {
    SetStaffBonus(c, -3, 1);
    out = "Cell phone service goes out.  -3 to all staff member stats for one day.";
  } else if (r <= 74) {
    ShiftLeadRatings(c, 1);
    out = "You start a false rumor about giving out raises.  +1 to the stats of all leads.";
  } else if (r <= 77) {
    ShiftLeadRatings(c, 3);
    out = "You stumble across a drunken celebrity who tells all.  +3 to the stats of two leads.";
  } else if (r <= 80) {
    ShiftLeadRatings(c, -1);
    out = "A vampire is discovered terrorizing your break room.  -1 to the stats of all leads.";
  } else if (r == 81) {
    ShiftLeadRatings(c, -3);
    out = "A witness who calls in ends up being a talking chicken.  -3 to the stats of two leads.";
  } else if (r <= 84) {
    // One new lead per size level, so a level 4 company gets four. The company's list takes the
    // pointers.
    for (int i = 0; i < size; ++i) {
      auto* lead = new SLead;
      lead->Generate(-1);
      PushBackPointer(c.leads, lead);
    }
    // With no reporters a roll of 85 fails this test, fails the one for 86 and lands in the band
    // up to 91.
    out = FormatText("New tabloid hotline gets some good tips. Get %i extra leads.", {size});
  } else if (r == 85 && !c.reporters.empty()) {
    std::string name = DismissRandomMember(c.reporters);
    out = FormatText("You are caught blackmailing a 98 year-old woman.  %s quits.", {name});
  } else if (r == 86 && !c.photographers.empty()) {
    std::string name = DismissRandomMember(c.photographers);
    out = FormatText("%s decides to switch to nature photography and quits.", {name});
  } else if (r <= 91) {
    // Also the quiet outcome of 85 and 86 when nobody is there to leave.
    c.SetPerception(c.perception + 2 * size);
    out = FormatText("Respected news anchor says your tabloid is the least evil.  You gain %i public perception.",
                     {2 * size});
  } else if (r == 92) {
    c.SetPerception(c.perception - 2 * size);
    out = FormatText("Mayor calls your tabloid part of the axis of evil.  You lose %i public perception.", {2 * size});
  } else if (r <= 95) {
    c.espionageBonus += 10;
    c.sabotageBonus += 10;
    out = "A tabloid staff mixer goes very well.  Likelihood of PR success up 10 percent.";
  } else if (r == 96) {
    c.espionageBonus -= 10;
    c.sabotageBonus -= 10;
    out =
        "A pizza guy gets into a competitor's restricted area, making everyone nervous.  Likelihood of PR success "
        "down 10 percent.";
  } else if (r <= 99) {
    // Assigned, not added, so a ban already running is replaced by two weeks.
    c.subversionBanWeeks = 2;
    out = "Your ninja heads to Tahiti to lay low.  No Espionage or Sabotage for two weeks.";
  } else {
    SShopItem* broken = nullptr;
    // Takes the first bought item in list order, not a random one; null entries are skipped.
    for (SShopItem* item : c.shopItems)
      if (item && item->bought) {
        broken = item;
        break;
      }
    if (broken) {
      broken->bought = 0;
      out = FormatText("Rabid penguins are loose in the office!  %s breaks.", {broken->name});
    } else {
      // With nothing bought there is nothing to break, so roll 100 becomes a one-week ban instead.
      c.subversionBanWeeks = 1;
      out = "Your ninja heads to Tahiti to lay low.  No Espionage or Sabotage for one weeks.";
    }
  }
  // The finished sentence goes in as an argument of "%s", so a percent sign inside an inserted
  // name is not read as a placeholder.
  textLength = uint32_t(FormatTextInto(text, sizeof text, "%s", {out}));
}
