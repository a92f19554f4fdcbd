// The skill descriptions and story pages of the twelve heroes: a sentence per skill with its four levels'
// figures taken from the battle's hero tables, and three story pages per hero.
#include <array>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "heroes/HeroTexts.h"
#include "platform/engine/Format.h"
#include "units/HeroTables.h"

namespace herotexts {
namespace {

// Composes the hero screen's longer texts in Korean or English. SkillInfo looks up the hero's
// sentence, puts a coloured heading above it and adds one line for each of four levels, written by
// ActiveLine, AutoLine or PassiveLine from the battle tables in units. The figures therefore
// follow the battle data, while the sentences are fixed here. StoryPage works apart from this: it
// picks a page from kStories and puts the hero's story text from GameData in front of page 0.
struct Sentences {
    int id;
    const char *activeEn, *activeKr, *autoEn, *autoKr, *passiveEn, *passiveKr;
};

// Rows are found by id, so their order is free. A new id also needs rows in the active, auto and
// passive hero tables, because SkillInfo dereferences those lookups directly.
constexpr std::array<Sentences, 12> kSentences = {{
    {1, "Strikes the monsters around with holy light.", "신성한 빛으로 주변의 적을 공격한다.",
     "Breaks the defence of the monsters around.", "주변 적의 방어도를 낮춘다.", "Increases your damage.",
     "자신의 피해량이 증가한다."},
    {2, "Fires a piercing arrow of glory.", "영광의 화살로 적을 꿰뚫는다.",
     "Raises the pierce chance of the heroes around.", "주변 영웅의 관통률이 증가한다.",
     "Increases your critical chance.", "자신의 치명타율이 증가한다."},
    {3, "Sends monsters back along the road.", "적을 길의 뒤쪽으로 되돌린다.",
     "Shortens the skill cooldown of the heroes around.", "주변 영웅의 스킬 쿨타임이 감소한다.",
     "Attacks may bind monsters in place.", "공격 시 적을 속박할 수 있다."},
    {4, "Calls down a pillar of light.", "빛의 기둥을 내려 적을 공격한다.",
     "Raises the damage of the heroes around.", "주변 영웅의 피해량이 증가한다.",
     "Speeds up mana regeneration.", "마나 회복 속도가 증가한다."},
    {51, "Dances through the monsters with blades of petals.", "꽃잎의 칼날로 적 사이를 춤추듯 벤다.",
     "Raises the damage of the heroes around.", "주변 영웅의 피해량이 증가한다.",
     "Increases your critical chance.", "자신의 치명타율이 증가한다."},
    {52, "Rains arrows on the monsters.", "적에게 화살 비를 내린다.",
     "Raises the attack range of the heroes around.", "주변 영웅의 공격거리가 증가한다.",
     "Shortens your active skill cooldown.", "자신의 액티브 스킬 쿨타임이 감소한다."},
    {53, "Scatters spores that put monsters to sleep.", "적을 잠재우는 포자를 뿌린다.",
     "Slows the monsters around.", "주변 적의 이동속도를 낮춘다.", "Attacks may put monsters to sleep.",
     "공격 시 적을 잠재울 수 있다."},
    {54, "Lets out a scream that tears at souls.", "영혼을 찢는 비명을 지른다.",
     "Fills the monsters around with fear.", "주변 적에게 공포를 건다.", "Attacks may drain mana.",
     "공격 시 마나를 흡수할 수 있다."},
    {101, "Smashes the ground with a blazing impact.", "불꽃의 충격으로 적을 공격한다.",
     "Raises the critical damage of the heroes around.", "주변 영웅의 치명피해가 증가한다.",
     "Increases your damage.", "자신의 피해량이 증가한다."},
    {102, "Throws a volley of bombs.", "여러 개의 폭탄을 던진다.",
     "Raises the pierce chance of the heroes around.", "주변 영웅의 관통률이 증가한다.",
     "Increases your critical damage.", "자신의 치명피해가 증가한다."},
    {103, "Summons a storm from the sea.", "바다의 폭풍을 불러온다.", "Slows the monsters around.",
     "주변 적의 이동속도를 낮춘다.", "Speeds up mana regeneration.", "마나 회복 속도가 증가한다."},
    {104, "Restores mana at once.", "즉시 마나를 회복한다.", "Freezes the monsters around.",
     "주변 적을 얼린다.", "Strikes the monsters around you from time to time.", "주기적으로 주변 적을 공격한다."},
}};

// The pattern allows up to two decimals and leaves out trailing zeros, so 2.5 stays "2.5" and 3
// becomes "3".
std::string N(float v) { return engine::format::Number(v, "0.##"); }

struct Stat {
    const char *en, *kr, *unit;
};

// "Increase A by x% and B by y%." / "A이 x% 증가한다. 추가로 B이 y% 증가한다."
std::string Increases(const std::vector<std::pair<Stat, float>>& parts, bool korean) {
    // English builds one sentence, Korean one full sentence per part. Damage 10 and critical
    // chance 5 give "Increase damage by 10% and critical chance by 5%."; the Korean text ends each
    // part with its own full stop and opens the later ones with a linking word. No parts give an
    // empty string.
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto& [stat, v] = parts[i];
        if (korean)
            s += std::string(i ? " 추가로 " : "") + stat.kr + " " + N(v) + stat.unit + " 증가한다.";
        else
            s += std::string(i ? " and " : "Increase ") + stat.en + " by " + N(v) + stat.unit;
    }
    // The English full stop waits until all parts are joined, and the empty test keeps a lone "."
    // from appearing when there were none.
    if (!korean && !s.empty()) s += ".";
    return s;
}

std::string ActiveLine(const units::HeroActiveSkillRow& a, int t, bool korean) {
    // The first positive figure decides the wording, so damage takes priority over sending back
    // and mana. The multiplier is a fraction: 2.5 is written as 250%.
    if (a.damageMultiplier[t] > 0)
        return korean ? N(a.damageMultiplier[t] * 100) + "% 피해를 입힌다."
                      : "Deals " + N(a.damageMultiplier[t] * 100) + "% damage.";
    if (a.teleportNum[t] > 0)
        return korean ? "적 " + N(a.teleportNum[t]) + "마리를 되돌린다."
                      : "Sends back " + N(a.teleportNum[t]) + " monsters.";
    // Reached when the level has neither damage nor a teleport count, so it serves as the fallback
    // and prints the mana figure even if that is 0.
    return korean ? "마나를 " + N(a.manaRecovery[t]) + " 회복한다." : "Restores " + N(a.manaRecovery[t]) + " mana.";
}

std::string AutoLine(const units::HeroAutoSkillRow& b, int t, bool korean) {
    const float v = b.effectValues[t];
    // Indexed by the numeric value of AutoSkillEffect, so the rows must keep the enum's order:
    // value 1 picks the defence row and value 7 the cooldown row. The blank first row only holds
    // the place of value 0.
    static const Stat kEffects[] = {
        {"", "", ""},
        {"monster defence down", "적 방어도 감소", "%"},
        {"monster speed down", "적 이동속도 감소", "%"},
        {"team damage", "아군 피해량", "%"},
        {"team attack range", "아군 공격거리", "%"},
        {"team critical damage", "아군 치명피해", "%"},
        {"team pierce chance", "아군 관통률", "%"},
        {"team skill cooldown down", "아군 스킬 쿨타임 감소", "s"},
    };
    // Skills without a stat effect have no value worth showing, so their line gives the duration
    // instead. This has to return before kEffects is consulted.
    if (b.effect == units::AutoSkillEffect::None) {
        // The duration array is read one place further on than the effect values: level 1 (t = 0)
        // takes entry 1 and level 4 takes entry 4, so entry 0 is not used here.
        const float d = b.duration[static_cast<size_t>(t + 1)];
        return korean ? N(d) + "초 동안 지속된다." : "Lasts " + N(d) + "s.";
    }
    const Stat& s = kEffects[static_cast<int>(b.effect)];
    return korean ? std::string(s.kr) + " " + N(v) + s.unit + "." : std::string(s.en) + " " + N(v) + s.unit + ".";
}

std::string PassiveLine(const units::HeroPassiveRow& p, int t, bool korean) {
    // The Korean names already end in the subject particle that suits each word, because Increases
    // puts the figure and verb straight after them. Mana drained and area carry an empty unit and
    // print as bare numbers.
    static const Stat kDamage{"damage", "피해량이", "%"}, kSpeed{"attack speed", "공격속도가", "%"},
        kCri{"critical chance", "치명타율이", "%"}, kAtkCri{"critical damage", "치명피해가", "%"},
        kPierce{"pierce chance", "관통률이", "%"}, kCool{"active skill cooldown reduction", "쿨타임 감소가", "s"},
        kChance{"activation chance", "발동 확률이", "%"}, kDrain{"mana drained", "흡수 마나가", ""},
        kMana{"mana regeneration", "마나 회복 속도가", "%"}, kRng{"area", "범위가", ""};
    std::vector<std::pair<Stat, float>> parts;
    // Adds a stat only if its figure at this level is above 0, so each hero's line names just the
    // stats that its passive raises at that level.
    const auto add = [&](const Stat& s, const std::array<float, 4>& v) {
        if (v[static_cast<size_t>(t)] > 0) parts.emplace_back(s, v[static_cast<size_t>(t)]);
    };
    // The order of these calls is the order of the stats in the finished sentence. If none of them
    // adds a part, the level line ends up with nothing after its number.
    add(kDamage, p.damageP);
    add(kSpeed, p.atkSpdP);
    add(kCri, p.criP);
    add(kAtkCri, p.atkCriP);
    add(kPierce, p.pierceP);
    add(kCool, p.aSkillCoolTimeMinus);
    add(kChance, p.saChance);
    add(kDrain, p.manaDrainNum);
    add(kMana, p.manaRecoveryTime);
    add(kRng, p.saRngXY);
    return Increases(parts, korean);
}

}  // namespace

std::string SkillInfo(int heroId, int kind, bool korean) {
    const Sentences* row = nullptr;
    // An id outside the table leaves row null, which the next check turns into an empty string.
    for (const Sentences& s : kSentences)
        if (s.id == heroId) row = &s;
    // Kinds are limited to 1 to 3 before the switch, so its default branch can only mean the
    // passive skill.
    if (!row || kind < 1 || kind > 3) return "";
    std::string s;
    std::string sentence;
    switch (kind) {
        case 1:
            // The line break sits inside the colour tag, so the sentence that follows starts on
            // its own line in the normal colour.
            s = korean ? "<color=#ffae00>액티브 스킬\n</color>" : "<color=#ffae00>Active Skill\n</color>";
            sentence = korean ? row->activeKr : row->activeEn;
            break;
        case 2:
            s = korean ? "<color=#70fdff>오토 스킬\n</color>" : "<color=#70fdff>Auto Skill\n</color>";
            sentence = korean ? row->autoKr : row->autoEn;
            break;
        default:
            s = korean ? "<color=#ffaef8>패시브 스킬\n</color>" : "<color=#ffaef8>Passive Skill\n</color>";
            sentence = korean ? row->passiveKr : row->passiveEn;
    }
    // Two breaks leave a blank line between the sentence and the level list.
    s += sentence + "\n\n";
    // t is the zero-based index into the battle arrays; the player sees t + 1. Exactly one of the
    // three tests matches, since kind was checked above.
    for (int t = 0; t < 4; ++t) {
        std::string line;
        if (kind == 1) line = ActiveLine(*units::FindHeroActiveSkill(heroId), t, korean);
        if (kind == 2) line = AutoLine(*units::FindHeroAutoSkill(heroId), t, korean);
        if (kind == 3) line = PassiveLine(*units::FindHeroPassive(heroId), t, korean);
        // Each level ends with a break, the fourth included, so the returned text has a trailing
        // newline.
        s += "Lv " + std::to_string(t + 1) + ". " + line + "\n";
    }
    return s;
}

namespace {

// Both languages need all three pages: a shorter list would still compile and leave a null pointer
// that StoryPage would turn into a string.
struct Story {
    int id;
    std::array<const char*, 3> en, kr;  // page 0 after the quote, pages 1 and 2
};

// The ids are the same twelve as in kSentences. Each page brings its own leading space and closing
// newline, and StoryPage adds neither.
constexpr std::array<Story, 12> kStories = {{
    {1,
     {" A knight of the holy order who swore to guard the goddess.\n",
      " He has fought at the front of every war of the kingdom.\n", " Stern and honest, he never leaves a comrade behind.\n"},
     {" 여신을 지키기로 맹세한 성기사단의 기사.\n", " 왕국의 모든 전쟁에서 선봉에 섰다.\n",
      " 엄격하고 정직하며 동료를 버리지 않는다.\n"}},
    {2,
     {" The last princess of the long-standing Edel Empire.\n",
      " She took up the bow when the empire fell to the monsters.\n",
      " Proud and brave, she leads from the front.\n"},
     {" 오랜 역사를 지닌 에델 제국의 마지막 왕녀.\n", " 제국이 몬스터에게 무너지자 활을 들었다.\n",
      " 자존심이 강하고 용감하며 앞장서서 싸운다.\n"}},
    {3,
     {" A young mage who studies the secrets of time and space.\n",
      " An accident of her experiments brought her to this land.\n", " Curious about everything, she rarely sits still.\n"},
     {" 시간과 공간의 비밀을 연구하는 젊은 마법사.\n", " 실험 중의 사고로 이 땅에 오게 되었다.\n",
      " 모든 것에 호기심이 많아 가만히 있지 못한다.\n"}},
    {4,
     {" A saint who carries the blessing of the sun.\n", " She travels to heal those the monsters have hurt.\n",
      " Gentle and kind, she is loved wherever she goes.\n"},
     {" 태양의 축복을 지닌 성녀.\n", " 몬스터에게 다친 이들을 치료하며 여행한다.\n",
      " 다정하고 친절하여 어디서나 사랑받는다.\n"}},
    {51,
     {" A swordswoman of the elven forest guard.\n", " She left the forest to hunt the monsters at their source.\n",
      " Quiet, quick and deadly with a blade.\n"},
     {" 엘프 숲 수비대의 검사.\n", " 몬스터의 근원을 찾아 숲을 떠났다.\n", " 말수가 적고 재빠르며 검술에 능하다.\n"}},
    {52,
     {" An elven archer who rides the wind.\n", " She wandered the world in search of adventure.\n",
      " Cheerful and bold, she makes friends everywhere.\n"},
     {" 바람을 타는 엘프 궁수.\n", " 모험을 찾아 세상을 떠돌았다.\n", " 밝고 대담하여 어디서나 친구를 사귄다.\n"}},
    {53,
     {" A sage of dreams from the old elven library.\n", " She reads the future in the dreams of others.\n",
      " Sleepy and soft-spoken, yet wiser than she looks.\n"},
     {" 오래된 엘프 도서관의 꿈의 현자.\n", " 다른 이의 꿈에서 미래를 읽는다.\n",
      " 졸린 듯 조용하지만 보기보다 현명하다.\n"}},
    {54,
     {" A witch who made a pact with the souls of the dead.\n", " She was cast out of the elven realm for her magic.\n",
      " Cold on the outside, she fights for those she loves.\n"},
     {" 죽은 자의 영혼과 계약한 마녀.\n", " 그 마법 때문에 엘프 왕국에서 쫓겨났다.\n",
      " 겉은 차갑지만 사랑하는 이들을 위해 싸운다.\n"}},
    {101,
     {" The lion king of the beast tribes.\n", " He united the tribes against the monster hordes.\n",
      " Loud and fearless, he laughs in the face of danger.\n"},
     {" 수인 부족의 사자왕.\n", " 몬스터 무리에 맞서 부족들을 하나로 모았다.\n", " 호탕하고 두려움이 없어 위험 앞에서도 웃는다.\n"}},
    {102,
     {" A cat hunter who loves explosions.\n", " She makes her own bombs from anything she finds.\n",
      " Playful and restless, she is always up to something.\n"},
     {" 폭발을 사랑하는 고양이 사냥꾼.\n", " 주변의 무엇으로든 폭탄을 만든다.\n", " 장난스럽고 가만히 있지 못한다.\n"}},
    {103,
     {" A priestess of the sea people.\n", " She came ashore to calm the storms the monsters raised.\n",
      " Calm as still water, fierce as a storm.\n"},
     {" 바다 종족의 무녀.\n", " 몬스터가 일으킨 폭풍을 잠재우러 뭍에 올랐다.\n",
      " 잔잔한 물처럼 차분하고 폭풍처럼 격렬하다.\n"}},
    {104,
     {" A spirit child blessed by the holy spirit of Shamut.\n", " She guards the shrine of the bellflower fields.\n",
      " Innocent and bright, she shines on everyone.\n"},
     {" 샤무트의 성령에게 축복받은 정령 아이.\n", " 초롱꽃 들판의 성소를 지킨다.\n",
      " 순수하고 밝아 모두를 비춘다.\n"}},
}};

}  // namespace

std::string StoryPage(int heroId, int page, bool korean) {
    // The page is checked before the lookup because it indexes a three-element array directly.
    if (page < 0 || page > 2) return "";
    for (const Story& s : kStories) {
        if (s.id != heroId) continue;
        // Both arrays have the same type, so the conditional picks one by reference and the index
        // then takes the page.
        const std::string text = (korean ? s.kr : s.en)[static_cast<size_t>(page)];
        if (page > 0) return text;
        // Page 0 opens with the story text from GameData in yellow, then a blank line and the page
        // itself. That call takes only the hero id, so the korean flag affects just the part below
        // it.
        return "<color=#ffea00> " + GameData::Instance().HeroStory(heroId) + "\n\n</color>" + text;
    }
    return "";
}

}  // namespace herotexts
