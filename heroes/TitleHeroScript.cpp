// The hero page's frame: start-up with the starter heroes, tabs and their locks, teams and the artifact
// row, both grids, the detail view, the speech bubble, the tap animation and the closing of its pop-ups.
#include "heroes/TitleHeroScript.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "heroes/HeroUpgradeRules.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleMonster.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Format.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "units/HeroTables.h"

using battleui::Child;
using battleui::SetSprite;
using battleui::SetText;
using battleui::Show;
using lobbyui::Korean;
using lobbyui::Se;
using lobbyui::SetInteractable;
using lobbyui::Stored;

namespace {

// Drives the hero page from the stored progress. Start adds any missing starter heroes and calls
// teamSetting, which redraws the rows and grids through slotSetting and picks a hero. Taps on
// slots and cells lead to armySetting, which goes to the hero or artifact version by HeroLayerOn.
// That choice leaves selectHeroNum and selectSlotNum behind, and slotArmyInSet and slotArmyOutSet
// act on those two before redrawing. Special numbers mark calls made by code, not taps: 9 for a
// slot, 1000 added to an id and 10 added to a tab, all without the tap sound.
constexpr std::array<float, 5> kHeroSlotX = {-260, -130, 0, 130, 260};
constexpr std::array<float, 5> kArtiSlotX = {-280, -140, 0, 140, 280};
// Together with the x tables above, these repeat the slot positions used when the rows are built;
// if they differ, the marker lands beside its slot.
constexpr float kHeroSlotY = 155, kArtiSlotY = 147;

// Moves in x and y only and keeps z, so the object's depth is unchanged. A reference with no
// object behind it is ignored.
void MoveTo(const engine::Ref<engine::GameObject>& o, float x, float y) {
    if (engine::GameObject* g = o.get())
        g->transform().SetLocalPosition({x, y, g->transform().localPosition().z});
}

}  // namespace

// Invoke and CancelInvoke look methods up by name, so a delayed call works only if its exact
// string is bound here.
TitleHeroScript::TitleHeroScript() {
    Bind("Hero_StoryEnd", [this] { Hero_StoryEnd(); });
    Bind("Crt_AnimationEnd", [this] { Crt_AnimationEnd(); });
    Bind("HeroRankLvUpAnime2", [this] { HeroRankLvUpAnime2(); });
    Bind("HeroRankLvUpAnimeEndButton", [this] { HeroRankLvUpAnimeEndButton(); });
    Bind("HeroBuyEnd", [this] { HeroBuyEnd(); });
    Bind("ArtiRankLvUpAnime2", [this] { ArtiRankLvUpAnime2(); });
    Bind("ArtiRankLvUpAnimeEndButton", [this] { ArtiRankLvUpAnimeEndButton(); });
    Bind("ArtifactBuyEnd", [this] { ArtifactBuyEnd(); });
}

void TitleHeroScript::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
    engine::ShowFields(in, sheet, units::HeroStats::InspectedFields());
    // These three names are always reported as 0 and are not read from any member.
    for (const char* zero : {"hero_cSkill_atkRngP", "hero_cSkill_hitP", "hero_hit"}) in.Field(zero, 0.0f);
}

void TitleHeroScript::Start() {
    const int team = core::Plain().GetInt("SelectTeam");
    // Forces the stored team into 1 to 3, since it is used as an array index right away: a missing
    // or zero value becomes 1, and 7 becomes 3.
    selectTeamNum = team < 2 ? 1 : std::min(team, 3);
    SetInteractable(TeamButtons[static_cast<size_t>(selectTeamNum - 1)], false);
    auto& store = core::Scrambled();
    struct Starter {
        int id, slot, pieces;
    };
    // Each starter is checked on its own, and one with a rank is skipped, so later starts do not
    // reset its level or slot. New ones get rank 1 and level 1 and go into team 1, whatever team
    // is selected: hero 52 in slot 0, 3 in slot 1 and 102 in slot 2.
    for (const Starter s : {Starter{3, 1, 0}, Starter{52, 0, 2}, Starter{102, 2, 0}}) {
        if (store.GetInt(core::keys::HeroRank(s.id)) > 0) continue;
        store.SetInt(core::keys::HeroRank(s.id), 1);
        store.SetInt(core::keys::HeroLv(s.id), 1);
        store.SetInt(core::keys::HeroSlot(1, s.slot), s.id);
        // Zero is not written, so a piece count already in the store survives.
        if (s.pieces > 0) store.SetInt(core::keys::HeroPiece(s.id), s.pieces);
    }
    const int last = store.GetInt("LastStage");
    // The artifact tab opens at LastStage 51 and the blessing tab at 81. LayerOn repeats both
    // limits, so they must be changed together.
    Show(ArtifactLockOb, last <= 50);
    Show(BlessingLockOb, last <= 80);
    // Comes last so that the rows it draws already include starters stored above.
    teamSetting(selectTeamNum);
}

void TitleHeroScript::Update() {
    // A press anywhere hides the info pop-up, whether or not it is open.
    if (engine::Input::GetMouseButtonDown(0)) PopUp_End();
}

void TitleHeroScript::teamSetting(int _teamNum) {
    if (_teamNum < 1 || _teamNum > 3) return;
    // The old team's button is enabled again before the number changes; afterwards there would be
    // no record of which one to restore.
    SetInteractable(TeamButtons[static_cast<size_t>(selectTeamNum - 1)], true);
    selectTeamNum = _teamNum;
    SetInteractable(TeamButtons[static_cast<size_t>(selectTeamNum - 1)], false);
    core::Plain().SetInt("SelectTeam", selectTeamNum);
    slotSetting();
    // Hero 1 is the fallback and, being below 1000, also plays the tap sound. The next call then
    // picks slot 0 silently: if that slot holds a hero, this hero replaces the fallback, otherwise
    // only the slot marker moves and the fallback stays on view.
    armySetting(1);
    slotLoadSetting(9);
    RestartScenery();
}

void TitleHeroScript::LayerOn(int _num) {
    // Values from 10 up open the same tabs without the tap sound, so 11 means the artifact tab,
    // silently.
    if (_num < 10)
        Se("IE001");
    else
        _num -= 10;
    const int last = Stored("LastStage");
    // The locks are refreshed on each call, so stages won since Start count without reloading the
    // page.
    Show(ArtifactLockOb, last <= 50);
    Show(BlessingLockOb, last <= 80);
    // A locked tab returns before any layer is touched, so the current tab stays open and only the
    // refusal sound is added.
    if ((_num == 1 && last <= 50) || (_num == 2 && last <= 80)) {
        Se("IE007");
        return;
    }
    for (const ObjectRef& layer : TabLayers) Show(layer, false);
    if (_num >= 0 && _num <= 2) {
        // Must be set before armySetting runs, because that method uses it to choose between
        // heroes and artifacts. It is also false on the blessing tab.
        HeroLayerOn = _num == 0;
        Show(TabLayers[static_cast<size_t>(_num)], true);
        // The open tab's own button is disabled, so it cannot be pressed again while its tab is
        // showing.
        for (int k = 0; k < 3; ++k) SetInteractable(TabButtons[static_cast<size_t>(k)], k != _num);
        if (_num < 2)
            armySetting(1);
        else
            onBlessing(0);
    }
    for (const ObjectRef* o : {&PopupBg, &PopupGearOb, &PopupStoryOb, &PopupRankUpOb, &PopupArtifactOb,
                               &PopupArtifactBg})
        Show(*o, false);
    // On the blessing tab this takes the artifact path and may turn the put-in and take-out
    // buttons back on, so hiding them has to stay the last step.
    slotLoadSetting(9);
    slotSetting();
    // The put-in and take-out buttons belong to the hero and artifact tabs.
    if (_num == 2)
        for (const ObjectRef* o : {&ChoiceBgOb, &InButtonOb, &OutButtonOb}) Show(*o, false);
}

void TitleHeroScript::slotLoadSetting(int _slotNum) {
    // 9 stands for slot 0 without the tap sound; real slots are 0 to 4, and anything else is
    // ignored.
    if (_slotNum == 9)
        _slotNum = 0;
    else
        Se("IE001");
    if (_slotNum < 0 || _slotNum > 4) return;
    selectSlotNum = _slotNum;
    if (HeroLayerOn) {
        const int id = Stored(core::keys::HeroSlot(selectTeamNum, selectSlotNum));
        if (id > 0) {
            // The added 1000 keeps armySetting from playing a second tap sound: hero 52 goes in as
            // 1052 and comes out as 52. That call also moves the marker, hence the early return.
            armySetting(id + 1000);
            return;
        }
        // For an empty slot only the marker and selectSlotNum change. The hero on view stays, so a
        // following put-in places that hero here.
        MoveTo(SlotMarkerOb, kHeroSlotX[static_cast<size_t>(selectSlotNum)], kHeroSlotY);
    } else {
        const int id = Stored(core::keys::ArtiSlot(selectSlotNum));
        if (id > 0) {
            armySetting(id + 1000);
            return;
        }
        MoveTo(ArtiSlotMarkerOb, kArtiSlotX[static_cast<size_t>(selectSlotNum)], kArtiSlotY);
    }
}

// Redraws the team row, hero grid, artifact row and artifact grid from the store. It keeps nothing
// between calls, so any method that changes a slot must call it afterwards. Child indices follow
// the order in which the page builder creates the parts.
void TitleHeroScript::slotSetting() {
    auto& store = core::Scrambled();
    for (int k = 0; k < 5; ++k) {
        engine::GameObject* slot = HeroSlotOb[static_cast<size_t>(k)].get();
        const int id = store.GetInt(core::keys::HeroSlot(selectTeamNum, k));
        Show(slot, id >= 1);
        // An empty slot has just been hidden, so its old contents can stay, and no sprite path is
        // made for id 0.
        if (id < 1) continue;
        const int rank = store.GetInt(core::keys::HeroRank(id));
        SetText(Child(slot, {0}), "Lv. " + std::to_string(store.GetInt(core::keys::HeroLv(id))));
        SetSprite(Child(slot, {1}), "Army/Hero_Ch" + core::keys::Pad3(id));
        // Outside ranks 1 to 12 the frame and plus mark keep what they had before.
        if (rank >= 1 && rank <= 12) {
            SetSprite(Child(slot, {2}), heroupgrade::RankFrame(rank));
            Show(Child(slot, {3}), heroupgrade::RankPlusMark(rank));
        }
    }
    const auto ids = core::keys::kHeroIds;
    for (size_t k = 0; k < ids.size(); ++k) {
        engine::GameObject* cell = HeroCellOb[k].get();
        const int id = ids[k];
        const int rank = store.GetInt(core::keys::HeroRank(id));
        // Rank 0 means not owned: the level is blank, but the piece count is still written because
        // pieces are gathered before the hero is unlocked.
        SetText(Child(cell, {0}), rank == 0 ? "" : "Lv. " + std::to_string(store.GetInt(core::keys::HeroLv(id))));
        SetText(Child(cell, {1}), "x" + std::to_string(store.GetInt(core::keys::HeroPiece(id))));
        SetSprite(Child(cell, {2}), heroupgrade::RankFrame(rank));
        Show(Child(cell, {3}), heroupgrade::RankPlusMark(rank));
        if (auto* portrait = battleui::Part<engine::Image>(Child(cell, {4})))
            portrait->color.a = rank == 0 ? 150.0f / 255 : 1;
    }
    const int userRank = store.GetInt("UserRank");
    // Locks are only ever taken away here, never put back. Counting starts at 1 because slot 0 has
    // no lock.
    for (int k = 1; k < 5; ++k)
        if (userRank >= heroupgrade::ArtifactSlotRank(k)) Show(ArtiSlotLockOb[static_cast<size_t>(k)], false);
    const GameData& data = GameData::Instance();
    for (int k = 0; k < 5; ++k) {
        engine::GameObject* slot = ArtiSlotOb[static_cast<size_t>(k)].get();
        const int id = store.GetInt(core::keys::ArtiSlot(k));
        Show(Child(slot, {0}), id >= 1);
        SetText(Child(slot, {1}), id >= 1 ? data.ArtifactNameSet(id) : "");
        // The card is already hidden and the name blank, so an empty slot needs no sprites.
        if (id < 1) continue;
        // The property picture repeats every three ids: ids 1, 2 and 3 use 02, 03 and 01, and id 5
        // gives (5 - 1) % 3 = 1, so 03 again.
        static constexpr const char* kProperty[3] = {"Card/Play_Property02", "Card/Play_Property03",
                                                     "Card/Play_Property01"};
        SetSprite(Child(slot, {0, 0}), "Card/Play_CardOb" + core::keys::Pad3(id));
        SetSprite(Child(slot, {0, 1}), kProperty[(id - 1) % 3]);
        SetSprite(Child(slot, {0, 2}), "Card/Play_Card" + core::keys::Pad2(store.GetInt(core::keys::ArtiRank(id))));
    }
    for (int id = 1; id <= core::keys::kArtifactCount; ++id) {
        engine::GameObject* cell = ArtiCellOb[static_cast<size_t>(id - 1)].get();
        const int rank = store.GetInt(core::keys::ArtiRank(id));
        SetText(Child(cell, {0}), "x" + std::to_string(store.GetInt(core::keys::ArtiPiece(id))));
        SetText(Child(cell, {1}), data.ArtifactNameSet(id));
        // The rank picks the card frame, and rank 0 uses the same frame 00 the cell is built with.
        SetSprite(Child(cell, {2}), "Card/Play_Card" + core::keys::Pad2(rank));
        if (auto* art = battleui::Part<engine::Image>(Child(cell, {3}))) art->color.a = rank > 0 ? 1 : 0.5f;
        Show(Child(cell, {4}), rank > 0);
    }
}

void TitleHeroScript::armySetting(int _HeroNum) {
    int id = _HeroNum;
    // Ids of 1000 and up come from code and skip the tap sound; subtracting 1000 gives the real
    // id. Real ids must therefore stay below 1000.
    if (id >= 1000)
        id -= 1000;
    else
        Se("IE001");
    if (HeroLayerOn)
        ArmySettingHero(id);
    else
        ArmySettingArtifact(id);
}

// Fills the detail view for one hero and decides which slot the next put-in or take-out affects.
// It starts as if the hero were owned and outside the team, then corrects that as it learns more.
void TitleHeroScript::ArmySettingHero(int id) {
    auto& store = core::Scrambled();
    // The old model goes first; otherwise each pick would leave another model standing in the
    // slot.
    if (engine::GameObject* model = HeroModelOb.get()) engine::Destroy(model);
    HeroModelOb = nullptr;
    Show(ChoiceBgOb, true);
    Show(InButtonOb, true);
    Show(OutButtonOb, false);
    bool found = false;
    // Finds the hero's own slot or else the lowest empty one. Because k runs downwards, a lower
    // empty slot overwrites a higher one: with slots 0 to 2 filled, a new hero gets 4 and then 3.
    // Once the hero is found, empty slots no longer count. In a full team without this hero,
    // selectSlotNum keeps its value, so a put-in replaces whoever is there.
    for (int k = 4; k >= 0; --k) {
        const int slotId = store.GetInt(core::keys::HeroSlot(selectTeamNum, k));
        if (slotId == id) {
            MoveTo(SlotMarkerOb, kHeroSlotX[static_cast<size_t>(k)], kHeroSlotY);
            selectSlotNum = k;
            Show(OutButtonOb, true);
            Show(InButtonOb, false);
            found = true;
        } else if (slotId <= 0 && !found) {
            MoveTo(SlotMarkerOb, kHeroSlotX[static_cast<size_t>(k)], kHeroSlotY);
            selectSlotNum = k;
        }
    }
    selectHeroNum = id;
    const auto& ids = core::keys::kHeroIds;
    // Position in kHeroIds gives the cell: index 6 is column 2, row 1, so x 90, y -294 and scroll
    // 0.6. An id outside the list leaves marker and scroll alone. The tables must match those of
    // the page builder.
    if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) {
        const int index = static_cast<int>(it - ids.begin());
        static constexpr float kRowY[3] = {-114, -294, -474};
        static constexpr float kRowScroll[3] = {1, 0.6f, 0.2f};
        static constexpr float kColX[4] = {-250, -80, 90, 260};
        MoveTo(RosterMarkerOb, kColX[index % 4], kRowY[index / 4]);
        if (engine::GameObject* marker = RosterMarkerOb.get()) marker->transform().SetSiblingIndex(13 - index);
        if (engine::ScrollRect* view = HeroGridView.get()) view->verticalNormalizedPosition = kRowScroll[index / 4];
    }
    HeroStateSetting(id);
    const GameData& data = GameData::Instance();
    SetText(HeroNameTxt, data.HeroNameSet(id));
    if (engine::GameObject* slot = HeroModelSlot.get()) {
        engine::GameObject& model = engine::Instantiate("Army/B_CH_" + core::keys::Pad3(id), &slot->transform());
        model.transform().SetLocalPosition({0, 0, -1});
        model.transform().SetLocalScale({28, 28, 28});
        model.GetOrAddComponent<engine::SkeletonAnimation>().SetAnimation(0, "ST", true);
        // Kept so that the tap animation can reach the model and the next pick can destroy it.
        HeroModelOb = model.ref();
    }
    const int rank = store.GetInt(core::keys::HeroRank(id));
    const int level = store.GetInt(core::keys::HeroLv(id));
    SetText(HeroRankTxt, rank == 0 ? "" : data.HeroClassSet(rank));
    if (engine::Text* t = HeroRankTxt.get()) {
        // RankColour gives parts from 0 to 255, while Color takes 0 to 1.
        const auto c = heroupgrade::RankColour(rank);
        t->color = engine::Color(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f);
    }
    SetText(HeroLevelTxt, "<size=35><color=#ffff00>Lv. " + std::to_string(level) +
                              "</color></size><size=30><color=#ff9600> / " + std::to_string(heroupgrade::LevelCap(rank)) +
                              "</color></size>");
    // Chooses the gear stones and the second group icon. It has to be 0 to 2, as it is added to 3
    // to index six icons.
    const int attribute = static_cast<int>(sheet.hero_attribute);
    const long long gold = store.GetInt("Gold");
    for (int gear = 0; gear < 2; ++gear) {
        const int lv = store.GetInt(core::keys::HeroGearLv(id, gear));
        SetText(GearLvTxt[static_cast<size_t>(gear)], "+" + std::to_string(lv));
        SetSprite(GearIconOb[static_cast<size_t>(gear)].get(),
                  (gear == 0 ? "Army/Hero_Weapon" : "Army/Hero_Armor") + core::keys::Pad3(id));
        const int stones = store.GetInt(core::keys::SmeltStorn(heroupgrade::GearStoneSlot(attribute, gear)));
        // The mark needs enough stones, enough gold and a level below 50, so it stays off at 50
        // however much is saved up.
        Show(GearReadyOb[static_cast<size_t>(gear)], stones >= heroupgrade::GearStones(lv) &&
                                                         gold >= heroupgrade::GearGold(lv) && lv < 50);
    }
    for (int k = 1; k <= 3; ++k) {
        // A skill level of 0 shows as a grey icon without a number.
        const int skillLv = heroupgrade::SkillLevel(rank, k);
        SetSprite(SkillIconOb[static_cast<size_t>(k - 1)].get(),
                  "Army/Hero_SkillCh" + core::keys::Pad3(id) + "_" + core::keys::Pad2(k));
        SetText(SkillLvTxt[static_cast<size_t>(k - 1)], skillLv > 0 ? "Lv. " + std::to_string(skillLv) : "");
        if (auto* icon = battleui::Part<engine::Image>(SkillIconOb[static_cast<size_t>(k - 1)].get()))
            icon->color = skillLv > 0 ? engine::Color::white() : engine::Color(0.4f, 0.4f, 0.4f);
    }
    // All six are hidden first because the previous hero may have used others in the same two
    // places. Heroes 50 and 100 get no tree icon, only the attribute one.
    for (const ObjectRef& icon : GroupIconOb) Show(icon, false);
    if (units::FindHeroCore(id)) {
        if (id != 50 && id != 100) Show(GroupIconOb[static_cast<size_t>(heroupgrade::BlessingTree(id))], true);
        Show(GroupIconOb[static_cast<size_t>(3 + attribute)], true);
    }
    const int pieces = store.GetInt(core::keys::HeroPiece(id));
    if (rank > 0) {
        Show(GearRowOb, true);
        Show(UnlockPanel, false);
        for (const ObjectRef& b : GearButtonOb) Show(b, true);
        // Below the cap the level-up panel shows. At the cap the rank-up panel takes its place,
        // and at the highest rank neither is shown.
        const bool belowCap = level < heroupgrade::LevelCap(rank);
        Show(LevelUpPanel, belowCap);
        Show(RankUpPanel, !belowCap && rank < heroupgrade::kMaxRank);
        if (belowCap) {
            SetText(LvUpPieceTxt, std::to_string(heroupgrade::LevelUpPieces(rank)));
            SetText(LvUpExpTxt, engine::format::Number(static_cast<int64_t>(heroupgrade::LevelUpExp(level, rank)), "#,###"));
        } else {
            const heroupgrade::Price p = heroupgrade::RankUpPrice(rank);
            SetText(RankUpPieceTxt, engine::format::Number(p.pieces, "#,###"));
            SetText(RankUpEvolveTxt, engine::format::Number(p.evolve, "#,###"));
            // Whole-number division drops the remainder, so 12500 shows as 12K.
            SetText(RankUpExpTxt, std::to_string(p.exp / 1000) + "K");
        }
        // Resets to white so that a colour put on these prices earlier does not carry over to the
        // next hero.
        for (const TextRef* t : {&LvUpPieceTxt, &LvUpExpTxt, &RankUpPieceTxt, &RankUpEvolveTxt, &RankUpExpTxt})
            if (engine::Text* label = t->get()) label->color = engine::Color::white();
    } else {
        Show(UnlockPanel, true);
        // The 50 in the text is typed in while the check uses kUnlockPieces, so both have to
        // change together.
        const bool enough = pieces >= heroupgrade::kUnlockPieces;
        SetText(UnlockPieceTxt, enough ? std::to_string(pieces) + " / 50"
                                       : "<color=#ff0000>" + std::to_string(pieces) + "</color> / 50");
        SetInteractable(UnlockButtonOb, enough);
        // A hero not owned cannot join a team, so the choice buttons shown at the top are hidden
        // again here.
        for (const ObjectRef* o : {&GearRowOb, &LevelUpPanel, &RankUpPanel, &ChoiceBgOb, &InButtonOb, &OutButtonOb})
            Show(*o, false);
        for (const ObjectRef& b : GearButtonOb) Show(b, false);
        SetText(HeroLevelTxt, "");
    }
    // Clears the previous bubble and its tweens before the new one starts, so two stories do not
    // write into one text.
    Hero_StoryEnd();
    Hero_StoryON(id);
}

// The artifact counterpart, with the same slot search but one row for all teams. Unowned artifacts
// can be looked at but not put in.
void TitleHeroScript::ArmySettingArtifact(int id) {
    auto& store = core::Scrambled();
    selectHeroNum = id;
    const bool owned = store.GetInt(core::keys::ArtiRank(id)) > 0;
    const bool korean = Korean();
    SetText(ArtiActionTxt, owned ? (korean ? "승급" : "Rank Up") : (korean ? "정보" : "Info"));
    // The button sits 45 higher for an unowned artifact, whose put-in button and shade are hidden.
    MoveTo(ArtiActionButtonOb, 0, owned ? -155 : -110);
    Show(ChoiceBgOb, owned);
    Show(InButtonOb, owned);
    Show(OutButtonOb, false);
    bool found = false;
    // Same downward search as for heroes: the artifact's own slot wins, otherwise the lowest empty
    // one, otherwise the selection stays.
    for (int k = 4; k >= 0; --k) {
        const int slotId = store.GetInt(core::keys::ArtiSlot(k));
        if (slotId == id) {
            MoveTo(ArtiSlotMarkerOb, kArtiSlotX[static_cast<size_t>(k)], kArtiSlotY);
            selectSlotNum = k;
            Show(OutButtonOb, true);
            Show(InButtonOb, false);
            found = true;
        } else if (slotId <= 0 && !found) {
            MoveTo(ArtiSlotMarkerOb, kArtiSlotX[static_cast<size_t>(k)], kArtiSlotY);
            selectSlotNum = k;
        }
    }
    Show(ArtiInfoOb, id >= 1);
    if (id >= 1) {
        SetText(ArtiNameTxt, GameData::Instance().ArtifactNameSet2(id));
        SetText(ArtiInfoTxt, GameData::Instance().ArtifactInfoSet2(id));
    }
    // Guards the tables below. Id 8, for example, gives column 1 and row 2: x 0, y -739 and scroll
    // 0.5.
    if (id < 1 || id > core::keys::kArtifactCount) return;
    static constexpr float kColX[3] = {-200, 0, 200};
    static constexpr float kRowY[5] = {-199, -469, -739, -1009, -1279};
    static constexpr float kRowScroll[5] = {1, 0.75f, 0.5f, 0.25f, 0};
    MoveTo(ArtiRosterMarkerOb, kColX[(id - 1) % 3], kRowY[(id - 1) / 3]);
    if (engine::GameObject* marker = ArtiRosterMarkerOb.get()) marker->transform().SetSiblingIndex(15 - id);
    if (engine::ScrollRect* view = ArtiGridView.get()) view->verticalNormalizedPosition = kRowScroll[(id - 1) / 3];
}

void TitleHeroScript::slotArmyInSet() {
    Se("IE001");
    auto& store = core::Scrambled();
    if (HeroLayerOn) {
        // Writes over whoever is in the slot. Nothing needs removing elsewhere when the hero came
        // through the search above, which offers put-in only if the hero is in no slot of this
        // team.
        store.SetInt(core::keys::HeroSlot(selectTeamNum, selectSlotNum), selectHeroNum);
        RestartScenery();
    } else {
        // Checked here because a locked slot can still be selected. Slot 0 has no rank demand, and
        // a refusal returns before the store is written.
        if (selectSlotNum > 0 && store.GetInt("UserRank") < heroupgrade::ArtifactSlotRank(selectSlotNum)) {
            Se("IE007");
            return;
        }
        store.SetInt(core::keys::ArtiSlot(selectSlotNum), selectHeroNum);
    }
    Show(ChoiceBgOb, true);
    Show(OutButtonOb, true);
    Show(InButtonOb, false);
    if (TitleManager* hub = _TitleManager.get()) hub->Server_DexOption = true;
    slotSetting();
}

void TitleHeroScript::slotArmyOutSet() {
    Se("IE002");
    auto& store = core::Scrambled();
    // 0 marks an empty slot. Both selections stay as they are, so pressing put-in next brings the
    // same hero or artifact back to the same slot.
    if (HeroLayerOn)
        store.SetInt(core::keys::HeroSlot(selectTeamNum, selectSlotNum), 0);
    else
        store.SetInt(core::keys::ArtiSlot(selectSlotNum), 0);
    Show(InButtonOb, true);
    Show(OutButtonOb, false);
    // Only heroes appear in the lobby scenery, so taking out an artifact does not restart it.
    if (HeroLayerOn) RestartScenery();
    if (TitleManager* hub = _TitleManager.get()) hub->Server_DexOption = true;
    slotSetting();
}

void TitleHeroScript::RestartScenery() {
    if (::TitleMonster* scenery = TitleArmy.get()) scenery->armyStart();
}

// Opens the bubble with a timeline: it grows from 0 to 0.85 in 0.3 seconds, the text types from
// 0.3 to 2.3, and the bubble closes at 3.5, which leaves 1.2 seconds to read the whole line. A
// longer typing time needs a later close.
void TitleHeroScript::Hero_StoryON(int _heroNum) {
    engine::GameObject* bubble = HeroStoryOb.get();
    if (!bubble) return;
    bubble->SetActive(true);
    bubble->transform().SetLocalScale({0, 0, 0});
    // Ids 1 here and 2 on the text are the ones Hero_StoryEnd kills, so the numbers must agree.
    engine::DOScale(bubble->transform(), 0.85f, 0.3f).SetEase(engine::Ease::OutBack).SetId(1);
    if (engine::Text* text = HeroStoryTxt.get()) {
        text->text.clear();
        text->supportRichText = true;
        engine::DOText(*text, GameData::Instance().HeroStory(_heroNum), 2).SetDelay(0.3f).SetId(2);
    }
    // Drops a close still waiting from an earlier bubble. Without this, a tap 3 seconds in would
    // have its new bubble closed after half a second.
    CancelInvoke("Hero_StoryEnd");
    Invoke("Hero_StoryEnd", 3.5f);
}

void TitleHeroScript::Hero_StoryEnd() {
    // The tweens are killed before the text is cleared, or the typing would go on filling it.
    engine::Tweens::Kill("1");
    engine::Tweens::Kill("2");
    if (engine::Text* text = HeroStoryTxt.get()) text->text.clear();
    Show(HeroStoryOb, false);
}

void TitleHeroScript::Crt_Animation() {
    if (engine::GameObject* model = HeroModelOb.get())
        model->GetOrAddComponent<engine::SkeletonAnimation>().SetAnimation(0, "AK", false);
    // Returns the model to its looping ST animation after one second, since AK plays only once.
    Invoke("Crt_AnimationEnd", 1);
    Hero_StoryEnd();
    Hero_StoryON(selectHeroNum);
}

// Reads HeroModelOb when it fires, so if another hero was picked within the second, the new model
// just restarts its idle loop.
void TitleHeroScript::Crt_AnimationEnd() {
    if (engine::GameObject* model = HeroModelOb.get())
        model->GetOrAddComponent<engine::SkeletonAnimation>().SetAnimation(0, "ST", true);
}

void TitleHeroScript::PopUp_End() { Show(PopupInfoOb, false); }

// One handler serves every close button, so it hides the artifact and blessing pop-ups as well as
// the page's own. The info pop-up is left to PopUp_End; the one hidden last is the hub's own
// object.
void TitleHeroScript::PopUp_Closed() {
    Se("IE002");
    for (const ObjectRef* o : {&PopupBg, &PopupGearOb, &PopupStoryOb, &PopupRankUpOb, &PopupResetOb,
                               &PopupArtifactOb, &PopupArtifactBg, &B_PopUp_UpOb, &B_PopUp_Bg})
        Show(*o, false);
    if (TitleManager* hub = _TitleManager.get()) Show(hub->PopupInfoOb, false);
}
