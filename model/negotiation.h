// The settlement talks of one lawsuit: the plaintiff's mood, the motions left and how each motion works.
#pragma once
#include <cstdint>

#include "model/serializable.h"

class SLawsuit;

class SNegotiation : public SSerializable {
 public:
  int32_t threatenChance = 0, threatenSuccessStep = 0, threatenFailStep = 0;
  int32_t sootheChance = 0, sootheSuccessStep = 0, sootheFailStep = 0;
  int32_t complimentChance = 0, complimentSuccessStep = 0, complimentFailStep = 0;
  int32_t motionsLeft = 0;
  uint8_t closed = 0;
  int32_t mood = 0;
  int32_t lawyer = 0;

  // Draws the motion profiles and the lawyer; five motions, mood 6, open.
  void Init();
  // Each uses one motion and moves the mood by the motion's step; the caller then clamps the mood.
  bool Threaten();
  bool Soothe();
  bool Compliment();
  // Caps the mood at 10; a mood of 0 or less becomes 0 and closes the talks.
  int32_t ClampMood();
  // The plaintiff's answer to a counter-offer in whole dollars; true when accepted.
  bool EvaluateCounterOffer(SLawsuit* lawsuit, int32_t offer);

  // Written and read by the lawsuit that holds the talks.
  void SaveState(SSaveWriter& file) const;
  void LoadState(SSaveReader& file);
};
