// The battle's mana and hand: regeneration, the summon button, dealing cards, artifact slots, heroes on
// platforms, the saved deck and the blocker towers of hero skills.
#include <algorithm>
#include <string>

#include "battle/BattleUi.h"
#include "battle/Card.h"
#include "battle/GameManager.h"
#include "battle/Platform.h"
#include "battle/Tower.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "units/Army.h"
#include "units/HeroTables.h"
#include "units/tanScript.h"

using battleui::Show;

// ---- Mana, the summon button, the hand, heroes on platforms and the deck ----
namespace {

// Both limits are tested with greater-than: a summon at cardNum 11 goes through and leaves 12, an
// artifact card at 8 leaves 9. SumHero itself tests neither.
constexpr int kHandLimit = 11;         // a summon is refused above this many cards
constexpr int kArtifactHandLimit = 8;  // an artifact card is refused above this many
constexpr int kDeckDigits = 5;
constexpr int kDeckPlaces[kDeckDigits] = {10000, 1000, 100, 10, 1};

template <class Fn>
void ForEachCard(Fn fn) {
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Card"))
        if (Card* card = o->GetComponent<Card>()) fn(*card);
}

// Child 0 of an artifact slot is its lit marker.
void LightMarker(const engine::Ref<engine::GameObject>& slot, bool lit) {
    if (!slot) return;
    if (engine::Transform* marker = slot->transform().ChildOrNull(0)) marker->gameObject().SetActive(lit);
}

}  // namespace

int GameManager::HeroStartLevel(int heroId) {
    return units::HeroCardStartLevel(core::Scrambled().GetInt(core::keys::HeroRank(heroId)));
}

// Has to run after a change to mpPoint, because SumButtonOk, which SumButtonPulse waits for, is
// set here. With 30 mana and a cost of 40 the button is disabled, the mana is red and the bar
// stands at 0.75.
void GameManager::SumButtonInfo() {
    const int cost = SummonCost();
    const std::string mana = engine::format::Float(mpPoint);
    const std::string price = std::to_string(cost);
    const bool affordable = mpPoint >= static_cast<float>(cost);
    if (MpTxt)
        MpTxt->text = affordable ? "<size=34>" + mana + "</size>\n<color=#00ff00>( " + price + " )</color>"
                                 : "<size=34><color=#ff0000>" + mana + "</color></size>\n( " + price + " )";
    if (SumButtonImage) SumButtonImage->interactable = affordable;
    Show(sumMaxEff, affordable);
    Show(sumMaxEff2, affordable);
    SumButtonOk = affordable;
    if (SumBarImage) SumBarImage->fillAmount = mpPoint / static_cast<float>(cost);
    if (manaSumTxt) manaSumTxt->text = std::string("(").append(std::to_string(CardRefund())).append(")");
}

// The wait for one point is 1 second with both bonuses at 0 and shortens as they grow. A call adds
// at most one point, however long the frame was.
void GameManager::ManaRegen(float deltaTime) {
    manaTimer += deltaTime;
    if (manaTimer < 100 / (100 + MpGet004 + MpGet103)) return;
    mpPoint += 1;
    SumButtonInfo();
    manaTimer = 0;
}

void GameManager::SumButtonPulse(float deltaTime) {
    if (!SumButtonOk) return;
    float scale = 1;
    if (SumButtonTime < 1) {
        scale = 1 + 0.2f * SumButtonTime;
    } else if (SumButtonTime < 2) {
        scale = 1.2f - 0.2f * (SumButtonTime - 1);
    } else {
        SumButtonTime = 0;
    }
    if (SumButtonOb) SumButtonOb->transform().SetLocalScale({scale, scale, scale});
    SumButtonTime += deltaTime;
}

void GameManager::MpPointUp(float up) {
    mpPoint += up;
    SumButtonInfo();
}

void GameManager::CardMpGet() {
    mpPoint += static_cast<float>(CardRefund());
    SumButtonInfo();
}

// The hints close and the sound plays before the checks, so a refused press does this too. While
// an artifact card is on offer, summons are refused until ArtifactCardSetting deals it.
void GameManager::SumButton() {
    Show(firstSumOb, false);
    Show(gameDeckButton, false);
    SoundManager::instance().PlaySe("PE001");
    if (atifactOn || cardNum > kHandLimit || HeroArrayMax < 1) return;
    const int cost = SummonCost();
    if (mpPoint < static_cast<float>(cost)) return;
    mpPoint -= static_cast<float>(cost);
    // Only a paid summon counts towards the artifact slots.
    if (ArtiArrayMax >= 1) ArtifactPintGet();
    const int r = engine::Random::Range(0, HeroArrayMax);
    // The first cards follow the deck order, later ones are random: with HeroArrayMax 5,
    // cardStartNum 3 takes HeroArray[2] and 6 takes index r. cardStartNum must be at least 1, as
    // the index is one less.
    const int hero = cardStartNum <= HeroArrayMax ? HeroArray[static_cast<size_t>(cardStartNum - 1)]
                                                  : HeroArray[static_cast<size_t>(r)];
    SumHero(hero, HeroStartLevel(hero));
}

// Charges no mana; SumButton has paid before it calls. The card gets cardNum as its position
// before the counter goes up, and both counters advance even without a card prefab.
void GameManager::SumHero(int num, int lv) {
    if (SumButtonImage) {
        engine::GameObject& fx = engine::Instantiate(std::string("Eff/LightExplosionNormal"),
                                                     &SumButtonImage->gameObject().transform());
        fx.transform().SetLocalPosition({0, 0, -7});
        fx.transform().SetLocalScale({0.4f, 0.4f, 0.4f});
        engine::Destroy(fx, tanScript::kEffectDuration);
    }
    if (!spawnCardObjs.empty()) {
        engine::GameObject& card = engine::Instantiate(spawnCardObjs[0], Card::kDealPoint);
        if (Card* c = card.GetComponent<Card>()) c->InitCard(cardNum, num, lv);
    }
    ++cardNum;
    ++cardStartNum;
    RangeCardReSetting();
    if (cardNum > 5) RangeCard2();
    SumButtonInfo();
}

// Invoke passes no arguments, so the hero and level wait in fields until SumHeroNext reads them.
// One pair is held at a time.
void GameManager::SumHero2(int num, int lv) {
    timeSumHero = num;
    timeSumHeroLv = lv;
    Invoke("SumHeroNext", 0.3f);
}

void GameManager::SumHeroNext() { SumHero(timeSumHero, timeSumHeroLv); }

// Counts 0 to 4 light slots 0 to 4, and the count that finds 4 offers the first artifact if
// ArtiArrayMax is at least 1; the next rows of five do the same for the later ones. After 25
// counts nothing lights, though ArtifactNum still rises.
void GameManager::ArtifactPintGet() {
    if (ArtifactNum <= 24 && static_cast<size_t>(ArtifactNum % 5) < atifactObjs.size())
        LightMarker(atifactObjs[static_cast<size_t>(ArtifactNum % 5)], true);
    const int old = ArtifactNum++;
    if (old % 5 != 4 || old > 24) return;
    const int slot = (old + 1) / 5;
    if (ArtiArrayMax >= slot) {
        atifactOn = true;
        Show(artifactButton, true);
    }
}

// ArtifactNum was already raised past the fifth marker, so 5, 10, 15, 20 and 25 select
// ArtiArray[0] to [4]; at 10 an entry of 8 becomes card 1008. A refusal for a large hand leaves
// atifactOn set, so the offer stands.
void GameManager::ArtifactCardSetting() {
    if (!atifactOn || cardNum > kArtifactHandLimit) return;
    int card = 0;
    if (ArtifactNum == 25) {
        for (auto& slot : atifactObjs) Show(slot, false);
        card = ArtiArray[4] + 1000;
    } else if (ArtifactNum >= 5 && ArtifactNum <= 20 && ArtifactNum % 5 == 0) {
        for (auto& slot : atifactObjs) LightMarker(slot, false);
        card = ArtiArray[static_cast<size_t>(ArtifactNum / 5 - 1)] + 1000;
    } else {
        return;
    }
    if (!spawnCardObjs.empty()) {
        engine::GameObject& object = engine::Instantiate(spawnCardObjs[0], Card::kDealPoint);
        if (Card* c = object.GetComponent<Card>()) c->InitCard(cardNum, card, 0);
        ++cardNum;
        ++cardStartNum;
        object.transform().SetLocalPositionZ(static_cast<float>(cardNum));
    } else {
        ++cardNum;
        ++cardStartNum;
    }
    Show(artifactButton, false);
    atifactOn = false;
    if (cardNum > 5) RangeCard2();
    SumButtonInfo();
}

void GameManager::AutoInButton() {
    // This is also what stops the summoning when the switch goes off; nothing below does it.
    CancelInvoke("AutoSummoning");
    engine::Transform* marker = AutoSkillButtonOb ? AutoSkillButtonOb->transform().ChildOrNull(0) : nullptr;
    isAutoSkill = !isAutoSkill;
    if (marker) marker->gameObject().SetActive(isAutoSkill);
    if (isAutoSkill) InvokeRepeating("AutoSummoning", 0.5f, 0.3f);
}

void GameManager::AutoSummoning() {
    if (gameOverOn || GamePauseOk || b_GameClearOn) return;
    // The artifact comes first because SumButton refuses while it is on offer. Testing the mana
    // here keeps SumButton's sound from playing at each tick without enough mana.
    if (atifactOn)
        ArtifactCardSetting();
    else if (mpPoint >= static_cast<float>(SummonCost()))
        SumButton();
}

void GameManager::SpawnUnit(engine::GameObject& PlatformOb, int num, int Lv) {
    ++spawnArmyNum;
    if (!spawnArmyObjs.empty() && spawnArmyObjs[0].valid()) {
        engine::GameObject& hero = engine::Instantiate(spawnArmyObjs[0], PlatformOb.transform().position());
        if (Army* army = hero.GetComponent<Army>()) {
            army->ArmySpawnNum = spawnArmyNum;
            army->InitArmy(num, Lv);
        }
    }
    const Platform* platform = PlatformOb.GetComponent<Platform>();
    // Remembers the platform for SetDeckSave. A hero that stands twice in the deck gets the same
    // platform at both positions, and a later placement replaces the earlier one.
    for (int i = 0; i < HeroArrayMax && i < kDeckDigits; ++i)
        if (HeroArray[static_cast<size_t>(i)] == num && platform)
            setDeckNum[static_cast<size_t>(i)] = platform->PlatformNum;
}

// The spawn number tells two copies of one hero apart. The search stops at the first match;
// without one nothing happens.
void GameManager::LvUpUnit(int num, int Lv, int spawnNum) {
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Player")) {
        Army* army = o->GetComponent<Army>();
        if (!army || army->heroNum != num || army->ArmySpawnNum != spawnNum) continue;
        army->ArmyLvUp(Lv);
        effSting("Eff/MagicBuffYellow", o->transform().position());
        return;
    }
}

// The count drops first, then cards at position num or beyond get CradReSet before CradReSet2 runs
// on the whole hand.
void GameManager::RangeCard(int num) {
    --cardNum;
    ForEachCard([num](Card& c) {
        if (c.myPosNum >= num) c.CradReSet();
    });
    RangeCard2();
}

void GameManager::RangeCard2() {
    ForEachCard([](Card& c) { c.CradReSet2(); });
}

void GameManager::RangeCardReSetting() {
    ForEachCard([](Card& c) { c.transform().SetLocalPositionZ(-4.0f * static_cast<float>(c.myPosNum)); });
}

void GameManager::ArmySkillTrue() { Invoke("ArmySkillTrue2", 0.5f); }

void GameManager::ArmySkillTrue2() { ArmySkillOk = true; }

void GameManager::artifactSumOn() { Show(manaSumOb, true); }

void GameManager::artifactSumOff() { Show(manaSumOb, false); }

void GameManager::HeroAutoSetting() {
    Show(gameDeckButton, false);
    // One decimal digit a deck position: 30041 puts the first hero on platform 3, the fourth on 4
    // and the fifth on 1, and leaves the second and third unplaced.
    const int deck = core::Plain().GetInt("MapDeck");
    int digits[kDeckDigits];
    for (int i = 0; i < kDeckDigits; ++i) digits[i] = deck / kDeckPlaces[i] % 10;
    digits[0] = deck / kDeckPlaces[0];
    for (int i = 0; i < HeroArrayMax && i < kDeckDigits; ++i) {
        const int hero = HeroArray[static_cast<size_t>(i)];
        const int number = digits[i];
        // A position the deck does not place, or names a platform this stage lacks, is dealt as a card.
        if (number < 1 || hero < 1 || number > static_cast<int>(platformObjs.size()) ||
            !platformObjs[static_cast<size_t>(number - 1)]) {
            SumButton();
            continue;
        }
        engine::GameObject& object = *platformObjs[static_cast<size_t>(number - 1)];
        Platform* platform = object.GetComponent<Platform>();
        if (!platform || platform->ArmyInfo != 0) {
            SumButton();
            continue;
        }
        mpPoint -= static_cast<float>(SummonCost());
        setArmy[static_cast<size_t>(i)] = hero;
        const int level = HeroStartLevel(hero);
        // SpawnUnit raises spawnArmyNum before using it, so the platform is given the number the
        // hero is about to get; read after that call, the same sum would be one too high.
        platform->ArmySpwnNum = spawnArmyNum + 1;
        platform->SettingUnit(hero, level);
        platform->colorDefult();
        SpawnUnit(object, hero, level);
        const engine::Vector3 at = object.transform().position();
        effSting("Eff/MagicBuffYellow", at);
        effSting("Eff/MagicCircleYellow", at);
        // A placed hero counts like a dealt one: without this and the counter below, the artifact
        // slots would miss it and the next SumButton would fall behind in the deck order.
        if (ArtiArrayMax >= 1) ArtifactPintGet();
        ++cardStartNum;
    }
    SumButtonInfo();
}

// Packs setDeckNum into the form HeroAutoSetting reads: 3, 0, 12, 4, 1 becomes 30000 + 40 + 1 =
// 30041. A position stored as 0 is dealt as a card next time.
void GameManager::SetDeckSave() {
    int deck = 0;
    for (int i = 0; i < kDeckDigits; ++i) {
        const int number = setDeckNum[static_cast<size_t>(i)];
        // One decimal digit a position: a platform number above 9 is not kept.
        if (number > 0 && number <= 9) deck += number * kDeckPlaces[i];
    }
    core::Plain().SetInt("MapDeck", deck);
}

// ---- Blocker towers placed by hero skills ----
void GameManager::SetSumTower(engine::Vector3 _startpos, float _hp, float _attack) {
    // The blocker is the second tower prefab; without it nothing is placed.
    if (spawnTowerObjs.size() <= 1 || !spawnTowerObjs[1].valid()) return;
    engine::GameObject& placed = engine::Instantiate(spawnTowerObjs[1], _startpos);
    if (auto* tower = placed.GetComponent<Tower>()) tower->HpAttackSetting(_hp, _attack);
}
