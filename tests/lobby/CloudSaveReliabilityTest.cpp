// Many save cycles against the emulated backend with random latencies, failures and drops while records keep
// being marked, with restarts (wipe and restore) in between: nothing acknowledged is lost, the backend holds
// every record that is not marked, and a launch waiting on a save happens exactly once.
#include <map>
#include <random>

#include "core/LoadingScript.h"
#include "core/SaveRecord.h"
#include "core/StoreKeySchema.h"
#include "core/StoreKeys.h"
#include "tests/lobby/CloudSaveFixture.h"

namespace {

struct CarriedKey {
    std::string key;
    int record;
    bool text;
    bool star;
};

std::vector<CarriedKey> CarriedKeys() {
    std::vector<CarriedKey> out;
    core::keys::ForEachKey(
        [&](const core::keys::SchemaKey& k) {
            const auto& f = *k.family;
            if (f.record.empty() || k.key == SaveRecord::kSuspensionKey) return;
            out.push_back(
                {k.key, SaveRecord::IndexOf(f.record), f.type == store::ValueType::String, k.member.empty()});
        },
        [](std::string_view) { return 30; });
    return out;
}

class CloudSaveReliabilityTest : public CloudSaveTest {
  protected:
    // What a start-up does after its login: the store wiped and rebuilt from the backend's records.
    void RestoreFromBackend() {
        auto reply = std::make_shared<std::optional<backend::UserDataResult>>();
        eng->Get<backend::Backend>()->GetUserData(
            {}, [reply](const backend::UserDataResult& r) { *reply = r; }, [](const backend::Error&) {},
            backend::Backend::Unowned());
        for (int i = 0; i < 10 && !*reply; ++i) Frames(1);
        ASSERT_TRUE(reply->has_value());
        core::Plain().DeleteAll();
        LoadingScript::RestoreRecords(**reply);
    }
    // Every record whose flag is clear is on the backend as the store would build it now.
    void ExpectCleanRecordsOnBackend(const std::string& when) {
        for (int i = 0; i < 8; ++i) {
            if (hub->RecordFlag(i)) continue;
            std::string key(SaveRecord::kKeys[i]);
            EXPECT_EQ(Record(key).value_or("(none)"), SaveRecord::Build(key)) << key << " " << when;
        }
    }
};

TEST_F(CloudSaveReliabilityTest, NothingAcknowledgedIsLost) {
    std::mt19937 rng(20);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const std::vector<CarriedKey> keys = CarriedKeys();

    // The account's first full save, so that every record exists on the backend.
    S().SetInt("LastStage", 5);
    S().SetInt("E_LastStage", 2);
    // Owned heroes (a hero's keys travel back only while its level is above 0; levels stay above 0 here).
    for (int id : core::keys::kHeroIds) S().SetInt(core::keys::HeroLv(id), 1);
    hub->MarkAllRecords();
    hub->Server_SaveAdd();
    Settle();
    ASSERT_EQ(hub->lastSaveOutcome(), 1);

    std::map<int, std::string> acknowledged;  // record index -> text, for records clean when a process ended
    int launches = 0, successes = 0;
    for (int cycle = 0; cycle < 60; ++cycle) {
        Start();
        if (chance(0.3)) {
            // Another client's record: skipped by the restore.
            backend::UpdateUserDataRequest extra;
            extra.data["Inventory2"] = R"({"Money":"{\"Gold\":999999}"})";
            eng->Get<backend::Backend>()->UpdateUserData(
                extra, [](const backend::UpdateUserDataResult&) {}, [](const backend::Error&) {},
                backend::Backend::Unowned());
            Frames(2);
        }
        RestoreFromBackend();
        for (auto& [index, text] : acknowledged)
            EXPECT_EQ(SaveRecord::Build(SaveRecord::kKeys[index]), text)
                << SaveRecord::kKeys[index] << " lost at restart " << cycle;
        local->SetLatency(std::uniform_real_distribution<double>(0, 1.2)(rng));
        hub->Bind("AutoTime", [h = hub] {
            if (h) h->SaveCountdownTick();
        });
        hub->InvokeRepeating("AutoTime", 1, 1);

        bool launchAsked = false;
        size_t launchLog = 0;
        int battlesBefore = battles;
        int frames = 60 * (2 + pick(4));
        for (int f = 0; f < frames && eng->scenes().activeScene() == "TitleScene"; ++f) {
            if (chance(0.08)) {
                const CarriedKey& k = keys[pick(static_cast<int>(keys.size()))];
                if (k.text)
                    S().SetString(k.key, "C" + std::to_string(pick(1000)));
                else if (k.key == "LastStage" || k.key == "E_LastStage")
                    S().SetInt(k.key, 1 + pick(30));
                else
                    S().SetInt(k.key, k.star ? pick(4) : 1 + pick(100000));
                hub->RecordFlag(k.record) = true;
            }
            if (chance(0.01)) local->FailNext("updateuserdata");
            if (chance(0.005)) local->DropNext("updateuserdata");
            if (chance(0.05)) hub->SarverSaveTime = 1;
            if (PopupShown() && chance(0.01)) hub->ServerSaveRestart();
            if (!launchAsked && chance(0.0015)) {
                launchAsked = true;
                launchLog = local->RequestLog().size();
                hub->Server_Quest = true;
                hub->InGameStart();
            }
            int outcome = hub->lastSaveOutcome();
            int inFlight = hub->savesInFlight();
            Frames(1);
            if (!hub) break;  // the battle was loaded
            if (hub->savesInFlight() < inFlight || hub->lastSaveOutcome() != outcome) {
                if (hub->lastSaveOutcome() == 1) ++successes;
                ExpectCleanRecordsOnBackend("in cycle " + std::to_string(cycle));
            }
        }
        Frames(2);
        if (battles > battlesBefore) {
            ++launches;
            EXPECT_TRUE(launchAsked);
            EXPECT_EQ(battles, battlesBefore + 1) << "the battle loads once";
            bool saved = false;
            const auto& log = local->RequestLog();
            for (size_t i = launchLog; i < log.size(); ++i)
                saved |= log[i].operation == "updateuserdata" && log[i].outcome == "ok";
            EXPECT_TRUE(saved) << "a launch follows a successful save";
            // What the lobby acknowledged before the battle is what the backend holds.
            acknowledged.clear();
            continue;  // the lobby is gone; the next start-up restores
        }
        acknowledged.clear();
        for (int i = 0; i < 8; ++i)
            if (!hub->RecordFlag(i)) acknowledged[i] = SaveRecord::Build(SaveRecord::kKeys[i]);
    }
    EXPECT_GT(successes, 25);
    EXPECT_GT(launches, 0);
}

}  // namespace
