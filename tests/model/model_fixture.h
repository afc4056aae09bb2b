// Shared helpers for the model tests: a fresh default game per test and a look at the next draw.
#pragma once
#include <gtest/gtest.h>

#include "model/game.h"
#include "platform/core/random.h"

// The value RandomNumber(n) will give next, without consuming it.
inline int PeekRandomNumber(int n) {
  uint32_t state = GetRandState();
  int v = RandomNumber(n);
  SetRandState(state);
  return v;
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gDifficulty = 2;
    gGameMode = 0;
    // A fixed seed: the new game's staff, leads and rivals are the same in every run.
    gGameSeed = 2024;
    new SGame();
    gGameSeed = 0;
    game = gGame;
    SRand(2024);
  }
  void TearDown() override {
    DeleteGame();
    gDifficulty = 2;
    gGameMode = 0;
  }
  SGame* game = nullptr;
};
