// What a new emulated backend starts with: the statistics, the title data and the coupon catalogue.
#pragma once
#include <array>
#include <string_view>

namespace backend::seeds {

struct StatisticDef {
    std::string_view name;
    bool seasonal;     // a new version every Monday 00:00 server time
    int firstVersion;  // chosen so that the game's season number starts at 1
};

inline constexpr std::array<StatisticDef, 9> kStatistics{{
    {"hunter", false, 0},
    {"E_hunter", false, 0},
    {"sanctuary", false, 0},
    {"exp_dungeon", false, 0},
    {"gold_dungeon", false, 0},
    {"stone_dungeon", false, 0},
    {"T_Tower", true, 2},        // trial-tower season = version - 1
    {"BattleField01", true, 8},  // battle-field season = version - 7
    {"M_Tower", true, 15},       // phantasm season = version - 14
}};

struct TitleEntry {
    std::string_view key;
    std::string_view value;
};

// "CP": three server coupons, each the JSON text of {"N": code, "R1", "R1w", "R2", "R2w"} (reward type and
// amount pairs): 300 gems and 10000 gold; a bronze key and 100 gems; 30 energy and 2000 hero experience.
inline constexpr std::array<TitleEntry, 2> kTitleData{{
    {"GameVer_And", "172"},
    {"CP", R"({"Coupon1":"{\"N\":\"HTD001\",\"R1\":5,\"R1w\":300,\"R2\":1,\"R2w\":10000}",)"
           R"("Coupon2":"{\"N\":\"HTD002\",\"R1\":6,\"R1w\":1,\"R2\":5,\"R2w\":100}",)"
           R"("Coupon3":"{\"N\":\"HTD003\",\"R1\":100,\"R1w\":30,\"R2\":4,\"R2w\":2000}"})"},
}};

struct CouponDef {
    std::string_view catalogVersion;
    std::string_view code;
    std::string_view itemsJson;  // [{"itemId": ..., "count": ...}]
};

// Backend coupons are twelve characters, redeemable once per player.
inline constexpr std::array<CouponDef, 2> kCoupons{{
    {"1", "HEROTDWELCOM", R"([{"itemId":"HeroBook","count":1}])"},
    {"1", "HEROTDSPRING", R"([{"itemId":"HeroBook","count":1},{"itemId":"Gem","count":100}])"},
}};

}  // namespace backend::seeds
