// The lobby's leaderboard pop-ups and its account side: settings, profile, nickname, coupons, sign-in.
#pragma once
#include <string>

namespace engine {
class GameObject;
}
class TitleManager;

// A portrait (sprite "Icon/" + kind + "_Photo_052") with its frame (child 0) and the frame's mark (child 1).
engine::GameObject& BuildPhoto(const std::string& name, engine::GameObject& parent, float x, float y, float size,
                               const std::string& kind);
// The 50 rows of a board in a pop-up (named NAME + "Row" + index); returns the list.
engine::GameObject& BuildBoardRows(engine::GameObject& popup, const std::string& name);
// The board pop-ups of the sanctuary, the battle field and the phantasm towers with their rows, own rows and
// season texts.
void BuildBoardPopups(engine::GameObject& canvas, TitleManager& tm);
// The settings pop-up with its profile and options tabs, the nickname, coupon and sign-in pop-ups, and the
// top bar's portrait frame and settings button.
void BuildAccountPopups(engine::GameObject& canvas, engine::GameObject& topBar, TitleManager& tm);
