// The hero screen's text tables, Korean and English.
#include <array>
#include <cmath>
#include <string_view>

#include "core/GameData.h"
#include "heroes/HeroTexts.h"
#include "platform/engine/Format.h"

namespace herotexts {
namespace {

// Serves the hero screen's short labels from fixed tables: skill names with their figures, gear
// names and special-attack names. SkillName and GearName fetch the hero's row through Find and
// then pick the column for kind or gear and language; SpecialAttackName uses a switch instead, as
// several heroes share a name. Cooldowns and durations are numbers formatted on request, while
// ranges are stored as ready text. An unknown hero, kind or gear gives an empty string.
struct SkillRow {
    int id;
    const char *activeEn, *activeKr;
    float activeCool;
    const char* activeRange;    // "" when the skill has none
    const char* activeRangeKr;  // the Korean figure where it differs
    const char *autoEn, *autoKr;
    float autoCool;
    float autoDuration;  // 0 when the skill does not last
    const char* autoRange;
    const char *passiveEn, *passiveKr;
};

// The cooldowns, durations and ranges here are display copies, not read from the battle tables.
// Both range columns must be filled in even when equal, since each language reads only its own;
// hero 51 shows 2 in English and 2.5 in Korean.
constexpr std::array<SkillRow, 12> kSkills = {{
    {1, "Divine Avatar", "디바인 아바타", 20, "5", "5", "Shield Break", "쉴드 브레이크", 12, 5, "2",
     "Wheel of Justice", "윌 오브 저스티스"},
    {2, "Glory Pierce", "글로리 피어스", 22, "6", "6", "King's Leadership", "킹스 리더쉽", 12, 5, "1.5",
     "Wheel of Revenge", "윌 투 리벤지"},
    {3, "Time Travel", "타임 트래블", 25, "2", "2", "Skill Accelerator", "스킬 엑셀러", 15, 0, "1.5", "Void Bind",
     "보이드 바인드"},
    {4, "Light Pillar", "라이트 필라", 22, "3.5", "3.5", "Shining Aura", "샤이닝 오라", 13, 5, "1.5",
     "Blessing of the Sun", "블레싱 오브 선"},
    {51, "Flower Dance", "플라워 댄스", 18, "2", "2.5", "Spirit Blossom", "스피릿 블루썸", 11, 5, "1.5",
     "Fatal Sense", "페이탈 센스"},
    {52, "Arrow Shower", "에어로 샤워", 20, "2.5", "2.5", "Sylph's Whisper", "실프즈 위스퍼", 10, 5, "1.5",
     "Hawk Eye", "호크 아이"},
    {53, "Dreaming Spore", "드리밍 스포어", 23, "5", "5", "Sloth", "슬로스", 12, 5, "2", "Mind Slip", "마인드 슬립"},
    {54, "Soul Scream", "소울 스크림", 22, "5", "5", "Hell Fear", "헬 피어", 15, 0, "2", "Soul Drain",
     "소울 드레인"},
    {101, "Blaze Impact", "블레이즈 임팩트", 18, "2.5", "2.5", "Brave Roar", "브레이브 로어", 10, 5, "1.5",
     "Lion Heart", "라이언 하트"},
    {102, "Multi Bomber", "멀티 붐버", 22, "2", "2", "Fury", "퓨리", 12, 5, "1.5", "Cat's Eye", "캣츠 아이"},
    {103, "Sea Storm", "씨 스톰", 20, "5", "5", "Frost Field", "프로스트 필드", 10, 5, "3", "Payback Mana",
     "페이백 마나"},
    {104, "Lai Shamut", "라이 샤무트", 20, "", "", "La Fray", "라 프레이", 15, 0, "2", "Ord Ray", "오드 레이"},
}};

struct GearRow {
    int id;
    const char *weaponEn, *weaponKr, *armourEn, *armourKr;
};

// The first pair of names is gear 0 and the second gear 1, each with English before Korean.
constexpr std::array<GearRow, 12> kGear = {{
    {1, "Arnor's Long Sword", "아르노르의 장검", "Crusader's Armor", "성기사의 갑옷"},
    {2, "The Vault of Heaven's Bow", "창궁의 활", "Nemesis Armor", "네메시스의 갑옷"},
    {3, "Dimension Orb", "차원 오브", "Nexus Armor", "시공의 갑옷"},
    {4, "Saint Cane", "성녀의 지팡이", "Saint's Robe", "성녀의 로브"},
    {51, "Ellun's Long Sword", "엘런의 장검", "Ellun's Armor", "엘런의 갑옷"},
    {52, "White Tree Bow", "흰나무 활", "Sylph's Clothes", "실프 클로스"},
    {53, "Dream Rabbit", "몽환의 토끼", "Sage's Robe", "현자의 로브"},
    {54, "Dumas's Cane", "뒤마의 지팡이", "Witch's Black Dress", "마녀의 흑의"},
    {101, "Lion King's Long Sword", "사자왕의 대검", "Battlefield Armor", "전사장의 갑옷"},
    {102, "Special Mora Bomb", "특제 모라탄", "Hunter Clothes", "헌터 클로스"},
    {103, "Anacallas's Eye", "아나칼라스의 눈", "Ocean Dress", "바다의 드레스"},
    {104, "Holy Spirit of Shamut", "샤무트의 성령", "Bellflower Dress", "초롱꽃 드레스"},
}};

// Works for any table whose rows have an id, and so serves both kSkills and kGear. The pointer
// refers into the constant table, so it stays valid and nobody frees it; null means the hero has
// no row.
template <class Row, size_t N>
const Row* Find(const std::array<Row, N>& rows, int id) {
    for (const Row& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

std::string Seconds(float s) { return engine::format::Number(s, "0.##"); }

}  // namespace

std::string SkillName(int heroId, int kind, bool korean) {
    const SkillRow* r = Find(kSkills, heroId);
    if (!r) return "";
    // English uses the wider gap between figures. The gap comes after the colour tag opens, so
    // name and figures stay on one line and only the figures are green.
    const std::string gap = korean ? "    " : "        ";
    const std::string cool = korean ? "쿨타임 : " : "Cooltime : ";
    const std::string sec = korean ? "초" : "s";
    const std::string range = korean ? "범위 : " : "Range : ";
    switch (kind) {
        // Hero 1 in English gives "Divine Avatar", then in green "Cooltime : 20s" and "Range : 5",
        // with the gap before each.
        case 1: {
            std::string s = std::string(korean ? r->activeKr : r->activeEn) + "<color=#00ff36>" + gap + cool +
                            Seconds(r->activeCool) + sec;
            // A string_view makes the empty test compare the text and not the pointer. Hero 104
            // has no active range, so its label stops after the cooldown.
            const std::string_view rng = korean ? r->activeRangeKr : r->activeRange;
            if (!rng.empty()) s += gap + range + std::string(rng);
            return s + "</color>";
        }
        case 2: {
            std::string s = std::string(korean ? r->autoKr : r->autoEn) + "<color=#00ff36>" + gap + cool +
                            Seconds(r->autoCool) + sec;
            // Heroes 3, 54 and 104 have duration 0, and the part is left out for them rather than
            // shown as "0s".
            if (r->autoDuration > 0)
                s += gap + (korean ? "지속시간 : " : "Duration : ") + Seconds(r->autoDuration) + sec;
            // The range needs no test here, because each row has an auto range. The colour tag
            // must still be closed on this path as on the active one.
            return s + gap + range + r->autoRange + "</color>";
        }
        // Passive skills have no figures, so the plain name is returned without a colour tag.
        case 3:
            return korean ? r->passiveKr : r->passiveEn;
    }
    return "";
}

std::string GearName(int heroId, int gear, bool korean) {
    const GearRow* r = Find(kGear, heroId);
    if (!r) return "";
    // Gear numbers other than 0 and 1 fall through to the empty string, even for a known hero.
    if (gear == 0) return korean ? r->weaponKr : r->weaponEn;
    if (gear == 1) return korean ? r->armourKr : r->armourEn;
    return "";
}

// The names begin with a line break and end with two spaces, so a caller can append one to a sheet
// and write the figure right after it. Each of the twelve hero ids has a case here, and a new hero
// needs one too, or the name comes back empty.
std::string SpecialAttackName(int heroId, bool korean) {
    switch (heroId) {
        case 1:
        case 101:
            return korean ? "\n원형베기  " : "\nSlash  ";
        case 2:
        case 52:
            return korean ? "\n더블샷  " : "\nDouble Shot  ";
        case 3:
        case 103:
            return korean ? "\n3-멀티샷  " : "\n3-Multy Shot  ";
        case 51:
            return korean ? "\n더블스팅  " : "\nDouble Sting  ";
        case 53:
        case 104:
            return korean ? "\n5-멀티샷  " : "\n5-Multy Shot  ";
        case 102:
            return korean ? "\n폭탄폭발  " : "\nBomb Explosion  ";
        case 4:
        case 54:
            return korean ? "\n마나폭발  " : "\nMana Explosion  ";
    }
    return "";
}

}  // namespace herotexts
