// The management screens' rows of the destination table, and the cheat dialog's hot-key rule.
#pragma once

// Fills the management rows (called by the program and the test fixture).
void RegisterManagementScreens();
// Whether the cheat dialog may open now.
bool CheatDialogAllowed();
