// The lobby's reward service: the wallet, grants by reward-type code into ten cells, boxes, books, unlocks.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"

class TitleManager;

// Sits on the reward panel's object. TitleReward.cpp: wallet, grants and the panel; TitleRewardBoxes.cpp:
// reward boxes, selection books and shard unlocks.
class TitleReward : public engine::Behaviour {
  public:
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
    int rewardBoxNum = 1;
    int indexNum = 0;
    int BookNum = 0;

    static constexpr int kCells = 10;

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

  private:
    void OpenBook(int kind);
    void ShowHeroModel(int heroId);
    void RefreshAfterUnlock(bool hero);
    void OpenUnlockResult();
};
