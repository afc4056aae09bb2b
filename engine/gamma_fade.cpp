// Brightness fades.
#include "engine/gamma_fade.h"

#include "engine/display.h"

SGammaFade::SGammaFade(int fadeMode, double seconds) : SNode(Timed | EndOnExpiry), mode(fadeMode) {
  period = seconds;
}

void SGammaFade::Start() {
  if (mode & kFadeIn) ClearScreen(0);
  SNode::Start();
}

void SGammaFade::Run(double /*dt*/) {
  // The time advances only through Tick, which ends the fade on expiry before it reaches 0 or 1.
  if (Has(EndRequested)) End();
  double f = period > 0.0 ? (period - elapsed) / period : 0.0;
  if (mode & kFadeIn) f = 1.0 - f;
  SetBrightness(f);
}

void SGammaFade::End() {
  if (mode & kFadeClearAtEnd) ClearScreen(0);
  SNode::End();
}
