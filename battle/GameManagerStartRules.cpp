// The battle's start-up rules as plain functions of the stage code and the stored keys.
#include "battle/GameManagerStartRules.h"

#include <algorithm>

namespace startrules {
namespace {

bool In(int code, int low, int high) { return code >= low && code <= high; }

std::string Plain(int n) { return std::to_string(n); }

std::string Two(int n) {
    std::string s = std::to_string(n < 0 ? -n : n);
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

}  // namespace

int TrialTowerBase(int season) {
    switch (season % 4) {
        case 1:
            return 600001;
        case 2:
            return 610001;
        case 3:
            return 620001;
        default:
            return 630001;
    }
}

int DecodeStageCode(const LaunchKeys& k) {
    int code = 0;
    switch (k.Mode) {
        case 1:
            code = 100001 + k.SanctuaryF;
            break;
        case 2:
            code = 200001 + k.DG_Stage_S;
            break;
        case 3:
            code = 210001 + k.DG_Stage_S;
            break;
        case 4:
            code = 220001 + k.DG_Stage_S;
            break;
        case 10:
            return 400001;
        case 20:
            return 500001;
        case 21:
            return 510001;
        case 22:
            return 520001;
        case 30:
            code = TrialTowerBase(k.Ttower_Ver) + k.TtowerF;
            break;
        default:
            code = k.Stage;
            break;
    }
    return std::max(code, 1);
}

int BackgroundNumber(int code) {
    if (In(code, 100001, 199999)) return 100001;
    if (In(code, 200001, 209999)) return 200001;
    if (In(code, 210001, 219999)) return 210001;
    if (In(code, 220001, 229999)) return 220001;
    if (In(code, 400001, 499999)) return 400001;
    if (In(code, 500001, 599999)) {
        if (code == 500001) return 500001;
        if (code == 510001) return 510001;
        if (code == 520001) return 520001;
        return 0;
    }
    if (In(code, 600001, 699999)) return 600001;
    // The campaign look, also for codes outside every range.
    const int n = CampaignNumber(code);
    if (n < 1 || n > 600) return 0;
    return ((n - 1) / 20) % 10 + 1;
}

bool EliteTint(int code) {
    if (!In(code, 50001, 99999)) return false;
    const int n = CampaignNumber(code);
    return n >= 1 && n <= 140;
}

ChapterStage CaptionNumbers(int n) {
    if (n < 21 || n > 600) return {1, n};
    const int c = (n - 1) / 20 + 1;
    return {c, n - 20 * (c - 1)};
}

std::optional<std::string> StageCaption(int code, bool korean) {
    if (In(code, 1, 99999)) {
        const ChapterStage cs = CaptionNumbers(CampaignNumber(code));
        const std::string numbers = Plain(cs.chapter) + " - " + Plain(cs.stage);
        if (code >= 50001) return (korean ? "엘리트 스테이지 " : "ELITE STAGE ") + numbers;
        return (korean ? "스테이지 " : "STAGE ") + numbers;
    }
    if (In(code, 100001, 199999)) {
        const int floor = code - 100000;
        return korean ? "성역 " + Plain(floor) + "계층" : "Sanctuary " + Plain(floor) + "F";
    }
    for (int base : {200000, 210000, 220000})
        if (In(code, base + 1, base + 9999))
            return (korean ? "던전 레벨." : "Dungeon Lv.") + Plain(code - base);
    if (In(code, 400001, 499999)) return std::string(korean ? "실마리온 고대전장" : "Silmarion Battle Field");
    if (code == 500001) return std::string(korean ? "몽환의 탑 - 환영의 호수" : "Phantasm Tower");
    if (code == 510001) return std::string(korean ? "몽환의 탑 - 환영의 숲" : "Phantasm Tower");
    if (code == 520001) return std::string(korean ? "몽환의 탑 - 환영의 설원" : "Phantasm Tower");
    if (In(code, 600001, 699999)) {
        const int floor = code % 1000;
        return korean ? "시련의 탑 " + Plain(floor) + "층" : "Tower of Trial " + Plain(floor) + "F";
    }
    return std::nullopt;
}

std::optional<Clock> StartClock(int code) {
    if (In(code, 1, 99999)) {
        const int r = CampaignNumber(code) % 20;
        if (r == 0) return Clock{5, 0};
        if (r == 5 || r == 10 || r == 15) return Clock{4, 0};
        return Clock{3, 0};
    }
    if (In(code, 100001, 199999)) return Clock{2, 0};
    if (In(code, 200001, 219999)) return Clock{1, 30};
    if (In(code, 220001, 229999)) return Clock{1, 10};
    if (In(code, 400001, 599999)) return Clock{2, 0};
    if (In(code, 600001, 699999)) return Clock{1, 30};
    return std::nullopt;
}

std::string ClockText(int minutes, int seconds) { return Two(minutes) + " : " + Two(seconds); }

std::optional<std::string> StartWaveCaption(int code, bool korean) {
    const std::string prefix = korean ? "웨이브 0" : "WAVE 0";
    if (In(code, 1, 99999)) return prefix + "<color=#ffae00><size=26> / 3</size></color>";
    if (In(code, 100001, 199999) || In(code, 200001, 299999)) return std::string();
    if (In(code, 400001, 499999)) return prefix + "<color=#ffae00><size=26> / 27</size></color>";
    if (In(code, 500001, 599999)) return prefix + "<color=#ffae00><size=26> / 20</size></color>";
    return std::nullopt;
}

const char* BattleMusic(int code) { return In(code, 400001, 499999) ? "BGM003" : "BGM002"; }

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

int TrialTowerParty(int season) {
    const int r = season % 4;
    return r >= 1 && r <= 3 ? r : 4;
}

int PhantasmTowerIndex(int code) {
    if (code < 510001) return 0;
    if (code <= 519999) return 1;
    if (code <= 529999) return 2;
    return 0;
}

Tribe TribeOf(int id) {
    if (id >= 1 && id <= 49) return Tribe::Human;
    if (id >= 51 && id <= 99) return Tribe::Elf;
    return Tribe::Werebeast;
}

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

TribeBuffs TribeBuffsFor(std::span<const int> heroIds) {
    TribeBuffs buffs;
    for (int id : heroIds) ++buffs.counts[static_cast<size_t>(TribeOf(id))];
    buffs.hm_atkSpd = TribeBonus(Tribe::Human, buffs.counts[0]);
    buffs.ef_atkCri = TribeBonus(Tribe::Elf, buffs.counts[1]);
    buffs.wb_cri = TribeBonus(Tribe::Werebeast, buffs.counts[2]);
    return buffs;
}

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

int ArtifactAttribute(int a) { return a >= 1 && a <= 15 ? (a - 1) % 3 : -1; }

}  // namespace startrules
