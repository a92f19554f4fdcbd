// Placeholder looks for resource paths: a shape by the kind of thing and a colour by the path's first folder.
#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace desktop {

// What a world sprite shows, read from its resource path's first folder, or else from a word of its name
// ("..._Road..." a tile, "..._Block..." a platform).
enum class ShapeKind {
    Hero,        // "Army/...": a disc
    Monster,     // "Monster/...": a diamond
    Tile,        // "Tile/...", "Map/...", "Road/...": a square
    Platform,    // "Platform/...": a framed square
    Effect,      // "Eff/...": a star
    Projectile,  // "Tan/...": a small dart
    Card,        // "Card/...": an upright card
    Other,       // anything else: a rectangle
};

ShapeKind KindOfPath(std::string_view path);
// The fill colour of a placeholder: one for each known kind (heroes and monsters shifted a little by name);
// otherwise a hue from the folder moved a little by the name (always opaque, mid-tone, so that texts on it
// stay readable).
engine::Color PlaceholderColor(std::string_view path);
// The placeholder's size in world units before the object's scale.
engine::Vector2 BaseSize(ShapeKind kind);
// The last part of a path: "Army/CH_001" gives "CH_001".
std::string ShortName(std::string_view path);

}  // namespace desktop
