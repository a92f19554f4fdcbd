// The headless driver: script parsing, the expect rules and the engine's own commands.
#include "app/Driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <istream>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"

namespace app {

using engine::GameObject;

// Runs a script against the engine: Run splits each line into words, Dispatch finds the command or
// query, and its handler acts on the engine and steps frames. Handlers report through two strings
// that Run clears before each line: error_ for a bad line, which ends the run with 2, and problem_
// for something that failed in the game, which is printed and makes the result 1. A query answers
// text that Dispatch prints or Expect compares. Further commands can be registered after
// construction.
Driver::Driver(engine::Engine& engine, std::ostream& out, std::ostream& err, int fps)
    : engine_(engine), out_(out), err_(err), fps_(fps > 0 ? fps : 60) {
    // By now fps_ is positive, since zero or a negative rate became 60. The frames command scales
    // its limit by it.
    RegisterEngineCommands();
}

// A later registration under the same name replaces the earlier one. The name may be two words
// with one space between, which Dispatch tries first. An entry holds either a command or a query,
// and Dispatch tells them apart by whether command is set.
void Driver::Register(const std::string& name, int minArgs, const std::string& usage, Command command) {
    commands_[name] = Entry{minArgs, usage, std::move(command), nullptr, nullptr};
}

// The printer shapes only what Dispatch writes out; Expect compares the bare value. Without a
// printer the value is printed as it is.
void Driver::RegisterQuery(const std::string& name, int minArgs, const std::string& usage, Query query,
                           Printer printer) {
    commands_[name] = Entry{minArgs, usage, nullptr, std::move(query), std::move(printer)};
}

// The rule replaces text equality for this query and receives the expected word first, then the
// actual value. Expect also asks it with "none" when the query has no value.
void Driver::SetExpectRule(const std::string& query,
                           std::function<bool(const std::string&, const std::string&)> rule) {
    expectRules_[query] = std::move(rule);
}

// Quotes and # are special only where a word begins. Enemy#2 therefore stays one word, which
// Resolve needs for its NAME#K form, while a # after a space starts a comment.
bool Driver::Split(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= n) break;
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Escapes work only inside quotes: \n becomes a line break, and a backslash before
                // another character yields that character, so \" does not close the word.
                if (c == '\\' && i < n) {
                    char e = line[i++];
                    w += e == 'n' ? '\n' : e;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        }
        // A quoted word is added even when empty, so "" passes an empty argument. It ends at its
        // closing quote: "a"b gives the two words a and b.
        words.push_back(std::move(w));
    }
    return true;
}

// Returns 2 at the first bad line without running the rest, 1 when the script ran on but something
// failed, and 0 otherwise.
int Driver::Run(std::istream& script, const std::string& source) {
    std::string line;
    int number = 0;
    std::vector<std::string> words;
    while (!quit_ && std::getline(script, line)) {
        ++number;
        std::string splitError;
        if (!Split(line, words, splitError)) {
            err_ << source << ":" << number << ": " << splitError << "\n";
            return 2;
        }
        if (words.empty()) continue;
        // Both strings must be empty before dispatch, because Dispatch and Expect read an empty
        // error_ as a sign that a query without a value was still a valid line.
        error_.clear();
        problem_.clear();
        if (!Dispatch(words, number)) {
            err_ << source << ":" << number << ": " << error_ << "\n";
            return 2;
        }
        // A problem does not stop the script. It is written to both streams, with the source and
        // line number only on err_.
        if (!problem_.empty()) {
            err_ << source << ":" << number << ": error: " << problem_ << "\n";
            out_ << "error: " << problem_ << "\n";
            failed_ = true;
        }
    }
    out_.flush();
    return failed_ ? 1 : 0;
}

// Loads the start scene before the first command that needs a running game, so a script can omit
// the scene command.
void Driver::StartIfNeeded(const std::string& command) {
    // These commands leave the scene unloaded, so a script can use them to prepare things before
    // the game's first frame.
    static const char* const kBeforeTheGame[] = {"scene", "set",       "get", "backend", "random",
                                                 "login", "catalogue", "log", "save",    "quit",
                                                 "device"};
    if (startScene_.empty()) return;
    for (const char* c : kBeforeTheGame)
        if (command == c) return;
    auto& scenes = engine_.scenes();
    // Once a load has happened or is pending the script has its scene, and loading again would
    // throw it away. An unknown start scene is passed over without a message.
    if (scenes.loadCount() > 0 || scenes.loadPending() || !scenes.Has(startScene_)) return;
    scenes.LoadScene(startScene_);
    Frames(2);  // as `scene`: the load happens at the end of the first frame, the scene's first is the second
}

namespace {
std::optional<float> ParseFloat(const std::string& s);
}  // namespace

// Evaluates "QUERY ARG... VALUE"; held tells whether it holds. A report prints the mismatch as a failure.
// Returns false for a bad line.
bool Driver::Expect(const std::vector<std::string>& rest, bool report, bool& held) {
    // Set before the first early return, so the caller never reads a result left from an earlier
    // poll.
    held = false;
    if (rest.empty()) {
        error_ = "expect needs a query: expect QUERY ARG... VALUE";
        return false;
    }
    std::string q = rest[0];
    // Counts the words that make up the query's name, so that the arguments start after one or two
    // of them.
    size_t used = 1;
    // A query may be named by two words ("backend record").
    if (rest.size() > 1 && commands_.count(q + " " + rest[1])) {
        q += " " + rest[1];
        used = 2;
    }
    auto it = commands_.find(q);
    if (it == commands_.end() || !it->second.query) {
        error_ = "expect: \"" + q + "\" is not a query";
        return false;
    }
    std::vector<std::string> args(rest.begin() + used, rest.end());
    // The last word is the expected value and does not count as an argument. With "text Title
    // Hello" two words remain, and 2 - 1 meets text's minimum of 1.
    if (args.empty() || static_cast<int>(args.size()) - 1 < it->second.minArgs) {
        error_ = "expect " + q + ": missing argument (usage: expect " + it->second.usage + " VALUE)";
        return false;
    }
    std::string expected = args.back();
    args.pop_back();
    std::optional<std::pair<double, double>> range;
    // Only a reversed range such as 5..3 fails here. A word that is no range leaves range empty
    // and is compared as text.
    if (!ParseRange(expected, range)) {
        error_ = "expect " + q + ": \"" + expected + "\" is no range LO..HI with LO at most HI";
        return false;
    }
    auto value = it->second.query(*this, args);
    auto rule = expectRules_.find(q);
    if (!value) {
        // Without a value, a set error_ means a bad line. Otherwise the expectation merely fails,
        // unless the query's rule accepts "none"; a range is never met by a missing value.
        if (!error_.empty()) return false;
        held = !range && rule != expectRules_.end() && rule->second(expected, "none");
        if (!held && report) {
            out_ << "FAIL: expect " << q << " " << (args.empty() ? "" : args[0]) << ": " << problem_
                 << " (expected " << expected << ")\n";
            failed_ = true;
        }
        // The problem is already in the FAIL line, or is still being waited out by until. Left in
        // place, Run would report it as well.
        problem_.clear();
        return true;
    }
    if (range) {
        // A number within LO..HI, both ends included.
        auto v = ParseNumber(*value);
        held = v && *v >= range->first && *v <= range->second;
    } else {
        // Without a rule the texts must match exactly: an expected 1 does not match 1.0, while the
        // range 1..1 does.
        held = rule != expectRules_.end() ? rule->second(expected, *value) : expected == *value;
    }
    if (!held && report) {
        std::string what;
        for (auto& a : args) what += " " + a;
        out_ << "FAIL: expect " << q << what << ": expected \"" << expected << "\", got \"" << *value << "\"\n";
        failed_ = true;
    }
    return true;
}

// Returns false only for a bad line, with error_ set. A failed expectation or a problem in the
// game still returns true, so that Run goes on.
bool Driver::Dispatch(const std::vector<std::string>& words, int) {
    const std::string& name = words[0];
    std::vector<std::string> rest(words.begin() + 1, words.end());
    const bool expectation = name == "expect" || name == "until";
    // For expect and until the queried name decides whether the scene is needed: "expect text"
    // starts the game, "expect catalogue" does not.
    StartIfNeeded(expectation && !rest.empty() ? rest[0] : name);
    bool held = false;
    if (name == "expect") return Expect(rest, true, held);
    if (name == "until") {
        // until EXPECTATION [within SECONDS]: frames run until it holds, or it fails as an expect after that long.
        double limit = 60;
        // The word counts only in the second to last place. "active Panel true within 5" becomes
        // "active Panel true" with a limit of 5.
        if (rest.size() >= 2 && rest[rest.size() - 2] == "within") {
            auto seconds = ParseFloat(rest.back());
            if (!seconds || *seconds < 0 || *seconds > kMaxRunSeconds) {
                error_ = "until: within needs a number of seconds from 0 to 86400";
                return false;
            }
            limit = *seconds;
            rest.resize(rest.size() - 2);
        }
        // The deadline is in unscaled time, so a game that has set its time scale to zero cannot
        // hold it off. The small allowance absorbs rounding in the summed frame times, which could
        // otherwise cost an extra frame.
        const double end = engine_.unscaledTime() + limit - 1e-9;
        while (true) {
            // Polls silently, and before the first step, so an expectation that already holds runs
            // no frame. A bad line ends the wait at once.
            if (!Expect(rest, false, held)) return false;
            if (held || quit_) return true;
            // The last evaluation is repeated with reporting on, which prints the failure. With a
            // limit of 0 this comes before any frame is stepped.
            if (engine_.unscaledTime() >= end) return Expect(rest, true, held);
            engine_.Step(frameTime());
        }
    }
    auto it = commands_.find(name);
    if (rest.size() > 0) {
        // A two-word name wins over the one-word command. Its second word is then removed, so
        // minArgs and the handler see only the real arguments.
        if (auto two = commands_.find(name + " " + rest[0]); two != commands_.end()) {
            it = two;
            rest.erase(rest.begin());
        }
    }
    if (it == commands_.end()) {
        error_ = "unknown command \"" + name + "\"";
        return false;
    }
    if (static_cast<int>(rest.size()) < it->second.minArgs) {
        error_ = "missing argument (usage: " + it->second.usage + ")";
        return false;
    }
    if (it->second.command) return it->second.command(*this, rest);
    auto value = it->second.query(*this, rest);
    // A query without a value prints nothing. It is a bad line only when error_ is set; a problem
    // is left for Run, and typing through text ends here with neither.
    if (!value) return error_.empty();
    out_ << (it->second.printer ? it->second.printer(rest, *value) : *value) << "\n";
    return true;
}

// from_chars takes no leading plus sign, so it is skipped by hand. The whole word must be used up,
// which refuses 3s, and the words for infinity and NaN fail the finite check.
std::optional<double> Driver::ParseNumber(const std::string& word) {
    const char* first = word.data();
    const char* last = first + word.size();
    if (first != last && *first == '+') ++first;
    double v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || first == last || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The return value says whether the word is acceptable, not whether it is a range: false comes
// only from two numbers in the wrong order.
bool Driver::ParseRange(const std::string& word, std::optional<std::pair<double, double>>& range) {
    range.reset();
    // The search starts at the second character, so a word that begins with two dots is ordinary
    // text. In -2..5 the dots are found at 2, which gives -2 and 5.
    size_t dots = word.find("..", 1);
    if (dots == std::string::npos) return true;
    auto lo = ParseNumber(word.substr(0, dots)), hi = ParseNumber(word.substr(dots + 2));
    if (!lo || !hi) return true;  // not a range of numbers: an ordinary value
    if (*lo > *hi) return false;
    range.emplace(*lo, *hi);
    return true;
}

// An empty result covers both text that is no whole number and a number outside lo to hi. A number
// too large for 64 bits is reported through ec instead of wrapping, and 1.5 fails because the
// parse stops at the dot.
std::optional<int64_t> Driver::ParseWhole(const std::string& word, int64_t lo, int64_t hi) {
    const char* first = word.data();
    const char* last = first + word.size();
    if (first != last && *first == '+') ++first;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || first == last || v < lo || v > hi) return std::nullopt;
    return v;
}

// Zero or a negative n steps nothing.
void Driver::Frames(int n) {
    for (int i = 0; i < n && !quit_; ++i) engine_.Step(frameTime());
}

void Driver::WaitSeconds(double seconds) {
    // Written as a negation so that NaN returns here as well.
    if (!(seconds > 0)) return;
    seconds = std::min(seconds, kMaxRunSeconds);
    // For one second from time 0, a clock that has summed to 0.9999999999 counts as arrived;
    // without the allowance one more frame would run.
    double end = engine_.unscaledTime() + seconds - 1e-9;
    while (engine_.unscaledTime() < end) engine_.Step(frameTime());
}

// Tries the forms in a fixed order: NAME#K, tag:TAG, a path with slashes, then a plain name. They
// treat inactive objects differently: #K counts them, a tag skips them, and a plain name takes one
// only when no active object matches. Null means that nothing was found.
GameObject* Driver::Resolve(const std::string& name) const {
    // "NAME#K": the K-th object NAME matches, in the order tree prints (roots in order, depth first).
    if (size_t hash = name.rfind('#'); hash != std::string::npos && hash > 0) {
        // Only a whole number of at least 1 after the last # makes this the numbered form.
        // Otherwise the # belongs to the name, and the forms below are tried.
        auto k = ParseWhole(name.substr(hash + 1), 1, INT32_MAX);
        if (k) {
            std::string base = name.substr(0, hash);
            bool byTag = base.rfind("tag:", 0) == 0, byPath = !byTag && base.find('/') != std::string::npos;
            std::string tag = byTag ? base.substr(4) : std::string();
            int64_t left = *k;
            std::function<GameObject*(GameObject&, const std::string&)> walk =
                [&](GameObject& o, const std::string& path) -> GameObject* {
                // The path is built from the root down, so in this form a path must be complete
                // from its root, and it is compared as a whole.
                std::string here = path.empty() ? o.name : path + "/" + o.name;
                bool match = byTag ? o.tag == tag : byPath ? here == base : o.name == base;
                // An object is counted before its children, and left falls only on a match. For
                // Enemy#2 it goes from 2 to 1 at the first match and to 0 at the second, which is
                // returned.
                if (match && --left == 0) return &o;
                for (auto* c : o.transform().children())
                    if (auto* f = walk(c->gameObject(), here)) return f;
                return nullptr;
            };
            for (auto* r : engine_.roots())
                if (auto* f = walk(*r, "")) return f;
            // With fewer than K matches the answer is null; the full text is not tried again as a
            // plain name.
            return nullptr;
        }
    }
    if (name.rfind("tag:", 0) == 0) {
        std::string tag = name.substr(4);
        for (auto* o : engine_.objects())
            if (!o->destroyed() && o->activeInHierarchy() && o->tag == tag) return o;
        return nullptr;
    }
    auto roots = engine_.roots();
    if (name.find('/') != std::string::npos) {
        size_t slash = name.find('/');
        std::string first = name.substr(0, slash);
        // Several roots can share a name, so the search moves on to the next one when the rest of
        // the path is not found under the first.
        for (auto* r : roots)
            if (r->name == first)
                if (auto* t = r->transform().Find(name.substr(slash + 1))) return &t->gameObject();
        return nullptr;
    }
    // Remembers the first inactive match while the walk keeps looking for an active one, so a
    // hidden duplicate earlier in the scene does not hide the object in use.
    GameObject* inactive = nullptr;
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& o) -> GameObject* {
        if (o.name == name) {
            if (o.activeInHierarchy()) return &o;
            if (!inactive) inactive = &o;
        }
        for (auto* c : o.transform().children())
            if (auto* f = walk(c->gameObject())) return f;
        return nullptr;
    };
    for (auto* r : roots)
        if (auto* f = walk(*r)) return f;
    return inactive;
}

namespace {

// A coordinate or draw: a finite float.
std::optional<float> ParseFloat(const std::string& s) {
    auto v = Driver::ParseNumber(s);
    // The range is checked before the cast, because converting a double beyond the float range is
    // undefined behaviour.
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

// The object's own text comes first, then its input field, then a text among its children. An
// input field is asked before the children so that its own shownText is the answer.
std::string ShownText(GameObject& o) {
    if (auto* t = o.GetComponent<engine::Text>()) return t->text;
    if (auto* f = o.GetComponent<engine::InputField>()) return f->shownText();
    if (auto* t = o.GetComponentInChildren<engine::Text>(true)) return t->text;
    return "";
}

// Looks in the same places as ShownText and has to stay in step with it. It is needed because an
// empty string from ShownText can also be a text that is empty.
bool HasText(GameObject& o) {
    return o.GetComponent<engine::Text>() || o.GetComponent<engine::InputField>() ||
           o.GetComponentInChildren<engine::Text>(true);
}

// What a tap on the object presses: the object itself when it takes pointers, else a receiver under it.
GameObject* TapTarget(GameObject& o) {
    std::function<GameObject*(GameObject&)> find = [&](GameObject& g) -> GameObject* {
        // An inactive object ends the search of its whole branch, since nothing below it can be
        // active either.
        if (!g.activeInHierarchy()) return nullptr;
        if (g.GetComponent<engine::Button>() || g.GetComponent<engine::Toggle>() ||
            g.GetComponent<engine::Collider2D>())
            return &g;
        // Beyond buttons, toggles and colliders, a behaviour counts as a receiver when it says
        // that it handles the pointer. The object itself is tested in full before its children.
        for (auto& c : g.components())
            if (auto* b = dynamic_cast<engine::Behaviour*>(c.get()); b && b->HandlesPointer()) return &g;
        for (auto* ch : g.transform().children())
            if (auto* f = find(ch->gameObject())) return f;
        return nullptr;
    };
    return find(o);
}

// What inspect shows of an object: "GameObject" (name, tag, activity and transform), then each component
// under its type name; a later component of a type already shown is "Type#2", "Type#3", ...
using Sections = std::vector<std::pair<std::string, engine::FieldList>>;

// Splits a vector into three named numbers, so that a script can ask for a single one, such as
// position.x, and compare it with a range.
void PutVector(engine::FieldList& in, const std::string& name, engine::Vector3 v) {
    in.Field(name + ".x", v.x);
    in.Field(name + ".y", v.y);
    in.Field(name + ".z", v.z);
}

// Takes a snapshot of the values as text. The object's own section comes first, so a bare field
// such as name finds the object's before a component's.
Sections SectionsOf(GameObject& o) {
    engine::FieldList base;
    base.Field("name", o.name);
    base.Field("tag", o.tag);
    base.Field("active", o.activeInHierarchy());
    base.Field("activeSelf", o.activeSelf());
    auto& t = o.transform();
    PutVector(base, "position", t.position());
    PutVector(base, "localPosition", t.localPosition());
    PutVector(base, "localEulerAngles", t.localEulerAngles());
    PutVector(base, "localScale", t.localScale());
    base.Field("parent", t.parent() ? t.parent()->gameObject().name : std::string("none"));
    base.Field("childCount", t.childCount());
    Sections sections{{"GameObject", std::move(base)}};
    std::map<std::string, int> seen;
    for (auto& c : o.components()) {
        engine::FieldList in;
        c->Inspect(in);
        std::string type = c->TypeName();
        int k = ++seen[type];
        sections.emplace_back(k == 1 ? type : type + "#" + std::to_string(k), std::move(in));
    }
    return sections;
}

// FIELD is "field" (the first section that shows it) or "Section.field", where the section of the first
// component of a type may also be written "Type#1".
const std::string* FindField(const Sections& sections, const std::string& field) {
    if (size_t dot = field.find('.'); dot != std::string::npos) {
        std::string head = field.substr(0, dot), rest = field.substr(dot + 1);
        // The first component of a type is stored without a number, so Text#1 is looked up as
        // Text.
        if (head.size() > 2 && head.compare(head.size() - 2, 2, "#1") == 0) head.resize(head.size() - 2);
        // Once the section is found its answer is final: a field missing from it is not looked for
        // in the others.
        for (auto& [n, in] : sections)
            if (n == head) return in.Find(rest);
    }
    // A name whose part before the dot is no section arrives here whole. That is how position.x,
    // with no section called position, is still found. The returned pointer points into sections
    // and is valid only while they exist.
    for (auto& [n, in] : sections)
        if (auto* v = in.Find(field)) return v;
    return nullptr;
}

// Keeps a value on one output line by writing a line break as \n. Other characters, backslashes
// included, stay as they are.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

}  // namespace

// Finds what a press on the named object should reach. On null the problem has already been
// recorded, so callers just return true and let the script go on.
GameObject* Driver::PressTarget(const std::string& command, const std::string& name) {
    GameObject* o = Resolve(name);
    if (!o || !o->activeInHierarchy()) {
        Problem(o ? command + ": \"" + name + "\" is not active"
                  : command + ": no object named \"" + name + "\"");
        return nullptr;
    }
    GameObject* target = TapTarget(*o);
    if (!target) Problem(command + ": \"" + name + "\" has nothing to press");
    return target;
}

// Records a problem when something else lies over the target. It does not stop the press, which
// still goes to whatever is there, as a finger's would.
void Driver::CheckCaught(const std::string& command, const std::string& name, GameObject& target,
                         engine::Vector2 at) {
    auto& in = engine_.input();
    GameObject* caught = in.ReceiverAt(at);
    // Being caught by the receiver the input system names for the target also counts, since the
    // press is then handled on the target's behalf.
    if (caught == &target || caught == engine::InputSystem::ReceiverOf(&target)) return;
    Problem(command + ": the press at \"" + name + "\" is caught by " +
            (caught ? "\"" + caught->name + "\"" : std::string("nothing")));
}

// Steps a frame after each pointer event, so the game sees the press, the moves and the release in
// separate frames: 1 + 5 + 1, seven in all.
void Driver::Stroke(engine::Vector2 from, engine::Vector2 to) {
    auto& in = engine_.input();
    in.PointerDown(from);
    Frames(1);
    const int steps = 5;
    for (int i = 1; i <= steps; ++i) {
        // Runs from 0.2 to 1 in fifths, so the last move already lies on the end point before the
        // release there.
        float t = static_cast<float>(i) / steps;
        in.PointerMove(from + (to - from) * t);
        Frames(1);
    }
    in.PointerUp(to);
    Frames(1);
}

// With throughHitTest the press lands on whatever is at the target's screen point. Without it the
// press is handed to the target directly, even when something covers it.
bool Driver::Press(const std::string& command, const std::string& name, bool throughHitTest) {
    GameObject* target = PressTarget(command, name);
    if (!target) return true;
    auto& in = engine_.input();
    engine::Vector2 p = in.ScreenPointOf(*target);
    if (throughHitTest) {
        CheckCaught(command, name, *target, p);
        in.PointerDown(p);
    } else {
        in.PointerDownOn(*target, p);
    }
    Frames(1);
    // The release uses the point of the press, even if the target moved during the frame between.
    in.PointerUp(p);
    Frames(1);
    return true;
}

// The handlers receive the driver as an argument. Those that take coordinates or counts check them
// before touching the engine, so a bad line leaves the game as it was.
void Driver::RegisterEngineCommands() {
    Register("scene", 1, "scene NAME", [](Driver& d, const std::vector<std::string>& a) {
        if (!d.engine().scenes().Has(a[0])) {
            d.Error("no scene named \"" + a[0] + "\"");
            return false;
        }
        d.engine().scenes().LoadScene(a[0]);
        d.Frames(2);  // the load happens at the end of the first, the scene's first frame is the second
        return true;
    });
    Register("frames", 1, "frames N", [](Driver& d, const std::vector<std::string>& a) {
        // The limit follows the frame rate, so frames can run no longer than wait: 86400 seconds
        // at 60 frames a second give 5184000.
        const auto most = static_cast<int64_t>(kMaxRunSeconds) * d.fps_;
        auto n = ParseWhole(a[0], 0, most);
        if (!n) {
            d.Error("frames: \"" + a[0] + "\" is not a frame count from 0 to " + std::to_string(most));
            return false;
        }
        d.Frames(static_cast<int>(*n));
        return true;
    });
    Register("wait", 1, "wait SECONDS", [](Driver& d, const std::vector<std::string>& a) {
        auto s = ParseNumber(a[0]);
        if (!s || *s < 0 || *s > kMaxRunSeconds) {
            d.Error("wait: \"" + a[0] + "\" is not a number of seconds from 0 to 86400");
            return false;
        }
        d.WaitSeconds(*s);
        return true;
    });
    Register("tap", 1, "tap NAME",
             [](Driver& d, const std::vector<std::string>& a) { return d.Press("tap", a[0], true); });
    Register("press", 1, "press NAME",
             [](Driver& d, const std::vector<std::string>& a) { return d.Press("press", a[0], false); });
    Register("tapat", 2, "tapat X Y", [](Driver& d, const std::vector<std::string>& a) {
        auto x = ParseFloat(a[0]), y = ParseFloat(a[1]);
        if (!x || !y) {
            d.Error("tapat: X and Y must be numbers");
            return false;
        }
        auto& in = d.engine().input();
        // The script gives world coordinates, while the input system works in screen points. No
        // target is named, so a tap that hits nothing raises no problem.
        engine::Vector2 p = in.camera().WorldToScreenPoint({*x, *y, 0});
        in.PointerDown(p);
        d.Frames(1);
        in.PointerUp(p);
        d.Frames(1);
        return true;
    });
    Register("drag", 3, "drag NAME X Y", [](Driver& d, const std::vector<std::string>& a) {
        auto x = ParseFloat(a[1]), y = ParseFloat(a[2]);
        if (!x || !y) {
            d.Error("drag: X and Y must be numbers");
            return false;
        }
        GameObject* target = d.PressTarget("drag", a[0]);
        if (!target) return true;
        auto& in = d.engine().input();
        // The start is the target's place before the press, taken while nothing has moved yet.
        engine::Vector2 from = in.ScreenPointOf(*target);
        engine::Vector2 to = in.camera().WorldToScreenPoint({*x, *y, 0});
        // Has to come before the stroke, which may move the target or what covers it.
        d.CheckCaught("drag", a[0], *target, from);
        d.Stroke(from, to);
        return true;
    });
    Register("dragat", 4, "dragat X Y X2 Y2", [](Driver& d, const std::vector<std::string>& a) {
        auto x = ParseFloat(a[0]), y = ParseFloat(a[1]), x2 = ParseFloat(a[2]), y2 = ParseFloat(a[3]);
        if (!x || !y || !x2 || !y2) {
            d.Error("dragat: X, Y, X2 and Y2 must be numbers");
            return false;
        }
        auto& camera = d.engine().input().camera();
        // Both ends are converted before the stroke begins, so a camera that moves during the drag
        // does not shift the end point.
        d.Stroke(camera.WorldToScreenPoint({*x, *y, 0}), camera.WorldToScreenPoint({*x2, *y2, 0}));
        return true;
    });
    Register("back", 0, "back", [](Driver& d, const std::vector<std::string>&) {
        d.engine().input().BackKey();
        d.Frames(1);
        return true;
    });
    Register("pause", 0, "pause", [](Driver& d, const std::vector<std::string>&) {
        // No frame is stepped here, unlike in resume, so the script decides what runs while the
        // game is paused.
        d.engine().SetApplicationPause(true);
        return true;
    });
    Register("resume", 0, "resume", [](Driver& d, const std::vector<std::string>&) {
        d.engine().SetApplicationPause(false);
        d.Frames(1);
        return true;
    });
    Register("quit", 0, "quit", [](Driver& d, const std::vector<std::string>&) {
        // Only sets the flag. Run leaves its loop after this line, and its result still depends on
        // earlier failures.
        d.quit_ = true;
        return true;
    });
    Register("random", 1, "random VALUE...", [](Driver& d, const std::vector<std::string>& a) {
        std::vector<double> values;
        for (auto& w : a) {
            // A scripted draw becomes an int or a float of the game.
            auto v = ParseNumber(w);
            if (!v || std::fabs(*v) > 2147483647.0) {
                d.Error("random: \"" + w + "\" is not a number within the int range");
                return false;
            }
            // Narrowing to float first gives the draw the precision of a float in the game. The
            // values are handed over only after every word has parsed, so a bad one leaves the
            // random source untouched.
            values.push_back(static_cast<float>(*v));
        }
        d.engine().random().Script(values);
        return true;
    });
    RegisterQuery("text", 1, "text NAME [VALUE]",
                  [](Driver& d, const std::vector<std::string>& a) -> std::optional<std::string> {
                      GameObject* o = d.Resolve(a[0]);
                      if (!o) {
                          d.Problem("no object named \"" + a[0] + "\"");
                          return std::nullopt;
                      }
                      // A second word turns the query into typing. Expect removes the expected
                      // value before it calls, so "expect text Title Hello" arrives with one word
                      // and reads the text.
                      if (a.size() >= 2) {
                          // Typing: the field takes the keyboard, gets the text in place of its own, and
                          // the edit ends, as when a player taps the field, types and leaves it.
                          auto* field = o->GetComponent<engine::InputField>();
                          if (!field || !o->activeInHierarchy() || !field->interactable) {
                              d.Problem("\"" + a[0] + "\" is no input field that takes typing");
                              return std::nullopt;
                          }
                          auto& in = d.engine().input();
                          in.Focus(field);
                          field->SetText(a[1]);
                          in.Focus(nullptr);
                          d.Frames(1);
                          // No value, error or problem: Dispatch takes this as success and prints
                          // nothing.
                          return std::nullopt;
                      }
                      if (!HasText(*o)) {
                          d.Problem("\"" + a[0] + "\" shows no text");
                          return std::nullopt;
                      }
                      return ShownText(*o);
                  });
    // A player drags the slider's handle to that value (clamped to its range); its listeners hear it.
    Register("slide", 2, "slide NAME VALUE", [](Driver& d, const std::vector<std::string>& a) {
        GameObject* o = d.Resolve(a[0]);
        auto* slider = o ? o->GetComponent<engine::Slider>() : nullptr;
        // slider is null whenever o is, so o is used only when it was found. Unlike a tap on a
        // missing object, this counts as a bad line and ends the script.
        if (!slider || !o->activeInHierarchy()) {
            d.Error("slide: \"" + a[0] + "\" is no active slider");
            return false;
        }
        std::optional<double> v = ParseNumber(a[1]);
        if (!v) {
            d.Error("slide: \"" + a[1] + "\" is not a number");
            return false;
        }
        // std::clamp requires minValue not to exceed maxValue. In a range from 0 to 1, a value of
        // 5 sets 1.
        slider->SetValue(std::clamp(static_cast<float>(*v), slider->minValue, slider->maxValue));
        d.Frames(1);
        return true;
    });
    RegisterQuery("active", 1, "active NAME",
                  [](Driver& d, const std::vector<std::string>& a) -> std::optional<std::string> {
                      GameObject* o = d.Resolve(a[0]);
                      // A missing object is an answer here, not a problem, so a script can check
                      // that something is gone.
                      if (!o) return std::string("none");
                      return std::string(o->activeInHierarchy() ? "true" : "false");
                  });
    // Lets an expected false accept a missing object too. It does not work the other way: an
    // expected none fails for an object that exists but is inactive.
    SetExpectRule("active", [](const std::string& expected, const std::string& actual) {
        return expected == actual || (expected == "false" && actual == "none");
    });
    RegisterQuery(
        "inspect", 1, "inspect NAME [FIELD]",
        [](Driver& d, const std::vector<std::string>& a) -> std::optional<std::string> {
            Sections sections;
            // Registered names are looked up before the scene, so an object called Time is hidden
            // by the Time entry.
            if (auto pseudo = d.inspectables_.find(a[0]); pseudo != d.inspectables_.end()) {
                // The section takes the name that was asked for, so Time.timeScale and plain
                // timeScale both find the field.
                sections.emplace_back(a[0], engine::FieldList{});
                pseudo->second(sections.back().second);
            } else if (GameObject* o = d.Resolve(a[0])) {
                sections = SectionsOf(*o);
            } else {
                d.Problem("no object named \"" + a[0] + "\"");
                return std::nullopt;
            }
            if (a.size() >= 2) {
                // The text is copied into the result here, before the sections it points into are
                // destroyed.
                if (auto* v = FindField(sections, a[1])) return *v;
                // An unknown field is a bad line and ends even an until. A missing object is only
                // a problem, so until can wait for it to appear.
                d.Error("inspect: \"" + a[0] + "\" shows no field \"" + a[1] + "\"");
                return std::nullopt;
            }
            std::string all;
            for (auto& [n, in] : sections)
                for (auto& [f, v] : in.fields())
                    all += (all.empty() ? "" : "\n") + n + "." + f + " = " + Escape(v);
            return all;
        },
        [](const std::vector<std::string>& a, const std::string& v) {
            // When a field was asked for, the printed line names it; the full listing already
            // carries its names.
            return a.size() >= 2 ? a[1] + " = " + v : v;
        });
    // Holds a reference to the engine and reads it at each inspect, so the values are current and
    // the engine must outlive the driver.
    RegisterInspectable("Time", [&e = engine_](engine::FieldList& in) {
        in.Field("timeScale", e.timeScale());
        // The game reads both clocks as floats.
        in.Field("time", static_cast<float>(e.time()));
        in.Field("unscaledTime", static_cast<float>(e.unscaledTime()));
        in.Field("deltaTime", e.deltaTime());
        in.Field("unscaledDeltaTime", e.unscaledDeltaTime());
        in.Field("frameCount", static_cast<long long>(e.frameCount()));
    });
    Register("tree", 0, "tree [NAME]", [](Driver& d, const std::vector<std::string>& a) {
        std::vector<GameObject*> tops;
        if (!a.empty()) {
            GameObject* o = d.Resolve(a[0]);
            if (!o) {
                d.Problem("no object named \"" + a[0] + "\"");
                return true;
            }
            tops.push_back(o);
        } else {
            tops = d.engine().roots();
        }
        // Prints an object before its children, in the order that NAME#K counts, so a script's
        // author can read K from this listing. The two walks must keep the same order.
        std::function<void(GameObject&, int)> print = [&](GameObject& o, int depth) {
            auto p = o.transform().position();
            d.out() << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name << " tag=" << o.tag
                    << " active=" << (o.activeInHierarchy() ? "true" : "false")
                    << " x=" << engine::ShortestNumber(p.x) << " y=" << engine::ShortestNumber(p.y);
            // Shows only a text on the object itself; a button's label appears on its child's
            // line.
            if (auto* t = o.GetComponent<engine::Text>()) d.out() << " text=\"" << Escape(t->text) << "\"";
            d.out() << "\n";
            for (auto* c : o.transform().children()) print(c->gameObject(), depth + 1);
        };
        for (auto* t : tops) print(*t, 0);
        return true;
    });
}

}  // namespace app
