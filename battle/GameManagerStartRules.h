// The battle's start-up rules: stage code from the launch keys, backgrounds, captions, clock, team and buffs.
#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>

#include "core/StageCode.h"

namespace startrules {

// The launch keys that select the stage code.
struct LaunchKeys {
    int Mode = 0;
    int Stage = 0;
    int SanctuaryF = 0;
    int DG_Stage_S = 0;
    int TtowerF = 0;
    int Ttower_Ver = 1;  // trial-tower season number
};

// Stage code of the trial tower's floor 0 for a season: 600001, 610001, 620001 or 630001.
int TrialTowerBase(int season);
// The stage code the launch keys select (never below 1 for the modes that read a floor, level or stage).
int DecodeStageCode(const LaunchKeys& keys);

// The campaign index of a code in 1 to 99999 (elite codes lose 50000).
using stagecode::CampaignNumber;

// The background the code shows: 1 to 10 for the campaign look, or the mode's own number (100001, 200001,
// 210001, 220001, 400001, 500001, 510001, 520001, 600001); 0 when the code shows none.
int BackgroundNumber(int stageCode);
// Whether the shown background is tinted red (elite stages 1 to 140).
bool EliteTint(int stageCode);

// Chapter and stage of a campaign index as the caption shows them.
struct ChapterStage {
    int chapter = 1;
    int stage = 1;
};
ChapterStage CaptionNumbers(int campaignNumber);

// The stage caption, or nothing where the scene's caption stays.
std::optional<std::string> StageCaption(int stageCode, bool korean);

// The clock at the start; nothing where the code sets none.
struct Clock {
    int minutes = 0;
    int seconds = 0;
};
std::optional<Clock> StartClock(int stageCode);
// "03 : 00".
std::string ClockText(int minutes, int seconds);

// The wave caption before the first wave, or nothing where it stays as set.
std::optional<std::string> StartWaveCaption(int stageCode, bool korean);

// Music of the battle.
const char* BattleMusic(int stageCode);

// The trial tower's fixed trio and its party number (1 to 4) for a season.
std::array<int, 3> TrialTowerTrio(int season);
int TrialTowerParty(int season);
// Which phantasm tower (0, 1, 2) a code plays; its team keys are "HeroMSlot_" 3b to 3b + 2.
int PhantasmTowerIndex(int stageCode);

// Tribe of a team id: Human 1 to 49, Elf 51 to 99, Werebeast for everything else.
enum class Tribe { Human, Elf, Werebeast };
Tribe TribeOf(int heroId);

struct TribeBuffs {
    float hm_atkSpd = 0;
    float ef_atkCri = 0;
    float wb_cri = 0;
    std::array<int, 3> counts{};  // Human, Elf, Werebeast
};
TribeBuffs TribeBuffsFor(std::span<const int> heroIds);
// Attack-speed (Human), critical-damage (Elf), critical-chance (Werebeast) bonus of a tribe count.
float TribeBonus(Tribe tribe, int count);

// The battle rank code of a stored artifact rank: 2r for 1 to 5, 12 for 6 and above, r itself otherwise.
int ArtifactRankCode(int storedRank);
// Attack bonus in percent of an artifact rank code: 5 per two codes up to 30; 0 for odd or unknown codes.
float ArtifactPassiveBonus(int rankCode);
// Attribute of an artifact number: 0 strength, 1 dexterity, 2 intelligence; -1 outside 1 to 15.
int ArtifactAttribute(int artifactNumber);

}  // namespace startrules
