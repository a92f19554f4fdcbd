// One point of the monster path: integer grid column and row.
#pragma once
#include <string>

struct MovePath {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const MovePath&, const MovePath&) = default;
};

// "(x, y)" for the inspector.
inline std::string InspectText(const MovePath& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}
