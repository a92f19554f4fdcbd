// What a hero's attack looks and sounds like: slash or projectile, enchant, attack label, burst, hit effects.
#pragma once

namespace armyshots {

enum class Burst { None, Fire, Pink };

struct ShotRow {
    int id;
    bool sword;        // a slash at the hero and a hit effect on every monster; else a projectile per bullet
    const char* shot;  // slash or projectile resource
    bool turned;       // the projectile is turned to face its target
    float hitScale;    // tanScript.hitScaleNum of the projectile
    const char* enchant;  // shown at the hero on a multi-shot
    int label;            // attack-name label of a multi-shot
    Burst burst;          // burst around the first target on a multi-shot
    const char* sound;
    // Hit effects of the sword heroes: pierce, critical, normal.
    const char* hitPierce;
    const char* hitCritical;
    const char* hitNormal;
};

inline constexpr ShotRow kShots[] = {
    {1, true, "Tan/SwordSlashThickWhite", false, 0, "Eff/MagicEnchantBlue", 301, Burst::None, "CE001",
     "Tan/SwordHitBlueCritical", "Tan/SwordHitMagicBlue", "Tan/SwordHitMiniBlue"},
    {2, false, "Tan/Projectile 7Test2", true, 0.6f, "Eff/MagicEnchantBlue", 302, Burst::None, "CE002",
     nullptr, nullptr, nullptr},
    {3, false, "Tan/Projectile 23", false, 0.6f, "Eff/MagicEnchantBlue", 303, Burst::None, "CE003", nullptr,
     nullptr, nullptr},
    {4, false, "Tan/Projectile 19", false, 0.6f, "Eff/MagicEnchantYellow", 305, Burst::Fire, "CE003", nullptr,
     nullptr, nullptr},
    {51, false, "Tan/Projectile 16", true, 0.6f, "Eff/MagicEnchantPurple", 304, Burst::None, "CE003", nullptr,
     nullptr, nullptr},
    {52, false, "Tan/Projectile 7Test", true, 0.6f, "Eff/MagicEnchantYellow", 302, Burst::None, "CE002",
     nullptr, nullptr, nullptr},
    {53, false, "Tan/Projectile 21", false, 0.6f, "Eff/MagicEnchantGreen", 303, Burst::None, "CE003", nullptr,
     nullptr, nullptr},
    {54, false, "Tan/Projectile 8", false, 0.7f, "Eff/MagicEnchantPurple", 305, Burst::Pink, "CE004", nullptr,
     nullptr, nullptr},
    {101, true, "Tan/SwordSlashThinYellow", false, 0, "Eff/MagicEnchantYellow", 301, Burst::None, "CE001",
     "Tan/SwordHitYellowCritical", "Tan/SwordHitMagicYellow", "Tan/SwordHitMiniYellow"},
    {102, false, "Tan/Projectile 7Test3", false, 0.7f, "Eff/MagicEnchantPurple", 306, Burst::Fire, "CE004",
     nullptr, nullptr, nullptr},
    {103, false, "Tan/Projectile 11", false, 0.6f, "Eff/MagicEnchantBlue", 303, Burst::None, "CE003", nullptr,
     nullptr, nullptr},
    {104, false, "Tan/SparkleMissileBlue", false, 0.6f, "Eff/MagicEnchantBlue", 303, Burst::None, "CE003",
     nullptr, nullptr, nullptr},
};

// The row of a hero, or nullptr for an id that names no hero.
constexpr const ShotRow* Find(int heroId) {
    for (const ShotRow& row : kShots)
        if (row.id == heroId) return &row;
    return nullptr;
}

// The burst effects.
inline constexpr const char* kFireBurst = "Eff/NukeConeExplosionFire";
inline constexpr const char* kPinkBurst = "Eff/NukeConeExplosionPink";

}  // namespace armyshots
