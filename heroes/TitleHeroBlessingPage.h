// Builds the hero page's blessing tab: the tree buttons, the three trees with their lines and nodes, the
// rank and scroll bars, and the node pop-up.
#pragma once

namespace engine {
class GameObject;
}
class TitleHeroScript;

// The trees go on the blessing layer, the pop-up on the canvas.
void BuildBlessingPage(TitleHeroScript& h, engine::GameObject& layer, engine::GameObject& canvas);
