// Tests of the restore at start-up on the emulated backend: records written back, account info, the
// suspension value, records the game does not know or cannot read, and a failed request asked again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/GameData.h"
#include "core/LoadingScript.h"
#include "core/SaveRecord.h"
#include "core/Stores.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"
#include "platform/store/StoreInstall.h"

namespace {

// Runs LoadingScript::ServerDataLoad against a local backend that works in a temporary directory.
// SetUp logs a device account in and builds the script with its text field; a test then prepares
// the account, starts the load and steps frames, since answers arrive only as the engine runs.
// Results are read from the stores, GameData, the log, the backend's request log and the number of
// lobby loads. GameData outlives the engine, so TearDown resets it.
class RestoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::SetEcho(false);
        engine::log::Clear();
        std::random_device rd;
        // Two random numbers in the name keep test runs going on at the same time out of each
        // other's directory.
        dir = std::filesystem::temp_directory_path() /
              ("herotd-restore-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        store::InstallInMemory(eng);
        local = &backend::InstallLocalBackend(eng, dir);
        // The scene builds nothing and only counts, so lobbies tells whether the restore went
        // through to the lobby and how often.
        eng.scenes().Register("TitleScene", [this] { ++lobbies; });
        // The login must precede ServerDataLoad, which sends nothing without a session.
        player =
            Call(&backend::Backend::LoginWithDeviceId, backend::DeviceLoginRequest{"restore-device", true})
                .playerId;
        GameData::Instance().PlayFabID = player;
        auto& o = engine::GameObject::Create("LoadingScript");
        script = &o.AddComponent<LoadingScript>();
        script->InfoTxt = engine::GameObject::Create("InfoTxt", &o).AddComponent<engine::Text>();
    }
    void TearDown() override {
        // The backend goes first, so that it no longer works in the directory when that is
        // deleted.
        eng.Remove<backend::Backend>();
        GameData::ResetForTests();
        std::error_code ec;
        // With the error code given, a failed deletion does not throw a filesystem error and so
        // does not fail the test.
        std::filesystem::remove_all(dir, ec);
        engine::log::SetEcho(true);
    }
    // Sends a request and steps up to ten frames until the answer is there. The result is shared
    // with the callback, so an answer arriving after this returns still writes to live memory. An
    // error or a missing answer leaves it empty: the expectation fails and the caller gets a
    // default-built result.
    template <class Req, class Res>
    Res Call(void (backend::Backend::*op)(const Req&, backend::OnSuccess<Res>, backend::OnError,
                                          backend::Owner),
             const Req& req) {
        auto out = std::make_shared<std::optional<Res>>();
        (eng.Get<backend::Backend>()->*op)(
            req, [out](const Res& r) { *out = r; }, [](const backend::Error&) {},
            backend::Backend::Unowned());
        for (int i = 0; i < 10 && !*out; ++i) Frames(1);
        EXPECT_TRUE(out->has_value());
        return out->value_or(Res{});
    }
    void Upload(std::map<std::string, std::string> records) {
        backend::UpdateUserDataRequest req;
        req.data = std::move(records);
        Call(&backend::Backend::UpdateUserData, req);
    }
    // Sixty frames make one second of engine time, which matters where a test waits for a repeated
    // request.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(1.0f / 60);
    }
    int Calls(const std::string& op) const {
        int n = 0;
        for (const auto& e : local->RequestLog())
            if (e.operation == op) ++n;
        return n;
    }
    static bool Logged(const std::string& part) {
        for (const auto& l : engine::log::Lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    store::ScrambledStore& S() { return core::Scrambled(); }

    engine::Engine eng;
    std::filesystem::path dir;
    backend::LocalBackend* local = nullptr;
    std::string player;
    LoadingScript* script = nullptr;
    int lobbies = 0;
};

TEST_F(RestoreTest, NewAccountHasNothingToRestore) {
    script->ServerDataLoad();
    Frames(20);
    EXPECT_EQ(lobbies, 1);
    // Records the account lacks must not be written as defaults, so any other key here is a
    // failure.
    for (auto& [key, value] : S().Entries()) EXPECT_EQ(key, "Ben") << "only the backend's suspension value";
    EXPECT_EQ(S().GetInt("LastStage"), 0);
}

TEST_F(RestoreTest, WritesTheRecordsBackAndFillsTheAccount) {
    Call(&backend::Backend::UpdateUserTitleDisplayName, backend::DisplayNameRequest{"Hunter"});
    Call(&backend::Backend::UpdateAvatarUrl, backend::AvatarRequest{"51007"});
    S().SetInt("Gold", 777);
    S().SetInt("LastStage", 2);
    S().SetInt("StageStar1", 3);
    S().SetInt("UserRank", 9);
    S().SetInt("Ben", 1);  // the client's own copy is never uploaded
    // Four good records and three bad ones travel in one upload: a bad one must be logged and
    // skipped without holding back the others.
    Upload({{"Inventory", SaveRecord::Build("Inventory")},
            {"Map", SaveRecord::Build("Map")},
            {"UserRank", SaveRecord::Build("UserRank")},
            {"DexOption", SaveRecord::Build("DexOption")},
            {"Inventry", R"({"Gold":5})"},        // another client's key
            {"Event", R"({"DayEvent":"many"})"},  // a member of the wrong type
            {"Quest", R"({"QuestDay":"{}"})"}});  // sub-records missing
    // This empties the scrambled store as well. Without it the values set above would still be
    // there, and the checks below would pass with no restore at all.
    core::Plain().DeleteAll();
    // Cleared so that "Hunter" can only come from the backend's account info.
    GameData::Instance().PlayFabName.clear();
    engine::log::Clear();

    script->ServerDataLoad();
    Frames(20);
    EXPECT_EQ(lobbies, 1);
    EXPECT_EQ(S().GetInt("Gold"), 777);
    // With LastStage 2 and only the first star set, the stars travel as "30", which gives
    // StageStar1 its 3 back.
    EXPECT_EQ(S().GetInt("StageStar1"), 3);
    EXPECT_EQ(S().GetInt("UserRank"), 9);
    EXPECT_EQ(S().GetInt("Ben"), 0);
    EXPECT_FALSE(S().HasKey("DayEvent"));
    // The record does hold a QuestDay text, but it is refused as a whole because other sub-records
    // are missing.
    EXPECT_FALSE(S().HasKey("QuestDay0"));
    EXPECT_TRUE(Logged("\"Inventry\" is not one of the game's"));
    EXPECT_TRUE(Logged("record Event"));
    EXPECT_TRUE(Logged("record Quest lacks"));
    EXPECT_EQ(GameData::Instance().PlayFabName, "Hunter");
    EXPECT_EQ(GameData::Instance().PlayFabIcon, "51007");
    EXPECT_EQ(GameData::Instance().PlayFabID, player);
}

TEST_F(RestoreTest, SuspendedAccountDoesNotLoadTheLobby) {
    // Set on the server after the login, so the client learns of it only through the load.
    ASSERT_TRUE(local->server().SetSuspension(player, 1));
    script->ServerDataLoad();
    Frames(20);
    EXPECT_EQ(S().GetInt("Ben"), 1);
    EXPECT_EQ(lobbies, 0);
}

TEST_F(RestoreTest, FailedRequestShowsTheFailureAndAsksAgain) {
    // Only the next such request fails, so the repeated one can succeed.
    local->FailNext("getuserdata");
    script->ServerDataLoad();
    script->ServerDataLoad();  // a second call while one is on its way sends nothing more
    Frames(3);
    EXPECT_EQ(lobbies, 0);
    EXPECT_EQ(script->InfoTxt->text, "Please restart after checking the internet.");
    // One request so far: the second call added none, and three frames, 0.05 seconds, are too few
    // for the repeat.
    EXPECT_EQ(Calls("getuserdata"), 1);
    // Another 80 frames, about 1.3 seconds, cover the wait before the repeated request and its
    // answer.
    Frames(80);
    EXPECT_EQ(Calls("getuserdata"), 2);
    EXPECT_EQ(lobbies, 1);
}

TEST_F(RestoreTest, NothingWithoutALogin) {
    // GameData still holds the player id from SetUp, so it is the missing session that stops the
    // load.
    eng.Get<backend::Backend>()->ForgetSession();
    // The login in SetUp is in the log too and would make the emptiness check fail.
    local->ClearRequestLog();
    script->ServerDataLoad();
    Frames(3);
    EXPECT_TRUE(local->RequestLog().empty());
    EXPECT_EQ(lobbies, 0);
}

}  // namespace
