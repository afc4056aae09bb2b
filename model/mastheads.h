// The fifteen newspaper identities: masthead bitmap names in three sizes and the display names.
#pragma once

constexpr int kIdentityCount = 15;
extern const char* const gMastheadLargeNames[kIdentityCount];
extern const char* const gMastheadMediumNames[kIdentityCount];
extern const char* const gMastheadSmallNames[kIdentityCount];
extern const char* const gNewspaperNames[kIdentityCount];
