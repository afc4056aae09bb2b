// The twenty-five random office events and their texts.
#include "model/random_event.h"

const char* const gRandomEventWords[11] = {
    "penguin", "peanut", "Quorl", "penguin", "tabloid", "tabloid", "true", "slompert ox klude", "too",
    "antidisestablishmentarianism", "swedish",
};

void SRandomEvent::Trigger() {}
void SRandomEvent::TriggerRoll(int roll) {}
