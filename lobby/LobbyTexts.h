// The lobby hub's literal texts: unlock messages, reminders, greetings, rank and timer labels.
#pragma once
#include <string>

namespace lobbytexts {

// The app's page in the store, opened by the review prompt.
inline constexpr const char* kStorePage = "market://details?id=herotd.game";

struct Unlock {
    int stage;  // stored "LastStage" right after the clear
    const char* english;
    const char* korean;
};
// The message of a feature that opens with that "LastStage", or nullptr.
const Unlock* UnlockMessage(int lastStage);

struct Reminder {
    const char* koreanTitle;
    const char* koreanBody;
    const char* englishTitle;
    const char* englishBody;
};
// Local notification kinds 0 to 4 (loot box full, daily gift, free chest, energy full, free energy); nullptr
// outside them.
const Reminder* ReminderOf(int kind);
inline constexpr const char* kReminderCategory = "Noti.test";

// The greeting bubbles of the shop (0), dungeon (1) and events (2) pages.
const char* Greeting(int bubble, bool korean);

// "랭킹\n" + rank + "위" in Korean, "Rankings\n" + rank in English.
std::string RankLabel(int rank, bool korean);
// The daily timer labels: "hh시 mm분" / "hhh mmm" with two digits each.
std::string DayTimerLabel(int minutesLeft, bool korean);
// The weekly-quest label: days left, hours and minutes.
std::string WeekTimerLabel(int daysLeft, int minutesLeft, bool korean);
// The season labels: days left and hours.
std::string SeasonTimerLabel(int daysLeft, int minutesLeft, bool korean);

}  // namespace lobbytexts
