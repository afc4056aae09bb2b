// The front end's rows of the destination table.
#pragma once

// Fills the front-end rows (called by the program and the test fixture).
void RegisterFrontendScreens();
