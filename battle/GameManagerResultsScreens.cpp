// The campaign result panel's reward part: stars, the stage's box or book, its grants, and the info pop-ups.
#include <string>
#include <vector>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "battle/GameManagerResultRules.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"

namespace rr = resultrules;
using battleui::Child;
using battleui::Part;
using battleui::SetText;
using battleui::Show;

namespace {

// Runs the reward part of the campaign panel and the two info pop-ups. RewardPanelSetup starts the
// stars and, on a first three-star clear, draws and pays the box or book at once. The buttons then
// merely reveal it: each plays an opening and schedules, by name, a second method that shows what
// was granted. The two stages share the granted kind, amounts and ids kept on GameManager, so the
// grant has to come before any reveal. rewardOpened is common to the three buttons and lets one
// opening through.
constexpr int kBoxReward = 0;
constexpr int kHeroBookReward = 1;
constexpr int kArtifactBookReward = 2;

// Cells of the opened box.
enum BoxCell { kGold = 0, kExp, kStrStone, kDexStone, kIntStone, kEvolve, kGems, kMithril };

int Read(const std::string& key) { return core::Scrambled().GetInt(key); }

void PlaySe(const char* clip) { SoundManager::instance().PlaySe(clip); }

// Base plus a random extra of 0 to the base's largest extra.
int WithExtra(int base) { return base + engine::Random::Range(0, rr::RandomExtraMax(base) + 1); }

// The preview shows what a first three-star clear of the stage hands out.
int ShownRewardCode(int stageCode, int tier) {
    // The result is a picture code for PreviewIcon and SubTierMarker: 0 stands for the hero book,
    // 1000 for the artifact book, and a box uses its own tier.
    switch (rr::FirstThreeStarReward(stageCode)) {
        case rr::RewardKind::HeroBook:
            return 0;
        case rr::RewardKind::ArtifactBook:
            return 1000;
        case rr::RewardKind::Box:
            break;
    }
    return tier;
}

// Shows marker k of the three children of a marker group.
void ShowMarker(engine::GameObject* group, int k) {
    // A k outside 0 to 2 hides all three markers.
    for (int i = 0; i < 3; ++i) Show(Child(group, {i}), i == k);
}

void PopStar(GameManager& gm, int child) {
    // Without the star object the animation is skipped, but the sound still plays.
    if (engine::GameObject* star = Child(gm.RewardMainStar, {child}))
        engine::DOScale(star->transform(), {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBounce);
    PlaySe("IE004");
}

// Both book layers keep the book as child 1. The result may be null, which OpenBook checks.
engine::SkeletonAnimation* BookAnimation(const GameManager::ObjectRef& layer) {
    return Part<engine::SkeletonAnimation>(Child(layer, {1}));
}

// Opens a book layer: its button answers no more, the book plays its opening, the reveal follows.
void OpenBook(GameManager& gm, const GameManager::ObjectRef& layer, const char* animation,
              const char* reveal) {
    battleui::Disable(Child(layer, {2}));
    if (engine::SkeletonAnimation* book = BookAnimation(layer)) book->SetAnimation(0, animation, false);
    // The reveal is found by its method name after 1.2 seconds, so renaming that method means
    // changing the string too.
    gm.Invoke(reveal, 1.2f);
    PlaySe("IE005");
}

// Draws and pays the contents of a box of tier t: the extras in the order gold, experience, stones,
// evolution stones, mithril, then the weapon-or-armour draw of each stone cell.
void GrantBox(GameManager& gm, int t) {
    const rr::BoxBases base = rr::RewardBoxBases(t);
    auto& a = gm.rewardBoxAmounts;
    // Cleared first, because RewardsButton2 shows a cell by its amount and a leftover value would
    // appear as a reward.
    a = {};
    a[kGold] = WithExtra(base.gold);
    a[kExp] = WithExtra(base.exp);
    // Drawn here, between experience and Evolve, to keep the order of random draws; the split into
    // three cells comes later.
    const int stones = WithExtra(base.stones);
    a[kEvolve] = WithExtra(base.evolve);
    // A box without mithril makes no draw for it, and gems are a fixed amount with no extra.
    a[kMithril] = base.hasMithril ? WithExtra(base.mithril) : 0;
    a[kGems] = base.gems;

    if (a[kGold] > 0) core::AddInt("Gold", a[kGold]);
    if (a[kExp] > 0) core::AddInt("Exp", a[kExp]);
    if (stones > 0) {
        const auto split = rr::StoneSplit(stones);
        for (int i = 0; i < 3; ++i) {
            // The upper bound is exclusive, so the kind is 1 or 2. It is kept in gi_RewardItem,
            // where RewardsButton2 reads it to pick the picture and InvenInfo to pick the text.
            const int kind = engine::Random::Range(1, 3);
            gm.gi_RewardItem[static_cast<size_t>(i)] = kind;
            a[static_cast<size_t>(kStrStone + i)] = split[static_cast<size_t>(i)];
            core::AddInt(rr::BoxStoneKey(i, kind), split[static_cast<size_t>(i)]);
        }
    }
    if (a[kEvolve] > 0) core::AddInt("Evolve", a[kEvolve]);
    if (a[kGems] != 0) core::AddInt("Cash", a[kGems]);
    if (a[kMithril] >= 1) core::AddInt("Mithril", a[kMithril]);
}

// One of the items not yet owned, picked uniformly, else the weighted fallback drawn first.
int PickNotOwned(int fallback, const std::vector<int>& notOwned) {
    if (notOwned.empty()) return fallback;
    // The exclusive upper bound keeps the index inside the list; with three items it is 0, 1 or 2.
    return notOwned[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(notOwned.size())))];
}

void GrantHeroBook(GameManager& gm) {
    // Fetched before the list is built, and used only if every hero id already has a rank.
    const int fallback = GameData::Instance().HeroRandom();
    std::vector<int> notOwned;
    for (int id : core::keys::kHeroIds)
        if (Read(core::keys::HeroRank(id)) <= 0) notOwned.push_back(id);
    const int id = PickNotOwned(fallback, notOwned);
    gm.rewardHeroNum = id;
    auto& store = core::Scrambled();
    // A new hero starts at rank 1 and level 1. Otherwise the book turns into 50 pieces, which also
    // add 50 to weekly quest 5, and rewardShards tells the reveal to show its extra label.
    if (Read(core::keys::HeroLv(id)) <= 0 && Read(core::keys::HeroRank(id)) <= 0) {
        store.SetInt(core::keys::HeroRank(id), 1);
        store.SetInt(core::keys::HeroLv(id), 1);
        core::AddInt("SumEventNum", 1);
        gm.rewardShards = false;
    } else {
        core::AddInt(core::keys::HeroPiece(id), 50);
        core::AddInt(core::keys::QuestWNum(5), 50);
        gm.rewardShards = true;
    }
}

void GrantArtifactBook(GameManager& gm) {
    const int fallback = GameData::Instance().ArtifactRandom();
    std::vector<int> notOwned;
    // Artifact ids start at 1 and include kArtifactCount itself.
    for (int id = 1; id <= core::keys::kArtifactCount; ++id)
        if (Read(core::keys::ArtiRank(id)) <= 0) notOwned.push_back(id);
    const int id = PickNotOwned(fallback, notOwned);
    gm.rewardArtifactNum = id;
    // The rank still holds its old value here. An artifact already owned becomes 5 pieces, with no
    // quest count.
    if (Read(core::keys::ArtiRank(id)) <= 0) {
        core::Scrambled().SetInt(core::keys::ArtiRank(id), 1);
        gm.rewardShards = false;
    } else {
        core::AddInt(core::keys::ArtiPiece(id), 5);
        gm.rewardShards = true;
    }
}

}  // namespace

// Expects the star count from before this clear, since GameClearOn has already stored the new one.
// A first three-star clear pays and returns early, an earlier three-star clear shows the already
// rewarded text, and anything else keeps the hint about three stars.
void GameManager::RewardPanelSetup(int previousStars) {
    const bool korean = _Language == 2;
    Show(RewardLayer0, true);
    Show(RewardLayer1, false);
    const int tier = RewardsBoxNum();
    const int shown = ShownRewardCode(gi_Stage, tier);
    battleui::SetSprite(Child(RewardLayer0, {1}), rr::PreviewIcon(shown));
    ShowMarker(Child(RewardLayer0, {0}), rr::SubTierMarker(shown));
    Show(Child(RewardLayer0, {2}), false);
    SetText(Child(RewardLayer0, {3}), korean ? "황금별 3개를 얻어야\n특별 보상을 획득합니다."
                                             : "You need to get 3 golden stars\nto get a reward.");

    // The stars start half a second apart, as long as one takes to grow, so each finishes as the
    // next begins. Two stars run the calls at 0.2 and 0.7; a count of 0 runs none.
    if (ClearStar >= 1 && ClearStar <= 3) Invoke("DoStarOn1", 0.2f);
    if (ClearStar >= 2 && ClearStar <= 3) Invoke("DoStarOn2", 0.7f);
    if (ClearStar == 3) Invoke("DoStarOn3", 1.2f);

    if (ClearStar == 3 && previousStars < 3) {
        // A first three-star clear: the reward is paid now, so that leaving before opening it loses nothing;
        // its layer waits with the button row hidden until it is opened.
        Show(RewardLayer0, false);
        Show(RewardClearButtonLayer, false);
        switch (rr::FirstThreeStarReward(gi_Stage)) {
            case rr::RewardKind::Box:
                rewardKindGranted = kBoxReward;
                Show(RewardLayer1, true);
                // Refreshes rewardBoxNum through RewardsBoxNum, so the box on screen and the tier
                // paid by GrantBox on the next line agree.
                RewardsBoxStart();
                GrantBox(*this, rewardBoxNum);
                break;
            case rr::RewardKind::HeroBook:
                rewardKindGranted = kHeroBookReward;
                Show(RewardLayer3, true);
                GrantHeroBook(*this);
                break;
            case rr::RewardKind::ArtifactBook:
                rewardKindGranted = kArtifactBookReward;
                Show(RewardLayer4, true);
                GrantArtifactBook(*this);
                break;
        }
        return;
    }
    // Applies whatever this run scored, so a one-star replay of a stage with three stars also gets
    // the message.
    if (previousStars >= 3) {
        Show(RewardLayer0, true);
        Show(RewardClearButtonLayer, true);
        Show(Child(RewardLayer0, {2}), true);
        SetText(Child(RewardLayer0, {3}),
                korean ? "이미 보상을 받았습니다." : "You have already been rewarded.");
    }
}

int GameManager::RewardsBoxNum() {
    // The previous number is handed in along with the stage code, and the result is kept for
    // GrantBox and the opening animation.
    rewardBoxNum = rr::RewardBoxCode(gi_Stage, rewardBoxNum);
    return rewardBoxNum;
}

void GameManager::RewardsBoxStart() {
    const int tier = RewardsBoxNum();
    const std::string show = rr::BoxShowAnimation(tier);
    // The closed box loops its animation until RewardsButton replaces it with the opening, which
    // plays once.
    if (Rewardskeleton && !show.empty()) Rewardskeleton->SetAnimation(0, show, true);
    ShowMarker(RewardStar.get(), rr::SubTierMarker(tier));
}

// RewardPanelSetup schedules these three by name; the stars are children 3, 4 and 5 of
// RewardMainStar.
void GameManager::DoStarOn1() { PopStar(*this, 3); }
void GameManager::DoStarOn2() { PopStar(*this, 4); }
void GameManager::DoStarOn3() { PopStar(*this, 5); }

void GameManager::RewardsButton() {
    // Refuses a press when a book was granted instead, and a second press that would schedule the
    // reveal again.
    if (rewardKindGranted != kBoxReward || rewardOpened) return;
    rewardOpened = true;
    battleui::Disable(Child(RewardLayer1, {2}));
    const std::string open = rr::BoxOpenAnimation(rewardBoxNum);
    if (Rewardskeleton && !open.empty()) Rewardskeleton->SetAnimation(0, open, false);
    // The wait leaves the opening 1.5 seconds on screen before RewardsButton2 hides the box layer.
    Invoke("RewardsButton2", 1.5f);
    PlaySe("IE005");
}

// Displays the amounts GrantBox stored and paid; nothing is added to the store here, so running it
// again would not pay twice.
void GameManager::RewardsButton2() {
    if (rewardKindGranted != kBoxReward) return;
    Show(RewardClearButtonLayer, true);
    Show(RewardLayer1, false);
    Show(RewardLayer2, true);
    auto cell = [this](int i) -> engine::GameObject* {
        // An index past the end of the list gives null instead of reading outside it.
        return i < static_cast<int>(RewardItemObjs.size()) ? RewardItemObjs[static_cast<size_t>(i)].get()
                                                           : nullptr;
    };
    auto fill = [&](int i, const std::string& text) {
        Show(cell(i), true);
        SetText(Child(cell(i), {0}), text);
    };
    const auto& a = rewardBoxAmounts;
    if (a[kGold] > 0) fill(kGold, engine::format::Thousands(a[kGold]));
    if (a[kExp] > 0) fill(kExp, engine::format::Thousands(a[kExp]));
    for (int i = 0; i < 3; ++i) {
        const int amount = a[static_cast<size_t>(kStrStone + i)];
        const int kind = gi_RewardItem[static_cast<size_t>(i)];
        if (kind == 0) continue;  // no stones in this box
        fill(kStrStone + i, std::to_string(amount));
        // Child 1 is the picture for kind 1 and child 2 the one for kind 2, so exactly one of them
        // is shown.
        Show(Child(cell(kStrStone + i), {1}), kind == 1);
        Show(Child(cell(kStrStone + i), {2}), kind == 2);
    }
    if (a[kEvolve] > 0) fill(kEvolve, engine::format::Thousands(a[kEvolve]));
    if (a[kGems] != 0) fill(kGems, engine::format::Thousands(a[kGems]));
    // Mithril is the one cell hidden explicitly when empty; the others are simply left as they
    // are.
    if (a[kMithril] >= 1)
        fill(kMithril, engine::format::Thousands(a[kMithril]));
    else
        Show(cell(kMithril), false);
}

void GameManager::RewardsHeroButton() {
    if (rewardKindGranted != kHeroBookReward || rewardOpened) return;
    rewardOpened = true;
    OpenBook(*this, RewardLayer3, "Hbook01_open", "RewardsHeroButton2");
}

void GameManager::RewardsHeroButton2() {
    // Checks the kind but not rewardOpened, which is already set by the time the delayed call
    // arrives.
    if (rewardKindGranted != kHeroBookReward) return;
    Show(RewardClearButtonLayer, true);
    Show(Child(RewardLayer3, {1}), false);
    if (rewardShards) Show(Child(RewardLayer3, {5}), true);
    if (engine::GameObject* layer = RewardLayer3.get()) {
        // The model becomes a child of the reward layer, so the position and scale below are
        // relative to that layer.
        engine::GameObject& model =
            engine::Instantiate("Army/CH_" + core::keys::Pad3(rewardHeroNum), &layer->transform());
        model.transform().localPosition = {0, -320, -1};
        model.transform().localScale = {25, 25, 25};
        auto& skeleton = model.GetOrAddComponent<engine::SkeletonAnimation>();
        // A skeleton the model already names is kept; the path is filled in only when it is empty.
        if (skeleton.skeleton.empty()) skeleton.skeleton = "Army/CH_" + core::keys::Pad3(rewardHeroNum);
        skeleton.sortingOrder = 15;
        skeleton.SetAnimation(0, "ST", true);
    }
    engine::GameObject* name = Child(RewardLayer3, {3});
    SetText(name, GameData::Instance().HeroNameSet(rewardHeroNum));
    Show(name, true);
    Show(Child(RewardLayer3, {4}), true);
}

void GameManager::RewardsArtifactButton() {
    if (rewardKindGranted != kArtifactBookReward || rewardOpened) return;
    rewardOpened = true;
    OpenBook(*this, RewardLayer4, "Abook01_open", "RewardsArtifactButton2");
}

void GameManager::RewardsArtifactButton2() {
    if (rewardKindGranted != kArtifactBookReward) return;
    Show(RewardClearButtonLayer, true);
    Show(Child(RewardLayer4, {1}), false);
    if (rewardShards) Show(Child(RewardLayer4, {5}), true);
    // The artifact is a flat card picture in child 7, where the hero book creates an animated
    // model.
    engine::GameObject* card = Child(RewardLayer4, {7});
    battleui::SetSprite(card, "Card/Play_CardOb" + core::keys::Pad3(rewardArtifactNum));
    Show(card, true);
    engine::GameObject* name = Child(RewardLayer4, {3});
    SetText(name, GameData::Instance().ArtifactNameSet2(rewardArtifactNum));
    Show(name, true);
    Show(Child(RewardLayer4, {4}), true);
}

void GameManager::BlessingInfo(int _Num) {
    // Number 0 closes the pop-up, and any other number opens it with that blessing's name and
    // text.
    if (_Num == 0) {
        PlaySe("IE002");
        Show(PopupBuffInfoOb, false);
        return;
    }
    PlaySe("IE001");
    Show(PopupBuffInfoOb, true);
    const GameData& data = GameData::Instance();
    SetText(Child(PopupBuffInfoOb, {0}), data.BlessHeroNameSet(_Num));
    SetText(Child(PopupBuffInfoOb, {1}), data.BlessHeroInfoSet(_Num));
}

void GameManager::InvenInfo(int _num) {
    if (_num == 0) {
        PlaySe("IE002");
        Show(PopupItemInfoOb, false);
        return;
    }
    int code = _num;
    // Items 7 to 9 are the three stone cells. If kind 2 was drawn for the cell, the code moves up
    // by 3: item 8 reads slot 1 and becomes 11, while kind 1 leaves it at 8.
    if (_num >= 7 && _num <= 9 && gi_RewardItem[static_cast<size_t>(_num - 7)] == 2) code = _num + 3;
    // Items 100 and 101 read slots 3 and 4, and 200 reads slot 5. The slot's value is added to the
    // base, so 101 with a 2 in slot 4 looks up 102.
    if (_num == 100 || _num == 101) code = 100 + gi_RewardItem[static_cast<size_t>(_num - 100 + 3)];
    if (_num == 200) code = 200 + gi_RewardItem[5];
    PlaySe("IE001");
    Show(PopupItemInfoOb, true);
    const GameData& data = GameData::Instance();
    SetText(Child(PopupItemInfoOb, {0}), data.ItemNameSet(code));
    SetText(Child(PopupItemInfoOb, {1}), data.ItemInfoSet(code));
}
