// The wave table: the monster codes each wave of each stage spawns, in spawn order.
#pragma once
#include <span>
#include <vector>

class WaveTable {
  public:
    // The list of (stage code, wave), read in place; empty when the table has none for that key.
    // Elite campaign codes 50001 to 50600 play the lists of their campaign stage (code - 50000).
    static std::span<const int> Find(int stageCode, int wave);
    // A fresh copy of the same list, for the wave's spawner to own.
    static std::vector<int> GetList(int stageCode, int wave);
    static bool HasList(int stageCode, int wave);

    // The stored lists themselves (several keys share one), for checks and tools.
    static int StoredListCount();
    static std::span<const int> StoredList(int index);  // empty outside 0 to StoredListCount() - 1
};
