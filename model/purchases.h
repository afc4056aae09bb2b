// The player's purchases: shop items, freelance leads, and the building and page expansions that every
// competitor follows.
#pragma once
#include <cstdint>

#include "model/action_result.h"

class SCompany;
class SGame;
class SLead;

// Shop. Whether the player could buy shop item index (0..14) now: kDone, kNotAvailable (no such item),
// kAlreadyDone (bought), kCompanyTooSmall, kTooLittleMoney. Money equal to the price is enough.
SActionResult CanBuyItem(const SGame& game, int index);
// Buys shop item index for the player when CanBuyItem allows it: marks it bought, applies its bonuses at
// once, books the price as shop purchases, sets its equipment bit and pays. Reports the tutorial's shop
// actions. A refused purchase changes nothing.
SActionResult BuyItem(SGame& game, int index);

// Freelance. Whether the player could buy this offer of the game's freelance list: kDone, kNotAvailable
// (not in the list), kAlreadyDone (bought), kTooLittleMoney.
SActionResult CanBuyLead(const SGame& game, const SLead* offer);
// Buys a freelance offer: pays its price, books it as freelance purchases, appends the lead to the player's
// leads and marks it purchased (it stays in the offer list until the week's refresh). Reports the
// tutorial's freelance action.
SActionResult BuyLead(SGame& game, SLead* offer);

// Building expansion. Size levels run 1..5 and pages 2..10 in steps of two.
constexpr uint32_t kLargestCompanySize = 5;
constexpr uint8_t kMostPages = 10;
// The price of the next size from a size level (10,000, 25,000, 100,000, 500,000); 0 at level 5 or any
// other level.
int32_t CompanySizePrice(uint32_t sizeLevel);
// Pages and fame the next size needs from a level (0 where there is no next size).
int32_t CompanySizePagesNeeded(uint32_t sizeLevel);
int32_t CompanySizeFameNeeded(uint32_t sizeLevel);
// The price of two more pages from a page count (10,000, 25,000, 100,000, 500,000 from 2, 4, 6, 8); 0 for
// 10 pages or any other count.
int32_t PagesPrice(uint32_t pages);
// The size level two more pages need from a page count (1, 2, 3, 4); 0 where there are no more pages.
uint32_t PagesSizeNeeded(uint32_t pages);
// Whether the player could buy the next size or two more pages: kDone, kLimitReached (largest size, most
// pages, or a level or count outside the tables), kTooLittleMoney, kCompanyTooSmall (more pages need a
// larger company) or kRequirementNotMet (the next size needs more pages or more fame).
SActionResult CanBuyCompanySize(const SGame& game);
SActionResult CanBuyPages(const SGame& game);
// The next size: the player's level rises by one and the price is paid and booked as expansion purchases;
// every competitor takes the player's new level and pays the same price (its money may go below zero).
// Reports the tutorial's size action.
SActionResult BuyCompanySize(SGame& game);
// Two more pages: the player's pages rise by two, the price is paid and booked; every competitor gains two
// pages and pays the same; then AddLeads and AddApplicants. Reports the tutorial's pages action.
SActionResult BuyPages(SGame& game);
// The leads of a page expansion: four new leads for the player, then four for each competitor.
void AddLeads(SGame& game);
// The staff of a page expansion: a reporter and a photographer twice onto the applicants; then for each
// competitor, twice, a photographer and a reporter hired at once, their skills set by gDifficulty.
void AddApplicants(SGame& game);
