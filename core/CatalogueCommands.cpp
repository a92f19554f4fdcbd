// Calls the catalogue operations of GameData by name for the headless driver.
#include "core/CatalogueCommands.h"

#include <charconv>
#include <variant>

#include "core/GameData.h"

namespace core {
namespace {

using TextOp = std::string (GameData::*)(int) const;
using NumberOp = int (GameData::*)(int) const;
using DrawOp = int (GameData::*)() const;

// Pairs a name with a GameData member pointer. The alternative held in `call` also fixes how many
// arguments CallCatalogue demands and how it turns the return value into text.
struct Operation {
    std::string_view name;
    // The type of the initializer picks the alternative, so a method with another signature won't
    // compile here until it gets its own alternative and a branch in CallCatalogue.
    std::variant<TextOp, NumberOp, DrawOp> call;
};

// Lookup takes the first match, so names must stay unique. CatalogueOperationNames reports this
// order.
const Operation kOperations[] = {
    {"BlessingNameSet", &GameData::BlessingNameSet},
    {"BlessingIconNameSet", &GameData::BlessingIconNameSet},
    {"BlessingLvUpSet", &GameData::BlessingLvUpSet},
    {"BlessingInfoSet", &GameData::BlessingInfoSet},
    {"BlessHeroNameSet", &GameData::BlessHeroNameSet},
    {"BlessHeroInfoSet", &GameData::BlessHeroInfoSet},
    {"ItemNameSet", &GameData::ItemNameSet},
    {"ItemInfoSet", &GameData::ItemInfoSet},
    {"StageNameSet", &GameData::StageNameSet},
    {"HeroClassSet", &GameData::HeroClassSet},
    {"ArtifactNameSet", &GameData::ArtifactNameSet},
    {"ArtifactNameSet2", &GameData::ArtifactNameSet2},
    {"ArtifactInfoSet", &GameData::ArtifactInfoSet},
    {"ArtifactInfoSet2", &GameData::ArtifactInfoSet2},
    {"HeroEpicPartyName", &GameData::HeroEpicPartyName},
    {"HeroNameSet", &GameData::HeroNameSet},
    {"HeroNameSet3", &GameData::HeroNameSet3},
    {"HeroStory", &GameData::HeroStory},
    {"DayQuestName", &GameData::DayQuestName},
    {"WeekQuestName", &GameData::WeekQuestName},
    {"NewbieQuestName", &GameData::NewbieQuestName},
    {"HeroGearUpStone", &GameData::HeroGearUpStone},
    {"rewardDungeon", &GameData::rewardDungeon},
    {"rewardSanctuary1", &GameData::rewardSanctuary1},
    {"rewardSanctuary2", &GameData::rewardSanctuary2},
    {"HeroRandom", &GameData::HeroRandom},
    {"ArtifactRandom", &GameData::ArtifactRandom},
};

// Accepts a whole decimal int only: "-3" parses, while "12x" stops before `last` and fails. "+5",
// " 5", an empty text and a number beyond int are refused by from_chars itself.
bool ParseInt(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && !text.empty();
}

// Checks the argument count and parses the one integer argument an operation with a parameter takes.
bool TakeArgs(std::string_view name, const std::vector<std::string>& args, size_t wanted, int& value,
              std::string& error) {
    // Must come before the parse below, which reads args[0].
    if (args.size() != wanted) {
        error = std::string(name) + " takes " + std::to_string(wanted) +
                (wanted == 1 ? " argument" : " arguments") + ", got " + std::to_string(args.size());
        return false;
    }
    // With `wanted` 0 the test stops here, so a draw never touches the empty list.
    if (wanted == 1 && !ParseInt(args[0], value)) {
        error = std::string(name) + ": not an integer: \"" + args[0] + "\"";
        return false;
    }
    return true;
}

}  // namespace

bool CallCatalogue(std::string_view operation, const std::vector<std::string>& args, std::string& result,
                   std::string& error) {
    for (const Operation& op : kOperations) {
        if (op.name != operation) continue;
        const GameData& data = GameData::Instance();
        int value = 0;
        // `result` is assigned after TakeArgs succeeds, so bad arguments leave it as it was.
        if (const TextOp* text = std::get_if<TextOp>(&op.call)) {
            if (!TakeArgs(op.name, args, 1, value, error)) return false;
            result = (data.*(*text))(value);
        } else if (const NumberOp* number = std::get_if<NumberOp>(&op.call)) {
            if (!TakeArgs(op.name, args, 1, value, error)) return false;
            result = std::to_string((data.*(*number))(value));
        } else {
            // DrawOp is the one alternative left. A fourth would land here and make std::get
            // throw.
            if (!TakeArgs(op.name, args, 0, value, error)) return false;
            result = std::to_string((data.*std::get<DrawOp>(op.call))());
        }
        return true;
    }
    // Reached for unknown names alone, since a matched name returns inside the loop.
    error = "unknown catalogue operation: " + std::string(operation);
    return false;
}

// The views point at string literals in kOperations, so they stay valid after the vector is gone.
std::vector<std::string_view> CatalogueOperationNames() {
    std::vector<std::string_view> names;
    for (const Operation& op : kOperations) names.push_back(op.name);
    return names;
}

}  // namespace core
