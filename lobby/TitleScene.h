// The lobby scene "TitleScene": hub, pager and its five pages, top bar, tab bar, pop-ups and reward panel.
#pragma once

namespace engine {
class Engine;
}

// Registers "TitleScene" with the engine.
void RegisterTitleScene(engine::Engine& engine);
// Builds the lobby's objects into the current world (what loading "TitleScene" does).
void BuildTitleScene();
