// The monster template: tag, trigger body, health and skill bars, badges and the effect holder.
#include <string>

#include "core/PhysicsLayers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Widgets.h"
#include "units/Enemy.h"
#include "units/UnitParts.h"
#include "units/damageFont.h"

namespace {

using unitparts::Bar;
using unitparts::kBarWidth;
using unitparts::kRootScale;
using unitparts::Part;

// The bars' stand-ins in the template's units.
constexpr float kHpBarHeight = 1, kSpBarHeight = 0.6f;
constexpr engine::Color kBarBack{0.12f, 0.12f, 0.12f, 0.9f}, kHpColour{0.2f, 0.9f, 0.25f, 1},
    kSpColour{0.3f, 0.6f, 1, 1};

// A rank badge left of the bars, with the rank's word.
engine::GameObject& RankIcon(const std::string& name, engine::GameObject& parent, const std::string& sprite,
                             engine::Color colour, const char* word) {
    // Part takes the offset in the parent's units. If the bars and the 3.4 wide badge are both
    // centred on their positions, 1.8 is half the badge plus 0.1, so the badge ends just short of
    // the bars' left edge.
    engine::GameObject& icon = Part(name, parent, {-kBarWidth / 2 - 1.8f, 0, 0}, sprite);
    engine::StandIn& look = icon.GetComponent<engine::SpriteRenderer>()->standIn;
    look.size = {3.4f, 1.8f};
    look.color = colour;
    look.caption = word;
    return icon;
}

}  // namespace

void Enemy::RegisterTemplate(engine::Resources& resources) {
    // The damage font goes in first because each monster's damageOb refers to it by path; the
    // check leaves an already registered one alone.
    if (!resources.Has(damageFont::kTemplatePath)) damageFont::RegisterTemplate(resources);
    resources.Register(kTemplatePath, [](engine::GameObject& root) {
        root.name = "Enemy";
        root.tag = "Enemy";
        root.SetLayer(layers::kMonster);
        root.transform().SetLocalScale({kRootScale, kRootScale, 1});
        auto& body = root.AddComponent<engine::CircleCollider2D>();
        body.radius = 3;  // 0.3 world units
        body.isTrigger = true;
        root.AddComponent<engine::Rigidbody2D>();

        engine::GameObject& bars = Part("BarPos", root, {0.4f, 7, 0});
        engine::GameObject& hpBG = Bar("hpBarBG", bars, {}, "UI/MonHpBarBG", kBarBack, kHpBarHeight);
        engine::GameObject& hp = Bar("hpBar", bars, {}, "UI/MonHpBar", kHpColour, kHpBarHeight);
        engine::GameObject& spPos = Part("spBarPos", bars, {0, -0.6f, 0});
        engine::GameObject& spBG = Bar("spBarBG", spPos, {}, "UI/MonSpBarBG", kBarBack, kSpBarHeight);
        engine::GameObject& sp = Bar("spBar", spPos, {}, "UI/MonSpBar", kSpColour, kSpBarHeight);
        // Hiding the holder hides the skill bar and its background together, so one switch on
        // spBarPos shows or hides both.
        spPos.SetActive(false);
        // Read inside the builder, so the badge words follow the label language when the builder
        // runs, not when the template is registered.
        const bool korean = damageFont::KoreanLabels();
        engine::GameObject& icon1 =
            RankIcon("monIcon1", bars, "UI/MonIconElite", {0.62f, 0.3f, 0.9f}, korean ? "정예" : "ELITE");
        engine::GameObject& icon2 =
            RankIcon("monIcon2", bars, "UI/MonIconBoss", {0.95f, 0.55f, 0.1f}, korean ? "보스" : "BOSS");
        engine::GameObject& icon3 =
            RankIcon("monIcon3", bars, "UI/MonIconFieldBoss", {0.9f, 0.15f, 0.15f}, korean ? "보스" : "BOSS");
        // The three badges share one position and would cover each other, so all start hidden and
        // at most one should be switched on.
        icon1.SetActive(false);
        icon2.SetActive(false);
        icon3.SetActive(false);
        engine::GameObject& effects = Part("effGameObject", root, {});

        auto& enemy = root.AddComponent<Enemy>();
        // Enemy reaches its parts through these pointers, not by name; Update, for instance,
        // scales spBar through one. A part added above needs its line here too.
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
        // At zero scale the four bars draw nothing until something scales them, as Update does
        // with spBar.
        for (auto* bar : {&hpBG, &hp, &spBG, &sp}) bar->transform().SetLocalScale(engine::Vector3::zero());
    });
}
