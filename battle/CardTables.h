// Literal tables of the hand cards: base attack range of a hero card, frame tier by rank, sprite paths.
#pragma once
#include <string>

#include "core/StoreKeys.h"
#include "platform/engine/Math.h"

namespace cardtables {

// Base attack range a hero card's range circle shows (not the battle hero's stat); 0 for other ids.
constexpr float BaseRange(int heroId) {
    switch (heroId) {
        case 1:
            return 300;
        case 2:
            return 600;
        case 3:
            return 400;
        case 4:
            return 460;
        case 51:
            return 300;
        case 52:
            return 500;
        case 53:
            return 460;
        case 54:
            return 400;
        case 101:
            return 300;
        case 102:
            return 400;
        case 103:
            return 400;
        case 104:
            return 400;
        default:
            return 0;
    }
}

// Frame tier of a card rank: 1-2 give 1, 3-4 give 2, ... 11-12 give 6; any other rank 0.
constexpr int FrameTier(int rank) { return rank >= 1 && rank <= 12 ? (rank + 1) / 2 : 0; }

// "Card/Play_Card01" and the like.
inline std::string FrameSprite(int rank) { return "Card/Play_Card" + core::keys::Pad2(FrameTier(rank)); }
inline std::string HeroPortrait(int heroId) { return "Card/Play_CardCh" + core::keys::Pad3(heroId); }
inline std::string ArtifactPortrait(int artifact) { return "Card/Play_CardOb" + core::keys::Pad3(artifact); }
inline std::string HeroModel(int heroId) { return "Army/CH_" + core::keys::Pad3(heroId); }

// Attribute icon: strength "Card/Play_Property02", dexterity "...03", intelligence "...01".
constexpr const char* PropertySprite(int attribute) {
    switch (attribute) {
        case 0:
            return "Card/Play_Property02";
        case 1:
            return "Card/Play_Property03";
        default:
            return "Card/Play_Property01";
    }
}

// The attribute's colour on a card while its art is not at hand: strength red, dexterity green,
// intelligence blue (the attribute codes of PropertySprite).
constexpr engine::Color PropertyColour(int attribute) {
    switch (attribute) {
        case 0:
            return {0.86f, 0.27f, 0.22f, 1};
        case 1:
            return {0.24f, 0.72f, 0.3f, 1};
        default:
            return {0.3f, 0.45f, 0.95f, 1};
    }
}

}  // namespace cardtables
