// Splash screens.
#include "engine/splash_screen.h"

#include "engine/bitmap_manager.h"
#include "engine/delay.h"
#include "engine/display.h"
#include "engine/gamma_fade.h"
#include "engine/input.h"
#include "engine/sprite.h"

namespace {

// Shows a centred logo between a fade in and a fade out, and loads a share of the picture bundles
// meanwhile. Start queues the fades and the hold as children, Run draws the logo and loads the
// bundles once, and expiry, a request or a click leads to End. SplashBundles gives each screen its
// list by index.
constexpr double kSplashPeriod = 8.0;

const char* const kPublisherBundles[] = {"media\\photo components II.bld", nullptr};
const char* const kDeveloperBundles[] = {"media\\menus A-L.bld", "media\\photo components I.bld", nullptr};
const char* const kRatingBundles[] = {"media\\animations I.bld", "media\\animations II.bld", "media\\menus P-Z.bld",
                                      nullptr};
const char* const kNoBundles[] = {nullptr};

}  // namespace

// Each list ends with a null, and an unknown index gets an empty list, so callers can loop without
// checking.
const char* const* SplashBundles(int index) {
  switch (index) {
    case 0: return kPublisherBundles;
    case 1: return kDeveloperBundles;
    case 2: return kRatingBundles;
    default: return kNoBundles;
  }
}

void SkipSplashScreensForTests(SNode* queue) {
  while (queue) {
    auto* splash = dynamic_cast<SSplashScreen*>(queue->firstChild);
    if (!splash) break;
    if (splash->bundlesPending) {
      for (const char* const* bundle = SplashBundles(splash->index); *bundle; ++bundle) {
        GetBitmapManager()->LoadBundle(*bundle);
      }
      splash->bundlesPending = 0;
    }
    // Unlinked by hand, because Destroy leaves the tree's links alone. The loop stops at the first
    // child that is not a splash screen.
    queue->firstChild = splash->next;
    splash->End();
    splash->Destroy(true);
  }
  SetBrightness(1.0);
}

SSplashScreen::SSplashScreen(int bundleIndex, const char* bitmapName, bool cannotSkip)
    : SNode(Timed | EndOnExpiry), notSkippable(cannotSkip ? 1 : 0), bundlesPending(1), index(bundleIndex) {
  period = kSplashPeriod;
  logo = CreateSprite(bitmapName, 0, 0);
  if (logo) {
    logo->x = (kScreenWidth - logo->sourceRect.right) / 2;
    logo->y = (kScreenHeight - logo->sourceRect.bottom) / 2;
  }
}

SSplashScreen::~SSplashScreen() { FreeSprite(logo); }

void SSplashScreen::Start() {
  // With a period of 8 the three lengths are 1.2, 2 and 2.
  AddChild(new SGammaFade(kFadeIn | kFadeSplash, 0.15 * period));
  AddChild(new SDelay(0.25 * period));
  AddChild(new SGammaFade(kFadeClearAtEnd | kFadeSplash, 0.25 * period));
  SNode::Start();
}

void SSplashScreen::Run(double dt) {
  // The splash is timed too, so its time advances twice per frame: its 8 seconds pass in 4.
  elapsed += dt;
  // This Run replaces the base one, so it must honour the flag itself.
  if (Has(EndRequested)) {
    End();
    return;
  }
  if (logo && firstChild) {
    if (firstChild->Has(Dead)) return;  // a fade or the hold has just ended; it is removed next
    logo->Draw();
  }
  // Done before the click test, so that a splash skipped by a click has still loaded its bundles.
  if (bundlesPending) {
    for (const char* const* bundle = SplashBundles(index); *bundle; ++bundle) {
      GetBitmapManager()->LoadBundle(*bundle);
    }
    bundlesPending = 0;
  }
  static const SRect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};
  if (!notSkippable && WasRectClicked(0, &kWholeScreen, false, nullptr)) End();
}

void SSplashScreen::End() {
  if (Has(Dead)) return;
  FreeSprite(logo);
  SNode::End();
}
