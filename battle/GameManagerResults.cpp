// The battle's results: the call names of the result operations and screens, and the defeat's level-up exit.
#include <utility>

#include "battle/GameManager.h"
#include "core/Stores.h"

void GameManager::BindResultCalls() {
    const std::pair<const char*, void (GameManager::*)()> calls[] = {
        {"GameClearOn", &GameManager::GameClearOn},
        {"DungenClearOn", &GameManager::DungenClearOn},
        {"BattleFieldClearOn", &GameManager::BattleFieldClearOn},
        {"MtowerClearOn", &GameManager::MtowerClearOn},
        {"DoStarOn1", &GameManager::DoStarOn1},
        {"DoStarOn2", &GameManager::DoStarOn2},
        {"DoStarOn3", &GameManager::DoStarOn3},
        {"RewardsButton2", &GameManager::RewardsButton2},
        {"RewardsHeroButton2", &GameManager::RewardsHeroButton2},
        {"RewardsArtifactButton2", &GameManager::RewardsArtifactButton2},
        {"GetLeaderboardAroundPlayer", &GameManager::GetLeaderboardAroundPlayer},
    };
    for (const auto& [name, op] : calls) Bind(name, [this, op] { (this->*op)(); });
}

void GameManager::GameOverLvUp() {
    if (bGameExit) return;
    core::Scrambled().SetInt("GameOverOn", 1);
    GamePauseExit();
}
