// The headless driver: runs the game at a fixed frame time from a script of commands.
#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Engine;
class FieldList;
class GameObject;
}  // namespace engine

namespace app {

class Driver {
  public:
    // A command gets its words after the command name; it returns false with Error() for a bad line.
    using Command = std::function<bool(Driver&, const std::vector<std::string>& args)>;
    // A query computes a value; as a command it prints it, under expect it is compared with the last word.
    // It returns nullopt with Error() for a bad line, or with Problem() when the line is sound but the game
    // state cannot answer (no such object).
    using Query = std::function<std::optional<std::string>(Driver&, const std::vector<std::string>& args)>;
    using Printer =
        std::function<std::string(const std::vector<std::string>& args, const std::string& value)>;

    Driver(engine::Engine& engine, std::ostream& out, std::ostream& err, int fps = 60);

    // Runs a script; returns 0 when every expect held, 1 when one failed (or a command met a problem),
    // 2 on a bad script.
    int Run(std::istream& script, const std::string& source);

    // A name may be two words ("backend record"): that entry then takes the lines starting with both.
    void Register(const std::string& name, int minArgs, const std::string& usage, Command command);
    void RegisterQuery(const std::string& name, int minArgs, const std::string& usage, Query query,
                       Printer printer = nullptr);
    // Something that is no object but can be inspected by name ("Time", "GameData"): its fields.
    void RegisterInspectable(const std::string& name, std::function<void(engine::FieldList&)> fields) {
        inspectables_[name] = std::move(fields);
    }
    // The value an expect compares against, when a query needs its own rule ("none" is false for active).
    void SetExpectRule(const std::string& query,
                       std::function<bool(const std::string& expected, const std::string& actual)> rule);

    // Helpers for commands.
    engine::Engine& engine() { return engine_; }
    std::ostream& out() { return out_; }
    void Frames(int n);
    void WaitSeconds(double seconds);
    float frameTime() const { return 1.0f / static_cast<float>(fps_); }
    // NAME: "A/B/C" from a root, a bare name (first depth-first, active before inactive), or "tag:TAG"; any
    // of them may end in "#K" for the K-th object it matches in the order tree prints.
    engine::GameObject* Resolve(const std::string& name) const;
    void Error(const std::string& message) { error_ = message; }
    void Problem(const std::string& message) { problem_ = message; }
    bool quitRequested() const { return quit_; }
    // The scene the game opens on when the script loads none itself: it is loaded before the first
    // command that runs the game (every command but scene, set, get, backend, random, login, catalogue,
    // log, save, device and quit). Empty: none.
    void SetStartScene(std::string name) { startScene_ = std::move(name); }
    // Press and release at NAME's place: through the hit test (reporting what else caught it), or handed
    // straight to it.
    bool Press(const std::string& command, const std::string& name, bool throughHitTest);

    // Splits a line into words: spaces separate, "double quotes" hold spaces, \" \\ and \n inside them.
    static bool Split(const std::string& line, std::vector<std::string>& words, std::string& error);
    // A number word of a script, the whole word: finite (no inf or nan), within the double range.
    static std::optional<double> ParseNumber(const std::string& word);
    // An expected value "LO..HI" (both numbers, inclusive) sets range; false when LO is above HI. Any other
    // word leaves range empty.
    static bool ParseRange(const std::string& word, std::optional<std::pair<double, double>>& range);
    // A whole-number word within lo..hi.
    static std::optional<int64_t> ParseWhole(const std::string& word, int64_t lo = INT64_MIN,
                                             int64_t hi = INT64_MAX);
    // The longest one frames or wait command runs: a day of game time.
    static constexpr double kMaxRunSeconds = 86400;

  private:
    struct Entry {
        int minArgs;
        std::string usage;
        Command command;
        Query query;
        Printer printer;
    };
    bool Dispatch(const std::vector<std::string>& words, int line);
    void StartIfNeeded(const std::string& command);
    bool Expect(const std::vector<std::string>& rest, bool report, bool& held);
    void RegisterEngineCommands();
    engine::GameObject* PressTarget(const std::string& command, const std::string& name);
    void CheckCaught(const std::string& command, const std::string& name, engine::GameObject& target,
                     engine::Vector2 at);
    // Presses at `from`, moves to `to` over a few frames and releases there.
    void Stroke(engine::Vector2 from, engine::Vector2 to);

    engine::Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    int fps_;
    std::map<std::string, Entry> commands_;
    std::map<std::string, std::function<bool(const std::string&, const std::string&)>> expectRules_;
    std::map<std::string, std::function<void(engine::FieldList&)>> inspectables_;
    std::string error_, problem_;
    std::string startScene_;
    bool failed_ = false;
    bool quit_ = false;
};

}  // namespace app
