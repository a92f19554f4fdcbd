// Gem summoning on the reward panel: single and ten draws of hero or artifact shards, their reveal, and the
// continuous mode that repeats a summon while the gems last.
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/LobbyUi.h"
#include "lobby/ShopTexts.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Format.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"

using battleui::Child;
using battleui::SetText;
using battleui::Show;
using lobbyui::Korean;

namespace {

// Reads the stored balance afresh on each call, so price checks compare with the current value and
// not with a copy kept by the panel.
int Gems() { return core::Scrambled().GetInt("Cash"); }

// The hero screen shows the new shard counts.
void RedrawHeroScreen(const engine::Ref<engine::GameObject>& heroScreen) {
    if (auto* hero = battleui::Part<TitleHeroScript>(heroScreen.get())) hero->slotSetting();
}

// Where the ten draws of a ten-summon stand in their result layer.
constexpr float kTenX[10] = {-350, 0, 350, -350, 0, 350, -350, 0, 350, 0};
// Read together with kTenX at the same index: draw 4 stands at (0, -100), and draw 9 stands alone
// in the middle of a fourth row at (0, -900).
constexpr float kTenY[10] = {300, 300, 300, -100, -100, -100, -500, -500, -500, -900};

}  // namespace

// The code carries both kind and count: 1 and 10 are hero draws, 101 and 110 artifact draws. Ten
// draws cost as much as nine single ones (9 * 50 = 450, 9 * 150 = 1350). A code of 0 would also
// give 450, so SummoningGet rules it out before asking for a price.
int TitleReward::SummonPrice(int lotteryNum) {
    if (lotteryNum == 1) return 50;
    if (lotteryNum < 100) return 450;
    if (lotteryNum == 101) return 150;
    return 1350;
}

// Only opens the screen for a kind the player can afford; the gems are taken later, in
// SummoningGet. Any count other than 10 is treated as a single draw.
void TitleReward::SummoningHero(int _GetNum) {
    if (Gems() < SummonPrice(_GetNum == 10 ? 10 : 1)) {
        SoundManager::instance().PlaySe("IE007");
        return;
    }
    OpenSummoning(_GetNum == 10 ? 10 : 1, "MV_CH02");
}

void TitleReward::SummoningArtifact(int _GetNum) {
    if (Gems() < SummonPrice(_GetNum == 10 ? 110 : 101)) {
        SoundManager::instance().PlaySe("IE007");
        return;
    }
    OpenSummoning(_GetNum == 10 ? 110 : 101, "MV_AT02");
}

// Hides children 1 to 3 of the reward panel, because the summoning layer shares that panel;
// SummoningEnd shows them again. LotteryNum has to be set here, since SummoningGet refuses to draw
// while it is 0.
void TitleReward::OpenSummoning(int lotteryNum, const char* animation) {
    engine::GameObject& panel = gameObject();
    panel.SetActive(true);
    panel.transform().SetLocalScale({1, 1, 1});
    for (int k = 1; k <= 3; ++k) Show(Child(&panel, {k}), false);
    Show(LotteryOb, true);
    LotteryNum = lotteryNum;
    Show(LotteryAni, true);
    if (auto* skeleton = battleui::Part<engine::SkeletonAnimation>(Child(LotteryAni, {1})))
        skeleton->SetAnimation(0, animation, true);
    ShowCashOnBar();
    SoundManager::instance().PlaySe("IE011");
}

void TitleReward::ShowCashOnBar() {
    const int gems = Gems();
    SetText(ContinueSum_CashTxt, gems == 0 ? std::string("0") : engine::format::Thousands(gems));
}

// Takes the price first and draws afterwards. A single draw is finished within this call, while a
// ten-summon is handed to CountSummoningDelay, which holds isLotterySum until its last draw is
// shown.
void TitleReward::SummoningGet() {
    // One summon at a time, and never on credit: the balance is checked before the price is taken.
    if (isLotterySum || LotteryNum == 0 || Gems() < SummonPrice(LotteryNum)) {
        SoundManager::instance().PlaySe("IE007");
        // Continuous mode ends when the gems do not suffice, but a press during a running reveal
        // leaves it on.
        if (isContinueSummoning && !isLotterySum) ContinueSummoningEnd();
        return;
    }
    isLotterySum = true;
    GetGem(-SummonPrice(LotteryNum));
    ShowCashOnBar();
    SoundManager& sound = SoundManager::instance();
    sound.PlaySe("IE005");
    Show(LotteryAni, false);
    const bool korean = Korean();
    GameData& data = GameData::Instance();
    TitleManager* hub = titleManager.get();
    if (LotteryNum == 1 || LotteryNum == 101) {
        Show(LotteryGet01, true);
        sound.PlaySe("IE004");
        engine::GameObject* texts = Child(LotteryGet01, {1});
        if (LotteryNum == 1) {
            const int h = DrawHero();
            PlaceHeroModel(0, h, LotteryGet01.get(), 0, -320, 50);
            SetText(Child(texts, {0}), data.HeroNameSet(h));
            SetText(Child(texts, {1}), shoptexts::HeroShardLine(korean));
            RedrawHeroScreen(titleHeroScript);
        } else {
            const int a = data.ArtifactRandom();
            core::AddInt(core::keys::ArtiPiece(a), 1);
            engine::GameObject* card = Child(LotteryGet01, {2});
            battleui::SetSprite(card, "Card/Play_CardOb" + core::keys::Pad3(a));
            Show(card, true);
            SetText(Child(texts, {0}), data.ArtifactNameSet2(a));
            SetText(Child(texts, {1}), shoptexts::ArtifactShardLine(korean));
        }
        // The lock must be off before the delayed ContinueSummoning runs, or its call to
        // SummoningGet would be refused. Starting it by name lets ContinueSummoningEnd cancel it.
        isLotterySum = false;
        if (isContinueSummoning) Invoke("ContinueSummoning", 1.0f);
    } else {
        Show(LotteryGet10, true);
        StartCoroutine(CountSummoningDelay());
    }
    if (hub) {
        // The later draws of a ten-summon happen after this point, so they mark their own shard
        // changes again.
        Mark(hub->Server_Money, hub->Server_HeroArti, hub->Server_Event);
        if (LotteryNum < 100) hub->Server_Quest = true;  // the weekly shard quest counts hero summons
        hub->SarverSaveTime = 0;
    }
}

// The first hero summon of an install gives hero 52; later draws follow the weights.
int TitleReward::DrawHero() {
    auto& store = core::Scrambled();
    int h = GameData::Instance().HeroRandom();
    if (store.GetInt("NewbieQ_3") <= 0) {
        h = 52;
        store.SetInt("NewbieQ_3", 1);
    }
    core::AddInt(core::keys::HeroPiece(h), 5);
    // The counter rises by the five shards, not by one per draw: a ten-summon of heroes adds 50.
    core::AddInt(core::keys::QuestWNum(5), 5);
    if (TitleManager* hub = titleManager.get()) Mark(hub->Server_HeroArti, hub->Server_Quest);
    return h;
}

// Each draw is made and stored at the moment it is revealed, not when the price is paid.
// kCellsSummoned must not exceed the ten entries of kTenX and kTenY.
engine::Coroutine TitleReward::CountSummoningDelay() {
    for (int i = 0; i < kCellsSummoned; ++i) {
        RevealDraw(i);
        co_await engine::WaitForSeconds{0.2f};
    }
    isLotterySum = false;
    RedrawHeroScreen(titleHeroScript);
    if (isContinueSummoning) {
        co_await engine::WaitForSeconds{0.5f};
        // Stopped meanwhile, or the screen closed: no further cycle.
        if (isContinueSummoning && LotteryOb && LotteryOb->activeInHierarchy()) ContinueSummoning();
    }
}

void TitleReward::RevealDraw(int i) {
    SoundManager::instance().PlaySe("IE004");
    const bool korean = Korean();
    GameData& data = GameData::Instance();
    engine::GameObject* name = Child(LotteryGet10, {1, 0, i});
    engine::GameObject* line = Child(LotteryGet10, {1, 1, i});
    if (LotteryNum < 100) {
        const int h = DrawHero();
        PlaceHeroModel(i, h, LotteryGet10.get(), kTenX[i], kTenY[i], 33);
        SetText(name, data.HeroNameSet3(h));
        SetText(line, shoptexts::HeroShardLine(korean));
    } else {
        Show(Child(LotteryGet10, {2}), true);
        const int a = data.ArtifactRandom();
        core::AddInt(core::keys::ArtiPiece(a), 1);
        if (TitleManager* hub = titleManager.get()) hub->Server_HeroArti = true;
        engine::GameObject* card = Child(LotteryGet10, {2, i});
        battleui::SetSprite(card, "Card/Play_CardOb" + core::keys::Pad3(a));
        Show(card, true);
        SetText(name, data.ArtifactNameSet2(a));
        SetText(line, shoptexts::ArtifactShardLine(korean));
    }
}

// A slot holds at most one model, so the old one is destroyed before its reference is replaced.
// Single draws use slot 0, which is also the first slot of a ten-summon.
void TitleReward::PlaceHeroModel(int slot, int heroId, engine::GameObject* parent, float x, float y, float scale) {
    if (engine::GameObject* old = RewardSkeletonAniObjs[slot].get()) engine::Destroy(old);
    engine::GameObject& model = engine::Instantiate("Army/CH_" + core::keys::Pad3(heroId), {0, 0, 0});
    auto& skeleton = model.GetOrAddComponent<engine::SkeletonAnimation>();
    skeleton.SetAnimation(0, "ST", true);
    skeleton.sortingOrder = 15;
    if (parent) model.transform().SetParent(&parent->transform(), false);
    model.transform().SetLocalPosition({x, y, -1});
    model.transform().SetLocalScale({scale, scale, scale});
    RewardSkeletonAniObjs[slot] = model.ref();
}

// The flag is raised before SummoningGet because that method reads it, both to plan the next cycle
// and to switch the mode off again when the gems are too few.
void TitleReward::ContinueSummoningGet() {
    if (isLotterySum) return;
    Show(ContinueSummoningOb, true);
    isContinueSummoning = true;
    SummoningGet();
}

// Reached one second after a single draw, or from CountSummoningDelay after ten. With 3000 gems
// and ten artifacts per cycle, two summons run, 300 gems remain and the mode ends.
void TitleReward::ContinueSummoning() {
    if (!isContinueSummoning) return;
    if (Gems() >= SummonPrice(LotteryNum)) {
        // Clearing must come first: a single hero draw places its model inside SummoningGet, and
        // clearing afterwards would destroy it.
        SummoningNextStep();
        SummoningGet();
    } else {
        ContinueSummoningEnd();
    }
    ShowCashOnBar();
}

void TitleReward::SummoningNextStep() {
    for (auto& model : RewardSkeletonAniObjs) {
        if (engine::GameObject* o = model.get()) engine::Destroy(o);
        model.reset();
    }
    Show(Child(LotteryGet01, {2}), false);
    for (int i = 0; i < kCellsSummoned; ++i) {
        SetText(Child(LotteryGet10, {1, 0, i}), "");
        SetText(Child(LotteryGet10, {1, 1, i}), "");
        Show(Child(LotteryGet10, {2, i}), false);
    }
    Show(Child(LotteryGet10, {2}), false);
}

// Cancelling covers only the delay after a single draw; the wait after a ten-summon checks the
// cleared flag instead.
void TitleReward::ContinueSummoningEnd() {
    CancelInvoke("ContinueSummoning");
    Show(ContinueSummoningOb, false);
    isContinueSummoning = false;
}

void TitleReward::SummoningEnd() {
    // Closing waits for the reveal, because RevealDraw reads LotteryNum: set to 0 halfway through
    // ten artifacts, it would turn the remaining draws into hero draws.
    if (isLotterySum) return;
    // Closing the screen also ends continuous mode: nothing summons behind a closed screen.
    ContinueSummoningEnd();
    SummoningNextStep();
    Show(LotteryOb, false);
    Show(LotteryAni, false);
    Show(LotteryGet01, false);
    Show(LotteryGet10, false);
    LotteryNum = 0;
    engine::GameObject& panel = gameObject();
    panel.SetActive(false);
    for (int k = 1; k <= 3; ++k) Show(Child(&panel, {k}), true);
}
