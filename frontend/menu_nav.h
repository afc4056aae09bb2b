// Going back to the main menu from the menus around the game.
#pragma once

class SScreen;

// Queues a new main menu behind the screen and sets it leaving.
void GoToMainMenu(SScreen* from);
