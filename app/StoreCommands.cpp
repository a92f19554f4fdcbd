// Driver commands on the stores: set, get and store dump.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameCommands.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/store/StoreInstall.h"

namespace app {
namespace {

// Gives the driver commands to write one store entry, read one back as text and print both stores.
// Set and get pass their words through ParseStore and then ParseType, in that order, because the
// types allowed depend on the store chosen. A refused word is reported through the driver's Error
// before a store is touched. The stores are fetched when a command runs, not at registration.
bool ParseStore(Driver& d, const std::string& which, bool& plain) {
    if (which == "plain")
        plain = true;
    else if (which == "store")
        plain = false;
    else {
        d.Error("the store is \"plain\" or \"store\", not \"" + which + "\"");
        return false;
    }
    return true;
}

// Needs the flag ParseStore has set: float passes for the plain store alone, so the handlers have
// no float branch for the scrambled one.
bool ParseType(Driver& d, const std::string& type, bool plain) {
    if (type == "int" || type == "string" || (type == "float" && plain)) return true;
    d.Error(type == "float" ? "the scrambled store has no float entries"
                            : "the type is int, float or string, not \"" + type + "\"");
    return false;
}

}  // namespace

void RegisterStoreCommands(Driver& driver) {
    // The handler indexes a[0] to a[3] without a size check, so the count 4 must stay in step with
    // it; the same holds for the 3 of get and the 1 of store.
    driver.Register("set", 4, "set plain|store KEY int|float|string VALUE",
                    [](Driver& d, const std::vector<std::string>& a) {
                        bool plain;
                        // plain has no value until ParseStore returns true; the || stops before
                        // ParseType would read it.
                        if (!ParseStore(d, a[0], plain) || !ParseType(d, a[2], plain)) return false;
                        const std::string &key = a[1], &type = a[2], &value = a[3];
                        try {
                            size_t used = 0;
                            if (type == "int") {
                                int v = std::stoi(value, &used);
                                // stoi stops at the first character it cannot use: "12x" gives 12
                                // with used at 2, short of the size 3, and is refused.
                                if (used != value.size()) throw std::invalid_argument("int");
                                plain ? core::Plain().SetInt(key, v) : core::Scrambled().SetInt(key, v);
                            } else if (type == "float") {
                                // A finite float: the store keeps no inf or nan.
                                auto v = Driver::ParseNumber(value);
                                if (!v || std::fabs(*v) > std::numeric_limits<float>::max())
                                    throw std::invalid_argument("float");
                                core::Plain().SetFloat(key, static_cast<float>(*v));
                            } else {
                                plain ? core::Plain().SetString(key, value)
                                      : core::Scrambled().SetString(key, value);
                            }
                        } catch (const std::exception&) {
                            // stoi's out_of_range for a number too big for int lands here too, so
                            // 3000000000 gets the same message as abc.
                            d.Error("set: \"" + value + "\" is not a " + type);
                            return false;
                        }
                        return true;
                    });
    driver.RegisterQuery(
        "get", 3, "get plain|store KEY int|float|string",
        [](Driver& d, const std::vector<std::string>& a) -> std::optional<std::string> {
            bool plain;
            if (!ParseStore(d, a[0], plain) || !ParseType(d, a[2], plain)) return std::nullopt;
            const std::string &key = a[1], &type = a[2];
            if (type == "int")
                return std::to_string(plain ? core::Plain().GetInt(key) : core::Scrambled().GetInt(key));
            if (type == "float") return engine::format::Float(core::Plain().GetFloat(key));
            // ParseType lets three types through, so what is left here is string.
            return plain ? core::Plain().GetString(key) : core::Scrambled().GetString(key);
        },
        [](const std::vector<std::string>& a, const std::string& v) { return a[1] + " = " + v; });
    driver.Register("store", 1, "store dump", [](Driver& d, const std::vector<std::string>& a) {
        if (a[0] != "dump") {
            d.Error("store: the only operation is \"dump\"");
            return false;
        }
        for (auto& line : store::DumpLines(core::Plain(), core::Scrambled())) d.out() << line << "\n";
        return true;
    });
}

}  // namespace app
