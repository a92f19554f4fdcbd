// Builds the play page's rank bar, side menu, idle-hunting, quest, pass, inventory and rank-up pop-ups, the
// tutorial talk box and the newcomer chain panel.
#pragma once

class TitleManager;
class TitlePlayScript;

// The lobby's pop-ups and the play page's frame must exist; every control is wired where it is made.
void BuildPlayPanels(TitleManager& tm, TitlePlayScript& play);
