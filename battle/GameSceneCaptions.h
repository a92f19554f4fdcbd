// The battle scene's own captions (buttons and panel titles) in English and Korean.
#pragma once
#include <string_view>

namespace battlescene {

struct Caption {
    std::string_view en, kr;
};

inline constexpr Caption kCaptions[] = {
    {"START", "시작"},  {"RESTART", "재시작"},    {"DECK", "덱"},
    {"RESUME", "계속"}, {"EXIT", "나가기"},       {"LEVEL UP", "레벨업"},
    {"OPEN", "열기"},   {"NEXT", "다음"},         {"RETRY", "재도전"},
    {"OK", "확인"},     {"PAUSE", "일시정지"},    {"CLEAR", "클리어"},
    {"AUTO", "자동"},   {"ARTIFACT", "아티팩트"}, {"Next Wave", "다음 웨이브"},
};

// The Korean of an English caption, or empty when the caption is the same in both (a number, "x2").
constexpr std::string_view KoreanCaption(std::string_view en) {
    for (const Caption& c : kCaptions)
        if (c.en == en) return c.kr;
    return {};
}

}  // namespace battlescene
