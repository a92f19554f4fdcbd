// The reward service's boxes, the hero and artifact selection books, and unlocks with shards.
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/LobbyUi.h"
#include "lobby/RewardBoxTable.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Tween.h"

using battleui::Child;
using battleui::SetText;
using battleui::Show;
using lobbyui::Korean;

namespace {

// Looks the id up in the list instead of testing a range, so a number between two listed ids is
// refused.
bool IsHero(int id) {
    for (int h : core::keys::kHeroIds)
        if (h == id) return true;
    return false;
}

std::string Grouped(int v) { return engine::format::Thousands(v); }

}  // namespace

// A box is drawn and stored the moment it is opened; its reveal 1.5 s later only shows what it held.
void TitleReward::ShopHeroBox(int _num) {
    Show(RewardbgOb, true);
    Show(RewardLayer1, true);
    rewardBoxNum = _num;
    // At most one badge shows; an index outside 0 to 2 hides all three.
    for (int k = 0; k < 3; ++k) Show(Child(RewardStar, {k}), k == rewardbox::BadgeIndex(_num));
    const std::string animation = rewardbox::OpenAnimation(_num);
    // A tier without an animation name is still opened and paid out, only without the animation.
    if (engine::SkeletonAnimation* box = Rewardskeleton.get(); box && !animation.empty())
        box->SetAnimation(0, animation, false);
    // Must come before the reveal, which reads opened_. As the contents are stored here, they are
    // kept even if the reveal does not run.
    DrawBox(_num);
    // The string must be the one bound in the constructor.
    Invoke("RewardsButton2", 1.5f);
    SoundManager::instance().PlaySe("IE005");
}

// Rolls the contents, adds them to the store and leaves a copy in opened_ for RewardsButton2. The
// copy is overwritten by the next box, so it describes the latest one only.
void TitleReward::DrawBox(int tier) {
    const rewardbox::Bases b = rewardbox::BasesOf(tier);
    auto& random = engine::Engine::Current().random();
    // Range leaves out its upper end, hence the + 1: a base of 100 with a spread of 20 gives 100
    // to 120, both included.
    auto roll = [&](int base) { return base + random.Range(0, rewardbox::Spread(base) + 1); };
    OpenedBox box;
    box.gold = roll(b.gold);
    box.exp = roll(b.exp);
    const int stones = roll(b.stones);
    box.evolve = roll(b.evolve);
    // A tier without mithril makes no draw for it, so it uses one random number fewer.
    box.mithril = b.hasMithril ? roll(b.mithril) : 0;
    box.gems = b.gems;
    if (box.gold > 0) GetGold(box.gold);
    if (box.exp > 0) GetExp(box.exp);
    if (stones > 0) {
        const int a = stones / 3;
        // The last pile takes what the division leaves, so the sum is kept: 11 stones become 3, 3
        // and 5, and a single stone 0, 0 and 1.
        const int amounts[3] = {a, a, stones - 2 * a};
        for (int k = 0; k < 3; ++k) {
            box.stones[k] = amounts[k];
            // Range(1, 3) gives 1 or 2, so each pile has an even chance of either kind.
            box.weapon[k] = random.Range(1, 3) == 1;
            // Keys 0 to 2 are for the weapon kind and 3 to 5 for the other, so pile 1 goes to key
            // 1 or key 4.
            core::AddInt(core::keys::SmeltStorn(box.weapon[k] ? k : k + 3), amounts[k]);
        }
    }
    if (box.evolve > 0) core::AddInt("Evolve", box.evolve);
    if (box.gems > 0) {
        core::AddInt("Cash", box.gems);
        // Read back after the add, so the labels show the stored total and not the box's share.
        const std::string total = Grouped(core::Scrambled().GetInt("Cash"));
        SetText(TopGemTxt, total);
        SetText(TopGemTxt3, total);
    }
    if (box.mithril >= 1) core::AddInt("Mithril", box.mithril);
    opened_ = box;
    if (TitleManager* hub = titleManager.get()) {
        hub->Server_Money = true;
        // Cuts the countdown short: the next SaveCountdownTick saves instead of waiting for up to
        // ten seconds.
        hub->SarverSaveTime = 0;
    }
}

// Draws from opened_ alone and changes nothing in the store, so running it again would not pay
// twice.
void TitleReward::RewardsButton2() {
    Show(RewardLayer1, false);
    Show(RewardLayer2, true);
    if (engine::GameObject* layer = RewardLayer2.get()) {
        layer->transform().SetLocalScale({0, 0, 0});
        engine::DOScale(layer->transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutBack);
    }
    const OpenedBox& box = opened_;
    // An index past the end of the list gives null instead of reading outside it.
    auto cell = [&](int k) { return k < static_cast<int>(RewardItemObjs.size()) ? RewardItemObjs[k].get() : nullptr; };
    // Each stone cell carries an icon for both kinds, and the last box may have shown the other
    // one, so both are hidden before one is chosen.
    for (int k = 2; k <= 4; ++k) {
        Show(Child(cell(k), {1}), false);
        Show(Child(cell(k), {2}), false);
    }
    if (box.gold > 0) SetText(Child(cell(0), {0}), Grouped(box.gold));
    if (box.exp > 0) SetText(Child(cell(1), {0}), Grouped(box.exp));
    const bool stones = box.stones[0] + box.stones[1] + box.stones[2] > 0;
    for (int k = 0; k < 3 && stones; ++k) {
        // Pile k sits in cell k + 2, after gold and experience; child 1 is the weapon icon and
        // child 2 the other.
        Show(Child(cell(k + 2), {box.weapon[k] ? 1 : 2}), true);
        SetText(Child(cell(k + 2), {0}), std::to_string(box.stones[k]));
    }
    if (box.evolve > 0) SetText(Child(cell(5), {0}), Grouped(box.evolve));
    // Tiers above 15 add no gems: their gem cell stays hidden.
    Show(cell(6), box.gems > 0);
    if (box.gems > 0) SetText(Child(cell(6), {0}), Grouped(box.gems));
    Show(cell(7), box.mithril >= 1);
    if (box.mithril >= 1) SetText(Child(cell(7), {0}), Grouped(box.mithril));
}

// Only hides the panels, as the contents were stored when the box was opened.
void TitleReward::RewardEndButton() {
    Show(RewardbgOb, false);
    Show(RewardLayer2, false);
    SoundManager::instance().PlaySe("IE001");
}

void TitleReward::ShowRewardsHero() { OpenBook(0); }
void TitleReward::ShowRewardsArtifact() { OpenBook(1); }

// Kind 0 is the hero book and 1 the artifact book. The choice stays in BookNum, from which the
// next two steps take their animation and their list.
void TitleReward::OpenBook(int kind) {
    Show(RewardbgOb, true);
    Show(RewardLayer3, true);
    // RewardsHeroButton disables this button when it is pressed, so it has to be enabled for each
    // new book.
    if (auto* open = battleui::Part<engine::Button>(Child(RewardLayer3, {2}))) open->interactable = true;
    engine::GameObject* book = Child(RewardLayer3, {1});
    Show(book, true);
    if (auto* skeleton = battleui::Part<engine::SkeletonAnimation>(book))
        skeleton->SetAnimation(0, kind == 0 ? "Hbook01_show" : "Abook01_show", true);
    // These parts can still be showing from an earlier result. The artifact card, child 7, is not
    // among them because RewardsHeroEndButton hides it.
    for (int k : {5, 3, 4, 6}) Show(Child(RewardLayer3, {k}), false);
    BookNum = kind;
}

void TitleReward::RewardsHeroButton() {
    // Disabled first, so that a second press during the opening does not start it again.
    battleui::Disable(Child(RewardLayer3, {2}));
    if (auto* skeleton = battleui::Part<engine::SkeletonAnimation>(Child(RewardLayer3, {1})))
        skeleton->SetAnimation(0, BookNum == 0 ? "Hbook01_open" : "Abook01_open", false);
    Invoke("RewardsHeroButton2", 1.2f);
    SoundManager::instance().PlaySe("IE005");
}

void TitleReward::RewardsHeroButton2() {
    Show(Child(RewardLayer3, {1}), false);
    // Child 8 offers the heroes and child 9 the artifacts; a choice made there arrives in
    // RewardsHeroButton3.
    Show(Child(RewardLayer3, {BookNum == 0 ? 8 : 9}), true);
}

// One number covers both kinds: below 100 it is a hero id, otherwise 100 plus the artifact number,
// so 107 is artifact 7. A new one is unlocked at rank 1, while one already owned turns into
// shards.
void TitleReward::RewardsHeroButton3(int _heroNum) {
    const bool hero = _heroNum < 100;
    // 100 itself would be artifact 0 and is refused. A refusal returns before anything is hidden,
    // so the list stays open for another choice.
    if (hero ? !IsHero(_heroNum) : (_heroNum - 100 < 1 || _heroNum - 100 > core::keys::kArtifactCount)) {
        SoundManager::instance().PlaySe("IE007");
        return;
    }
    SoundManager::instance().PlaySe("IE004");
    Show(Child(RewardLayer3, {8}), false);
    Show(Child(RewardLayer3, {9}), false);
    Show(Child(RewardLayer3, {5}), true);
    auto& store = core::Scrambled();
    TitleManager* hub = titleManager.get();
    engine::GameObject* notice = Child(RewardLayer3, {6});
    const bool korean = Korean();
    GameData& data = GameData::Instance();
    if (hero) {
        const int h = _heroNum;
        // A rank of 0 or less means the hero is not owned yet.
        if (store.GetInt(core::keys::HeroRank(h)) <= 0) {
            store.SetInt(core::keys::HeroRank(h), 1);
            store.SetInt(core::keys::HeroLv(h), 1);
            RefreshAfterUnlock(true);
        } else {
            // The 50 shards of a duplicate also count towards this quest number.
            core::AddInt(core::keys::QuestWNum(5), 50);
            core::AddInt(core::keys::HeroPiece(h), 50);
            Show(notice, true);
            SetText(notice, korean ? "이미 보유한 영웅입니다. 조각 50개를 획득합니다."
                                   : "If you already have a hero, obtain 50 shards.");
            // Shards are marked for the normal countdown; only an unlock, through
            // RefreshAfterUnlock, brings the save forward.
            if (hub) Mark(hub->Server_HeroArti, hub->Server_Money, hub->Server_Quest);
        }
        ShowHeroModel(h);
        SetText(Child(RewardLayer3, {3}), data.HeroNameSet(h));
    } else {
        const int a = _heroNum - 100;
        // Same rule as for heroes, but no level is set and a duplicate gives 5 shards, not 50.
        if (store.GetInt(core::keys::ArtiRank(a)) <= 0) {
            store.SetInt(core::keys::ArtiRank(a), 1);
            RefreshAfterUnlock(false);
        } else {
            core::AddInt(core::keys::ArtiPiece(a), 5);
            Show(notice, true);
            SetText(notice, korean ? "이미 보유한 아티팩트입니다. 조각 5개를 획득합니다."
                                   : "If you already have an artifact, obtain 5 shards.");
            if (hub) Mark(hub->Server_HeroArti, hub->Server_Money, hub->Server_Quest);
        }
        engine::GameObject* card = Child(RewardLayer3, {7});
        battleui::SetSprite(card, "Card/Play_CardOb" + core::keys::Pad3(a));
        Show(card, true);
        SetText(Child(RewardLayer3, {3}), data.ArtifactNameSet2(a));
    }
    Show(Child(RewardLayer3, {3}), true);
    Show(Child(RewardLayer3, {4}), true);
}

// A hero or artifact joins: the event tracks redraw and it is saved at the next tick; the summon event counts
// heroes.
void TitleReward::RefreshAfterUnlock(bool hero) {
    // Counted ahead of the hub check, so it is stored without a hub too, and ahead of
    // EventInitSet, so that the redraw comes after the new count.
    if (hero) core::AddInt("SumEventNum", 1);
    TitleManager* hub = titleManager.get();
    if (hub == nullptr) return;
    hub->EventInitSet();
    Mark(hub->Server_Money, hub->Server_HeroArti, hub->Server_Event);
    // The flags must be set as well, since a tick with no flag set sends nothing.
    hub->SarverSaveTime = 0;
}

void TitleReward::RewardsHeroEndButton() {
    Show(RewardbgOb, false);
    Show(RewardLayer3, false);
    // OpenBook does not hide the card, so it would lie over the next book if it stayed on.
    Show(Child(RewardLayer3, {7}), false);
    if (engine::GameObject* model = skeletonAnimation.get()) engine::Destroy(model);
    // The reference is emptied along with the model, so ShowHeroModel finds nothing old to
    // destroy.
    skeletonAnimation.reset();
    SoundManager::instance().PlaySe("IE001");
    if (auto* hero = battleui::Part<TitleHeroScript>(titleHeroScript.get())) hero->slotSetting();
}

// The unlock result on the book layer, without the book or the duplicate notice.
void TitleReward::OpenUnlockResult() {
    SoundManager::instance().PlaySe("IE005");
    Show(RewardbgOb, true);
    Show(RewardLayer3, true);
    Show(Child(RewardLayer3, {5}), true);
    Show(Child(RewardLayer3, {1}), false);
    Show(Child(RewardLayer3, {6}), false);
}

// Pays 50 shards for the hero without looking at the shard count or the rank. The caller must have
// checked both: with 30 shards the count would end at -20, and a hero already owned would fall
// back to rank 1 and level 1.
void TitleReward::RewardsHeroGet(int _heroNum) {
    if (!IsHero(_heroNum)) return;
    OpenUnlockResult();
    auto& store = core::Scrambled();
    core::AddInt(core::keys::HeroPiece(_heroNum), -50);
    store.SetInt(core::keys::HeroRank(_heroNum), 1);
    store.SetInt(core::keys::HeroLv(_heroNum), 1);
    RefreshAfterUnlock(true);
    ShowHeroModel(_heroNum);
    SetText(Child(RewardLayer3, {3}), GameData::Instance().HeroNameSet(_heroNum));
    Show(Child(RewardLayer3, {3}), true);
    Show(Child(RewardLayer3, {4}), true);
}

// The artifact counterpart, at 5 shards and with no level to set. Only the number is checked here,
// so the caller must know that the shards suffice.
void TitleReward::RewardsArtifactGet(int _ArtiNum) {
    if (_ArtiNum < 1 || _ArtiNum > core::keys::kArtifactCount) return;
    OpenUnlockResult();
    core::AddInt(core::keys::ArtiPiece(_ArtiNum), -5);
    core::Scrambled().SetInt(core::keys::ArtiRank(_ArtiNum), 1);
    RefreshAfterUnlock(false);
    engine::GameObject* card = Child(RewardLayer3, {7});
    battleui::SetSprite(card, "Card/Play_CardOb" + core::keys::Pad3(_ArtiNum));
    Show(card, true);
    SetText(Child(RewardLayer3, {3}), GameData::Instance().ArtifactNameSet2(_ArtiNum));
    Show(Child(RewardLayer3, {3}), true);
    Show(Child(RewardLayer3, {4}), false);  // an artifact shows its card, not the hero's name plate
}

void TitleReward::ShowHeroModel(int heroId) {
    // Only one model is kept at a time; without this, the old one would stay on the layer with
    // nothing left to refer to it.
    if (engine::GameObject* old = skeletonAnimation.get()) engine::Destroy(old);
    engine::GameObject* layer = RewardLayer3.get();
    engine::GameObject& model = engine::Instantiate("Army/CH_" + core::keys::Pad3(heroId), {0, 0, 0});
    auto& skeleton = model.GetOrAddComponent<engine::SkeletonAnimation>();
    skeleton.SetAnimation(0, "ST", true);
    skeleton.sortingOrder = 15;
    // Parented before the position and scale are set, because those values are relative to the
    // layer.
    if (layer) model.transform().SetParent(&layer->transform(), false);
    model.transform().SetLocalPosition({0, -320, -1});
    model.transform().SetLocalScale({25, 25, 25});
    // Kept so that the next call or RewardsHeroEndButton can destroy the model.
    skeletonAnimation = model.ref();
}
