// The battle's start-up rules as plain functions of the stage code and the stored keys.
#include "battle/GameManagerStartRules.h"

#include <algorithm>

namespace startrules {

using namespace stagecode;

namespace {

std::string Plain(int n) { return std::to_string(n); }

// Pads the digits first and puts the sign in front afterwards, so 5 gives "05", -5 gives "-05" and
// 123 stays "123".
std::string Two(int n) {
    std::string s = std::to_string(n < 0 ? -n : n);
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

}  // namespace

// The remainder is 1-based and the table 0-based, hence r - 1. Season 6 leaves 2 and so takes the
// second base, giving 610001.
int TrialTowerBase(int season) {
    const int r = season % 4;  // seasons 1, 2, 3, then 4 (0) again; a negative season takes the fourth
    return (r >= 1 && r <= 3 ? kTrialTowerBases[r - 1] : kTrialTowerBases[3]) + 1;
}

// The battle field and phantasm modes return fixed codes at once; the other modes add their floor
// or level to a base. Floors and levels are stored from 0, so Mode 2 with DG_Stage_S 4 gives
// 200005, which is level 5.
int DecodeStageCode(const LaunchKeys& k) {
    int code = 0;
    switch (k.Mode) {
        case 1:
            code = kSanctuaryBase + 1 + k.SanctuaryF;
            break;
        case 2:
            code = kExpDungeonBase + 1 + k.DG_Stage_S;
            break;
        case 3:
            code = kGoldDungeonBase + 1 + k.DG_Stage_S;
            break;
        case 4:
            code = kSmeltDungeonBase + 1 + k.DG_Stage_S;
            break;
        case 10:
            return kBattleFieldCode;
        case 20:
            return kPhantasmCodes[0];
        case 21:
            return kPhantasmCodes[1];
        case 22:
            return kPhantasmCodes[2];
        case 30:
            code = TrialTowerBase(k.Ttower_Ver) + k.TtowerF;
            break;
        default:
            code = k.Stage;
            break;
    }
    // An unset Stage of 0 becomes stage 1, and a negative sum cannot leave this function.
    return std::max(code, 1);
}

int BackgroundNumber(int code) {
    if (IsSanctuaryCode(code)) return kSanctuaryBase + 1;
    if (IsExpDungeonCode(code)) return kExpDungeonBase + 1;
    if (IsGoldDungeonCode(code)) return kGoldDungeonBase + 1;
    if (IsSmeltDungeonCode(code)) return kSmeltDungeonBase + 1;
    if (IsBattleFieldCode(code)) return kBattleFieldCode;
    if (IsPhantasmCode(code)) {
        // Only a tower's exact code has a background; another code in the phantasm range gets 0.
        for (int tower : kPhantasmCodes)
            if (code == tower) return tower;
        return 0;
    }
    // The four seasons share the first season's background.
    if (IsTrialTowerCode(code)) return kTrialTowerBases[0] + 1;
    // The campaign look, also for codes outside every range.
    const int n = CampaignNumber(code);
    if (n < 1 || n > 600) return 0;
    // The look changes every 20 stages and repeats after 200. Stage 45 gives 44 / 20 = 2 and so
    // background 3, while stage 201 gives 10 % 10 = 0 and so background 1 again.
    return ((n - 1) / 20) % 10 + 1;
}

bool EliteTint(int code) {
    if (!IsEliteCode(code)) return false;
    const int n = CampaignNumber(code);
    return n >= 1 && n <= 140;
}

// Chapters hold 20 stages: 45 becomes chapter 3, stage 5, and 40 becomes chapter 2, stage 20.
// Numbers below 21 or above 600 are shown unchanged under chapter 1.
ChapterStage CaptionNumbers(int n) {
    if (n < 21 || n > 600) return {1, n};
    const int c = (n - 1) / 20 + 1;
    return {c, n - 20 * (c - 1)};
}

std::optional<std::string> StageCaption(int code, bool korean) {
    if (IsCampaignCode(code)) {
        const ChapterStage cs = CaptionNumbers(CampaignNumber(code));
        const std::string numbers = Plain(cs.chapter) + " - " + Plain(cs.stage);
        // Elite stages are numbered like normal ones, since CampaignNumber has already removed
        // their offset: 50045 reads "ELITE STAGE 3 - 5".
        if (IsEliteCode(code)) return (korean ? "엘리트 스테이지 " : "ELITE STAGE ") + numbers;
        return (korean ? "스테이지 " : "STAGE ") + numbers;
    }
    if (IsSanctuaryCode(code)) {
        const int floor = SanctuaryFloor(code);
        return korean ? "성역 " + Plain(floor) + "계층" : "Sanctuary " + Plain(floor) + "F";
    }
    if (IsExpDungeonCode(code) || IsGoldDungeonCode(code) || IsSmeltDungeonCode(code))
        return (korean ? "던전 레벨." : "Dungeon Lv.") + Plain(DungeonLevel(code));
    if (IsBattleFieldCode(code)) return std::string(korean ? "실마리온 고대전장" : "Silmarion Battle Field");
    if (code == kPhantasmCodes[0]) return std::string(korean ? "몽환의 탑 - 환영의 호수" : "Phantasm Tower");
    if (code == kPhantasmCodes[1]) return std::string(korean ? "몽환의 탑 - 환영의 숲" : "Phantasm Tower");
    if (code == kPhantasmCodes[2]) return std::string(korean ? "몽환의 탑 - 환영의 설원" : "Phantasm Tower");
    if (IsTrialTowerCode(code)) {
        // The last three digits are the floor in each season, so 600008 and 610008 both show floor
        // 8.
        const int floor = code % 1000;
        return korean ? "시련의 탑 " + Plain(floor) + "층" : "Tower of Trial " + Plain(floor) + "F";
    }
    return std::nullopt;
}

std::optional<Clock> StartClock(int code) {
    if (IsCampaignCode(code)) {
        // Within a chapter every fifth stage gets more time and the last one the most: stage 65
        // leaves 5 and gets 4:00, stage 60 leaves 0 and gets 5:00. Elite stages follow the same
        // pattern.
        const int r = CampaignNumber(code) % 20;
        if (r == 0) return Clock{5, 0};
        if (r == 5 || r == 10 || r == 15) return Clock{4, 0};
        return Clock{3, 0};
    }
    if (IsSanctuaryCode(code)) return Clock{2, 0};
    if (IsExpDungeonCode(code) || IsGoldDungeonCode(code)) return Clock{1, 30};
    if (IsSmeltDungeonCode(code)) return Clock{1, 10};
    if (IsWaveRunCode(code)) return Clock{2, 0};
    if (IsTrialTowerCode(code)) return Clock{1, 30};
    return std::nullopt;
}

std::string ClockText(int minutes, int seconds) { return Two(minutes) + " : " + Two(seconds); }

std::optional<std::string> StartWaveCaption(int code, bool korean) {
    const std::string prefix = korean ? "웨이브 0" : "WAVE 0";
    if (IsCampaignCode(code)) return prefix + "<color=#ffae00><size=26> / 3</size></color>";
    // An empty string is not the same as no value: it makes the caller blank the caption, while
    // nullopt leaves the present text alone.
    if (IsSanctuaryCode(code) || IsDungeonCode(code)) return std::string();
    if (IsBattleFieldCode(code)) return prefix + "<color=#ffae00><size=26> / 27</size></color>";
    if (IsPhantasmCode(code)) return prefix + "<color=#ffae00><size=26> / 20</size></color>";
    return std::nullopt;
}

const char* BattleMusic(int code) { return IsBattleFieldCode(code) ? "BGM003" : "BGM002"; }

// The ids also decide the tribe bonus. Season 3 has two elves (54 and 53) and so gets the elf
// bonus, while the trio of season 1 has one hero of each tribe and gets none.
std::array<int, 3> TrialTowerTrio(int season) {
    switch (season % 4) {
        case 1:
            return {52, 2, 103};
        case 2:
            return {1, 101, 51};
        case 3:
            return {54, 53, 3};
        default:
            return {4, 104, 102};
    }
}

// Uses the same remainder as TrialTowerTrio, so the party name and the heroes stay in step; change
// both together.
int TrialTowerParty(int season) {
    const int r = season % 4;
    return r >= 1 && r <= 3 ? r : 4;
}

// The limits are tested in rising order, so each test relies on the ones before it. 510001 is not
// below the second tower's code but is below that code plus 9999, which gives 1. Codes beyond the
// last limit fall back to tower 0.
int PhantasmTowerIndex(int code) {
    if (code < kPhantasmCodes[1]) return 0;
    if (code < kPhantasmCodes[1] + 9999) return 1;
    if (code < kPhantasmCodes[2] + 9999) return 2;
    return 0;
}

// The gaps count as Werebeast, so ids 50 and 100 do too.
Tribe TribeOf(int id) {
    if (id >= 1 && id <= 49) return Tribe::Human;
    if (id >= 51 && id <= 99) return Tribe::Elf;
    return Tribe::Werebeast;
}

// The tables are indexed by the count itself: one hero earns nothing, and a fifth adds nothing
// over four. The range check keeps the index inside the six entries.
float TribeBonus(Tribe tribe, int count) {
    static constexpr std::array<float, 6> kHuman = {0, 0, 5, 10, 15, 15};
    static constexpr std::array<float, 6> kElf = {0, 0, 10, 20, 30, 30};
    static constexpr std::array<float, 6> kWerebeast = {0, 0, 5, 10, 15, 15};
    if (count < 1 || count > 5) return 0;
    switch (tribe) {
        case Tribe::Human:
            return kHuman[static_cast<size_t>(count)];
        case Tribe::Elf:
            return kElf[static_cast<size_t>(count)];
        case Tribe::Werebeast:
            return kWerebeast[static_cast<size_t>(count)];
    }
    return 0;
}

// The Tribe value serves as the index into counts, so the enum order must stay Human, Elf,
// Werebeast. Heroes 54, 53 and 3 count as 1, 2 and 0, which gives only the elf bonus of 10.
TribeBuffs TribeBuffsFor(std::span<const int> heroIds) {
    TribeBuffs buffs;
    for (int id : heroIds) ++buffs.counts[static_cast<size_t>(TribeOf(id))];
    buffs.hm_atkSpd = TribeBonus(Tribe::Human, buffs.counts[0]);
    buffs.ef_atkCri = TribeBonus(Tribe::Elf, buffs.counts[1]);
    buffs.wb_cri = TribeBonus(Tribe::Werebeast, buffs.counts[2]);
    return buffs;
}

// Ranks above 6 are held at 12, the highest code ArtifactPassiveBonus knows; doubling 7 to 14
// would earn no bonus. Rank 0 stays 0 and earns none either.
int ArtifactRankCode(int r) {
    if (r >= 1 && r <= 5) return 2 * r;
    if (r >= 6) return 12;
    return r;
}

float ArtifactPassiveBonus(int code) {
    switch (code) {
        case 2:
            return 5;
        case 4:
            return 10;
        case 6:
            return 15;
        case 8:
            return 20;
        case 10:
            return 25;
        case 12:
            return 30;
        default:
            return 0;
    }
}

// The attributes repeat every three artifacts: 1 is strength, 2 dexterity, 3 intelligence, 4
// strength again. Number 8 gives 7 % 3 = 1, dexterity.
int ArtifactAttribute(int a) { return a >= 1 && a <= 15 ? (a - 1) % 3 : -1; }

}  // namespace startrules
