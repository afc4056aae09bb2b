// The management screens' rows of the destination table, and the cheat dialog's hot-key rule.
#pragma once

// Fills the management rows (called by the program and the test fixture).
void RegisterManagementScreens();
// Whether the cheat dialog may open now.
bool CheatDialogAllowed();

// The groups of rows, each filled in its own file.
// Staff, shop, expansion, trophy case, reports, freelance reporter.
void RegisterStaffScreens();
// Legal defense, public relations, cheat dialog.
void RegisterLegalScreens();
// Award dialog.
void RegisterAwardScreens();
