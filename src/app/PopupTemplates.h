#pragma once

class PopupManager;

// Tells the manager about every window of the game.
void AddPopupTemplates(PopupManager& manager);
