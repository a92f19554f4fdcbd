// What the battle controller shows to the inspector: its plain fields by name.
#include <vector>

#include "battle/GameManager.h"

namespace {

template <size_t N>
std::vector<int> List(const std::array<int, N>& a) {
    return std::vector<int>(a.begin(), a.end());
}

}  // namespace

void GameManager::Inspect(engine::FieldList& in) const {
    // Stage and team
    in.Field("gi_Stage", gi_Stage);
    in.Field("_Language", _Language);
    in.Field("movePath", movePath ? static_cast<int>(movePath->size()) : 0);
    in.Field("platformObjs", static_cast<int>(platformObjs.size()));
    in.Field("HeroArray", HeroArray);
    in.Field("HeroArrayMax", HeroArrayMax);
    in.Field("tribeBuff_hm_atkSpd", tribeBuff_hm_atkSpd);
    in.Field("tribeBuff_ef_atkCri", tribeBuff_ef_atkCri);
    in.Field("tribeBuff_wb_cri", tribeBuff_wb_cri);
    in.Field("ArtiArray", ArtiArray);
    in.Field("ArtiArrayMax", ArtiArrayMax);
    in.Field("af_passive_strHeroAtkUp", af_passive_strHeroAtkUp);
    in.Field("af_passive_dexHeroAtkUp", af_passive_dexHeroAtkUp);
    in.Field("af_passive_intHeroAtkUp", af_passive_intHeroAtkUp);
    // Run state and clock
    in.Field("gameSpeedX2", gameSpeedX2);
    in.Field("timeMin", timeMin);
    in.Field("timeSec", timeSec);
    in.Field("GamePauseOk", GamePauseOk);
    in.Field("gameOverOn", gameOverOn);
    in.Field("GameStartOn", GameStartOn);
    in.Field("b_GameClearOn", b_GameClearOn);
    in.Field("timer", timer);
    in.Field("bPaused", bPaused);
    // Waves and counters
    in.Field("waveMonEnd", waveMonEnd);
    in.Field("monKillNum", monKillNum);
    in.Field("monLiveNum", monLiveNum);
    in.Field("monLiveKillNum", monLiveKillNum);
    in.Field("ScoreNum", ScoreNum);
    in.Field("BonusTimeNum", BonusTimeNum);
    in.Field("waveArrayNum", waveArrayNum);
    in.Field("waveMonNum", waveMonNum);
    in.Field("mon_num", mon_num);
    in.Field("gi_Wave", gi_Wave);
    in.Field("gi_WaveMon", gi_WaveMon);
    // Mana, hand and deck
    in.Field("atifactOn", atifactOn);
    in.Field("SumButtonOk", SumButtonOk);
    in.Field("SumButtonTime", SumButtonTime);
    in.Field("cardNum", cardNum);
    in.Field("cardStartNum", cardStartNum);
    in.Field("ArtifactNum", ArtifactNum);
    in.Field("spawnArmyNum", spawnArmyNum);
    in.Field("mpPoint", mpPoint);
    in.Field("manaTimer", manaTimer);
    in.Field("setArmy", List(setArmy));
    in.Field("ArmyInfo", List(ArmyInfo));
    in.Field("ArmyLv", List(ArmyLv));
    in.Field("MpGet103", MpGet103);
    in.Field("MpGet004", MpGet004);
    in.Field("ArmySkillOk", ArmySkillOk);
    in.Field("timeSumHero", timeSumHero);
    in.Field("timeSumHeroLv", timeSumHeroLv);
    in.Field("af_durationTime", af_durationTime);
    in.Field("af_mon_tickDamage", af_mon_tickDamage);
    in.Field("MonsAttackEnd", InvokeTimeLeft("MonsAttackEnd"));
    in.Field("isAutoSkill", isAutoSkill);
    in.Field("setDeckNum", List(setDeckNum));
    // Results
    in.Field("ClearStar", ClearStar);
    in.Field("gi_RewardItem", List(gi_RewardItem));
    in.Field("rewardBoxNum", rewardBoxNum);
    in.Field("resultCode", resultCode);
    in.Field("endedResults", endedResults);
}
