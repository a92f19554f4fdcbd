// The catalogue's text operations of GameData: names and descriptions by id in the stored language.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/CatalogueTextsData.h"
#include "core/GameData.h"
#include "core/Stores.h"

namespace {

namespace cat = core::catalogue;

// Gives a view into the entry, so nothing is copied until a caller builds a string from it.
std::string_view Pick(const cat::IdText& e, bool korean) { return korean ? e.ko : e.en; }

// The text of that id in the current language, or the empty text when the table has no such id.
std::string Lookup(std::span<const cat::IdText> table, int id) {
    const cat::IdText* e = cat::Find(table, id);
    if (e == nullptr) return {};
    // The language is asked for on each lookup and not kept here. The view is copied into a
    // string, so callers own what they get.
    return std::string(Pick(*e, core::Korean()));
}

// The parts are views, read only while the call runs. That is why a temporary such as the result
// of std::to_string may be passed: it lives until the end of the calling expression. Don't store
// the list.
std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out += p;
    return out;
}

// A title-and-name hero text with its double blank written as one.
std::string SingleBlanks(std::string_view text) {
    std::string out(text);
    // After an erase the search resumes at the same position, so longer runs shrink too: three
    // blanks become two, are found again there and end as one.
    for (size_t at = out.find("  "); at != std::string::npos; at = out.find("  ", at)) out.erase(at, 1);
    return out;
}

// The hero of shard item 101 to 112: heroes in rising id order.
const cat::IdText* ShardHero(std::span<const cat::IdText> heroTable, int itemId) {
    // Goes by position, not by hero id: item 101 is entry 0 (hero 1), item 105 is entry 4 (hero
    // 51) and item 112 is entry 11 (hero 104). A hero inserted in the middle of the table would
    // shift the shard items after it.
    const int index = itemId - 101;
    if (index < 0 || index >= static_cast<int>(heroTable.size())) return nullptr;
    return &heroTable[static_cast<size_t>(index)];
}

// ItemInfoSet subtracts 501 to get a row of the ten-row amounts table, so widening this range
// needs more rows there.
bool IsRewardBox(int itemId) { return itemId >= 501 && itemId <= 510; }

}  // namespace

std::string GameData::BlessingNameSet(int _BlessingNum) const {
    return Lookup(cat::BlessingNames(), _BlessingNum);
}

std::string GameData::BlessingIconNameSet(int _BlessingNum) const {
    return Lookup(cat::BlessingIconNames(), _BlessingNum);
}

std::string GameData::BlessingLvUpSet(int _BlessingNum) const {
    // Ids outside 0 to 70 get no caption at all, while an id inside that has no icon name, such as
    // 5 or 60, still gets the bare one.
    if (_BlessingNum < 0 || _BlessingNum > 70) return {};
    const bool korean = core::Korean();
    const cat::IdText* icon = cat::Find(cat::BlessingIconNames(), _BlessingNum);
    // This return also protects the caption array below. Id 70 would give tier code 7, one past
    // the seven captions, but it is not in the icon table and leaves here; the highest listed id,
    // 65, gives 6.
    if (icon == nullptr) return std::string(korean ? cat::kLevelCaptionKorean : cat::kLevelCaptionEnglish);
    // The tens digit is the tier code: blessing 3 gives 0, 23 gives 2 and 51 gives 5.
    const int code = _BlessingNum / 10;
    if (korean) return std::string(cat::kLevelCaptionsKorean[static_cast<size_t>(code)]);
    // Codes 5 and 6 share one fixed English caption. Lower codes put the blessing's own icon name
    // under the level line instead.
    if (code >= 5) return std::string(cat::kLevelCaptionAwakeningEnglish);
    return Concat({cat::kLevelCaptionEnglish, icon->en});
}

std::string GameData::BlessingInfoSet(int _BlessingNum) const {
    return Lookup(cat::BlessingInfos(), _BlessingNum);
}

std::string GameData::BlessHeroNameSet(int _Num) const { return Lookup(cat::BlessHeroNames(), _Num); }

std::string GameData::BlessHeroInfoSet(int _Num) const { return Lookup(cat::BlessHeroInfos(), _Num); }

std::string GameData::ItemNameSet(int _ItemNum) const {
    const bool korean = core::Korean();
    // Listed items come first. Ids 100 and 200 are among them and lie just outside the shard
    // ranges below, so the branches don't compete for an id.
    if (const cat::IdText* e = cat::Find(cat::ItemNames(), _ItemNum)) return std::string(Pick(*e, korean));
    if (_ItemNum >= 101 && _ItemNum <= 112) {
        // The two languages read different hero tables. ShardHero picks by position, so both must
        // list the same heroes in the same order. Only the English name goes through SingleBlanks.
        const cat::IdText* hero = ShardHero(korean ? cat::HeroNames3() : cat::HeroNames(), _ItemNum);
        if (hero == nullptr) return {};
        if (korean) return Concat({hero->ko, cat::kHeroShardNameKoreanSuffix});
        return Concat({cat::kHeroShardNameEnglishPrefix, SingleBlanks(hero->en)});
    }
    if (_ItemNum >= 201 && _ItemNum <= 215) {
        // Unlike hero shards, these are matched by id: item 203 is artifact 3.
        const cat::IdText* arti = cat::Find(cat::ArtifactNames2(), _ItemNum - 200);
        if (arti == nullptr) return {};
        if (korean) return Concat({arti->ko, cat::kArtifactShardNameKoreanSuffix});
        return Concat({cat::kArtifactShardNameEnglishPrefix, arti->en});
    }
    if (IsRewardBox(_ItemNum)) {
        const bool daily = _ItemNum <= 505;
        // Numbering starts again for the weekly boxes: item 505 is daily box 5 and item 506 is
        // weekly box 1.
        const int n = daily ? _ItemNum - 500 : _ItemNum - 505;
        std::string_view prefix = daily ? (korean ? cat::kDailyBoxNameKorean : cat::kDailyBoxNameEnglish)
                                        : (korean ? cat::kWeeklyBoxNameKorean : cat::kWeeklyBoxNameEnglish);
        return Concat({prefix, std::to_string(n)});
    }
    return {};
}

std::string GameData::ItemInfoSet(int _ItemNum) const {
    const bool korean = core::Korean();
    if (const cat::IdText* e = cat::Find(cat::ItemInfos(), _ItemNum)) return std::string(Pick(*e, korean));
    // The shard tables hold their full texts, so unlike the names nothing is composed here.
    if (const cat::IdText* e = cat::Find(cat::HeroShardInfos(), _ItemNum))
        return std::string(Pick(*e, korean));
    if (const cat::IdText* e = cat::Find(cat::ArtifactShardInfos(), _ItemNum))
        return std::string(Pick(*e, korean));
    if (IsRewardBox(_ItemNum)) {
        const bool daily = _ItemNum <= 505;
        // Labels are read by position without a check, so each label table needs at least as many
        // entries as a row has amounts, which is five.
        std::span<const cat::IdText> labels = daily ? cat::DailyBoxLabels() : cat::WeeklyBoxLabels();
        // Box 501 uses row 0 and box 510 row 9; IsRewardBox has already ruled out other values.
        const auto& amounts = cat::RewardBoxAmounts()[static_cast<size_t>(_ItemNum - 501)];
        std::string out;
        for (size_t line = 0; line < amounts.size(); ++line) {
            // The break goes before every line but the first, so the text has no trailing line
            // break.
            if (line > 0) out += '\n';
            // One line is the label in white, then an x and the amount in green. Each colour is
            // closed within its line.
            out += Concat({cat::kBoxLineOpen, Pick(labels[line], korean), cat::kBoxLineAmount,
                           std::to_string(amounts[line]), cat::kBoxLineClose});
        }
        return out;
    }
    return {};
}

std::string GameData::StageNameSet(int _mapNum) const {
    if (_mapNum < 1 || _mapNum > 30) return {};
    const bool korean = core::Korean();
    // The ten base names repeat for each block of ten maps. Subtracting first keeps 10 on name 10:
    // map 11 gives 1, map 20 gives 10 and map 21 gives 1.
    const cat::IdText* base = cat::Find(cat::StageBaseNames(), (_mapNum - 1) % 10 + 1);
    if (base == nullptr) return {};
    std::string_view prefix;
    // The higher block is tested first, since its maps would also pass the test for above 10. Maps
    // 1 to 10 keep the empty prefix.
    if (_mapNum > 20) {
        prefix = korean ? cat::kBurningMapKorean : cat::kBurningMapEnglish;
    } else if (_mapNum > 10) {
        prefix = korean ? cat::kCorruptMapKorean : cat::kCorruptMapEnglish;
    }
    return Concat({prefix, Pick(*base, korean)});
}

std::string GameData::HeroClassSet(int _classNum) const { return Lookup(cat::HeroClasses(), _classNum); }

std::string GameData::ArtifactNameSet(int _ArtiNum) const { return Lookup(cat::ArtifactNames(), _ArtiNum); }

std::string GameData::ArtifactNameSet2(int _ArtiNum) const { return Lookup(cat::ArtifactNames2(), _ArtiNum); }

std::string GameData::ArtifactInfoSet(int _ArtiNum) const { return Lookup(cat::ArtifactInfos(), _ArtiNum); }

std::string GameData::ArtifactInfoSet2(int _ArtiNum) const {
    const cat::IdText* active = cat::Find(cat::ArtifactInfos(), _ArtiNum);
    // Leaving here for unlisted ids also keeps the passive index valid, as an id of 0 or below
    // could make the remainder negative.
    if (active == nullptr) return {};
    const bool korean = core::Korean();
    // The attribute cycles with the artifact number: 1 is strength, 2 dexterity, 3 intelligence,
    // and 4 is strength again.
    const cat::IdText& passive = cat::kArtifactPassives[static_cast<size_t>((_ArtiNum - 1) % 3)];
    // The passive heading starts with its own line break, so none is added between the two skills.
    return Concat({korean ? cat::kActiveSkillKorean : cat::kActiveSkillEnglish, Pick(*active, korean),
                   korean ? cat::kPassiveSkillKorean : cat::kPassiveSkillEnglish, Pick(passive, korean)});
}

std::string GameData::HeroEpicPartyName(int _HeroNum) const {
    return Lookup(cat::HeroEpicPartyNames(), _HeroNum);
}

std::string GameData::HeroNameSet(int _HeroNum) const { return Lookup(cat::HeroNames(), _HeroNum); }

std::string GameData::HeroNameSet3(int _HeroNum) const { return Lookup(cat::HeroNames3(), _HeroNum); }

std::string GameData::HeroStory(int _HeroSpeech) const { return Lookup(cat::HeroStories(), _HeroSpeech); }

std::string GameData::DayQuestName(int _QuestNum) const { return Lookup(cat::DayQuestNames(), _QuestNum); }

std::string GameData::WeekQuestName(int _QuestNum) const { return Lookup(cat::WeekQuestNames(), _QuestNum); }

std::string GameData::NewbieQuestName(int _QuestNum) const {
    return Lookup(cat::NewbieQuestNames(), _QuestNum);
}
