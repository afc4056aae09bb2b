// The newsroom's rows of the destination table.
#pragma once

// Fills the newsroom's rows.
void RegisterNewsroomScreens();
