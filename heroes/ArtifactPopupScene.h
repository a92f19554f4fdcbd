// Builds the hero page's artifact pop-up and its shade.
#pragma once

namespace engine {
class GameObject;
}
class TitleHeroScript;

// The artifact pop-up on the canvas: owned pieces and mithril, the card with its name and attribute icons,
// the label and value columns, the description, the rank-up panel with its prices and the unlock panel.
void BuildArtifactPopup(TitleHeroScript& h, engine::GameObject& canvas);
