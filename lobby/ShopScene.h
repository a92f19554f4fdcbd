// The lobby's shop page and the summoning screen on the reward panel: every object and control they show.
#pragma once

namespace engine {
class GameObject;
}
class TitleManager;
class TitleReward;

// The summoning layer inside the reward panel, with its results, controls and continuous bar.
void BuildSummoningScreen(TitleReward& rw);
// The shop component on the shop page with its tabs, goods, daily shop, pop-ups, bonus panel and the scene's
// bonus-offer bridge; the free box and free energy controls go over their feature frames.
void BuildShopPage(TitleManager& tm, TitleReward& rw, engine::GameObject& canvas);
