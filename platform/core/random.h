// The runtime's random generator: the classic linear congruential sequence every game rule draws from.
// Nothing in the game calls std::rand; a number below n is Rand() * n / 32768.
#pragma once
#include <cstdint>

constexpr int kRandMax = 0x7FFF;

// Next number, 0 to 32767. Unseeded, the sequence is that of seed 1.
int Rand();
// Restarts the sequence.
void SRand(uint32_t seed);
// The generator's whole state, for tests and for replaying a run.
uint32_t GetRandState();
void SetRandState(uint32_t state);
// rand() * n / 32768, truncated, computed without overflow; 0 when n <= 0.
int RandomBelow(int n);
