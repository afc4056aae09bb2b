// The newsroom's groups of destination rows, each filled in its own file.
#pragma once

// Office, leads turn results.
void RegisterOfficeScreens();
// Investigation, lead details.
void RegisterInvestigationScreens();
// Paper assembly, newsstand, publishing results, bankruptcy notices, game over.
void RegisterPublishingScreens();
// Archive, issue viewers, tutorial box, objectives.
void RegisterArchiveScreens();
