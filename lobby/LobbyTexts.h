// The lobby hub's literal texts: unlock messages, reminders, greetings, rank and timer labels.
#pragma once
#include <string>

namespace lobbytexts {

// The app's page in the store, opened by the review prompt.
inline constexpr const char* kStorePage = "market://details?id=herotd.game";
// The settings' links: community (Korean) or social page (English), the terms, the support address.
inline constexpr const char* kCommunityPage = "https://cafe.herotd.game/";
inline constexpr const char* kSocialPage = "https://social.herotd.game/herotd";
inline constexpr const char* kTermsKorean = "https://herotd.game/terms/ko.html";
inline constexpr const char* kTermsEnglish = "https://herotd.game/terms/en.html";
inline constexpr const char* kSupportAddress = "support@herotd.game";

// A bilingual line of the account, settings and coupon pop-ups.
struct Line {
    const char* korean;
    const char* english;
    const char* Pick(bool inKorean) const { return inKorean ? korean : english; }
};
inline constexpr Line kNameHint{"당신의 이름을 2~7 글자 내로 작성해주세요.\n부적절한 이름은 삭제될 수 있습니다.",
                                "Please write your name in 2 to 7 letters."};
inline constexpr Line kNameTaken{"이미 사용 중인 이름입니다.", "This nickname is already taken."};
inline constexpr Line kCouponPrompt{"쿠폰번호를 입력해주세요.", "Please input your coupon number."};
inline constexpr Line kCouponUsed{"이미 사용한 쿠폰입니다.", "This coupon has already been used."};
inline constexpr Line kCouponWrong{"잘못된 쿠폰번호입니다.", "This coupon code is incorrect."};
inline constexpr Line kSignIn{"로그인", "Sign in"};
inline constexpr Line kLogout{"로그아웃", "Logout"};
inline constexpr Line kLinkRefused{"아이디 및 패스워드 형식이 맞지 않거나 이미 등록된 이메일입니다.",
                                   "The ID and password format is incorrect. Or this email is already registered."};
inline constexpr Line kMailSubject{"문의사항 Morvane ", "Help Morvane "};
inline constexpr Line kMailApology{
    "불편을 드려 죄송합니다. \n\n 문제가 발생하였다면, 자세한 설명과 스크린샷을 함께 보내주시기를 부탁드립니다. "
    "\n\n 빠르게 답변드릴 수 있도록 하겠습니다. : ) \n\n\n\n********\nDevice Model : ",
    "We apologize for the inconvenience.\n\n If you encounter a problem, please send a screenshot with a "
    "detailed description of the situation. : ) \n\n\n\n********\nDevice Model : "};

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
