// SIGINT and SIGTERM ask the game to end; the event loop notices and shuts down as if the window closed.
#pragma once

void InstallQuitSignalHandlers();
bool QuitSignalReceived();
// For tests: forget a signal received.
void ResetQuitSignal();
