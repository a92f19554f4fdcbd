// The start-up scene's texts in both languages and its links.
#pragma once
#include <string>
#include <string_view>

namespace loadingtexts {

// A text pair: Korean for a stored "Language" of 2, English for any other value.
struct Pair {
    // Both members are views of string literals, which live for the whole program; a Pair built
    // over a temporary string would be left dangling.
    std::string_view kr;
    std::string_view en;
};

// The text of the pair in the stored language.
std::string Pick(const Pair& p);

inline constexpr Pair kServerFail = {"서버 연결이 되지 않습니다 인터넷 확인후 재접속 해주세요.",
                                     "Please restart after checking the internet."};
inline constexpr Pair kSuspended = {"운영팀에 의해 정지된 계정입니다.", "This account has been suspended."};
inline constexpr Pair kSigninRefused = {
    "아이디 및 패스워드 형식이 맞지 않거나 이미 등록된 이메일입니다.",
    "The ID and password format is incorrect. Or this email is already registered."};
inline constexpr Pair kNewVersion = {"신규 버전 Ver.", "New Ver."};
// A plain view rather than a Pair: this text is the same in both languages and does not go through
// Pick.
inline constexpr std::string_view kInstalledVersion = "Ver.";
inline constexpr std::string_view kVersionFormat = "#_#_#";
// The prefix ends in a space and kPageSuffix starts with one, so a 3 put between them reads "Page
// 3 / 7".
inline constexpr Pair kPagePrefix = {"페이지 ", "Page "};
// The 7 is written out and does not follow story::kPages, so a change in the number of pages has
// to be made here as well.
inline constexpr std::string_view kPageSuffix = " / 7";
inline constexpr std::string_view kLoadingPrefix = "Loading...";

// The scene's own captions.
inline constexpr Pair kTermsTitle = {"이용약관 동의", "Terms of Service"};
// The adjacent English literals join into one string, and the space after "Privacy" keeps its last
// two words apart.
inline constexpr Pair kTermsBody = {"게임을 시작하려면 이용약관과 개인정보 처리방침에 동의해 주세요.",
                                    "To start the game, please agree to the Terms of Service and the Privacy "
                                    "Policy."};
inline constexpr Pair kTermsAgree = {"동의", "Agree"};
inline constexpr Pair kTermsView = {"약관 보기", "View terms"};
inline constexpr Pair kTermsDecline = {"거절", "Decline"};
inline constexpr Pair kLoginGuest = {"게스트 로그인", "Play as guest"};
inline constexpr Pair kLoginGames = {"게임 서비스 로그인", "Game services"};
inline constexpr Pair kLoginEmail = {"이메일 로그인", "E-mail"};
// Shares its Korean with kLoginEmail but not its English, so the two cannot be merged into one
// pair.
inline constexpr Pair kSigninTitle = {"이메일 로그인", "E-mail login"};
inline constexpr Pair kSigninEmail = {"이메일", "E-mail"};
inline constexpr Pair kSigninPassword = {"비밀번호", "Password"};
inline constexpr Pair kSigninConfirm = {"확인", "OK"};
inline constexpr Pair kClose = {"닫기", "Close"};
inline constexpr Pair kUpdateTitle = {"업데이트가 필요합니다", "An update is required"};
inline constexpr Pair kUpdate = {"업데이트", "Update"};
inline constexpr Pair kExitQuestion = {"게임을 종료하시겠습니까?", "Quit the game?"};
inline constexpr Pair kExitCancel = {"취소", "Cancel"};
inline constexpr Pair kExitQuit = {"종료", "Quit"};
inline constexpr Pair kStoryNext = {"다음", "Next"};
inline constexpr Pair kStoryBack = {"이전", "Back"};
inline constexpr Pair kStoryClose = {"닫기", "Close"};

// The terms documents and the store page.
inline constexpr Pair kTermsLink = {"https://herotd.invalid/terms/ko", "https://herotd.invalid/terms/en"};
// One address for both languages, unlike the terms link.
inline constexpr std::string_view kStorePage = "https://herotd.invalid/store";

}  // namespace loadingtexts
