// The application shell: the window, start-up in its fixed order, one frame per pass of the event loop,
// activation and focus handling, and the shutdown that runs once however the program ends.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/window.h"

class SNode;
struct SPlatform;

// What the layers above the engine give the shell. The engine itself knows no screen.
struct SShellHooks {
  // Builds the main menu, queued behind the splash screens.
  SNode* (*makeMainMenu)() = nullptr;
  // Whether the cheat dialog may open now (no cheat dialog open, the office shown, not in a tutorial).
  bool (*cheatDialogAllowed)() = nullptr;
  // Builds the cheat dialog.
  SNode* (*makeCheatDialog)() = nullptr;
  // Opens the word file before the main menu is queued; on failure fills error and start-up fails.
  bool (*openWordFile)(std::string& error) = nullptr;
  // Closes it at shutdown.
  void (*closeWordFile)() = nullptr;
  // Deletes the game and whatever else of the model holds pictures; runs at shutdown after the node tree
  // and before the bitmap cache, whose bitmaps those pictures use.
  void (*releaseGame)() = nullptr;
};

extern SWindow* gMainWindow;      // the main window; null until it is created
extern uint8_t gAppActive;        // frames run only while it is set
extern uint8_t gQuitRequested;    // set by the menus; the next frame shuts down
extern SNode* gRootNode;          // root of the node tree
extern SNode* gScreenQueue;       // the root's first child; its children are the queued screens
extern double gTimerFrequency;    // performance-counter ticks per second
extern double gTimerLast;         // counter value of the previous reading
extern double gFrameTime;         // seconds between the last two readings
extern SShellHooks gShellHooks;

// Start-up on a backend: window, sound, display, input and the game, in that order. On failure prints one
// line on stderr, undoes what was done and returns false.
bool StartGame(SPlatform& platform, const SShellHooks& hooks);
// One pass of the event loop: dispatches the pending window events (waiting for one while inactive), then
// runs one frame. False once the loop has ended.
bool PumpMessages();
// StartGame, then PumpMessages until the end. The program's exit code.
int RunGame(SPlatform& platform, const SShellHooks& hooks);

// The two bundles start-up loads before the splash screens, which load the other six.
void LoadStartupBundles();
// All eight bundles in the order a run of the game loads them: for programs without the splash screens
// (the simulation) that must see the pictures the game sees.
void LoadGameBundles();

bool CreateMainWindow(const char* title);
void MainWindowProc(const SWindowEvent& event);
void OnActivate();
void OnKillFocus();
double UpdateFrameTime();
void BuildNodeTree();
// False when the game cannot start (the word file is missing or damaged).
bool InitGame();
void RunFrame();
// Undoes start-up; runs once, later calls do nothing.
void Shutdown();
// Whether the message loop has ended (after Shutdown).
bool IsMessageLoopDone();
// For tests: forgets a finished run so that StartGame can run again in the same process.
void ResetShellForTests();
