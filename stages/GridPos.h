// A tile position on the battle grid in grid units; platforms and connectors may sit on half steps.
#pragma once

struct GridPos {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(const GridPos&, const GridPos&) = default;
};
