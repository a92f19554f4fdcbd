// The backend client interface's shared pieces: error names, the unowned token and the clock helpers.
#include "platform/backend/Backend.h"

namespace backend {

// Gives error codes their names, supplies an owner token that does not expire, and turns the
// backend's seconds since 2020 into days, weekdays and UTC time. The names are string literals, so
// the returned views stay valid. Day and weekday both rest on FloorDiv, which keeps them right for
// times before 2020.
std::string_view ErrorName(ErrorCode code) {
    switch (code) {
        case ErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ErrorCode::ServerError:
            return "ServerError";
        case ErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ErrorCode::AccountNotFound:
            return "AccountNotFound";
        case ErrorCode::InvalidEmailAddress:
            return "InvalidEmailAddress";
        case ErrorCode::EmailAddressNotAvailable:
            return "EmailAddressNotAvailable";
        case ErrorCode::InvalidUsername:
            return "InvalidUsername";
        case ErrorCode::InvalidPassword:
            return "InvalidPassword";
        case ErrorCode::UsernameNotAvailable:
            return "UsernameNotAvailable";
        case ErrorCode::InvalidCredentials:
            return "InvalidCredentials";
        case ErrorCode::NotLoggedIn:
            return "NotLoggedIn";
        case ErrorCode::NotAuthorized:
            return "NotAuthorized";
        case ErrorCode::AccountAlreadyLinked:
            return "AccountAlreadyLinked";
        case ErrorCode::InvalidGameServicesCredential:
            return "InvalidGameServicesCredential";
        case ErrorCode::NameNotAvailable:
            return "NameNotAvailable";
        case ErrorCode::InvalidDisplayName:
            return "InvalidDisplayName";
        case ErrorCode::StatisticNotFound:
            return "StatisticNotFound";
        case ErrorCode::StatisticVersionNotFound:
            return "StatisticVersionNotFound";
        case ErrorCode::CouponNotFound:
            return "CouponNotFound";
        case ErrorCode::CouponAlreadyRedeemed:
            return "CouponAlreadyRedeemed";
    }
    // Reached by a number cast to ErrorCode that matches no enumerator.
    return "Unknown";
}

Owner Backend::Unowned() {
    // The static pointer keeps the token alive. An Owner is a weak pointer, so one made from a
    // temporary would already have expired on return.
    static const std::shared_ptr<const void> token = std::make_shared<char>(0);
    return token;
}

namespace {
constexpr int64_t kDay = 86400;
// Rounds down where plain division rounds toward zero: -1 / 86400 is 0, but the remainder and the
// differing signs take off 1, giving day -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int64_t ServerTimeResult::DaysSince2020() const { return FloorDiv(secondsSince2020, kDay); }

// 2020-01-01 was a Wednesday (3).
int ServerTimeResult::DayOfWeek() const {
    // Day 4 gives 7 % 7 = 0, a Sunday. Day -4 gives -1, which the next line lifts to 6, a
    // Saturday.
    int64_t d = (DaysSince2020() + 3) % 7;
    return static_cast<int>(d < 0 ? d + 7 : d);
}

std::chrono::sys_seconds ServerTimeResult::Utc() const {
    // sys_seconds counts from 1970, so the 18262 days up to 2020, 1577836800 seconds, are added.
    return std::chrono::sys_seconds(std::chrono::seconds(secondsSince2020 + 1577836800));
}

}  // namespace backend
