// The lobby's reward service: the wallet, grants by reward-type code into ten cells, boxes, books, unlocks.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"

class TitleManager;

// Sits on the reward panel's object. TitleReward.cpp: wallet, grants and the panel; TitleRewardBoxes.cpp:
// reward boxes, selection books and shard unlocks; TitleRewardSummoning.cpp: gem summoning on the panel.
class TitleReward : public engine::Behaviour {
  public:
    static constexpr int kCells = 10;
    static constexpr int kCellsSummoned = 10;  // hero models of a ten-draw

    TitleReward();
    std::string TypeName() const override { return "TitleReward"; }
    void Inspect(engine::FieldList& in) const override;

    engine::Ref<engine::Text> TopGoldTxt1, TopGoldTxt2, TopGemTxt, TopGemTxt3, TopExpTxt, ShopExpTxt;
    engine::Ref<engine::GameObject> itemOb;  // ten cells: child 0 icon, child 2 count
    engine::Ref<engine::GameObject> RewardbgOb, RewardLayer1, RewardStar, RewardLayer2, RewardLayer3;
    engine::Ref<engine::SkeletonAnimation> Rewardskeleton;
    std::vector<engine::Ref<engine::GameObject>> RewardItemObjs;
    engine::Ref<engine::GameObject> skeletonAnimation;  // the hero model shown on RewardLayer3
    engine::Ref<engine::GameObject> LotteryOb;
    engine::Ref<engine::GameObject> titleHeroScript, titleShop;
    engine::Ref<TitleManager> titleManager;
    // ---- Summoning (the panel doubles as the summoning screen) ----
    engine::Ref<engine::GameObject> LotteryAni;     // child 1 carries the looping animation
    engine::Ref<engine::GameObject> LotteryGet01;   // child 1: name and shard texts; child 2: artifact card
    engine::Ref<engine::GameObject> LotteryGet10;   // child 1: ten names, ten shard lines; child 2: ten cards
    engine::Ref<engine::GameObject> ContinueSummoningOb;
    engine::Ref<engine::Text> ContinueSum_CashTxt;
    bool isLotterySum = false;        // a summon is being revealed; closing is refused
    bool isContinueSummoning = false;
    int LotteryNum = 0;               // 1 hero single, 10 hero ten, 101 artifact single, 110 artifact ten
    std::array<engine::Ref<engine::GameObject>, kCellsSummoned> RewardSkeletonAniObjs;
    int rewardBoxNum = 1;
    int indexNum = 0;
    int BookNum = 0;


    // Wallet: signed adds; nothing is marked dirty, the caller marks its record.
    void GetGold(int _num);
    void GetGem(int _num);
    void GetExp(int _num);
    // One grant of a reward-type code into the next cell.
    void Reward(int _BuyNum, int _num);
    void ShowReward();
    void EndButton();

    void ShopHeroBox(int _num);
    void RewardsButton2();
    void RewardEndButton();
    void ShowRewardsHero();
    void ShowRewardsArtifact();
    void RewardsHeroButton();
    void RewardsHeroButton2();
    void RewardsHeroButton3(int _heroNum);
    void RewardsHeroEndButton();
    void RewardsHeroGet(int _heroNum);
    void RewardsArtifactGet(int _ArtiNum);

    // The summon buttons (1 or 10): open the summoning screen when the gems suffice.
    void SummoningHero(int _GetNum);
    void SummoningArtifact(int _GetNum);
    // The screen's summon control: pays and draws.
    void SummoningGet();
    void ContinueSummoningGet();
    void ContinueSummoning();
    void SummoningNextStep();
    void ContinueSummoningEnd();
    void SummoningEnd();
    // Gems a summon of that LotteryNum costs.
    static int SummonPrice(int lotteryNum);

  private:
    // What the last opened box held, shown by its reveal.
    struct OpenedBox {
        int gold = 0, exp = 0, evolve = 0, gems = 0, mithril = 0;
        int stones[3] = {0, 0, 0};
        bool weapon[3] = {false, false, false};
    };
    OpenedBox opened_;
    void DrawBox(int tier);
    void OpenSummoning(int lotteryNum, const char* animation);
    engine::Coroutine CountSummoningDelay();
    void RevealDraw(int i);
    int DrawHero();
    void PlaceHeroModel(int slot, int heroId, engine::GameObject* parent, float x, float y, float scale);
    void ShowCashOnBar();
    void OpenBook(int kind);
    void ShowHeroModel(int heroId);
    void RefreshAfterUnlock(bool hero);
    void OpenUnlockResult();
};
