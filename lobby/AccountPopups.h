// The rows of the lobby's leaderboards and the lobby's account side: settings, profile, nickname, coupons,
// sign-in.
#pragma once
#include <string>

#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class TitleManager;

// A portrait (sprite "Icon/" + kind + "_Photo_052") with its frame (child 0) and the frame's mark (child 1).
engine::GameObject& BuildPhoto(const std::string& name, engine::GameObject& parent, float x, float y, float size,
                               const std::string& kind);
// The 50 rows of a board in a pop-up (named NAME + "Row" + index), in a list centred at y; returns the list.
engine::GameObject& BuildBoardRows(engine::GameObject& popup, const std::string& name, float y = -10,
                                   float height = 640);
// The own row of a seasonal board at y: PREFIX + "MyRankTxt", PREFIX + "IconOb" (the portrait),
// PREFIX + "MyNameTxt" and PREFIX + "MyScoreTxt".
void BuildOwnBoardRow(engine::GameObject& popup, const std::string& prefix, float y,
                      engine::Ref<engine::Text>& rank, engine::Ref<engine::GameObject>& icon,
                      engine::Ref<engine::Text>& name, engine::Ref<engine::Text>& score);
// The settings pop-up with its profile and options tabs, the nickname, coupon and sign-in pop-ups, and the
// top bar's portrait frame and settings button.
void BuildAccountPopups(engine::GameObject& canvas, engine::GameObject& topBar, TitleManager& tm);
