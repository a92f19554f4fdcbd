// The battle controller's start-up: its named calls, registration, stage code, background, team, passives,
// map and gate.
#include <algorithm>
#include <string>
#include <utility>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "battle/GameManagerStartRules.h"
#include "battle/Tower.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "stages/MapGrid.h"
#include "stages/TileMaker.h"

using battleui::SetText;

namespace {

// A linear scan is enough here, as both callers pass a list of at most five ids.
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The names in kCalls are the strings that Invoke, CancelInvoke and ScheduleResult take, so a
// method that is to run delayed needs its row here, spelled exactly as its callers spell it.
GameManager::GameManager() {
    // Five is the number of slots read for a team and for the artifacts, so filling either list
    // does not reallocate.
    HeroArray.reserve(5);
    ArtiArray.reserve(5);
    // Every named delayed call of the controller, bound once, here.
    static constexpr std::pair<const char*, void (GameManager::*)()> kCalls[] = {
        // Tutorials and messages
        {"TutorianStart", &GameManager::TutorianStart},
        {"Tutorian01_01", &GameManager::Tutorian01_01},
        {"Tutorian01_02", &GameManager::Tutorian01_02},
        {"Tutorian01_03", &GameManager::Tutorian01_03},
        {"Tutorian01_04", &GameManager::Tutorian01_04},
        {"Tutorian01_05", &GameManager::Tutorian01_05},
        {"Tutorian01_06", &GameManager::Tutorian01_06},
        {"Tutorian02_01", &GameManager::Tutorian02_01},
        {"Tutorian02_02", &GameManager::Tutorian02_02},
        {"TutorianEnd", &GameManager::TutorianEnd},
        {"wrongMessageEnd", &GameManager::wrongMessageEnd},
        {"ActiveSkillEff2", &GameManager::ActiveSkillEff2},
        // Waves
        {"WaveStart", &GameManager::WaveStart},
        {"WaveStartUiEnd", &GameManager::WaveStartUiEnd},
        // Mana and the hand
        {"AutoSummoning", &GameManager::AutoSummoning},
        {"SumHeroNext", &GameManager::SumHeroNext},
        {"ArmySkillTrue2", &GameManager::ArmySkillTrue2},
        // Results, their screens and boards
        {"GameClearOn", &GameManager::GameClearOn},
        {"DungenClearOn", &GameManager::DungenClearOn},
        {"BattleFieldClearOn", &GameManager::BattleFieldClearOn},
        {"MtowerClearOn", &GameManager::MtowerClearOn},
        {"DoStarOn1", &GameManager::DoStarOn1},
        {"DoStarOn2", &GameManager::DoStarOn2},
        {"DoStarOn3", &GameManager::DoStarOn3},
        {"RewardsButton2", &GameManager::RewardsButton2},
        {"RewardsHeroButton2", &GameManager::RewardsHeroButton2},
        {"RewardsArtifactButton2", &GameManager::RewardsArtifactButton2},
        {"GetLeaderboardAroundPlayer", &GameManager::GetLeaderboardAroundPlayer},
        // Artifact cards
        {"MonsAttack", &GameManager::MonsAttack},
        {"MonsAttackEnd", &GameManager::MonsAttackEnd},
    };
    // Each lambda copies the member pointer but captures this, so the bound calls hold only while
    // the controller stays alive at the same address.
    for (const auto& [name, op] : kCalls) Bind(name, [this, op] { (this->*op)(); });
}

// The order matters. gi_Stage must be decoded before ShowBackground and ReadHeroTeam, which branch
// on it, and the team must be read before SetTribeBuffs, which counts its heroes.
void GameManager::Awake() {
    _Language = core::Plain().GetInt("Language");
    SoundManager::instance().ApplyStoredVolume();
    // Publishes the controller to the rest of the game; OnDestroy takes the pointer back.
    GameData::Instance().gameManager = this;

    // The keys are read whatever the mode, and DecodeStageCode picks those that apply. The season
    // comes from GameData, not from the store.
    startrules::LaunchKeys keys;
    const auto& scrambled = core::Scrambled();
    keys.Mode = scrambled.GetInt("Mode");
    keys.Stage = scrambled.GetInt("Stage");
    keys.SanctuaryF = scrambled.GetInt("SanctuaryF");
    keys.DG_Stage_S = scrambled.GetInt("DG_Stage_S");
    keys.TtowerF = scrambled.GetInt("TtowerF");
    keys.Ttower_Ver = GameData::Instance().Ttower_Ver;
    // For example Mode 30 with season 2 and TtowerF 7 gives 610001 + 7 = 610008, which the caption
    // shows as floor 8.
    gi_Stage = startrules::DecodeStageCode(keys);

    ShowBackground();
    ReadHeroTeam();
    SetTribeBuffs();
    ReadArtifacts();
}

// Expects a number from BackgroundNumber. Its 0, like other unlisted numbers, yields an empty
// reference, which the caller takes as nothing to show.
GameManager::ObjectRef GameManager::BackgroundObject(int number) const {
    switch (number) {
        case 1:
            return bg1;
        case 2:
            return bg2;
        case 3:
            return bg3;
        case 4:
            return bg4;
        case 5:
            return bg5;
        case 6:
            return bg6;
        case 7:
            return bg7;
        case 8:
            return bg8;
        case 9:
            return bg9;
        case 10:
            return bg10;
        case 100001:
            return bg100001;
        case 200001:
            return bg200001;
        case 210001:
            return bg210001;
        case 220001:
            return bg220001;
        case 400001:
            return bg400001;
        case 500001:
            return bg500001;
        case 510001:
            return bg510001;
        case 520001:
            return bg520001;
        case 600001:
            return bg600001;
        default:
            return {};
    }
}

// bg1 goes off before the chosen background goes on, so a code that picks bg1 still ends with it
// shown. When there is nothing to show, bg1 stays off. The other backgrounds are not switched off
// here, so they have to start inactive.
void GameManager::ShowBackground() {
    if (bg1) bg1->SetActive(false);
    const ObjectRef shown = BackgroundObject(startrules::BackgroundNumber(gi_Stage));
    if (!shown) return;
    shown->SetActive(true);
    // Red stays at full strength while green and blue drop to 0.7, which gives the elite stages
    // their red cast.
    if (startrules::EliteTint(gi_Stage))
        if (auto* image = shown->GetComponent<engine::Image>())
            image->color = engine::Color(1, 0.7f, 0.7f, 1);
}

// The heroes come from one of three places depending on gi_Stage: the phantasm tower's own slots,
// the season's fixed trio, or the selected team. Empty slots are skipped, so a position in
// HeroArray is not a slot number.
void GameManager::ReadHeroTeam() {
    auto& scrambled = core::Scrambled();
    HeroArray.clear();
    if (stagecode::IsPhantasmCode(gi_Stage)) {
        // Each tower owns three consecutive slots, so tower 1 reads slots 3, 4 and 5.
        const int b = startrules::PhantasmTowerIndex(gi_Stage);
        for (int i = 0; i < 3; ++i)
            if (const int id = scrambled.GetInt(core::keys::HeroMSlot(3 * b + i)); id >= 1)
                HeroArray.push_back(id);
    } else if (stagecode::IsTrialTowerCode(gi_Stage)) {
        const int season = GameData::Instance().Ttower_Ver;
        for (int id : startrules::TrialTowerTrio(season)) HeroArray.push_back(id);
        // The party name can go into the wave caption because StartWaveCaption returns nothing for
        // trial-tower codes, so GameStart does not overwrite it.
        SetText(WaveTxt, GameData::Instance().HeroEpicPartyName(startrules::TrialTowerParty(season)));
    } else {
        const int selected = core::Plain().GetInt("SelectTeam");
        // A key that is unset or below 1 falls back to team 1.
        const int team = selected >= 1 ? selected : 1;
        for (int i = 0; i < 5; ++i) {
            const std::string key = core::keys::HeroSlot(team, i);
            const int id = scrambled.GetInt(key);
            if (id < 1) continue;
            // The first slot keeps the hero and the later one is emptied in the store too, so the
            // correction lasts. Slots 7, 0, 7, 52, 3 give the list 7, 52, 3, with the third slot
            // written as 0.
            if (Contains(HeroArray, id)) {
                scrambled.SetInt(key, 0);  // a hero stands in a team at most once
                continue;
            }
            HeroArray.push_back(id);
        }
    }
    HeroArrayMax = static_cast<int>(HeroArray.size());
}

// With an empty team the method leaves the buff fields and badges as they were.
void GameManager::SetTribeBuffs() {
    if (HeroArrayMax < 1) return;
    const startrules::TribeBuffs buffs = startrules::TribeBuffsFor(HeroArray);
    tribeBuff_hm_atkSpd = buffs.hm_atkSpd;
    tribeBuff_ef_atkCri = buffs.ef_atkCri;
    tribeBuff_wb_cri = buffs.wb_cri;
    // The order must match both the Tribe values that index counts and the order of the badges
    // under BuffOb.
    const float bonus[3] = {buffs.hm_atkSpd, buffs.ef_atkCri, buffs.wb_cri};
    for (int tribe = 0; tribe < 3; ++tribe) {
        // One hero of a tribe earns no bonus, so its badge stays hidden. Two elves switch on child
        // 1 with the label "+10%".
        if (buffs.counts[static_cast<size_t>(tribe)] < 2 || !BuffOb) continue;
        engine::Transform* badge = BuffOb->transform().ChildOrNull(tribe);
        if (badge == nullptr) continue;
        badge->gameObject().SetActive(true);
        if (engine::Transform* label = badge->ChildOrNull(0))
            if (auto* text = label->gameObject().GetComponent<engine::Text>())
                text->text =
                    std::string("+").append(std::to_string(static_cast<int>(bonus[tribe]))).append("%");
    }
}

// Fills ArtiArray from the five slots, adds each artifact's passive bonus as it is read, and
// shuffles the list last, so the shuffle has no effect on the bonuses.
void GameManager::ReadArtifacts() {
    auto& scrambled = core::Scrambled();
    ArtiArray.clear();
    for (int j = 0; j < 5; ++j) {
        const std::string key = core::keys::ArtiSlot(j);
        const int d = scrambled.GetInt(key);
        if (d < 1) continue;
        // Skipping a repeated artifact before ArtifactSetting keeps its bonus from being added
        // twice; the repeated slot is also cleared in the store.
        if (Contains(ArtiArray, d)) {
            scrambled.SetInt(key, 0);
            continue;
        }
        ArtiArray.push_back(d);
        ArtiArrayMax = static_cast<int>(ArtiArray.size());
        const int rank = scrambled.GetInt(core::keys::ArtiRank(d));
        // The 1000 added here is taken off again in ArtifactSetting. Artifact 4 at stored rank 3
        // gets rank code 6, hence 15 percent, and attribute 0, so strength rises by 15.
        ArtifactSetting(1000 + d, startrules::ArtifactRankCode(rank));
    }
    ArtiArrayMax = static_cast<int>(ArtiArray.size());
    // Shuffles by as many random swaps as there are entries. The results index the array directly,
    // so the upper bound of Range has to be exclusive.
    for (int k = 0; k < ArtiArrayMax; ++k) {
        const int a = engine::Random::Range(0, ArtiArrayMax);
        const int b = engine::Random::Range(0, ArtiArrayMax);
        std::swap(ArtiArray[static_cast<size_t>(a)], ArtiArray[static_cast<size_t>(b)]);
    }
    if (ArtiArrayMax >= 1 && artifactOb) artifactOb->SetActive(true);
}

// Bonuses add up across artifacts, so this must run once per artifact. A number outside 1 to 15
// has no attribute and changes nothing.
void GameManager::ArtifactSetting(int _artifactNum, int af_rank) {
    const float bonus = startrules::ArtifactPassiveBonus(af_rank);
    switch (startrules::ArtifactAttribute(_artifactNum - 1000)) {
        case 0:
            af_passive_strHeroAtkUp += bonus;
            break;
        case 1:
            af_passive_dexHeroAtkUp += bonus;
            break;
        case 2:
            af_passive_intHeroAtkUp += bonus;
            break;
        default:
            break;
    }
}

// Relies on the stage code and language that Awake stored. Tiles come before the path's end, and
// movePath must be set before PlacePathEnd, which dereferences it.
void GameManager::Start() {
    SoundManager& sound = SoundManager::instance();
    sound.StopBgm();
    sound.PlayBgm(startrules::BattleMusic(gi_Stage));
    ShowStageCaption();
    if (TitleMakerOb)
        if (auto* maker = TitleMakerOb->GetComponent<TileMaker>()) maker->InTile();
    // This points at TileMaker's shared list and is no copy, so later changes to that list show
    // through here.
    movePath = &TileMaker::movePath;
    PlacePathEnd();
    HideDeckButtonIfUnused();
    GameStart();
}

void GameManager::ShowStageCaption() {
    if (auto caption = startrules::StageCaption(gi_Stage, _Language == 2)) SetText(StageTxt, *caption);
    if (stagecode::IsBattleFieldCode(gi_Stage) && ScoreKillBgOb) ScoreKillBgOb->SetActive(true);
}

// MapGrid decides from the stage code and the path what stands at the end and where; this method
// only creates it.
void GameManager::PlacePathEnd() {
    const PathEnd end = MapGrid::PathEndFor(gi_Stage, *movePath);
    const engine::Vector3 at{end.world.x, end.world.y, end.world.z};
    switch (end.kind) {
        case PathEndKind::GoldPortal:
            engine::Instantiate(std::string(end.resource), at);
            break;
        case PathEndKind::Gate: {
            // The gate template is entry 5, so the list needs at least six entries; with fewer, no
            // gate is placed.
            if (spawnArmyObjs.size() <= 5) break;
            engine::GameObject& gate = engine::Instantiate(spawnArmyObjs[5], at);
            if (end.faceRight)
                if (auto* tower = gate.GetComponent<Tower>()) tower->initTowerPosX(true);
            break;
        }
        case PathEndKind::None:
            break;
    }
}

void GameManager::HideDeckButtonIfUnused() {
    if (!gameDeckButton) return;
    // The limit of 230000 lies above the sanctuary and dungeon codes and below those of the battle
    // field and the towers, so the latter hide the button whatever MapDeck says.
    if (core::Plain().GetInt("MapDeck") == 0 || gi_Stage > 230000) gameDeckButton->SetActive(false);
}

void GameManager::GameStart() {
    ClearStar = 3;
    SumButtonInfo();
    // WaveStart adds one before it uses the number, so the first wave is 1.
    gi_Wave = 0;
    gi_WaveMon = 15;
    // Where the code sets no clock, timeMin and timeSec keep their values, and the text below
    // shows those.
    if (auto clock = startrules::StartClock(gi_Stage)) {
        timeMin = clock->minutes;
        timeSec = clock->seconds;
    }
    SetText(TimeTxt, startrules::ClockText(timeMin, timeSec));
    const bool korean = _Language == 2;
    if (auto caption = startrules::StartWaveCaption(gi_Stage, korean)) SetText(WaveTxt, *caption);
    if (stagecode::IsBattleFieldCode(gi_Stage) && korean) SetText(NextWaveTxt, "다음 웨이브까지");
    // The tutorials belong to stages 1 and 5 and start one second into the scene.
    if (gi_Stage == 5) Invoke("Tutorian02_01", 1);
    if (gi_Stage == 1) Invoke("TutorianStart", 1);
}

// Keeps GameData from holding a pointer to a destroyed controller.
void GameManager::OnDestroy() { GameData::Instance().gameManager = nullptr; }
