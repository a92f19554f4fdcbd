// The lobby scenery's 200 monster lists, seven monster kinds each, and the list a campaign stage shows.
#pragma once
#include <array>

namespace scenerylists {

inline constexpr int kLists = 200;
using MonsterList = std::array<int, 7>;

// List 1 to 200; lists outside that range read as list 1.
const MonsterList& List(int number);
// The list shown for stored "LastStage": the three blocks of 200 stages show the same lists; 0 and below
// show list 1, past the last stage list 200.
int ListNumber(int lastStage);

}  // namespace scenerylists
