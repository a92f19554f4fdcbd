// Placeholder looks for resource paths: a shape by the kind of thing and a colour by the path's first folder.
#include "platform/desktop/Placeholder.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace desktop {

namespace {

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string FirstFolder(std::string_view path) {
    auto slash = path.find('/');
    return Lower(std::string(slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash)));
}

uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;  // FNV-1a: the same text keeps its colour from run to run
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// A mid-tone colour from a hue in [0, 1).
engine::Color FromHsv(float hue, float s, float v) {
    hue -= std::floor(hue);
    float h6 = hue * 6, f = h6 - std::floor(h6);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (static_cast<int>(h6) % 6) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

}  // namespace

ShapeKind KindOfPath(std::string_view path) {
    std::string f = FirstFolder(path);
    if (f == "army") return ShapeKind::Hero;
    if (f == "monster") return ShapeKind::Monster;
    if (f == "tile" || f == "map" || f == "road") return ShapeKind::Tile;
    if (f == "platform") return ShapeKind::Platform;
    if (f == "eff") return ShapeKind::Effect;
    if (f == "tan") return ShapeKind::Projectile;
    if (f == "card") return ShapeKind::Card;
    // Sprites kept in a general folder still say what they are in their names.
    std::string name = Lower(ShortName(path));
    if (name.find("road") != std::string::npos || name.find("tile") != std::string::npos)
        return ShapeKind::Tile;
    if (name.find("platform") != std::string::npos || name.find("block") != std::string::npos)
        return ShapeKind::Platform;
    return ShapeKind::Other;
}

engine::Color PlaceholderColor(std::string_view path) {
    // Heroes and monsters of one kind share a colour; kinds apart are told apart by a shift of it.
    auto kin = [&](float hue) {
        uint32_t name = Hash(ShortName(path));
        return FromHsv(hue + (static_cast<float>(name % 49) - 24.0f) / 360.0f, 0.72f,
                       0.78f + static_cast<float>((name / 49) % 5) * 0.05f);
    };
    switch (KindOfPath(path)) {
        case ShapeKind::Hero:
            return kin(218.0f / 360.0f);
        case ShapeKind::Monster:
            return kin(0);
        case ShapeKind::Tile:
            return Rgb(196, 164, 104);
        case ShapeKind::Platform:
            return Rgb(92, 168, 112);
        case ShapeKind::Effect:
            return Rgb(255, 164, 32);
        case ShapeKind::Projectile:
            return Rgb(236, 84, 224);
        case ShapeKind::Card:
            return Rgb(150, 98, 222);
        case ShapeKind::Other:
            break;
    }
    // The folder picks the hue; the name moves it a little, so that kin look alike but stay apart.
    uint32_t folder = Hash(FirstFolder(path)), name = Hash(ShortName(path));
    float hue = static_cast<float>(folder % 360) / 360.0f + (static_cast<float>(name % 61) - 30.0f) / 360.0f;
    float value = 0.54f + static_cast<float>((name / 61) % 5) * 0.04f;
    return FromHsv(hue, 0.45f, value);
}

engine::Vector2 BaseSize(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Hero:
            return {0.8f, 0.8f};
        case ShapeKind::Monster:
            return {0.7f, 0.7f};
        case ShapeKind::Tile:
            return {0.96f, 0.96f};
        case ShapeKind::Platform:
            return {0.9f, 0.9f};
        case ShapeKind::Effect:
            return {0.6f, 0.6f};
        case ShapeKind::Projectile:
            return {0.3f, 0.3f};
        case ShapeKind::Card:
            return {0.9f, 1.2f};
        case ShapeKind::Other:
            break;
    }
    return {1, 1};
}

std::string ShortName(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace desktop
