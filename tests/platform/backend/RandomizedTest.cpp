// Thousands of random calls with random latencies, failures, drops, lost owners and restarts.
#include <list>
#include <map>
#include <random>

#include "BackendTestSupport.h"

namespace backendtest {
namespace {

// Runs a random mix of calls, faults, lost owners and restarts against the backend and compares
// the outcome with a model kept by the test. Each send takes its id from NextId, registers a
// CallRecord through Handlers, makes the call and then reads the log in AfterSend, so no other
// call may come between these steps. Answers to writes mark a WriteRecord filed by player and key.
// VerifyNoAcknowledgedWriteLost holds those records against what the server stores, and the test
// ends by checking that each call had one answer, or none where silence was due.
struct CallRecord {
    int answers = 0;
    bool dropped = false;    // the backend was told to never answer it
    bool lost = false;       // the backend restarted before it answered
    bool ownerGone = false;  // its owner went away before it answered
    int owner = -1;          // index into the owner pool, -1 for unowned
};

// One write as the test sees it. applied is known at send time from the log, while acked and
// refused wait for the answer, so a write that is applied but neither acked nor refused is normal:
// its answer may be late, lost or without an owner.
struct WriteRecord {
    uint64_t call;
    std::string value;
    bool applied;  // the request log says the service took it
    bool acked = false;
    bool refused = false;  // an error answer came
};

class RandomizedBackendTest : public BackendTest {
  protected:
    // Gives 0 to n - 1, so n must not be zero. It takes the raw generator output because the
    // standard distributions may give different numbers in different libraries.
    uint32_t Draw(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }

    // Registers a call about to be sent and returns its answer handlers.
    template <class T>
    std::pair<OnSuccess<T>, OnError> Handlers(uint64_t id, std::function<void(const T&)> onOk = {},
                                              std::function<void(const Error&)> onErr = {}) {
        // emplace keeps an existing record, so an id used twice would share one record and be
        // reported as answered twice.
        calls_.emplace(id, CallRecord{});
        // Both handlers share this check, so a success followed by an error for the same call is
        // caught just like two successes.
        auto check = [this, id] {
            CallRecord& c = calls_[id];
            EXPECT_EQ(c.answers, 0) << "call " << id << " answered twice";
            EXPECT_FALSE(c.dropped) << "call " << id << " was to be dropped";
            EXPECT_FALSE(c.lost) << "call " << id << " answered after a restart";
            EXPECT_FALSE(c.ownerGone) << "call " << id << " answered for a gone owner";
            ++c.answers;
        };
        return {[check, onOk](const T& v) {
                    check();
                    if (onOk) onOk(v);
                },
                [check, onErr](const Error& e) {
                    check();
                    if (onErr) onErr(e);
                }};
    }

    Owner PickOwner(uint64_t id) {
        // About a third of the calls have no owner; the others note their token's index so that
        // LoseOwner can find them.
        if (Draw(3) == 0) return Backend::Unowned();
        int k = static_cast<int>(Draw(static_cast<uint32_t>(owners_.size())));
        calls_[id].owner = k;
        return owners_[k];
    }

    // The test's own number for the next call (the backend counts afresh after a restart), and what the
    // backend's log said about the last one.
    uint64_t NextId() const {
        uint64_t backendId = local_->RequestLog().empty() ? 1 : local_->RequestLog().back().id + 1;
        // The restart count fills the upper 32 bits: epoch 2 with backend id 5 gives 8589934597.
        // Ids from a later epoch are therefore larger, and comparing ids compares send order even
        // across restarts.
        return (epoch_ << 32) | backendId;
    }
    const RequestLogEntry& LastLog() const { return local_->RequestLog().back(); }

    void AfterSend(uint64_t id) {
        // Ensures that the send added exactly the entry NextId foresaw. A failed ASSERT leaves
        // only this helper, which is why the main loop tests HasFatalFailure.
        ASSERT_EQ(LastLog().id, id & 0xffffffffu);
        if (LastLog().outcome == "dropped") calls_[id].dropped = true;
    }

    void SendWrite() {
        uint64_t id = NextId();
        std::string key = keys_[Draw(3)];
        // The id inside the value makes each written value unique, so a stored record can be
        // traced back to the one write that made it.
        std::string value = "{\"v\":" + std::to_string(id) + "}";
        // These handlers look up writesById_, which is filled only after the send. That works
        // because an answer never comes inside the call; if it did, they would follow a null
        // pointer.
        auto h = Handlers<UpdateUserDataResult>(
            id, [this, id](const UpdateUserDataResult&) { writesById_[id]->acked = true; },
            [this, id](const Error&) { writesById_[id]->refused = true; });
        UpdateUserDataRequest req;
        req.data.emplace(key, value);
        api().UpdateUserData(req, h.first, h.second, PickOwner(id));
        AfterSend(id);
        const RequestLogEntry& log = LastLog();
        // Files the write under the player the service logged, since a login made by SendOther may
        // have changed the session since the last write.
        auto& list = writes_[{log.player, key}];
        list.push_back({id, value, log.outcome == "ok"});
        // The pointer stays good because a std::list does not move its elements as it grows; in a
        // vector a later push_back could leave it dangling.
        writesById_[id] = &list.back();
    }

    void SendOther() {
        uint64_t id = NextId();
        switch (Draw(6)) {
            case 0: {
                auto h = Handlers<UserDataResult>(id);
                api().GetUserData({}, h.first, h.second, PickOwner(id));
                break;
            }
            case 1: {
                static const char* stats[] = {"hunter", "T_Tower", "BattleField01", "M_Tower",
                                              "unknown_stat"};
                UpdateStatisticsRequest req;
                req.statistics.push_back({stats[Draw(5)], static_cast<int>(Draw(1000)), std::nullopt});
                auto h = Handlers<UpdateStatisticsResult>(id);
                api().UpdatePlayerStatistics(req, h.first, h.second, PickOwner(id));
                break;
            }
            case 2: {
                // Neighbouring rows must not rise in score; a board with fewer than two rows
                // passes without a comparison.
                auto h = Handlers<LeaderboardResult>(id, [](const LeaderboardResult& r) {
                    for (size_t i = 1; i < r.leaderboard.size(); ++i)
                        EXPECT_GE(r.leaderboard[i - 1].statValue, r.leaderboard[i].statValue);
                });
                api().GetLeaderboard({"hunter", 0, 50, std::nullopt}, h.first, h.second, PickOwner(id));
                break;
            }
            case 3: {
                auto h = Handlers<LeaderboardResult>(id);
                api().GetLeaderboardAroundPlayer({"BattleField01", 1, std::nullopt}, h.first, h.second,
                                                 PickOwner(id));
                break;
            }
            case 4: {
                auto h = Handlers<ServerTimeResult>(id);
                api().GetServerTime({}, h.first, h.second, PickOwner(id));
                break;
            }
            default: {
                auto h = Handlers<LoginResult>(id);
                api().LoginWithDeviceId({devices_[Draw(4)], true}, h.first, h.second, PickOwner(id));
                break;
            }
        }
        AfterSend(id);
    }

    void LoseOwner() {
        int k = static_cast<int>(Draw(static_cast<uint32_t>(owners_.size())));
        // Calls already answered are left alone, because losing the owner afterwards changes
        // nothing for them.
        for (auto& [id, c] : calls_)
            if (c.owner == k && c.answers == 0) c.ownerGone = true;
        owners_[k] = std::make_shared<int>(k);
        // Calls sent with the old token keep index k; mark them so a later answer is caught.
        for (auto& [id, c] : calls_)
            if (c.owner == k && c.ownerGone) c.owner = -2;
    }

    void RestartBackend() {
        // Must come before the login below is sent, or that call would be marked lost as well.
        for (auto& [id, c] : calls_)
            if (c.answers == 0) c.lost = true;
        Restart();
        // The new backend counts from 1 again, so without a new epoch the next id would collide
        // with one from before the restart.
        ++epoch_;
        local_->SetLatency(0);
        // Checked after the restart, so it tests what the new backend has loaded and not what the
        // old one held in memory.
        VerifyNoAcknowledgedWriteLost();
        // Log in again so that the run goes on with a session.
        uint64_t id = NextId();
        auto h = Handlers<LoginResult>(id);
        api().LoginWithDeviceId({devices_[Draw(4)], true}, h.first, h.second, Backend::Unowned());
        AfterSend(id);
    }

    void VerifyNoAcknowledgedWriteLost() {
        for (auto& [who, list] : writes_) {
            const auto& [player, key] = who;
            if (player == "-") continue;  // sent without a session: refused
            std::optional<std::string> stored = local_->server().UserRecord(player, key);
            // What is stored is a write no older than the last acknowledged one, and one that was not refused
            // or dropped.
            uint64_t lastAcked = 0;
            for (const auto& w : list) {
                // The list is in send order, so the last acknowledged write met is also the
                // newest. Zero can mean none, as ids start at 1.
                if (w.acked) lastAcked = w.call;
                EXPECT_FALSE(w.acked && !w.applied) << "call " << w.call;
                EXPECT_FALSE(w.refused && w.applied) << "call " << w.call;
            }
            const WriteRecord* match = nullptr;
            for (const auto& w : list)
                if (stored && w.value == *stored) match = &w;
            if (lastAcked) {
                ASSERT_TRUE(match) << player << " " << key << ": an acknowledged write is lost";
                // A newer write whose answer is still due may rightly have replaced the
                // acknowledged one: with 10 acknowledged and 12 applied but unanswered, 12 is the
                // value to find.
                EXPECT_GE(match->call, lastAcked);
            }
            if (match) {
                EXPECT_FALSE(match->refused);
                EXPECT_FALSE(calls_.at(match->call).dropped);
            }
            // The service applies calls in their order: the latest one it took is the one stored.
            const WriteRecord* lastApplied = nullptr;
            for (const auto& w : list)
                if (w.applied) lastApplied = &w;
            // Stricter than the check above, and it covers the empty case too: if no write was
            // applied, both pointers are null and nothing may be stored.
            EXPECT_EQ(match, lastApplied) << player << " " << key;
        }
    }

    std::mt19937 rng_{20240108};
    uint64_t epoch_ = 0;
    std::vector<std::shared_ptr<int>> owners_{std::make_shared<int>(0), std::make_shared<int>(1),
                                              std::make_shared<int>(2)};
    const std::string devices_[4] = {"phone-1", "phone-2", "phone-3", "phone-4"};
    const std::string keys_[3] = {"Inventory", "Map", "Quest"};
    std::map<uint64_t, CallRecord> calls_;
    std::map<std::pair<std::string, std::string>, std::list<WriteRecord>> writes_;
    std::map<uint64_t, WriteRecord*> writesById_;
};

TEST_F(RandomizedBackendTest, NoAcknowledgedWriteIsLostAndNoAnswerComesTwiceLateOrForAGoneOwner) {
    static const char* ops[] = {"updateuserdata", "getuserdata", "login", "leaderboard", "servertime", "all"};
    DeviceLogin(devices_[0]);
    int restarts = 0;
    for (int step = 0; step < 20000; ++step) {
        uint32_t roll = Draw(100);
        // Out of 100 rolls, 35 write, 25 make another call, 4 change latency, 4 inject a fault, 3
        // lose an owner, 2 forget the session, 1 restarts and 26 run frames.
        if (roll < 35) {
            SendWrite();
        } else if (roll < 60) {
            SendOther();
        } else if (roll < 64) {
            local_->SetLatency(Draw(4) * 0.1);
        } else if (roll < 68) {
            if (Draw(2))
                local_->FailNext(ops[Draw(6)], 1 + static_cast<int>(Draw(3)));
            else
                local_->DropNext(ops[Draw(6)], 1 + static_cast<int>(Draw(2)));
        } else if (roll < 71) {
            LoseOwner();
        } else if (roll < 73) {
            api().ForgetSession();
        } else if (roll < 74) {
            RestartBackend();
            ++restarts;
        } else {
            Frames(1 + static_cast<int>(Draw(4)));
        }
        if (HasFatalFailure()) return;
    }
    // Let everything still on its way arrive.
    local_->ClearFaults();
    // The draws never set a latency above 0.3 seconds, so these frames bring in all that is still
    // due.
    Frames(60);
    int answered = 0;
    for (const auto& [id, c] : calls_) {
        bool silent = c.dropped || c.lost || c.ownerGone;
        EXPECT_EQ(c.answers, silent ? 0 : 1) << "call " << (id >> 32) << ":" << (id & 0xffffffffu);
        answered += c.answers;
    }
    // About 200 restarts are expected from 20000 steps at one in a hundred. These floors keep the
    // run from passing when little has happened.
    EXPECT_GT(restarts, 100);
    EXPECT_GT(answered, 5000);
    VerifyNoAcknowledgedWriteLost();
    // Restarting runs the check once more, this time on the final state as it is loaded again.
    RestartBackend();
}

}  // namespace
}  // namespace backendtest
