// A plain wait: a timed node that ends when its period has passed. It keeps the base Run, so its time
// runs at double speed (Tick and Run both add the frame time).
#pragma once
#include "engine/node.h"

class SDelay : public SNode {
 public:
  explicit SDelay(double seconds) : SNode(Timed | EndOnExpiry) { period = seconds; }
};
