// Newspaper identity tables.
#include "model/mastheads.h"

// Holds four parallel tables in which one index stands for the same newspaper throughout: three
// sizes of masthead bitmap name and the name shown to the player.
const char* const gMastheadLargeNames[kIdentityCount] = {
    "spy and squeal lg",  "the big cheesy lg",   "the blurry facts lg", "the federal case lg",
    "the low down lg",    "the mocking bird lg", "the nationwide inspector lg",
    "the offender lg",    "the planetoid lg",    "the yellow ink lg",   "toilet today lg",
    "trial by press lg",  "underground dirt lg", "bull yard lg",        "guilty bystander lg",
};

// Same order as the large names; an entry moved or inserted here must move in the other tables
// too.
const char* const gMastheadMediumNames[kIdentityCount] = {
    "spy and squeal med",  "the big cheesy med",   "the blurry facts med", "the federal case med",
    "the low down med",    "the mocking bird med", "the nationwide inspector med",
    "the offender med",    "the planetoid med",    "the yellow ink med",   "toilet today med",
    "trial by press med",  "underground dirt med", "bull yard med",        "guilty bystander med",
};

// The array size is fixed by kIdentityCount, so a surplus name fails to compile while a forgotten
// one silently leaves a null pointer at the end.
const char* const gMastheadSmallNames[kIdentityCount] = {
    "spy and squeal sm",  "the big cheesy sm",   "the blurry facts sm", "the federal case sm",
    "the low down sm",    "the mocking bird sm", "the nationwide inspector sm",
    "the offender sm",    "the planetoid sm",    "the yellow ink sm",   "toilet today sm",
    "trial by press sm",  "underground dirt sm", "bull yard sm",        "guilty bystander sm",
};

// Display names cannot be derived from the bitmap names: "the mocking bird lg" goes with "The
// Mockingbird", and "bull yard lg" with "The Bull Yard".
const char* const gNewspaperNames[kIdentityCount] = {
    "Spy and Squeal",   "The Big Cheesy",  "The Blurry Facts",     "The Federal Case",
    "The Low Down",     "The Mockingbird", "The Nationwide Inspector",
    "The Offender",     "The Planetoid",   "The Yellow Ink",       "Toilet Today",
    "Trail By Press",   "The Underground Dirt", "The Bull Yard",   "The Guilty Bystander",
};
