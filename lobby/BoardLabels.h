// The labels and portraits of the leaderboards, the season texts and the profile frames, in both languages.
#pragma once
#include <string>
#include <string_view>

namespace boardlabels {

// Campaign boards (value = the next stage to play): chapter + " - " + stage of the chapter ("2 - 1" for 22).
std::string CampaignScore(int value);
// "성역 " + v + " 계층" / "Sanctuary " + v + "F".
std::string SanctuaryScore(int value, bool korean);
// Battle field and phantasm towers: "{0:#,###}" or "0" at 0 or less; Korean adds " 점".
std::string Points(int value, bool korean);
// "지난 시즌\n" + rank + "위" / "Prev Season\n" + rank; "-" in place of the rank when the score is 0 or less.
std::string PreviousSeason(int rank, int score, bool korean);
// "시즌 " + season / "Season " + season.
std::string Season(int season, bool korean);

// An avatar text as a profile number (hero id x 1000 + rank): 52001 when it is not a number or names a hero
// the game does not have.
int AvatarNumber(std::string_view avatar);
// Whether the hero id is one of the twelve heroes.
bool KnownHero(int heroId);
// "Icon/Rank_Photo_" or "Icon/Main_Photo_" (kind "Rank" or "Main") + the hero id as three digits.
std::string Portrait(std::string_view kind, int heroId);
// The frame of a rank 1 to 12 ("Icon/Rank_Photo_C01" for 1 and 2 up to C06 for 11 and 12); empty otherwise.
std::string Frame(std::string_view kind, int rank);
// Even ranks 2 to 12 show the frame's extra mark.
bool FrameMark(int rank);

// A text's length in characters (UTF-8 code points: a Hangul syllable counts one).
int CharacterCount(std::string_view text);

}  // namespace boardlabels
