// A scroll view inside a lobby page: mostly horizontal drags go to the pager, others scroll the view.
#include "lobby/ScrollScript.h"

#include <algorithm>
#include <cmath>

#include "lobby/NestedScrollManager.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/GameObject.h"

// Splits the drags that start on an inner scroll view between that view and the pager around it.
// OnPointerDown records the press, the first OnDrag picks the owner for the rest of the gesture,
// and OnPointerUp passes the release on and clears the flags. Start finds the pager by its tag;
// without one, sideways drags move nothing.
void ScrollScript::Inspect(engine::FieldList& in) const {
    in.Field("forParent", forParent);
    if (auto* view = gameObject().GetComponent<engine::ScrollRect>())
        in.Field("verticalNormalizedPosition", view->verticalNormalizedPosition);
}

void ScrollScript::Start() {
    if (engine::GameObject* pager = engine::GameObject::FindWithTag("NestedScrollManager")) {
        NM = pager->GetComponent<NestedScrollManager>();
        parentScrollRect = pager->GetComponent<engine::ScrollRect>();
    }
}

float ScrollScript::ContentOffset() const {
    const auto* view = gameObject().GetComponent<engine::ScrollRect>();
    return view ? (1 - std::clamp(view->verticalNormalizedPosition, 0.0f, 1.0f)) * contentHeight : 0.0f;
}

void ScrollScript::OnPointerDown(const engine::PointerEvent& e) {
    pressed_ = true;
    began_ = false;
    pressAt_ = lastAt_ = e.screen;
    if (auto* view = gameObject().GetComponent<engine::ScrollRect>()) pressScroll_ = view->verticalNormalizedPosition;
}

void ScrollScript::OnDrag(const engine::PointerEvent& e) {
    if (!pressed_) return;
    NestedScrollManager* pager = NM.get();
    if (!began_) {
        began_ = true;
        const engine::Vector2 d = e.screen - pressAt_;
        // Decided once per press from the move so far; an equal split, such as 10 by 10, goes to
        // the view.
        forParent = std::fabs(d.x) > std::fabs(d.y);
        if (forParent && pager) {
            // The pager was not told of the press, so it gets one at the original point before its
            // first drag.
            pager->OnPointerDown({pressAt_, e.world, e.canvas});
            pager->OnDrag(e);
        }
        lastAt_ = e.screen;
        return;
    }
    if (forParent) {
        if (pager) pager->OnDrag(e);
    } else if (auto* view = gameObject().GetComponent<engine::ScrollRect>()) {
        // Dragging up moves the list up: towards its end.
        const float moved = (e.screen.y - pressAt_.y) / std::max(1.0f, contentHeight);
        // Measured from the press, not from the last move: 200 units up from value 1 gives 1 - 200
        // / 2000 = 0.9.
        view->verticalNormalizedPosition = std::clamp(pressScroll_ - moved, 0.0f, 1.0f);
    }
    lastAt_ = e.screen;
}

// A tap or a vertical drag ends here without reaching the pager, which was given no press for it.
void ScrollScript::OnPointerUp(const engine::PointerEvent& e) {
    if (pressed_ && began_ && forParent)
        if (NestedScrollManager* pager = NM.get()) pager->OnPointerUp(e);
    pressed_ = began_ = forParent = false;
}
