// The labels and portraits of the leaderboards, the season texts and the profile frames, in both languages.
#include "lobby/BoardLabels.h"

#include <charconv>

#include "platform/engine/Format.h"

namespace boardlabels {

// The value is one ahead of the stage shown, with 20 stages to a chapter: 21 gives "1 - 20", 22
// gives "2 - 1" and 601 gives "30 - 20". Outside 22 to 601 the chapter is 1.
std::string CampaignScore(int value) {
    const int chapter = value >= 22 && value <= 601 ? (value - 2) / 20 + 1 : 1;
    int stage = (value - 1) % 20;
    // A remainder of 0 means the last stage of a chapter, as with 41, which gives "2 - 20".
    if (stage == 0) stage = 20;
    return std::to_string(chapter) + " - " + std::to_string(stage);
}

std::string SanctuaryScore(int value, bool korean) {
    return korean ? "성역 " + std::to_string(value) + " 계층" : "Sanctuary " + std::to_string(value) + "F";
}

std::string Points(int value, bool korean) {
    const std::string n = value > 0 ? engine::format::Thousands(value) : std::string("0");
    return korean ? n + " 점" : n;
}

std::string PreviousSeason(int rank, int score, bool korean) {
    const std::string r = score > 0 ? std::to_string(rank) : std::string("-");
    return korean ? "지난 시즌\n" + r + "위" : "Prev Season\n" + r;
}

std::string Season(int season, bool korean) { return (korean ? "시즌 " : "Season ") + std::to_string(season); }

// Ids come in groups of fifty with four members each: 1 to 4, 51 to 54 and 101 to 104.
bool KnownHero(int heroId) {
    const int group = heroId / 50, member = heroId % 50;
    return heroId > 0 && (heroId % 50 != 0) && group <= 2 && member >= 1 && member <= 4;
}

int AvatarNumber(std::string_view avatar) {
    int a = 0;
    auto [end, ec] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), a);
    // The number must fill the whole text, so "52001x", an empty text and an overflowing number
    // all fall back. Only the hero part is checked; the last three digits pass through as they
    // are.
    if (ec != std::errc{} || end != avatar.data() + avatar.size() || !KnownHero(a / 1000)) return 52001;
    return a;
}

std::string Portrait(std::string_view kind, int heroId) {
    return "Icon/" + std::string(kind) + "_Photo_" + engine::format::Number(heroId, "000");
}

std::string Frame(std::string_view kind, int rank) {
    if (rank < 1 || rank > 12) return "";
    return "Icon/" + std::string(kind) + "_Photo_C0" + std::to_string((rank + 1) / 2);
}

bool FrameMark(int rank) { return rank >= 2 && rank <= 12 && rank % 2 == 0; }

int CharacterCount(std::string_view text) {
    int n = 0;
    // Counts the bytes that begin a character and skips UTF-8 continuation bytes (10xxxxxx), so a
    // three-byte Hangul syllable adds one.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace boardlabels
