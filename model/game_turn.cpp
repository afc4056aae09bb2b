// The turn cycle: one working day, the end of the week, and the publishing step that closes a Friday.
#include <algorithm>

#include "model/award.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/risk_event.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "model/tutorial.h"

namespace {

// An office event comes with a roll of 1 to 100 below 20.
bool RollEvent() { return RollPercent() < 20; }

// The caller owns the new lead and has to put it in a list that deletes it later.
SLead* NewLead(int companyIndex) {
  auto* lead = new SLead();
  lead->Generate(companyIndex);
  return lead;
}

}  // namespace

// Runs one of two branches, chosen by publishingDue. From turn 0, four calls lead to turn 4; the
// fifth reaches 5, where StartPublishingStep sets publishingDue and moves on to 6. The sixth call
// takes the publishing branch, leaves the turn at 6 and clears publishingDue, so the seventh is a
// working day again.
void SGame::AdvanceTurn() {
  // Bonuses are built up anew on each turn: the blocks are cleared before items and awards add to
  // them, or the same bonus would pile up from turn to turn.
  ClearBonusBlocks();
  ApplyItemBonuses();
  ApplyAwardRewards();
  TurnOverApplicants();
  if (player) player->suedThisWeek = 0;
  for (SCompetitor* c : competitors)
    if (c) c->suedThisWeek = 0;

  if (publishingDue == 0) {
    ++turn;
    RunStaffDay();
    CountDownLawsuits();

    // Money and wages are booked before PayWages runs, so the record shows the money as it stood
    // before the day's wages. Each day books a fifth of the pay: 500 gives 100 a day.
    currentFinance->money = player->money;
    for (const SStaffMember* m : player->reporters)
      currentFinance->reporterWages = static_cast<float>(currentFinance->reporterWages + 0.2 * m->pay);
    for (const SStaffMember* m : player->photographers)
      currentFinance->photographerWages = static_cast<float>(currentFinance->photographerWages + 0.2 * m->pay);
    player->PayWages();

    // A risk event under way keeps the event flag set. Otherwise a new one is rolled only while
    // the weekday, already advanced, is 3 or less: on 4 the difference is 2 and the roll is
    // skipped.
    if (gRiskEventState != 0) {
      eventPending = 1;
    } else if (eventPending == 0 && kTurnsPerWeek - Weekday(turn) > 2 && gGameMode != kModeTutorial) {
      if (RollEvent()) {
        eventPending = 1;
        riskEvent.Pick();
      }
    }

    financeRecords.push_back(currentFinance);
    currentFinance = new SFinanceRecord();
    for (uint32_t i = 0; i < competitorCount && i < kCompetitorSlots; ++i) competitors[i]->PayWages();
    weekEnded = 0;
  } else {
    // The publishing turn pays no wages, so its record books none: a week's wages are its five days'.
    for (SCompetitor* c : competitors) {
      SIssue* issue = c->currentIssue;
      if (!issue) continue;
      // Slots are filled in order, and the first null pick ends the paper's filling, leaving the
      // later slots as they were.
      for (int s = 0; s < issue->UsedSlots(); ++s) {
        SLead* lead = c->PickBestStory();
        if (!lead) break;
        issue->PlaceStory(lead, s);
      }
    }
    // Has to come before AgeLeads: a bought lead is recognised by its pointer in the player's
    // list. If AgeLeads had already deleted it, the pointer would no longer be found there and the
    // lead would be deleted twice.
    RefreshFreelanceLeads();
    weekEnded = 1;
    // Staff are unassigned before AgeLeads deletes any leads.
    ReleaseAllStaff();
    RaiseLawsuits();

    // Needs RaiseLawsuits to have set suedThisWeek for this issue. An issue with no story leaves
    // the player's perception alone, while the competitors below gain or lose in either case.
    if (player->currentIssue) {
      bool filled = false;
      for (int s = 0; s < player->currentIssue->UsedSlots(); ++s) filled = filled || player->currentIssue->stories[s];
      if (filled) player->SetPerception(player->perception + (player->suedThisWeek ? -2 : 5));
    }
    for (SCompetitor* c : competitors) c->SetPerception(c->perception + (c->suedThisWeek ? -2 : 5));

    if (gGameMode != kModeTutorial) {
      // currentFinance is not in the list yet, so the window holds only earlier records: with 12
      // of them, 7 to 11 are added. RecordOwnSpending reverses this sum, so a change to the lines
      // or the window has to be made there too.
      size_t n = financeRecords.size();
      for (size_t i = n > 5 ? n - 5 : 0; i < n; ++i) {
        const SFinanceRecord* r = financeRecords[i];
        currentFinance->legalCosts = currentFinance->legalCosts + r->legalCosts + r->espionageCosts + r->sabotageCosts;
        currentFinance->shopPurchases =
            currentFinance->shopPurchases + r->shopPurchases + r->expansionPurchases + r->freelancePurchases;
      }
    }
    // Ageing comes before AddWeeklyLeads, so the leads removed here make room for new ones.
    AgeLeads();
    CloseDecidedLawsuits();
    ProgressPlayerActions();
    AddWeeklyLeads();
    publishingDue = 0;
    if (gGameMode != kModeTutorial && RollEvent()) eventPending = 1;
  }

  if (Weekday(turn) == kPublishingDay) StartPublishingStep();
}

void SGame::StartPublishingStep() {
  publishingDue = 1;
  // The archive keeps pointers to the issues it holds, a competitor's as well as the player's, so
  // deleting one of those would leave a dangling entry. On the first call there may be no old
  // issue at all.
  auto replace = [this](SCompany* paper, bool keepArchived) {
    SIssue* old = paper->currentIssue;
    paper->currentIssue = new SIssue(paper->identity, paper->pages, paper->price);
    // The player's published issue lives on in the archive; anything else is discarded.
    if (old && !(keepArchived && IsArchived(old))) delete old;
  };
  replace(player, true);
  for (SCompetitor* c : competitors) replace(c, true);
  // Follows the replacements, because PackArchive passes over any issue that is still a paper's
  // current one.
  PackArchive();
  ++turn;
}

void SGame::PackArchive() {
  for (SIssue* issue : archive) {
    if (!issue || issue->Packed()) continue;
    bool current = false;
    for (int index = kPlayerIndex; index < kCompetitorSlots && !current; ++index)
      current = Company(index) && Company(index)->currentIssue == issue;
    if (!current) issue->Pack();
  }
}

void SGame::ClearBonusBlocks() {
  player->ClearBonusBlock();
  for (uint32_t i = 0; i < competitorCount && i < kCompetitorSlots; ++i) competitors[i]->ClearBonusBlock();
}

void SGame::ApplyItemBonuses() {
  // The limit is cast to int because the index starts at -1; compared as unsigned, -1 would become
  // a huge number and the loop would not run. With two competitors it visits -1, 0 and 1.
  for (int index = kPlayerIndex; index < static_cast<int>(std::min<uint32_t>(competitorCount, kCompetitorSlots));
       ++index) {
    SCompany* company = Company(index);
    for (SShopItem* item : company->shopItems)
      if (item->bought) item->ApplyBonuses(index);
  }
}

void SGame::ApplyAwardRewards() {
  for (int index = kPlayerIndex; index < static_cast<int>(std::min<uint32_t>(competitorCount, kCompetitorSlots));
       ++index) {
    for (SAward* award : Company(index)->awards)
      if (award->level != 0) award->ApplyReward();
  }
}

// Lets at most one applicant go per turn: the first whose roll is above 6 is deleted and the loop
// ends. The list is then filled up to the wanted length, which is 10 at size level 1 and 14 at
// level 3.
void SGame::TurnOverApplicants() {
  int reporters = 0, photographers = 0;
  for (size_t i = 0; i < applicants.size(); ++i) {
    if (RandomNumber(11) <= 6) {
      (applicants[i]->role == kPhotographer ? photographers : reporters)++;
    } else {
      delete applicants[i];
      applicants.erase(applicants.begin() + static_cast<long>(i));
      break;
    }
  }
  const size_t wanted = 2 * static_cast<size_t>(player->sizeLevel) + 8;
  while (applicants.size() < wanted) {
    int32_t role;
    // Starting from zero tallies, the roles alternate, photographer first, until there are three
    // of each; after that the role is random.
    if (reporters >= photographers && photographers < 3) {
      role = kPhotographer;
    } else if (reporters < photographers && reporters < 3) {
      role = kReporter;
    } else {
      role = RandomNumber(11) > 4 ? kReporter : kPhotographer;
    }
    (role == kPhotographer ? photographers : reporters)++;
    PushBackPointer(applicants, new SStaffMember(role));
  }
}

// Each place missing below the limit adds one photographer and two reporters. An empty list at
// size level 1 has a limit of 2 and ends with six applicants. Both loops start from the length
// taken before anything was added.
void SGame::FillApplicants() {
  const size_t present = applicants.size();
  const size_t limit = 2 * static_cast<size_t>(player->sizeLevel);
  for (size_t i = present; i < limit; ++i) {
    PushBackPointer(applicants, new SStaffMember(kPhotographer));
    PushBackPointer(applicants, new SStaffMember(kReporter));
  }
  for (size_t i = present; i < limit; ++i) PushBackPointer(applicants, new SStaffMember(kReporter));
}

void SGame::RunStaffDay() {
  for (SStaffMember* m : player->reporters) m->Work();
  for (SStaffMember* m : player->photographers) m->Work();
  // Competitors have their idle staff assigned first, so that those people already work on the
  // same day.
  for (SCompetitor* c : competitors) {
    c->AssignIdlePhotographers();
    c->AssignIdleReporters();
    for (SStaffMember* m : c->reporters) m->Work();
    for (SStaffMember* m : c->photographers) m->Work();
  }
}

void SGame::CountDownLawsuits() {
  for (int index = kPlayerIndex; index < static_cast<int>(std::min<uint32_t>(competitorCount, kCompetitorSlots));
       ++index) {
    for (SLawsuit* lawsuit : Company(index)->openLawsuits) {
      // A count of 3 goes to 2, then 1, and is decided on the third working day. The decided case
      // stays in the open list until CloseDecidedLawsuits; a count of 0 or above 5 is left as it
      // is.
      if (lawsuit->daysToCourt == 1) {
        lawsuit->DecideInCourt();
        lawsuit->daysToCourt = 0;
      } else if (lawsuit->daysToCourt >= 2 && lawsuit->daysToCourt <= 5) {
        --lawsuit->daysToCourt;
      }
    }
  }
}

void SGame::RefreshFreelanceLeads() {
  std::vector<SLead*> old;
  old.swap(freelanceLeads);
  for (SLead* lead : old) {
    // A bought lead lives on in the player's list.
    bool bought = player && std::find(player->leads.begin(), player->leads.end(), lead) != player->leads.end();
    if (!bought) delete lead;
  }
  struct Offer {
    int32_t a, b, c, d, truth;
    float pricePerSize;
    int32_t startDifficulty, difficulty;
  };
  static const Offer kOffers[3] = {
      {8, 7, 8, 7, 40, 5000.0f, 7, 5},
      {7, 8, 7, 8, 40, 5000.0f, 7, 5},
      {8, 8, 8, 8, 65, 7500.0f, 8, 6},
  };
  for (const Offer& o : kOffers) {
    // Generate fills the whole lead first, and the fixed values then replace part of it. At size
    // level 2 the prices become 10000, 10000 and 15000.
    SLead* lead = NewLead(kPlayerIndex);
    lead->ratingA = o.a;
    lead->ratingB = o.b;
    lead->ratingC = o.c;
    lead->ratingD = o.d;
    lead->truth = o.truth;
    lead->price = o.pricePerSize * static_cast<float>(player->sizeLevel);
    lead->startDifficulty = o.startDifficulty;
    lead->difficulty = o.difficulty;
    lead->untouched = 0;
    PushBackPointer(freelanceLeads, lead);
  }
}

void SGame::ReleaseAllStaff() {
  for (int index = kPlayerIndex; index < kCompetitorSlots; ++index) {
    SCompany* company = Company(index);
    for (SStaffMember* m : company->photographers) m->Unassign();
    for (SStaffMember* m : company->reporters) m->Unassign();
  }
}

void SGame::RaiseLawsuits() {
  for (int index = kPlayerIndex; index < kCompetitorSlots; ++index) {
    SCompany* paper = Company(index);
    SIssue* issue = paper->currentIssue;
    if (!issue) continue;
    for (int s = 0; s < issue->UsedSlots(); ++s) {
      SLead* story = issue->stories[s];
      if (!story) continue;
      if (index == kPlayerIndex && gGameMode == kModeTutorial && gTutorialLesson == 7) {
        SueOverEveryLead(*paper);
        continue;
      }
      if (story->truth >= 100) continue;
      // Truth is the percent chance of escaping a suit: at 40, rolls of 41 to 100 bring one. Each
      // story rolls for itself, so one issue can raise several.
      if (RollPercent() > story->truth) {
        PushBackPointer(paper->openLawsuits, new SLawsuit(story, paper));
        paper->suedThisWeek = 1;
      }
    }
  }
}

void SGame::AgeLeads() {
  for (int index = kPlayerIndex; index < static_cast<int>(std::min<uint32_t>(competitorCount, kCompetitorSlots));
       ++index) {
    auto& leads = Company(index)->leads;
    // Deleting inside the predicate is needed, because remove_if leaves unspecified values in the
    // tail and the dropped pointers could not be found there afterwards.
    auto drop = [](SLead* lead) {
      delete lead;
      return true;
    };
    leads.erase(std::remove_if(leads.begin(), leads.end(), [&](SLead* l) { return l->placed && drop(l); }),
                leads.end());
    for (SLead* lead : leads) {
      --lead->weeksLeft;
      // The order of the tests matters, since 1 and 0 are also below 4 and the later state has to
      // win. A lead reaching 0 stays listed as dead for one more week and is deleted when it falls
      // to -1.
      if (lead->weeksLeft < 4) lead->state = kLeadFading;
      if (lead->weeksLeft == 1) lead->state = kLeadLimitedTime;
      if (lead->weeksLeft == 0) lead->state = kLeadDead;
    }
    leads.erase(std::remove_if(leads.begin(), leads.end(), [&](SLead* l) { return l->weeksLeft == -1 && drop(l); }),
                leads.end());
  }
}

void SGame::CloseDecidedLawsuits() {
  auto& open = player->openLawsuits;
  // Walks backwards so that erasing an entry does not shift those still to be visited. The
  // player's decided cases move to closedLawsuits, while a competitor's are deleted.
  for (size_t i = open.size(); i-- > 0;) {
    SLawsuit* lawsuit = open[i];
    if (lawsuit->status == kLawsuitWon) {
      ++player->lawsuitsWon;
      ++player->libelWins;
    } else if (lawsuit->status == kLawsuitLost) {
      player->money = static_cast<float>(player->money - lawsuit->demand);
      currentFinance->legalCosts = static_cast<float>(currentFinance->legalCosts + lawsuit->demand);
    } else {
      continue;
    }
    player->closedLawsuits.push_back(lawsuit);
    open.erase(open.begin() + static_cast<long>(i));
  }
  for (SCompetitor* c : competitors) {
    auto& list = c->openLawsuits;
    for (size_t i = list.size(); i-- > 0;) {
      SLawsuit* lawsuit = list[i];
      if (lawsuit->status == kLawsuitOpen) continue;
      // A decided case is booked once and leaves the list: a lost one costs its demand at this close only.
      if (lawsuit->status == kLawsuitLost) c->money = static_cast<float>(c->money - lawsuit->demand);
      delete lawsuit;
      list.erase(list.begin() + static_cast<long>(i));
    }
  }
}

void SGame::AddWeeklyLeads() {
  const int32_t size = static_cast<int32_t>(player->sizeLevel);
  int32_t active = 0;
  for (const SLead* lead : player->leads)
    if (lead->state != kLeadDead) ++active;
  // At size level 2, 16 leads arrive with a ceiling of 24 active: 10 active ones cut that to 14.
  // With more than 24 active the number is negative and none are added. Dead leads do not count.
  int32_t fresh = 8 * size;
  if (8 * size + active > 12 * size) fresh = 12 * size - active;
  for (int32_t i = 0; i < fresh; ++i) PushBackPointer(player->leads, NewLead(kPlayerIndex));

  for (uint32_t i = 0; i < competitorCount && i < kCompetitorSlots; ++i) {
    SCompetitor* c = competitors[i];
    // Competitors are only topped up, and here dead leads count too: at size level 2, a list of 9
    // gets 3 more.
    int32_t wanted = 6 * static_cast<int32_t>(c->sizeLevel) - static_cast<int32_t>(c->leads.size());
    for (int32_t k = 0; k < wanted; ++k) PushBackPointer(c->leads, NewLead(static_cast<int>(i)));
  }
}
