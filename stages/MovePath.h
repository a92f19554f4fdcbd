// One point of the monster path: integer grid column and row.
#pragma once

struct MovePath {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const MovePath&, const MovePath&) = default;
};
