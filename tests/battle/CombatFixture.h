// A campaign battle of stage 1 at a fixed frame time with heroes placed and monsters standing where a test
// puts them, for the tests of skills, buffs and statuses; floating labels read back by code and value.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle/BattleFixture.h"
#include "units/DamageTextCode.h"
#include "units/Enemy.h"
#include "units/damageFont.h"

class CombatTest : public BattleTest {
  public:
    GameManager* gm = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        core::Plain().SetInt("Language", 1);
        Team({1, 2, 3, 4, 54});
        gm = &Launch();
        gm->GameStartOn = true;
    }

    void Tick(int frames = 1) { Frames(frames); }
    void Seconds(float s) { Run(s); }

    // A hero of that id and star on a platform of stage 1 (platform 3 stands at (0.48, 0.38)).
    Army& Place(int id, int star = 1, int platform = 3) {
        Platform& p = PlatformNo(*gm, platform);
        p.ArmySpwnNum = gm->spawnArmyNum + 1;
        p.SettingUnit(id, star);
        gm->SpawnUnit(p.gameObject(), id, star);
        Army* hero = Hero(id);
        EXPECT_NE(hero, nullptr);
        return *hero;
    }
    // A monster of that code standing still at a world point, with no defence, dodge or block and the
    // hit points given; nowCount orders it for the target searches.
    Enemy& Monster(engine::Vector3 at, int nowCount = 0, float hp = 1e6f, int code = 1) {
        engine::GameObject& o = engine::Instantiate(gm->spawnEnemyObjs[0], at);
        Enemy& e = *o.GetComponent<Enemy>();
        e.initMonSetting(code);
        e.mon_mvSpd = e.df_mon_mvSpd = 0;
        e.mon_def = e.df_mon_def = 0;
        e.mon_dodge = e.df_mon_dodge = 0;
        e.mon_block = e.df_mon_block = 0;
        e.currentHP = e.maxHP = hp;
        e.nowCount = nowCount;
        eng.Step(kFrame);  // its start step takes the path
        e.maxCount = 0;    // no segment to walk: it stays where it was put
        e.transform().SetPosition(at);
        return e;
    }

    // The English text of a label of that code and value.
    static std::string LabelText(int code, int value = 0) { return DamageTextCode::Text(code, value, false); }
    // Every label shown so far and still up, oldest first (a delayed one counts once it is shown).
    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (engine::GameObject* o : eng.objects()) {
            if (o->destroyed()) continue;
            if (auto* f = o->GetComponent<damageFont>(); f && f->ScriptTxt && !f->ScriptTxt->text.empty())
                out.push_back(f->ScriptTxt->text);
        }
        return out;
    }
    int LabelCount(int code, int value = 0) {
        int n = 0;
        for (const std::string& l : Labels()) n += l == LabelText(code, value);
        return n;
    }
    // Objects named after a resource's last part (effects and projectiles), live ones only.
    int Count(const std::string& name) {
        int n = 0;
        for (engine::GameObject* o : eng.objects()) n += !o->destroyed() && o->name == name;
        return n;
    }
};
