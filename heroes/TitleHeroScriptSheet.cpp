// The hero page's stat sheet, its info pop-up, the story pop-up and the hero text lookups.
#include <cmath>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "heroes/HeroTexts.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/LobbyUi.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"
#include "units/HeroTables.h"

using battleui::SetText;
using battleui::Show;
using lobbyui::Korean;
using lobbyui::Se;

namespace {

// A float as the sheet prints it: its shortest default decimal form.
std::string F(float v) { return engine::ShortestNumber(v); }

}  // namespace

// Replaces the whole stat sheet with the figures of the given hero. PopUp_Info calls this itself,
// but the gear and reset pop-ups read sheet.hero_attribute without recomputing, so the sheet must
// already belong to selectHeroNum when they open.
void TitleHeroScript::HeroStateSetting(int _heroNum) { sheet = units::ComputeHeroSheet(_heroNum); }

// This and the three lookups after it ask for the language on each call, so nothing is cached here
// and a text is in the language set at that moment.
std::string TitleHeroScript::HeroSkillNameSet(int _HeroNum, int _Num) const {
    return herotexts::SkillName(_HeroNum, _Num, Korean());
}
std::string TitleHeroScript::HeroSkillInfoSet(int _HeroNum, int _Num) const {
    return herotexts::SkillInfo(_HeroNum, _Num, Korean());
}
std::string TitleHeroScript::GearNameSet(int _HeroNum, int _num) const {
    return herotexts::GearName(_HeroNum, _num, Korean());
}
std::string TitleHeroScript::StorySet(int _HeroNum, int _Num) const {
    return herotexts::StoryPage(_HeroNum, _Num, Korean());
}

// Codes 0 to 3 describe the selected hero and its skills, with 0 standing for the stat overview;
// 11 to 13 and 21 to 23 describe hero groups. With another code the pop-up still opens and the
// sheet is recomputed, but the title, box size and body texts stay as they were.
void TitleHeroScript::PopUp_Info(int _Num) {
    Se("IE001");
    Show(PopupInfoOb, true);
    // Needed before the body is built, since code 0 prints straight from the sheet.
    HeroStateSetting(selectHeroNum);
    const int rank = core::Scrambled().GetInt(core::keys::HeroRank(selectHeroNum));
    const bool skill = _Num >= 0 && _Num <= 3;
    const bool group = (_Num >= 11 && _Num <= 13) || (_Num >= 21 && _Num <= 23);
    if (!skill && !group) return;
    // The title box keeps one width and changes only in height: 340 for codes 0 to 3, 254 for
    // groups.
    if (auto* box = battleui::Part<engine::RectTransform>(PopupInfoTitleOb.get()))
        box->sizeDelta = {681, skill ? 340.0f : 254.0f};
    const GameData& data = GameData::Instance();
    const bool korean = Korean();
    if (_Num == 0)
        SetText(InfoTitleTxt, data.HeroNameSet(selectHeroNum));
    else if (skill)
        SetText(InfoTitleTxt, HeroSkillNameSet(selectHeroNum, _Num));
    else
        SetText(InfoTitleTxt, data.BlessHeroNameSet(_Num));
    // The three columns start empty, so a column that a case does not fill is blanked by the loop
    // at the end rather than keeping the previous text.
    std::array<std::string, 3> body;
    if (_Num == 0) {
        const units::HeroStats& s = sheet;
        const int spirit = units::HeroCardStartLevel(rank);
        const std::string green = "<color=#00ff36>";
        // Damage is cut to a whole number, while the other figures keep their decimals. Range is
        // converted for display: a hero_atkRng of 500 prints as (500 - 100) / 200 = 2.
        body[0] = (korean ? "\n공격력  " : "\nAttack  ") + green + std::to_string(static_cast<int>(s.hero_damage)) +
                  (korean ? "</color>\n공격속도  " : "</color>\nAtk Spd  ") + green + F(s.hero_atkSpd) +
                  (korean ? "</color>\n공격거리  " : "</color>\nAtk Rng  ") + green + F((s.hero_atkRng - 100) / 200) +
                  (korean ? "</color><color=#ffae00>\n\n\n스피릿 레벨.  " : "</color><color=#ffae00>\n\n\nSpirit Level.  ") +
                  std::to_string(spirit) + "</color><color=#70fdff>" +
                  herotexts::SpecialAttackName(selectHeroNum, korean) +
                  (korean ? "</color><color=#00ff36>발동 확률 " : "</color><color=#00ff36>Activation Rate ") +
                  F(s.hero_specialAtk_chance) +
                  (korean ? "%</color><color=#00ff36>\n스피릿 레벨이 오르면 피해량과 특수공격 발동 확률이 증가한다."
                            "</color><color=#00ff36>\n영웅 승급 또는 전투 중 영웅 합성, 아티팩트 사용을 통해 스피릿 "
                            "레벨을 올릴 수 있다.</color>"
                          : "%</color><color=#00ff36>\nSpirit level increases damage and the rate of special attack "
                            "activation.</color><color=#00ff36>\nIncrease spirit level by Hero Rank up or hero "
                            "combine during battle, or by using artifacts.</color>");
        // hero_atkCri holds only the bonus over a normal hit, so 100 is added for display: a value
        // of 50 prints as 150%.
        body[1] = (korean ? "\n치명타율  " : "\nCritical  ") + green + F(s.hero_cri) +
                  (korean ? "%</color>\n치명피해  " : "%</color>\nCri Dmg  ") + green + F(s.hero_atkCri + 100) +
                  (korean ? "%</color>\n관통률  " : "%</color>\nPierce  ") + green + F(s.hero_pierce) +
                  (korean ? "%</color><color=#00ff36>\n관통률은 치명타 발동 후에 적용된다. 방어도를 무시하고 20% 추가 "
                            "데미지를 입힌다.</color>"
                          : "%</color><color=#00ff36>\nPierce Rate is applied after critical activation. Ignore Def "
                            "and increase damage by 20%.</color>");
        // The reduction is held as a positive number and the minus sign is only text: 12.5 prints
        // as -12.5%.
        body[2] = (korean ? "\n쿨타임  " : "\nCooldown  ") + green + "-" + F(s.am_coolTimeMinus) + "%</color>";
    } else if (skill) {
        body[0] = HeroSkillInfoSet(selectHeroNum, _Num);
    } else {
        body[0] = data.BlessHeroInfoSet(_Num);
    }
    for (size_t k = 0; k < 3; ++k) SetText(InfoBodyTxt[k], body[k]);
}

// The story, rank and reset pop-ups share one model reference, so opening any of them first
// destroys the model shown by the one before.
void TitleHeroScript::ReplacePopupModel(engine::GameObject* slot, int id) {
    if (engine::GameObject* old = PopupModelOb.get()) engine::Destroy(old);
    // Cleared before the slot test, so that with a null slot the reference does not go on pointing
    // at the destroyed model.
    PopupModelOb = nullptr;
    if (!slot) return;
    engine::GameObject& model = engine::Instantiate("Army/B_CH_" + core::keys::Pad3(id), &slot->transform());
    model.transform().SetLocalPosition({0, 0, -3});
    model.transform().SetLocalScale({25, 25, 25});
    auto& animation = model.GetOrAddComponent<engine::SkeletonAnimation>();
    animation.SetAnimation(0, "ST", true);
    animation.sortingOrder = 2;
    PopupModelOb = model.ref();
}

void TitleHeroScript::PopUp_Story() {
    Se("IE001");
    Show(PopupBg, true);
    Show(PopupStoryOb, true);
    ReplacePopupModel(PopupModelSlotStory.get(), selectHeroNum);
    SetText(StoryNameTxt, GameData::Instance().HeroNameSet(selectHeroNum));
    PopUp_StoryNum = 0;
    // 99 is neither back nor forward, so this call only draws the page set just above.
    PopUp_StoryNext(99);
}

// 0 steps back and 1 steps forward through three pages, wrapping at both ends: back from page 0
// gives 2, forward from 2 gives 0. Another value redraws the current page. The label counts from
// one, so index 2 reads as page 3.
void TitleHeroScript::PopUp_StoryNext(int _num) {
    Se("PE003");
    if (_num == 0) PopUp_StoryNum = PopUp_StoryNum == 0 ? 2 : PopUp_StoryNum - 1;
    if (_num == 1) PopUp_StoryNum = PopUp_StoryNum == 2 ? 0 : PopUp_StoryNum + 1;
    SetText(StoryPageTxt, std::to_string(PopUp_StoryNum + 1) + (Korean() ? " 페이지" : " Page"));
    SetText(StoryTxt, StorySet(selectHeroNum, PopUp_StoryNum));
}
