// Builds the events page's tracks, tabs and promotion banner into the lobby scene.
#pragma once

namespace engine {
class GameObject;
}
class TitleManager;
class TitleReward;
class Exclamation;

// `page` is the events page, `scriptObject` the object that carries the page's TitleEventScript. The two tab
// buttons carry the feature markers 11 and 12.
void BuildEventPage(engine::GameObject& page, engine::GameObject& scriptObject, TitleManager& hub,
                    TitleReward& reward, Exclamation& marks);
