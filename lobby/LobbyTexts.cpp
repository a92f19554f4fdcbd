// The lobby hub's literal texts: unlock messages, reminders, greetings, rank and timer labels.
#include "lobby/LobbyTexts.h"

#include "platform/engine/Format.h"

namespace lobbytexts {

namespace {

// Looks up fixed texts by number and composes the labels that contain numbers, in Korean or
// English as the caller's flag says. The lookups hand out pointers into constant tables, so the
// caller owns nothing and the texts outlive every call. A number without an entry gives nullptr or
// an empty text, which callers must expect.
constexpr Unlock kUnlocks[] = {
    {6, "Ancient Goldirose Ruins is released.", "고대 골디로스 유적이 오픈되었습니다."},
    {11, "Norun Canyon Goblin Legion is released.", "노룬 협곡의 고블린 군단이 오픈되었습니다."},
    {16, "Dwerf Mine, Abandoned Paramir is released.", "버려진 파라미르의 드워프 광산이 오픈되었습니다."},
    {21, "Tower of Trial is released.", "시련의 탑이 오픈되었습니다."},
    {31, "Silmarion Battle Field is released.", "실마리온 고대전장이 오픈되었습니다."},
    {41, "Elite Mode is released.", "엘리트 모드가 오픈되었습니다."},
    {51, "Artifact is released.", "아티팩트가 오픈되었습니다."},
    {61, "Sanctuary Oriol is released.", "성역 오리올이 오픈되었습니다."},
    {81, "Phantasm Tower and Blessing Menu are released.", "몽환의 탑과 축복이 오픈되었습니다."},
};

// The row position is the notification kind, so reordering rows changes which text a kind gets.
constexpr Reminder kReminders[] = {
    {"전리품 상자가 가득찼어요~", "어서와서 가~득한 전리품들을 챙기세요~!", "loot box is full",
     "The loot box is full. Come back!"},
    {"데일리 선물이 도착했어요~", "매일 선물 받고 행복한 하루 시작하세요~", "free gift",
     "Come back and get a free gift!"},
    {"기다리던 보물상자를 열 시간이 되었어요!", "두구두구- 어떤 보물이 나올까요?", "free treasure",
     "It's time to open the free treasure chest!"},
    {"행동력이 가득찼어요~", "모험이 기다리고 있답니다. 어서 들어오세요~!", "Energy is full.",
     "The energy is full. Come back!"},
    {"행동력 충전할 시간이 되었어요~", "행동력 채우고 모험을 떠나봐요~", "Open Free Energy Recharge",
     "It's time to open the free energy recharge!"},
};

// English comes first here, unlike in Line and Reminder; Greeting relies on that when it turns the
// Korean flag into index 1.
constexpr const char* kGreetings[3][2] = {
    {"There are many good products~", "좋은 상품이 많이 있답니다~"},
    {"Yahoo- Let's go on an dungeon together-!", "얏호- 함께 던전 탐색을 시작해볼까-!"},
    {"Shall we do the events together?", "우리 함께 이벤트 해볼까요?"},
};

std::string Two(int v) { return engine::format::Number(v, "00"); }

}  // namespace

// The match is exact: 6 finds the first entry while 7 gives nullptr, so a feature is announced at
// its own stage and not at later ones.
const Unlock* UnlockMessage(int lastStage) {
    for (const Unlock& u : kUnlocks)
        if (u.stage == lastStage) return &u;
    return nullptr;
}

const Reminder* ReminderOf(int kind) {
    if (kind < 0 || kind >= static_cast<int>(std::size(kReminders))) return nullptr;
    return &kReminders[kind];
}

const char* Greeting(int bubble, bool korean) {
    if (bubble < 0 || bubble > 2) return "";
    return kGreetings[bubble][korean ? 1 : 0];
}

std::string RankLabel(int rank, bool korean) {
    return korean ? "랭킹\n" + std::to_string(rank) + "위" : "Rankings\n" + std::to_string(rank);
}

// 125 minutes become "02h 05m". Hours are not wrapped at 24, so the caller passes the minutes left
// within the day.
std::string DayTimerLabel(int minutesLeft, bool korean) {
    const std::string hh = Two(minutesLeft / 60), mm = Two(minutesLeft % 60);
    return korean ? hh + "시 " + mm + "분" : hh + "h " + mm + "m";
}

// The minutes are those beyond the whole days: 2 days and 125 minutes give "2Day 02h 05m".
std::string WeekTimerLabel(int daysLeft, int minutesLeft, bool korean) {
    const std::string d = std::to_string(daysLeft);
    return korean ? d + "일 " + DayTimerLabel(minutesLeft, true) : d + "Day " + DayTimerLabel(minutesLeft, false);
}

// Minutes short of a full hour are dropped, so 3 days and 59 minutes read "3d 00h".
std::string SeasonTimerLabel(int daysLeft, int minutesLeft, bool korean) {
    const std::string d = std::to_string(daysLeft), hh = Two(minutesLeft / 60);
    return korean ? d + "일 " + hh + "시" : d + "d " + hh + "h";
}

}  // namespace lobbytexts
