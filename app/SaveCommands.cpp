// The driver's cloud-save commands: send the lobby's dirty records now, and read what the backend holds.
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameCommands.h"
#include "core/GameData.h"
#include "core/SaveRecord.h"
#include "lobby/TitleManager.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace app {
namespace {

// Adds a command that sends the lobby's marked records and a query that reads one value back from
// the emulated backend. Sending is asynchronous, so the command runs game frames until the hub
// reports no save in flight or the wait ends. The query needs no frames: it takes the logged-in
// player's record straight from the backend's server and follows a dotted path into its JSON.
constexpr double kReplyWait = 60;  // seconds a command waits for the backend

// Skips destroyed objects, which can still be in the engine's list, and gives null when no live
// object carries the component.
TitleManager* FindHub(engine::Engine& e) {
    for (auto* o : e.objects())
        if (!o->destroyed())
            if (auto* t = o->GetComponent<TitleManager>()) return t;
    return nullptr;
}

// Runs frames until done() holds or the wait is over; false when it is over.
template <class F>
bool RunUntil(Driver& d, F done) {
    // Measured in unscaled time, so the wait does not depend on the game's time scale.
    double end = d.engine().unscaledTime() + kReplyWait;
    while (!done()) {
        // done() is tested before the deadline, so a condition that already holds costs no frame,
        // and a reply in the last frame still counts.
        if (d.engine().unscaledTime() >= end || d.quitRequested()) return false;
        d.Frames(1);
    }
    return true;
}

// The value at a dotted path of a record: a member holding a JSON text is read through ("Money.Gold").
std::optional<std::string> MemberAt(const std::string& record, const std::string& path, std::string& why) {
    // With exceptions off, bad text gives a discarded value, which the object test below turns
    // into an error message.
    nlohmann::json j = nlohmann::json::parse(record, nullptr, false);
    size_t start = 0;
    while (true) {
        // For {"Money":"{\"Gold\":5}"} and "Money.Gold", the first round steps to the string under
        // Money, the second parses that string into an object and finds Gold, and the result is
        // "5".
        if (j.is_string()) {
            nlohmann::json inner = nlohmann::json::parse(j.get<std::string>(), nullptr, false);
            if (!inner.is_discarded()) j = std::move(inner);
        }
        if (j.is_discarded() || !j.is_object()) {
            why = "is not a JSON object";
            return std::nullopt;
        }
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        auto it = j.find(part);
        if (it == j.end()) {
            // Names the path up to the missing part; for the last part dot is npos, which makes
            // substr return the whole path.
            why = "has no member \"" + path.substr(0, dot) + "\"";
            return std::nullopt;
        }
        // The iterator points into j, so the member is copied out before j is overwritten.
        nlohmann::json next = *it;
        j = std::move(next);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // A string comes back without its JSON quotes, so a script can compare it as a plain word;
    // other values are written as JSON.
    return j.is_string() ? j.get<std::string>() : j.dump();
}

}  // namespace

void RegisterSaveCommands(Driver& driver) {
    driver.Register("save", 0, "save [all]", [](Driver& d, const std::vector<std::string>& a) {
        bool all = !a.empty() && a[0] == "all";
        if (!a.empty() && !all) {
            d.Error("save: \"" + a[0] + "\" is not \"all\" (usage: save [all])");
            return false;
        }
        // The hub may be destroyed while frames run, so it is held through a Ref and tested again
        // after each wait.
        engine::Ref<TitleManager> hub(FindHub(d.engine()));
        if (!hub) {
            d.Problem("save: no lobby hub (TitleManager) in the open scene");
            return true;
        }
        // A save on its way first, so that this one is sent rather than only rebuilt.
        if (!RunUntil(d, [&] { return !hub || hub->savesInFlight() == 0; })) {
            d.out() << "save: no reply to the earlier save\n";
            return true;
        }
        if (!hub) return true;
        if (all) hub->MarkAllRecords();
        // The names are collected before sending, because the flags may have changed by the time
        // the reply is printed.
        std::string names;
        for (int i = 0; i < static_cast<int>(SaveRecord::kKeys.size()); ++i)
            if (hub->RecordFlag(i)) names += " " + std::string(SaveRecord::kKeys[i]);
        if (names.empty()) {
            d.out() << "save: nothing to send\n";
            return true;
        }
        hub->Server_SaveAdd();
        if (!RunUntil(d, [&] { return !hub || hub->savesInFlight() == 0; })) {
            d.out() << "save: no reply\n";
            return true;
        }
        bool ok = !hub || hub->lastSaveOutcome() > 0;  // a launch that left the lobby had succeeded
        d.out() << "save:" << names << (ok ? " sent" : " failed; they stay marked") << "\n";
        return true;
    });

    driver.RegisterQuery(
        "backend record", 2, "backend record NAME MEMBER",
        [](Driver& d, const std::vector<std::string>& a) -> std::optional<std::string> {
            backend::LocalBackend* b = backend::FindLocalBackend(d.engine());
            if (!b) {
                d.Problem("backend record: the game is not on the emulated backend");
                return std::nullopt;
            }
            const std::string& player = GameData::Instance().PlayFabID;
            if (player.empty()) {
                d.Problem("backend record: nobody is logged in");
                return std::nullopt;
            }
            // An unknown record is a problem of the game's state, not a bad script line, hence
            // Problem and not Error.
            auto record = b->server().UserRecord(player, a[0]);
            if (!record) {
                d.Problem("backend record: the player has no record \"" + a[0] + "\"");
                return std::nullopt;
            }
            std::string why;
            auto value = MemberAt(*record, a[1], why);
            if (!value) d.Problem("backend record: \"" + a[0] + "\" " + why);
            return value;
        },
        [](const std::vector<std::string>& a, const std::string& v) {
            return a[0] + " " + a[1] + " = " + v;
        });
}

}  // namespace app
