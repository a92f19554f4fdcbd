// The hero page's upgrades: level, rank with its pop-up and celebration, gear, the reset with its refund,
// and the unlock by pieces.
#include <algorithm>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "heroes/HeroUpgradeRules.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Format.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "units/HeroTables.h"
#include "units/effScriot.h"

using battleui::Child;
using battleui::SetSprite;
using battleui::SetText;
using battleui::Show;
using lobbyui::Flash;
using lobbyui::Korean;
using lobbyui::Se;
using lobbyui::Stored;

namespace {

// Groups thousands, so 12345 becomes 12,345. The pattern demands no digit, which is why a balance
// that may be zero goes through Balance instead.
std::string Amount(long long v) { return engine::format::Number(static_cast<int64_t>(v), "#,###"); }
// "{0:#,###}" with "0" for nothing.
std::string Balance(long long v) { return v == 0 ? "0" : Amount(v); }

// Gives price labels a known colour whenever their pop-up is filled, whatever colour they were
// left in; an empty reference is skipped.
void White(const engine::Ref<engine::Text>& label) {
    if (engine::Text* t = label.get()) t->color = engine::Color::white();
}

}  // namespace

// Shared by the level and gear upgrades, which pass different positions under the same tab layer.
// Without a parent no effect is made.
void TitleHeroScript::LevelUpEffect(engine::GameObject* parent, engine::Vector3 at) {
    if (!parent) return;
    engine::GameObject& eff = engine::Instantiate("Eff/MagicBuffYellow", &parent->transform());
    eff.transform().SetLocalPosition(at);
    eff.transform().SetLocalScale({227.9f, 100, 100});
    eff.transform().SetLocalEulerAngles({-90, 0, 0});
    eff.GetOrAddComponent<effScriot>().deadTime(1.5f);
}

// Reads every balance and price before writing anything, so a refused attempt leaves the store
// untouched. On success it takes the pieces and experience, counts the quest, raises the level by
// one and then redraws the page.
void TitleHeroScript::HeroLvUp() {
    const int id = selectHeroNum;
    const int level = Stored(core::keys::HeroLv(id));
    const int rank = Stored(core::keys::HeroRank(id));
    const int pieces = Stored(core::keys::HeroPiece(id));
    const long long exp = Stored("Exp");
    const int piecePrice = heroupgrade::LevelUpPieces(rank);
    const long long expPrice = heroupgrade::LevelUpExp(level, rank);
    if (pieces < piecePrice || exp < expPrice) {
        Se("IE007");
        // Each shortage is tested separately, so both labels flash when both are short and only
        // the missing one otherwise.
        if (pieces < piecePrice) Flash(LvUpPieceTxt.get());
        if (exp < expPrice) Flash(LvUpExpTxt.get());
        return;
    }
    Se("PE002");
    auto& store = core::Scrambled();
    store.SetInt(core::keys::HeroPiece(id), pieces - piecePrice);
    // Spending is a negative gain. The reward object is preferred, and the store is changed
    // directly only when it is absent, so the price is taken through one path and not both.
    if (TitleReward* reward = _TitleReward.get())
        reward->GetExp(-static_cast<int>(expPrice));
    else
        core::AddInt("Exp", -static_cast<int>(expPrice));
    core::AddInt(core::keys::QuestDNum(5), 1);
    LevelUpEffect(TabLayers[0].get(), {0, 440, -1});
    // The upgrade changed experience, the hero's pieces and level, and a quest count, hence the
    // three marks.
    if (TitleManager* hub = _TitleManager.get())
        Mark(hub->Server_Money, hub->Server_HeroArti, hub->Server_Quest);
    store.SetInt(core::keys::HeroLv(id), level + 1);
    // armySetting takes heroes as 1000 plus their id, so hero 7 is passed as 1007. It runs after
    // the new level is stored, so that anything it reads back is current.
    armySetting(id + 1000);
    slotSetting();
}

// Fills the rank pop-up with what is owned, what the next rank costs and a comparison of the
// current rank with the next. It only displays; HeroRankLvUp does the paying.
void TitleHeroScript::HeroRankPopUp() {
    Se("IE001");
    Show(PopupBg, true);
    Show(PopupRankUpOb, true);
    const int id = selectHeroNum;
    const int rank = Stored(core::keys::HeroRank(id));
    SetText(RankOwnPieceTxt, std::to_string(Stored(core::keys::HeroPiece(id))));
    SetText(RankOwnEvolveTxt, Balance(Stored("Evolve")));
    ReplacePopupModel(PopupModelSlotRank.get(), id);
    const GameData& data = GameData::Instance();
    SetText(RankNameTxt, data.HeroNameSet(id));
    const heroupgrade::Price p = heroupgrade::RankUpPrice(rank);
    SetText(RankPieceTxt, Amount(p.pieces));
    SetText(RankEvolveTxt, Amount(p.evolve));
    // Experience is shown in whole thousands by integer division: 12000 reads as 12K.
    SetText(RankExpTxt, std::to_string(p.exp / 1000) + "K");
    SetText(RankLeftTxt, data.HeroClassSet(rank) + heroupgrade::RankInfoText(rank));
    SetText(RankRightTxt, data.HeroClassSet(rank + 1) + heroupgrade::RankInfoText(rank + 1));
    // One rank-up raises a particular skill. Both icons show that same skill, and the texts give
    // its level at the present rank and at the next.
    const int skill = heroupgrade::SkillRaisedByRankUp(rank);
    for (const ObjectRef& img : RankSkillImgOb)
        SetSprite(img.get(), "Army/Hero_SkillCh" + core::keys::Pad3(id) + "_" + core::keys::Pad2(skill));
    SetText(RankSkillLeftTxt, "Lv." + std::to_string(heroupgrade::SkillLevel(rank, skill)));
    SetText(RankSkillRightTxt, "Lv." + std::to_string(heroupgrade::SkillLevel(rank + 1, skill)));
    for (const TextRef* t : {&RankPieceTxt, &RankEvolveTxt, &RankExpTxt}) White(*t);
}

// Reads the balances and the price again instead of relying on the pop-up's texts, and writes only
// after all the checks pass. The stored rank goes up before the icon, the page redraw and the
// celebration, which follow from it.
void TitleHeroScript::HeroRankLvUp() {
    Se("IE001");
    const int id = selectHeroNum;
    const int rank = Stored(core::keys::HeroRank(id));
    const int pieces = Stored(core::keys::HeroPiece(id));
    const int evolve = Stored("Evolve");
    const int exp = Stored("Exp");
    const heroupgrade::Price p = heroupgrade::RankUpPrice(rank);
    // Only ranks 1 to 11 have a next rank; the pop-up is offered for those alone.
    if (p.pieces == 0 || pieces < p.pieces || evolve < p.evolve || exp < p.exp) {
        Se("IE007");
        if (pieces < p.pieces) Flash(RankPieceTxt.get());
        if (evolve < p.evolve) Flash(RankEvolveTxt.get());
        if (exp < p.exp) Flash(RankExpTxt.get());
        return;
    }
    Se("PE002");
    auto& store = core::Scrambled();
    store.SetInt(core::keys::HeroPiece(id), pieces - p.pieces);
    store.SetInt("Evolve", evolve - p.evolve);
    if (TitleReward* reward = _TitleReward.get())
        reward->GetExp(-p.exp);
    else
        core::AddInt("Exp", -p.exp);
    core::AddInt(core::keys::QuestWNum(6), 1);
    store.SetInt(core::keys::HeroRank(id), rank + 1);
    auto& plain = core::Plain();
    // The icon code is the hero id times 1000 plus the rank. For hero 12 at rank 3 it is 12003;
    // dividing by 1000 gives back 12, and the rank-up stores 12004. An icon of another hero is
    // left alone.
    if (plain.GetInt("ProfileIcon") / 1000 == id) {
        const int icon = id * 1000 + rank + 1;
        plain.SetInt("ProfileIcon", icon);
        if (TitleManager* hub = _TitleManager.get()) {
            hub->updateUserAvatar(icon);
            hub->TopPhotoSetting();
        }
    }
    armySetting(id + 1000);
    slotSetting();
    // The pop-up is closed before the celebration begins, so the two do not run together.
    PopUp_Closed();
    HeroRankLvUpAnime();
    if (TitleManager* hub = _TitleManager.get()) {
        Mark(hub->Server_HeroArti, hub->Server_Quest, hub->Server_Money);
        // Rank, like gear, also zeroes this counter, which a plain level-up does not touch.
        hub->SarverSaveTime = 0;
    }
}

// First of three timed steps: this one plays the opening animation, HeroRankLvUpAnime2 follows
// after 3.5 seconds, and HeroRankLvUpAnimeEndButton clears up 2 seconds later, about 5.5 seconds
// in all. Without the animation object none of the steps is scheduled.
void TitleHeroScript::HeroRankLvUpAnime() {
    engine::GameObject* anime = RankUpAnimeOb.get();
    if (!anime) return;
    anime->SetActive(true);
    anime->GetOrAddComponent<engine::SkeletonAnimation>().SetAnimation(0, "HRankUp", false);
    Show(Child(anime, {0}), false);
    // A model left from an earlier celebration is removed first, or two would stand on top of each
    // other.
    if (engine::GameObject* old = RankUpAnimeModelOb.get()) engine::Destroy(old);
    engine::GameObject& model = engine::Instantiate("Army/CH_" + core::keys::Pad3(selectHeroNum), &anime->transform());
    model.transform().SetLocalPosition({0, 0, -1});
    model.transform().SetLocalScale({25, 25, 25});
    auto& animation = model.GetOrAddComponent<engine::SkeletonAnimation>();
    // Starts at a low sorting order; the second step raises it to 15.
    animation.sortingOrder = 5;
    animation.SetAnimation(0, "ST", true);
    RankUpAnimeModelOb = model.ref();
    // The next step is found by its name as text, so renaming the method means changing this
    // string too. The same goes for the other Invoke calls here.
    Invoke("HeroRankLvUpAnime2", 3.5f);
    Se("IE008");
}

// Second step: lifts the hero model to a higher sorting order and switches the frame to its
// looping END animation, which holds until the last step hides it.
void TitleHeroScript::HeroRankLvUpAnime2() {
    if (engine::GameObject* model = RankUpAnimeModelOb.get())
        model->GetOrAddComponent<engine::SkeletonAnimation>().sortingOrder = 15;
    if (engine::GameObject* anime = RankUpAnimeOb.get())
        anime->GetOrAddComponent<engine::SkeletonAnimation>().SetAnimation(0, "END", true);
    Invoke("HeroRankLvUpAnimeEndButton", 2);
}

// Last step of the celebration. The model reference is emptied after the destroy, so running this
// again finds no model to remove.
void TitleHeroScript::HeroRankLvUpAnimeEndButton() {
    Show(RankUpAnimeOb, false);
    if (engine::GameObject* model = RankUpAnimeModelOb.get()) engine::Destroy(model);
    RankUpAnimeModelOb = nullptr;
    Se("IE001");
}

// Fills the gear pop-up for one piece of the selected hero. HeroGearLvUp calls it again after each
// upgrade, so it serves both as opener and as refresh and has to set every label and the button
// afresh.
void TitleHeroScript::PopUp_GearLvUp(int num) {
    Se("IE001");
    Show(PopupBg, true);
    Show(PopupGearOb, true);
    Hero_StoryEnd();
    // Index 0 is the weapon and 1 the armour; a number other than 1 is taken as the weapon.
    // HeroGearLvUp later upgrades whichever piece is remembered here.
    selectGearNum = num == 1 ? 1 : 0;
    const int id = selectHeroNum;
    const bool korean = Korean();
    SetText(GearTitleTxt, GearNameSet(id, selectGearNum));
    // The attribute indexes tables of three columns below, so it is held within 0 to 2.
    const int attribute = std::clamp(static_cast<int>(sheet.hero_attribute), 0, 2);
    const int kind = heroupgrade::GearStoneSlot(attribute, selectGearNum);
    // Of the six stone icons in each row only the one matching this piece and attribute stays
    // visible.
    for (int k = 0; k < 6; ++k) {
        Show(GearStoneIconOb[static_cast<size_t>(k)], k == kind);
        Show(GearTopIconOb[static_cast<size_t>(k)], k == kind);
    }
    SetSprite(GearImageOb.get(), (selectGearNum == 0 ? "Army/Hero_Weapon" : "Army/Hero_Armor") + core::keys::Pad3(id));
    SetText(GearTopTxt, std::to_string(Stored(core::keys::SmeltStorn(kind))));
    selectBlessing = heroupgrade::BlessingTree(id);
    // The cap starts at 50 and grows by the stored awakening value: with 3 stored, the piece can
    // reach +53.
    const int cap = 50 + Stored(heroupgrade::AwakeningKey(id, selectGearNum));
    const int level = Stored(core::keys::HeroGearLv(id, selectGearNum));
    SetText(GearLvTxt[static_cast<size_t>(selectGearNum)], "+" + std::to_string(level));
    SetText(GearLevelTxt, "<size=35><color=#ffff00>+" + std::to_string(level) +
                              "</color></size><size=30><color=#ff9600> / +" + std::to_string(cap) + "</color></size>");
    SetText(GearStoneTxt, std::to_string(heroupgrade::GearStones(level)));
    SetText(GearGoldTxt, std::to_string(heroupgrade::GearGold(level)));
    static constexpr const char* kNamesEn[2][3] = {
        {"Enhancement\nAttack\nCritical Damage", "Enhancement\nAttack\nAttack Speed", "Enhancement\nAttack\nCritical Chance"},
        {"Enhancement\nA.Skill Cooldown\nDamage", "Enhancement\nA.Skill Cooldown\nAttack Range",
         "Enhancement\nA.Skill Cooldown\nPierce Chance"}};
    static constexpr const char* kNamesKr[2][3] = {{"강화도\n공격력\n치명피해량", "강화도\n공격력\n공격속도", "강화도\n공격력\n치명타율"},
                                                   {"강화도\n액티브 스킬 쿨타임\n피해량", "강화도\n액티브 스킬 쿨타임\n공격거리",
                                                    "강화도\n액티브 스킬 쿨타임\n관통률"}};
    // Row is the piece and column the attribute. The third line of each entry must name the same
    // stat that the column lambda below picks for that pair.
    SetText(GearNamesTxt, (korean ? kNamesKr : kNamesEn)[selectGearNum][attribute]);
    // The sheet's own gear terms at L and L + 1.
    auto column = [&](int lv) {
        // All inputs come from the store and only the open piece's level is replaced, so the two
        // columns differ by nothing but that level.
        units::HeroStatInputs in = units::StoredHeroStatInputs(id, 1);
        (selectGearNum == 0 ? in.gearLv0 : in.gearLv1) = lv;
        const units::HeroStats s = units::ComputeHeroStats(in);
        // The third figure depends on the attribute. For attribute 1 a weapon shows attack speed
        // and armour shows attack range, in step with the names table.
        const float third = selectGearNum == 0 ? (attribute == 0 ? s.wp_atkCri : attribute == 1 ? s.wp_atkSpd : s.wp_cri)
                                               : (attribute == 0 ? s.am_damagePlus : attribute == 1 ? s.am_atkRng : s.am_pierce);
        const std::string second = selectGearNum == 0 ? std::to_string(static_cast<int>(s.wp_atk))
                                                      : engine::format::Number(s.am_coolTimeMinus, "0.0") + "%";
        return "+" + std::to_string(lv) + "\n" + second + "\n" + engine::format::Number(third, "0.0") + "%";
    };
    SetText(GearLeftTxt, column(level));
    White(GearStoneTxt);
    White(GearGoldTxt);
    // At the cap there is no next level: prices and the right column become dashes and the button
    // is hidden. With no awakening stored this happens at +50. The other branch shows the button
    // again, since an earlier piece may have hidden it.
    if (level >= cap) {
        SetText(GearStoneTxt, "-");
        SetText(GearGoldTxt, "-");
        SetText(GearRightTxt, "-\n-\n-");
        Show(GearUpButtonOb, false);
    } else {
        SetText(GearRightTxt, column(level + 1));
        Show(GearUpButtonOb, true);
    }
}

// Works on the piece last chosen in PopUp_GearLvUp, and takes the price from the stored level, so
// the cost always belongs to the level being left.
void TitleHeroScript::HeroGearLvUp() {
    const int id = selectHeroNum;
    const int level = Stored(core::keys::HeroGearLv(id, selectGearNum));
    const int stones = heroupgrade::GearStones(level);
    const long long gold = heroupgrade::GearGold(level);
    SetText(GearStoneTxt, std::to_string(stones));
    SetText(GearGoldTxt, std::to_string(gold));
    const int attribute = std::clamp(static_cast<int>(sheet.hero_attribute), 0, 2);
    // Stones are kept per slot, and the slot follows from the attribute and the piece; the same
    // key is used for the check and for the payment.
    const std::string stoneKey = core::keys::SmeltStorn(heroupgrade::GearStoneSlot(attribute, selectGearNum));
    const int owned = Stored(stoneKey);
    const long long ownedGold = Stored("Gold");
    // Both balances are checked before either is reduced, so a shortage of gold does not cost any
    // stones.
    if (owned < stones || ownedGold < gold) {
        Se("IE007");
        if (owned < stones) Flash(GearStoneTxt.get());
        if (ownedGold < gold) Flash(GearGoldTxt.get());
        return;
    }
    Se("PE002");
    if (TitleReward* reward = _TitleReward.get())
        reward->GetGold(-static_cast<int>(gold));
    else
        core::AddInt("Gold", -static_cast<int>(gold));
    auto& store = core::Scrambled();
    store.SetInt(stoneKey, owned - stones);
    store.SetInt(core::keys::HeroGearLv(id, selectGearNum), level + 1);
    // Has to come after the new level is stored. Going from +4 to +5, the reopened pop-up then
    // shows +5 on the left, +6 on the right and the price of the next step.
    PopUp_GearLvUp(selectGearNum);
    core::AddInt(core::keys::QuestDNum(6), 1);
    LevelUpEffect(TabLayers[0].get(), {-120, 260, -1});
    if (TitleManager* hub = _TitleManager.get()) {
        Mark(hub->Server_Money, hub->Server_Quest, hub->Server_HeroArti);
        hub->SarverSaveTime = 0;
    }
}

// Shows what a reset would give back and how many eggs are owned. Nothing stored is changed until
// HeroResetReturn.
void TitleHeroScript::HeroResetPopUp() {
    Se("IE001");
    Show(PopupBg, true);
    Show(PopupResetOb, true);
    // Remembers the hero at opening, so the refund and the reset apply to the hero shown even if
    // the selection changes afterwards.
    resetHero_ = selectHeroNum;
    ReplacePopupModel(PopupModelSlotReset.get(), resetHero_);
    SetText(ResetNameTxt, GameData::Instance().HeroNameSet(resetHero_));
    static constexpr const char* kWeapon[3] = {"Icon/Common_Cash_WeaponStr", "Icon/Common_Cash_WeaponAgi",
                                               "Icon/Common_Cash_WeaponInt"};
    static constexpr const char* kArmour[3] = {"Icon/Common_Cash_ArmorStr", "Icon/Common_Cash_ArmorAgi",
                                               "Icon/Common_Cash_ArmorInt"};
    const int attribute = std::clamp(static_cast<int>(sheet.hero_attribute), 0, 2);
    SetSprite(ResetStoneIconOb[0].get(), kWeapon[attribute]);
    SetSprite(ResetStoneIconOb[1].get(), kArmour[attribute]);
    returnSumGold = returnSumEXP = returnSumHeroShard = returnSumEvolveStone = returnSumWSmeltingStone =
        returnSumASmeltingStone = 0;
    // Must run before the texts below, which print the sums it leaves in the fields.
    ResetMoneySetting();
    SetText(ResetLeftTxt, std::to_string(returnSumGold) + "\n" + std::to_string(returnSumEXP) + "\n" +
                              std::to_string(returnSumHeroShard));
    SetText(ResetRightTxt, std::to_string(returnSumEvolveStone) + "\n" + std::to_string(returnSumWSmeltingStone) +
                               "\n" + std::to_string(returnSumASmeltingStone));
    SetText(ResetEggTxt, std::to_string(Stored("Egg")));
}

// Works out the refund from the stored gear levels and rank; the hero's own level adds nothing to
// it. Gold from both pieces is joined, so 300 and 200 give 500, while weapon and armour stones
// stay apart because they are paid out as different rewards.
void TitleHeroScript::ResetMoneySetting() {
    const int id = resetHero_;
    const heroupgrade::GearRefund weapon = heroupgrade::GearRefundOf(Stored(core::keys::HeroGearLv(id, 0)));
    const heroupgrade::GearRefund armour = heroupgrade::GearRefundOf(Stored(core::keys::HeroGearLv(id, 1)));
    const heroupgrade::Price rank = heroupgrade::RankRefund(Stored(core::keys::HeroRank(id)));
    returnSumGold = static_cast<int>(weapon.gold + armour.gold);
    returnSumWSmeltingStone = static_cast<int>(weapon.stones);
    returnSumASmeltingStone = static_cast<int>(armour.stones);
    returnSumHeroShard = rank.pieces;
    returnSumEvolveStone = rank.evolve;
    returnSumEXP = rank.exp;
}

// Spends one egg, puts level and rank back to 1 and both gear pieces to 0, then pays out the sums
// computed when the pop-up opened. Those sums must exist beforehand: once the levels are
// overwritten, the refund can no longer be derived from the store.
void TitleHeroScript::HeroResetReturn() {
    if (Stored("Egg") <= 0) {
        Se("IE007");
        return;
    }
    Show(PopupResetOb, false);
    Show(PopupBg, false);
    // The hero whose pop-up was opened is the one reset and refunded.
    const int id = resetHero_;
    auto& store = core::Scrambled();
    store.SetInt(core::keys::HeroLv(id), 1);
    store.SetInt(core::keys::HeroRank(id), 1);
    store.SetInt(core::keys::HeroGearLv(id, 0), 0);
    store.SetInt(core::keys::HeroGearLv(id, 1), 0);
    core::AddInt("Egg", -1);
    // Read from the hero table for the reset hero rather than from the sheet, which describes the
    // hero on view. An id not in the table counts as attribute 0.
    const int attribute = units::FindHeroCore(id) ? units::FindHeroCore(id)->attribute : 0;
    if (TitleReward* reward = _TitleReward.get()) {
        // The first argument is a reward code: the hero's pieces use 1000 plus the id, weapon
        // stones 26 to 28 and armour stones 29 to 31 by attribute. Attribute 1 therefore pays into
        // 27 and 30.
        reward->Reward(1, returnSumGold);
        reward->Reward(4, returnSumEXP);
        reward->Reward(1000 + id, returnSumHeroShard);
        reward->Reward(2, returnSumEvolveStone);
        reward->Reward(26 + attribute, returnSumWSmeltingStone);
        reward->Reward(29 + attribute, returnSumASmeltingStone);
        reward->ShowReward();
    }
    // The page is redrawn last, after the reset values are stored and the rewards handed over.
    slotSetting();
    armySetting(id + 1000);
}

// Hands the unlock to the reward object and redraws the page half a second later instead of at
// once.
void TitleHeroScript::HeroBuy() {
    if (TitleReward* reward = _TitleReward.get()) reward->RewardsHeroGet(selectHeroNum);
    Invoke("HeroBuyEnd", 0.5f);
}

// Reads the selection when the delay ends, so the hero redrawn is the one selected at that moment.
void TitleHeroScript::HeroBuyEnd() { armySetting(selectHeroNum + 1000); }
