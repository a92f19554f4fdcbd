// Builds the play page's campaign map, its controls and its stage and rankings pop-ups into the lobby.
#pragma once

class TitleManager;

// Puts TitlePlayScript on the hub's play-page frame and builds what it shows; the lobby's pop-ups must exist.
void BuildPlayPage(TitleManager& tm);
