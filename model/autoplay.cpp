// The built-in player of headless runs: a plain, steady policy over the model's own operations.
#include "model/autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/award.h"
#include "model/company.h"
#include "model/competitor.h"
#include "model/enterprise.h"
#include "model/finance_record.h"
#include "model/game.h"
#include "model/issue.h"
#include "model/lawsuit.h"
#include "model/lead.h"
#include "model/legal.h"
#include "model/mastheads.h"
#include "model/player_stories.h"
#include "model/publishing.h"
#include "model/purchases.h"
#include "model/random_event.h"
#include "model/randomness.h"
#include "model/risk_event.h"
#include "model/scenario.h"
#include "model/shop_item.h"
#include "model/staff_member.h"
#include "model/staffing.h"
#include "model/subversive_action.h"
#include "model/tutorial.h"

namespace {

// Builds a game for the chosen mode and plays it without a screen, one week at a time. A week runs
// day by day until publishing falls due, then hires and spends, fills the issue, publishes, closes
// the week and returns its figures. The steps work on the same game and player company, and pass
// risk event answers through global state. The check at the end describes a game resting between
// two weeks, so it belongs after a finished week and not in the middle of one.
void NameThePapers(SGame& game) {
  SCompany& player = *game.player;
  player.identity = 0;
  std::snprintf(player.name, sizeof player.name, "%s", "The Daily Simulation");
  for (int i = 0; i < kCompetitorSlots; ++i) {
    SCompetitor* rival = game.competitors[i];
    if (!rival) continue;
    // Every rival is cleared before the first pick, so no pick can meet an old identity of a rival
    // still waiting for its name.
    rival->identity = -1;
  }
  for (int i = 0; i < kCompetitorSlots; ++i) {
    SCompetitor* rival = game.competitors[i];
    if (!rival) continue;
    int identity = game.PickFreeMastheadIndex(i);
    // With no free masthead the slot number decides: slot 2 gets identity 3. The added 1 keeps the
    // fallback off the player's 0.
    rival->identity = identity < 0 ? 1 + i : identity;
    std::snprintf(rival->name, sizeof rival->name, "%s", gNewspaperNames[rival->identity]);
  }
}

// Each rating counts up to 10 and truth up to 100, at a tenth of its value, so the top score is
// 50. Ratings 12, 7, 3 and 0 with truth 85 give 10 + 7 + 3 + 0 + 8 = 28.
int LeadScore(const SLead& lead) {
  return std::min(lead.ratingA, 10) + std::min(lead.ratingB, 10) + std::min(lead.ratingC, 10) +
         std::min(lead.ratingD, 10) + std::min(lead.truth, 100) / 10;
}

int PhotoScore(const SPhoto& photo) {
  return std::min(photo.ratingA, 10) + std::min(photo.ratingB, 10) + std::min(photo.ratingC, 10) +
         std::min(photo.ratingD, 10) + std::min(photo.truth, 100) / 10;
}

}  // namespace

SGame* StartChosenGame(const SGameChoice& choice) {
  // The chosen seed stands only while the game is built and is set back to 0 afterwards. A choice
  // of 0 becomes 1 here, so 0 keeps its separate meaning of no chosen seed.
  gGameSeed = choice.seed ? choice.seed : 1;
  gCheatUsed = 0;
  SGame* game = nullptr;
  switch (choice.mode) {
    case 1: {
      // Scenarios ignore the chosen difficulty: variant 7 runs at 1, the others at 2.
      gDifficulty = choice.variant == 7 ? 1 : 2;
      SScenario* mode = CreateScenario(std::clamp(choice.variant, 0, kScenarioCount - 1));
      game = SGame::SGameForMode(mode);
      break;
    }
    case 2: {
      gDifficulty = uint32_t(std::clamp(choice.difficulty, 1, 3));
      gEnterpriseLevel = uint32_t(std::clamp(choice.variant, 1, 3));
      game = SGame::SGameForMode(new SEnterprise(gEnterpriseLevel));
      break;
    }
    case 3: {
      DeleteTutorial();
      const int lesson = std::clamp(choice.variant, 0, kTutorialLessonCount - 1);
      game = SGame::SGameForMode(new STutorial(lesson));
      // The preparations take no game argument, so they come after the game for the lesson has
      // been created.
      if (lesson == 4) PrepareTutorialIssue();
      if (lesson == 6) PrepareTutorialLeads();
      if (lesson == 7) PrepareTutorialDubiousLeads();
      break;
    }
    default:
      gDifficulty = uint32_t(std::clamp(choice.difficulty, 1, 3));
      game = new SGame();
      gGameMode = kModeFreePlay;
      break;
  }
  gGameSeed = 0;
  // Naming comes last because it needs the player and the rivals to exist.
  if (game) NameThePapers(*game);
  return game;
}

void SAutoPlayer::AnswerEvents(SGame& game) {
  if (!game.eventPending) return;
  if (game.weekEnded && !game.publishingDue && Weekday(game.turn) == kMonday && gRiskEventState == 0) {
    // The office after publishing shows the random event of the week.
    game.randomEvent.Trigger();
    game.eventPending = 0;
    return;
  }
  // An answer already given is kept; only state 0 is decided here.
  if (gRiskEventState == 0) {
    // Yes in two cases of five; yes is a coin toss between the good and the bad outcome.
    if (RandomNumber(5) < 2) gRiskEventState = RandomBetween(1, 100) <= 50 ? 3 : 2;
    else gRiskEventState = 1;
  }
  game.eventPending = 0;
  // The state is one above the outcome number: 1 (no) resolves as 0, 2 (yes, bad) as 1 and 3 (yes,
  // good) as 2. It may be cleared only after this call and the text have used it.
  ResolveRiskEvent(int(gRiskEventState) - 1);
  char text[kRiskEventTextSize];
  FormatRiskEventText(text, sizeof text);
  gRiskEventState = 0;
  gRiskEventAnswered = 0;
}

void SAutoPlayer::ManageLawsuits(SGame& game) {
  SCompany& player = *game.player;
  // A copy, so the loop stays valid if settling or going to court changes the company's list.
  const std::vector<SLawsuit*> lawsuits = player.openLawsuits;
  for (SLawsuit* suit : lawsuits) {
    // Each case is decided on the day it stands exactly five days before court; on other days it
    // is left alone.
    if (!IsCaseToSettle(*suit) || suit->daysToCourt != 5) continue;
    // Settle the fresh cases that are likely lost and affordable; the rest go to court.
    if (suit->winChance < 60 && player.money > suit->askedSettlement * 2.0f && Succeeded(SettleLawsuit(game, suit)))
      continue;
    GoToCourt(game, suit);
  }
}

void SAutoPlayer::MaybeShop(SGame& game) {
  SCompany& player = *game.player;
  for (int i = 0; i < int(player.shopItems.size()); ++i) {
    if (!Succeeded(CanBuyItem(game, i))) continue;
    // An item at 5000 needs more than 15000 in hand and then a one in four draw. The first hit
    // ends the search, so a call buys at most one item and earlier items get the first chance.
    if (player.money > player.shopItems[i]->price * 3.0f && RandomNumber(4) == 0) {
      BuyItem(game, i);
      return;
    }
  }
}

void SAutoPlayer::MaybeHire(SGame& game) {
  SCompany& player = *game.player;
  float wages = 0;
  for (auto* list : {&player.reporters, &player.photographers})
    for (const SStaffMember* member : *list) wages += member->pay;
  // A paper that lost every reporter or every photographer hires one at once, whatever the wages; otherwise
  // one newcomer a week while the money covers ten weeks of the wages with it.
  bool hiredThisWeek = false;
  // A copy, because hiring may take the applicant out of the game's list during the loop.
  const std::vector<SStaffMember*> waiting = game.applicants;
  for (SStaffMember* applicant : waiting) {
    if (!Succeeded(CanHireApplicant(game, applicant))) continue;
    const bool photographer = applicant->role == kPhotographer;
    const auto& ownRole = photographer ? player.photographers : player.reporters;
    const auto& otherRole = photographer ? player.reporters : player.photographers;
    // The lists are references to the live ones, so a hire made earlier in this loop already
    // counts: only the first of a missing role is urgent.
    const bool needed = ownRole.empty();
    if (!needed) {
      // With wages of 900 and an applicant at 100, the paper needs 10000.
      if (hiredThisWeek || player.money < (wages + applicant->pay) * 10.0f) continue;
      // Keep reporters and photographers about even.
      if (ownRole.size() > otherRole.size() + 1) continue;
    }
    // Read before the hire, so the running total does not depend on the applicant object
    // afterwards.
    const float pay = applicant->pay;
    if (!Succeeded(HireApplicant(game, applicant))) continue;
    wages += pay;
    // An urgent hire leaves the week's ordinary place open, though its pay raises the bar for the
    // next one.
    if (!needed) hiredThisWeek = true;
  }
}

void SAutoPlayer::MaybeSubvert(SGame& game) {
  SCompany& player = *game.player;
  // A ban, an action not yet reported or one still running ends the attempt before anything is
  // drawn.
  if (player.subversionBanWeeks > 0 || game.lastSubversiveAction || SSubversiveAction::AnyRunning(player)) return;
  if (RandomNumber(6) != 0) return;
  auto& list = RandomNumber(2) ? player.sabotageActions : player.espionageActions;
  if (list.empty()) return;
  SSubversiveAction* action = list[RandomNumber(int(list.size()))];
  // The action's cost is scaled by 4000 for this test: a cost of 3 needs at least 12000.
  if (player.money < action->cost * 4000.0f) return;
  SCompany* target = game.Company(RandomNumber(kCompetitorSlots));
  if (target) action->Start(target);
}

void SAutoPlayer::PlayDay(SGame& game) {
  // Events come first, since they can cost staff; replacements and assignments follow, so the turn
  // advances with the gaps filled.
  AnswerEvents(game);
  SCompany& player = *game.player;
  // Staff lost during the week (an event, a departure) is replaced the same day.
  if (player.reporters.empty() || player.photographers.empty()) MaybeHire(game);
  player.AssignIdlePhotographers();
  player.AssignIdleReporters();
  ManageLawsuits(game);
  game.AdvanceTurn();
  DisposePhotos(game);
}

void SAutoPlayer::DisposePhotos(SGame& game) {
  // The day's results: blank photos of full strips go by themselves, then the weakest photo of each full
  // strip is thrown away.
  SCompany& player = *game.player;
  RunPhotoCheck(player);
  while (SLead* lead = FirstLeadToDispose(player)) {
    int weakest = 0;
    for (int i = 1; i < int(lead->photos.size()); ++i)
      if (PhotoScore(*lead->photos[i]) < PhotoScore(*lead->photos[weakest])) weakest = i;
    // A refused discard must end the loop, or the same full strip could come up again without end.
    if (!Succeeded(DiscardPhoto(game, lead, weakest))) break;
  }
  ClearNewPhotoFlags(player);
}

void SAutoPlayer::AssembleIssue(SGame& game) {
  SCompany& player = *game.player;
  SIssue* issue = player.currentIssue;
  if (!issue) return;
  std::vector<SLead*> candidates;
  for (SLead* lead : player.leads)
    if (!lead->placed && lead->state != kLeadDead) candidates.push_back(lead);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const SLead* a, const SLead* b) { return LeadScore(*a) > LeadScore(*b); });
  const int slots = issue->UsedSlots();
  SUserContent& stories = GetUserContent();
  size_t next = 0;
  for (int s = 0; s < slots && next < candidates.size(); ++s) {
    // A filled slot is passed over without using up a candidate, so the best remaining lead goes
    // into the next free slot.
    if (issue->stories[s]) continue;
    SLead* lead = candidates[next++];
    // The photo is chosen before the lead goes into the issue.
    lead->SelectBestPhoto();
    issue->PlaceStory(lead, s);
    SPublishedStory story;
    story.week = game.turn / kTurnsPerWeek;
    story.headline = lead->GetHeadline() ? lead->GetHeadline() : "";
    story.playerStory = stories.Names(lead->userStoryIndex);
    // The own photo is looked up only for a player's story; otherwise the flag stays false.
    story.ownPhoto = story.playerStory && stories.HasOwnPhoto(lead->userStoryIndex);
    published.push_back(story);
  }
  // A price a little under what the readers accept, within the paper's 1 to 10 dollars.
  double fair = issue->FairPrice(player.fame, player.perception);
  // Rounds down to a quarter, then clamps: 3.60 becomes 14.4 quarters, then 14, so 3.50; 0.80
  // becomes 0.75 and is lifted to 1.
  player.price = float(std::clamp(std::floor(fair * 4) / 4, 1.0, 10.0));
}

void SAutoPlayer::AfterPublishing(SGame& game) {
  // The publishing results: the paper ranked last gains a last place, the report of the last action is read;
  // on OK the competitors past five last places start anew and the report is acknowledged; the shown
  // verdicts go.
  CountLastPlace(game);
  FormatActionReport(game);
  for (SCompetitor* bankrupt : ResetBankruptCompetitors(game)) GiveNewIdentity(game, *bankrupt);
  AcknowledgeActionReport(game);
  game.player->ClearVerdicts();
}

SWeekFigures SAutoPlayer::PlayWeek(SGame& game) {
  SWeekFigures figures;
  // The guard stops after eight days even if publishing never falls due.
  for (int guard = 0; guard < 8 && !game.publishingDue; ++guard) PlayDay(game);
  // The last day can leave an event pending, which has to be answered before the issue goes out.
  AnswerEvents(game);
  MaybeHire(game);
  if (RandomNumber(2) == 0) MaybeShop(game);
  MaybeSubvert(game);
  AssembleIssue(game);
  CommitPublish(game);
  SCompany& player = *game.player;
  SIssue* issue = player.currentIssue;
  figures.week = game.turn / kTurnsPerWeek;
  figures.sales = issue ? issue->sales : 0;
  figures.subscribers = issue ? issue->subscribers : 0;
  int rank = 1;
  for (int i = 0; i < kCompetitorSlots; ++i) {
    SCompetitor* rival = game.competitors[i];
    // A rival with equal sales ranks ahead of the player. Without a player issue the rank stays 1.
    if (rival && rival->currentIssue && issue && rival->currentIssue->sales >= issue->sales) ++rank;
  }
  figures.rank = rank;
  // The top-up comes before the week is closed, so the closing sees the new balance; exactly 0 is
  // left alone.
  if (keepSolvent && player.money < 0) player.money = 10000;
  SWeekCloseResult close = CloseWeek(game);
  AfterPublishing(game);
  for (const SWeekCloseStep& step : close.steps)
    if (step.kind == SWeekCloseStep::kGameOver) {
      figures.gameOver = true;
      figures.won = step.won;
    }
  // No screen shows these briefings here, so their pending flags are dropped.
  if (close.enterpriseLevelUp) game.enterpriseBriefingPending = 0;
  game.scenarioBriefingPending = 0;
  figures.autosave = close.autosave;
  // Unlike sales and rank, these figures are read after the closing and include its effects.
  figures.money = player.money;
  figures.fame = player.fame;
  figures.perception = player.perception;
  figures.openLawsuits = int(player.openLawsuits.size());
  return figures;
}

// Returns the first broken rule as text, or an empty string when all of them hold.
std::string CheckGameInvariants(const SGame& game) {
  const SCompany* player = game.player;
  if (!player) return "no player company";
  if (Weekday(game.turn) == kPublishingDay) return "the turn rests on the publishing step";
  if (game.publishingDue) return "publishing is still due after the week";
  for (int index = -1; index < kCompetitorSlots; ++index) {
    const SCompany* paper = game.Company(index);
    if (!paper) return "a competitor slot is empty";
    if (paper->shopItems.size() != size_t(kShopItemCount)) return "a paper lost its shop items";
    if (paper->awards.size() != size_t(kAwardCount)) return "a paper lost its awards";
    if (paper->espionageActions.size() != 6 || paper->sabotageActions.size() != 6) return "a paper lost its actions";
    if (!std::isfinite(paper->money)) return "money is not a number";
    if (paper->sizeLevel < 1 || paper->sizeLevel > 5) return "size level out of range";
    if (paper->identity < 0 || paper->identity >= kIdentityCount) return "identity out of range";
    for (const SLead* lead : paper->leads)
      if (!lead) return "a null lead";
    for (auto* list : {&paper->reporters, &paper->photographers})
      for (const SStaffMember* member : *list) {
        if (!member) return "a null staff member";
        // A member without a lead passes; otherwise the pointer must be found in the same paper's
        // list, which catches leads removed while still staffed.
        if (member->lead && std::find(paper->leads.begin(), paper->leads.end(), member->lead) == paper->leads.end())
          return "a member works on a lead its paper does not hold";
      }
    for (const SAward* award : paper->awards)
      if (award->level > 3) return "an award level out of range";
  }
  for (size_t i = 0; i < player->awards.size(); ++i)
    if (player->bestAwardLevels[i] < player->awards[i]->level) return "an award level above its best";
  if (gRiskEventIndex >= uint32_t(kRiskEventCount) || gRiskEventState > 3) return "risk event globals out of range";
  // The length must stay below the buffer size, leaving room for the terminator.
  if (game.randomEvent.textLength >= sizeof game.randomEvent.text) return "random event text overran";
  return {};
}
