// The shell: start-up, the frame and shutdown.
#include "engine/shell.h"

#include <cstdio>
#include <string>

#include "engine/bitmap_manager.h"
#include "engine/bitmap_wrapper.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/mouse_cursor.h"
#include "engine/node.h"
#include "engine/sound.h"
#include "engine/splash_screen.h"
#include "engine/sprite.h"
#include "platform/core/audio.h"
#include "platform/core/clock.h"
#include "platform/core/display_device.h"
#include "platform/core/input_device.h"
#include "platform/core/platform.h"
#include "platform/core/quit_signal.h"

// Brings the game up, drives it frame by frame and takes it down. StartGame opens the devices and
// calls InitGame, which builds the node tree and queues the screens. PumpMessages then hands
// window events to MainWindowProc and calls RunFrame, which polls input, walks the tree and
// presents the picture. A closed window, a quit signal, a quit request and a failed start all end
// in Shutdown. StartGame sets gPlatform first, because the other steps reach the devices through
// it.
SWindow* gMainWindow = nullptr;
uint8_t gAppActive = 1;
uint8_t gQuitRequested = 0;
SNode* gRootNode = nullptr;
SNode* gScreenQueue = nullptr;
double gTimerFrequency = 1.0;
double gTimerLast = 0.0;
double gFrameTime = 0.0;
SShellHooks gShellHooks;

namespace {

// Set as Shutdown begins, whereas gLoopDone is set as its last step.
bool gShutdownDone = false;
bool gLoopDone = false;

double ReadCounter() { return gPlatform && gPlatform->clock ? static_cast<double>(gPlatform->clock->Counter()) : 0.0; }

void ReportStartupFailure(const char* what, const std::string& detail) {
  if (detail.empty())
    std::fprintf(stderr, "Rumorvale: cannot %s\n", what);
  else
    std::fprintf(stderr, "Rumorvale: cannot %s: %s\n", what, detail.c_str());
}

}  // namespace

void LoadStartupBundles() {
  GetBitmapManager()->LoadBundle("media\\dialog-logo-mast.bld");
  GetBitmapManager()->LoadBundle("media\\menus M-O.bld");
}

void LoadGameBundles() {
  LoadStartupBundles();
  // The splash screens run in the order of their indexes 2, 0, 1.
  for (int index : {2, 0, 1})
    for (const char* const* bundle = SplashBundles(index); *bundle; ++bundle) GetBitmapManager()->LoadBundle(*bundle);
}

bool CreateMainWindow(const char* title) {
  if (!gPlatform || !gPlatform->window) return false;
  if (!gPlatform->window->Create(title, kScreenWidth, kScreenHeight)) return false;
  gMainWindow = gPlatform->window;
  return true;
}

void MainWindowProc(const SWindowEvent& event) {
  switch (event.type) {
    case SWindowEventType::Destroy:
      Shutdown();
      break;
    case SWindowEventType::Activate:
      OnActivate();
      break;
    case SWindowEventType::KillFocus:
      OnKillFocus();
      break;
  }
}

void OnActivate() {
  gAppActive = 1;
  ResumeSoundOnActivate();
  gInputActive = 1;
}

void OnKillFocus() {
  gAppActive = 0;
  SuspendSoundOnFocusLoss();
  ClearClickState();
  gInputActive = 0;
}

// The seconds since the previous call: at 1000 ticks per second, a counter going from 4984 to 5000
// gives 0.016. Each call moves gTimerLast, so a second call within a frame would take time away
// from the next one.
double UpdateFrameTime() {
  const double counter = ReadCounter();
  gFrameTime = (counter - gTimerLast) / gTimerFrequency;
  gTimerLast = counter;
  return gFrameTime;
}

void BuildNodeTree() {
  // The queue is Concurrent so that it does not hold back the cursor node behind it. The root owns
  // both; gScreenQueue is only a shortcut to its first child.
  gRootNode = new SNode(Concurrent);
  gScreenQueue = new SNode(Concurrent);
  gRootNode->AddChild(gScreenQueue);
  // The cursor node; updated after the screen queue, so the cursor is drawn over every screen.
  gRootNode->AddChild(new SMouseCursor());
}

bool InitGame() {
  if (gPlatform && gPlatform->clock) {
    // A frequency of zero would make UpdateFrameTime divide by zero, so 1 stands in for it.
    const double frequency = static_cast<double>(gPlatform->clock->Frequency());
    gTimerFrequency = frequency > 0.0 ? frequency : 1.0;
  }
  gTimerLast = ReadCounter();
  RegisterBitmapWrapperType();
  LoadStartupBundles();
  BuildNodeTree();
  // The word file is opened before any screen is queued, so that a missing one stops start-up with
  // its one line and nothing else.
  if (gShellHooks.openWordFile) {
    std::string error;
    if (!gShellHooks.openWordFile(error)) {
      ReportStartupFailure("read the word file", error);
      return false;
    }
  }
  // The splash screens load the remaining six bundles while they show.
  gScreenQueue->AddChild(new SSplashScreen(2, RV_BITMAP("rating splash screen"), true));
  // Queued screens run one after another, so this one waits for the rating screen to end, and the
  // main menu waits for all three.
  gScreenQueue->AddChild(new SSplashScreen(0, RV_BITMAP("Quillfern"), false));
  gScreenQueue->AddChild(new SSplashScreen(1, RV_BITMAP("MWK"), false));
  if (gShellHooks.makeMainMenu) {
    if (SNode* menu = gShellHooks.makeMainMenu()) gScreenQueue->AddChild(menu);
  }
  // Restarts the clock after the loading above, so that the first frame does not count that time.
  UpdateFrameTime();
  if (gPlatform && gPlatform->display) gPlatform->display->GetGammaRamp(gGammaRamp);
  return true;
}

void RunFrame() {
  if (gShutdownDone) return;
  // The request is acted on here, between two walks of the tree, because Shutdown deletes the
  // nodes and the one that set the flag may still be running.
  if (gQuitRequested) {
    Shutdown();
    return;
  }
  if (!gDisplayReady || !gAppActive || !gInputReady) return;
  PollInput();
  const double dt = UpdateFrameTime();
  gRootNode->Update(kUpdateFrame, dt);
  if (gShellHooks.cheatDialogAllowed && gShellHooks.makeCheatDialog && gShellHooks.cheatDialogAllowed() &&
      ((gKeyState[kScanLeftCtrl] & 0x80) || (gKeyState[kScanRightCtrl] & 0x80)) && WasKeyPressed(kScanC)) {
    if (SNode* dialog = gShellHooks.makeCheatDialog()) {
      // Must come before Start, which reads the flag to decide whether to save the modal capture
      // or clear it.
      dialog->flags |= OverScreen;  // a box of the office may be open below it
      gScreenQueue->AddChild(dialog);
      // Started by hand, since a node behind the head of the queue would otherwise wait for the
      // running screen to end. The tree first walks it in the next frame.
      dialog->Start();
    }
  }
  PresentFrame();
}

void Shutdown() {
  if (gShutdownDone) return;
  // Set before the work, so that a call arriving while the shutdown is under way returns at once.
  gShutdownDone = true;
  gAppActive = 0;
  if (gDisplayReady && gPlatform && gPlatform->display) gPlatform->display->SetGammaRamp(gStartupGammaRamp);
  // Also reached when start-up failed before the word file was opened, so this hook and
  // releaseGame must cope with having nothing to undo.
  if (gShellHooks.closeWordFile) gShellHooks.closeWordFile();
  if (gRootNode) {
    // End destroys the children, while Destroy deletes just the root itself; without End first
    // they would be left behind. The screen queue goes with them, hence both pointers are cleared.
    gRootNode->End();
    gRootNode->Destroy(true);
    gRootNode = nullptr;
    gScreenQueue = nullptr;
  }
  if (gShellHooks.releaseGame) gShellHooks.releaseGame();
  DestroyBitmapManager();
  ReleaseDisplay();
  ReleaseInput();
  ShutdownSound();
  if (gMainWindow) {
    gMainWindow->Destroy();
    gMainWindow = nullptr;
  }
  gLoopDone = true;
}

bool IsMessageLoopDone() { return gLoopDone; }

bool StartGame(SPlatform& platform, const SShellHooks& hooks) {
  gPlatform = &platform;
  gShellHooks = hooks;
  InstallQuitSignalHandlers();
  if (!CreateMainWindow("Rumorvale")) {
    ReportStartupFailure("open the game window", platform.window ? platform.window->LastError() : "");
    Shutdown();
    return false;
  }
  // A missing sound device is not fatal: the game runs silent.
  SetAudioDevice(platform.audio);
  InitSound(gMainWindow);
  if (!InitDisplay()) {
    ReportStartupFailure("open the display", platform.display ? platform.display->LastError() : "");
    Shutdown();
    return false;
  }
  if (!InitInput()) {
    ReportStartupFailure("open the keyboard and mouse", platform.input ? platform.input->LastError() : "");
    Shutdown();
    return false;
  }
  if (!InitGame()) {
    // InitGame has already printed its line.
    Shutdown();
    return false;
  }
  return true;
}

bool PumpMessages() {
  if (gLoopDone) return false;
  if (QuitSignalReceived()) {
    MainWindowProc({SWindowEventType::Destroy});
    return false;
  }
  // While inactive the first NextEvent waits instead of spinning; after one event the rest are
  // drained without waiting.
  bool wait = !gAppActive;
  SWindowEvent event;
  // An event can run Shutdown, which sets gLoopDone and clears gMainWindow, so both are tested
  // again before each read.
  while (!gLoopDone && gMainWindow && gMainWindow->NextEvent(event, wait)) {
    MainWindowProc(event);
    wait = false;
  }
  if (gLoopDone) return false;
  RunFrame();
  return !gLoopDone;
}

int RunGame(SPlatform& platform, const SShellHooks& hooks) {
  if (!StartGame(platform, hooks)) return 1;
  while (PumpMessages()) {
  }
  return 0;
}

void ResetShellForTests() {
  // Must come first: it needs gPlatform, and it sets the two flags that are cleared next.
  Shutdown();
  gShutdownDone = false;
  gLoopDone = false;
  gAppActive = 1;
  gQuitRequested = 0;
  gFrameTime = 0.0;
  ResetQuitSignal();
  gPlatform = nullptr;
}
