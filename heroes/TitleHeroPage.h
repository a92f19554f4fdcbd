// Builds the hero page's tabs, teams, grids, detail view and its pop-ups into the lobby.
#pragma once

namespace engine {
class GameObject;
}
class TitleManager;

// Puts TitleHeroScript on the hub's hero-page frame and builds what it shows; its pop-ups go on the canvas
// in front of the lobby's shared pop-up shade.
void BuildHeroPage(TitleManager& tm, engine::GameObject& canvas);
