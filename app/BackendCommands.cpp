// The driver's backend commands: the emulated service's clock, latency, faults, title data, seasons and
// players.
#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameCommands.h"
#include "core/GameData.h"
#include "platform/backend/LocalBackend.h"
#include "platform/backend/LocalServer.h"

namespace app {
// Gives scripts the backend command and the statistic query, which steer and read the emulated
// service behind the game. Both handlers look up the LocalBackend of the driver's engine when they
// run, not when they are registered. A malformed line goes to Error and returns false, which ends
// the script. A missing emulated backend, a refused player name or a stat that cannot be set goes
// to Problem instead, so the script continues and the run counts as failed. The signed-in player
// is read from GameData's PlayFabID.
void RegisterBackendCommands(Driver& driver) {
    const std::string usage =
        "backend time|advance SECONDS | latency SECONDS | fail|drop OP [N] | title KEY VALUE | season "
        "STATISTIC | "
        "player NAME STATISTIC VALUE | stat STATISTIC VALUE | log";
    // The handler is stored in the driver and outlives this function, so it keeps its own copy of
    // usage. The minimum of 1 makes a[0] valid in it.
    driver.Register("backend", 1, usage, [usage](Driver& d, const std::vector<std::string>& a) {
        backend::LocalBackend* b = backend::FindLocalBackend(d.engine());
        if (!b) {
            d.Problem("backend: the game is not on the emulated backend");
            return true;
        }
        const std::string& op = a[0];
        // The count leaves out the operation itself in a[0]: need(2) for title asks for three
        // words in a.
        auto need = [&](size_t n) {
            if (a.size() >= n + 1) return true;
            d.Error("backend " + op + ": missing argument (usage: " + usage + ")");
            return false;
        };
        using Server = backend::LocalServer;
        if (op == "time" || op == "advance") {
            if (!need(1)) return false;
            // A time within the server clock's range, or a move by at most its whole span.
            const int64_t span = Server::kLatestTime - Server::kEarliestTime;
            // ParseWhole takes whole seconds only, so 1.5 is refused for both operations. A
            // negative advance moves the clock back.
            auto n = op == "time" ? Driver::ParseWhole(a[1], Server::kEarliestTime, Server::kLatestTime)
                                  : Driver::ParseWhole(a[1], -span, span);
            if (!n) {
                d.Error("backend " + op + ": \"" + a[1] + "\" is not a whole number of seconds from " +
                        (op == "time" ? std::to_string(Server::kEarliestTime) + " to " +
                                            std::to_string(Server::kLatestTime)
                                      : std::to_string(-span) + " to " + std::to_string(span)));
                return false;
            }
            op == "time" ? b->SetServerTime(*n) : b->AdvanceServerTime(*n);
        } else if (op == "latency") {
            if (!need(1)) return false;
            auto s = Driver::ParseNumber(a[1]);
            // ParseNumber has already refused infinities and NaN, so these two comparisons settle
            // every remaining value.
            if (!s || *s < 0 || *s > 3600) {
                d.Error("backend latency: \"" + a[1] + "\" is not a number of seconds from 0 to 3600");
                return false;
            }
            b->SetLatency(*s);
        } else if (op == "fail" || op == "drop") {
            if (!need(1)) return false;
            // Without a third word the operation applies to one request. It also means n can only
            // be empty when a[2] exists, which the error message relies on.
            std::optional<int64_t> n = 1;
            // The int limits keep the casts below from changing the number. A count of 0 still
            // parses and is left to FailNext or DropNext to judge.
            if (a.size() >= 3) n = Driver::ParseWhole(a[2], INT_MIN, INT_MAX);
            if (!n) {
                d.Error("backend " + op + ": \"" + a[2] + "\" is not a count");
                return false;
            }
            bool ok = op == "fail" ? b->FailNext(a[1], static_cast<int>(*n))
                                   : b->DropNext(a[1], static_cast<int>(*n));
            if (!ok) {
                std::string names;
                for (auto name : backend::LocalBackend::OperationNames()) names += " " + std::string(name);
                d.Error("backend " + op + ": unknown operation \"" + a[1] +
                        "\" or a count below 1 (operations:" + names + " login all)");
                return false;
            }
        } else if (op == "title") {
            if (!need(2)) return false;
            // The value is a single word of the script, so text with spaces has to be quoted
            // there.
            b->SetTitleData(a[1], a[2]);
        } else if (op == "season") {
            if (!need(1)) return false;
            if (!b->StartNewSeason(a[1])) {
                d.Error("backend season: unknown statistic \"" + a[1] + "\"");
                return false;
            }
        } else if (op == "player" || op == "stat") {
            // A player seeded with one statistic, or the signed-in player's value in the statistic's current
            // version, as a battle would submit it.
            const bool seed = op == "player";
            // The value is the last word of either form: a[3] after a name and a statistic, a[2]
            // after a statistic alone.
            if (!need(seed ? 3 : 2)) return false;
            const std::string& text = a[seed ? 3 : 2];
            auto n = Driver::ParseWhole(text, INT_MIN, INT_MAX);
            if (!n) {
                d.Error("backend " + op + ": \"" + text + "\" is not a value in the int range");
                return false;
            }
            const int value = static_cast<int>(*n);
            const std::string& player = GameData::Instance().PlayFabID;
            // An empty result from SeedPlayer means that no player was made.
            if (seed && b->SeedPlayer(a[1], {{a[2], value}}).empty())
                d.Problem("backend player: the name \"" + a[1] + "\" is taken or not allowed");
            // The check for an empty id comes first, so SetStatistic is not called while nobody is
            // signed in.
            if (!seed && (player.empty() || !b->server().SetStatistic(player, a[1], value)))
                d.Problem("backend stat: no player is signed in or \"" + a[1] + "\" is not a statistic");
        } else if (op == "log") {
            for (auto& line : b->RequestLogLines()) d.out() << line << "\n";
        } else {
            d.Error("backend: unknown operation \"" + op + "\" (usage: " + usage + ")");
            return false;
        }
        return true;
    });
    // The signed-in player's value of a statistic in its current version, "none" when it has none.
    driver.RegisterQuery(
        "statistic", 1, "statistic NAME",
        [](Driver& d, const std::vector<std::string>& a) -> std::optional<std::string> {
            backend::LocalBackend* b = backend::FindLocalBackend(d.engine());
            if (!b) {
                d.Problem("statistic: the game is not on the emulated backend");
                return std::nullopt;
            }
            std::optional<int> v = b->server().StatisticValue(GameData::Instance().PlayFabID, a[0]);
            // A missing value is answered as the word none, not as an empty optional, so expect
            // can compare it like any other text and no problem is raised.
            return v ? std::to_string(*v) : std::string("none");
        },
        [](const std::vector<std::string>& a, const std::string& v) { return a[0] + " = " + v; });
}

}  // namespace app
