// Shared set-up of the result tests: launches by mode, running a result by its call name, store snapshots.
#pragma once
#include <map>
#include <string>
#include <variant>

#include "core/GameData.h"
#include "core/Stores.h"
#include "tests/battle/BattleSceneFixture.h"

class ResultsTest : public BattleSceneTest {
  public:
    // Launch keys of one mode; level and floor are the ones played (the keys hold one less).
    GameManager& LaunchCampaign(int stage) { return Launch(stage); }
    GameManager& LaunchDungeon(int mode, int level) {
        SetStore("Mode", mode);
        SetStore("DG_Stage_S", level - 1);
        return Launch();
    }
    GameManager& LaunchSanctuary(int floor) {
        SetStore("Mode", 1);
        SetStore("SanctuaryF", floor - 1);
        return Launch();
    }
    GameManager& LaunchTrialTower(int floor, int season) {
        GameData::Instance().Ttower_Ver = season;
        SetStore("Mode", 30);
        SetStore("TtowerF", floor - 1);
        return Launch();
    }
    GameManager& LaunchMode(int mode) {
        SetStore("Mode", mode);
        return Launch();
    }

    // Runs the result operation through its delayed-call name, as the waves call it.
    void RunResult(GameManager& gm, const char* name) {
        gm.Invoke(name, 0.1f);
        Run(0.2);
    }

    using Snapshot = std::map<std::string, int>;
    static Snapshot Ints() {
        Snapshot out;
        for (const auto& [key, value] : core::Scrambled().Entries())
            if (const int* v = std::get_if<int>(&value)) out[key] = *v;
        return out;
    }
    // The keys whose value differs between two snapshots, with their new values.
    static Snapshot Changed(const Snapshot& before, const Snapshot& after) {
        Snapshot out;
        for (const auto& [key, value] : after) {
            auto it = before.find(key);
            if (it == before.end() || it->second != value) out[key] = value;
        }
        for (const auto& [key, value] : before)
            if (!after.count(key)) out[key] = 0;
        return out;
    }
};
