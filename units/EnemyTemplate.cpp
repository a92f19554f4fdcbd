// The monster template: tag, trigger body, health and skill bars, badges and the effect holder.
#include "core/PhysicsLayers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Widgets.h"
#include "units/Enemy.h"
#include "units/UnitParts.h"
#include "units/damageFont.h"

namespace {

using unitparts::kRootScale;
using unitparts::Part;

}  // namespace

void Enemy::RegisterTemplate(engine::Resources& resources) {
    if (!resources.Has(damageFont::kTemplatePath)) damageFont::RegisterTemplate(resources);
    resources.Register(kTemplatePath, [](engine::GameObject& root) {
        root.name = "Enemy";
        root.tag = "Enemy";
        root.SetLayer(layers::kMonster);
        root.transform().localScale = {kRootScale, kRootScale, 1};
        auto& body = root.AddComponent<engine::CircleCollider2D>();
        body.radius = 3;  // 0.3 world units
        body.isTrigger = true;
        root.AddComponent<engine::Rigidbody2D>();

        engine::GameObject& bars = Part("BarPos", root, {0.4f, 7, 0});
        engine::GameObject& hpBG = Part("hpBarBG", bars, {}, "UI/MonHpBarBG");
        engine::GameObject& hp = Part("hpBar", bars, {}, "UI/MonHpBar");
        engine::GameObject& spPos = Part("spBarPos", bars, {0, -0.6f, 0});
        engine::GameObject& spBG = Part("spBarBG", spPos, {}, "UI/MonSpBarBG");
        engine::GameObject& sp = Part("spBar", spPos, {}, "UI/MonSpBar");
        spPos.SetActive(false);
        engine::GameObject& icon1 = Part("monIcon1", bars, {-1.2f, 0, 0}, "UI/MonIconElite");
        engine::GameObject& icon2 = Part("monIcon2", bars, {-1.2f, 0, 0}, "UI/MonIconBoss");
        engine::GameObject& icon3 = Part("monIcon3", bars, {-1.2f, 0, 0}, "UI/MonIconFieldBoss");
        icon1.SetActive(false);
        icon2.SetActive(false);
        icon3.SetActive(false);
        engine::GameObject& effects = Part("effGameObject", root, {});

        auto& enemy = root.AddComponent<Enemy>();
        enemy.BarPos = &bars;
        enemy.hpBarBG = &hpBG;
        enemy.hpBar = &hp;
        enemy.spBarPos = &spPos;
        enemy.spBarBG = &spBG;
        enemy.spBar = &sp;
        enemy.monIcon1 = &icon1;
        enemy.monIcon2 = &icon2;
        enemy.monIcon3 = &icon3;
        enemy.effGameObject = &effects;
        enemy.damageOb = engine::Template{damageFont::kTemplatePath};
        for (auto* bar : {&hpBG, &hp, &spBG, &sp}) bar->transform().localScale = engine::Vector3::zero();
    });
}
