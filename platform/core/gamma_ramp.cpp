// The identity gamma ramp.
#include "platform/core/gamma_ramp.h"

// Fills all three channels alike; 255 * 257 = 65535 reaches the top exactly.
SGammaRamp SGammaRamp::Identity() {
  SGammaRamp ramp;
  for (int i = 0; i < 256; ++i) ramp.red[i] = ramp.green[i] = ramp.blue[i] = static_cast<uint16_t>(i * 257);
  return ramp;
}
