// Input: pointer events go to the front-most receiver, drags and releases to the one pressed.
#include "platform/engine/Input.h"

#include <algorithm>
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Widgets.h"

namespace engine {

// Turns raw pointer, key and text events into calls on game objects. The queueing methods only
// append; ProcessEvents, run once at the start of a frame, hands each event to Dispatch in arrival
// order. A press picks its object through HitTest and ReceiverOf and keeps it in receiver_, so
// later moves and the release go there without a new search. Camera conversions supply the world
// point for the collider search and for the events. Input reads the resulting state from the
// current engine, so its answers hold until the next ProcessEvents.
bool Camera::FitNineBySixteen(ViewportRect& v, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return false;
    float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (ratio >= 1.779f) return false;
    float a = (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) / 0.5625f;
    if (a < 1) {
        v.height = a;
        v.y = (1 - a) / 2;
    } else {
        // A 1536 x 2048 screen has ratio 1.333, so a = 0.75 / 0.5625 = 1.333, width = 0.75 and x =
        // 0.125. Height and y keep what the caller passed in.
        v.width = 1 / a;
        v.x = (1 - 1 / a) / 2;
    }
    return true;
}

Vector3 Camera::ScreenToWorldPoint(Vector2 s) const {
    // Pixels per world unit: 1280 / (2 * 6.4) = 100 by default, so screen (460, 640) lies one unit
    // right of the camera's centre. orthographicSize must not be zero.
    float ppu = kHeight / (2 * orthographicSize);
    return {position.x + (s.x - kWidth / 2) / ppu, position.y + (s.y - kHeight / 2) / ppu, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 w) const {
    float ppu = kHeight / (2 * orthographicSize);
    return {(w.x - position.x) * ppu + kWidth / 2, (w.y - position.y) * ppu + kHeight / 2};
}

void InputSystem::PointerDown(Vector2 s) { queue_.push_back({Event::Kind::Down, s, {}, {}}); }
void InputSystem::PointerMove(Vector2 s) { queue_.push_back({Event::Kind::Move, s, {}, {}}); }
void InputSystem::PointerUp(Vector2 s) { queue_.push_back({Event::Kind::Up, s, {}, {}}); }
void InputSystem::BackKey() { queue_.push_back({Event::Kind::Back, {}, {}, {}}); }
void InputSystem::PointerDownOn(GameObject& target, Vector2 s) {
    queue_.push_back({Event::Kind::DownOn, s, Ref<GameObject>(&target), {}});
}

void InputSystem::TypeText(const std::string& t) { queue_.push_back({Event::Kind::Text, {}, {}, t}); }
void InputSystem::ComposeText(const std::string& t) { queue_.push_back({Event::Kind::Compose, {}, {}, t}); }
void InputSystem::Backspace() { queue_.push_back({Event::Kind::Backspace, {}, {}, {}}); }
void InputSystem::SubmitText() { queue_.push_back({Event::Kind::Submit, {}, {}, {}}); }

// A field that is inactive or not interactable gets no text, yet focused_ still holds it, so it
// receives text again once it is usable.
InputField* InputSystem::focusedField() const {
    InputField* f = focused_.get();
    return f && f->gameObject().activeInHierarchy() && f->interactable ? f : nullptr;
}

void InputSystem::Focus(InputField* field) {
    InputField* old = focused_.get();
    // Tapping the field that already has the keyboard must not end its edit.
    if (old == field) return;
    focused_ = Ref<InputField>(field);
    if (field) field->focused_ = true;
    if (old) {
        old->focused_ = false;
        old->composition_.clear();
        // Runs last, when focused_ already names the new field, so a handler that looks at or
        // changes the focus works on the new state.
        old->onEndEdit.Invoke(old->text());
    }
}

void InputSystem::ProcessEvents() {
    // Cleared even when nothing is queued, so each flag lasts one frame. A press and release in
    // the same batch set both flags, while pressed_ ends false.
    downThisFrame_ = upThisFrame_ = backThisFrame_ = false;
    if (queue_.empty()) return;
    // Handlers may queue more events while these are dispatched; those land in the emptied queue_
    // and wait for the next call.
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& e : events) Dispatch(e);
}

namespace {
bool IsReceiver(const GameObject& o) {
    // Presence is enough: a widget that is not interactable still counts, and so stops the search
    // from going on to its ancestors.
    if (o.GetComponent<Button>() || o.GetComponent<Toggle>() || o.GetComponent<InputField>()) return true;
    for (auto& c : o.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->HandlesPointer()) return true;
    return false;
}
// One blocking group on the object or any ancestor is enough; a permissive group nearer the object
// does not override it.
bool BlockedByGroup(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (auto* g = t->gameObject().GetComponent<CanvasGroup>();
            g && (!g->blocksRaycasts || !g->interactable))
            return true;
    return false;
}
}  // namespace

GameObject* InputSystem::ReceiverOf(GameObject* hit) {
    for (GameObject* o = hit; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (IsReceiver(*o)) return o;
    // With no receiver up to the root the hit itself is returned, so the result is null only for a
    // null hit.
    return hit;
}

GameObject* InputSystem::ReceiverAt(Vector2 screen) const { return ReceiverOf(HitTest(screen)); }

GameObject* InputSystem::HitTest(Vector2 screen) const {
    Vector2 canvasPoint = ScreenToCanvas(screen);
    // UI: canvases by sorting order, then the last drawn element under the point.
    std::vector<GameObject*> canvases;
    for (auto* o : engine_.objects())
        if (!o->destroyed() && o->activeInHierarchy() && o->GetComponent<Canvas>()) canvases.push_back(o);
    // Stable, so canvases with equal sorting order stay in the order of engine_.objects().
    std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    // Canvases drawn behind the world (negative sorting order) take what the world's colliders do not.
    auto uiHitIn = [&](bool front) -> GameObject* {
        GameObject* uiHit = nullptr;
        std::function<void(GameObject&)> walk = [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            auto* rt = o.GetComponent<RectTransform>();
            // Outside the mask the whole subtree is skipped, including children that reach beyond
            // its rectangle.
            if (rt && o.GetComponent<RectMask2D>() && !rt->ContainsCanvasPoint(canvasPoint)) return;
            if (rt) {
                bool target = false;
                for (auto& c : o.components())
                    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget) target = true;
                // Later matches overwrite earlier ones: a child beats its parent, a later sibling
                // an earlier one, and a later canvas those sorted before it.
                if (target && rt->ContainsCanvasPoint(canvasPoint) && !BlockedByGroup(o)) uiHit = &o;
            }
            for (auto* ch : o.transform().children()) walk(ch->gameObject());
        };
        for (auto* c : canvases)
            if ((c->GetComponent<Canvas>()->sortingOrder >= 0) == front) walk(*c);
        return uiHit;
    };
    if (GameObject* hit = uiHitIn(true)) return hit;
    Vector3 w = camera_.ScreenToWorldPoint(screen);
    Collider2D* best = nullptr;
    for (auto* c : engine_.physics().OverlapPointAll(w.xy())) {
        if (!best) {
            best = c;
            continue;
        }
        float bz = best->transform().position().z, cz = c->transform().position().z;
        // The lower z wins, and at equal z the higher id: with ids 5 and 9 both at z 0 the result
        // is 9, but a collider at z -1 beats both.
        if (cz < bz || (cz == bz && c->id() > best->id())) best = c;
    }
    if (best) return &best->gameObject();
    return uiHitIn(false);
}

Vector2 InputSystem::ScreenPointOf(const GameObject& obj) const {
    if (auto* rt = obj.GetComponent<RectTransform>()) {
        Vector2 c, s;
        rt->CanvasRect(c, s);
        return CanvasToScreen(c);
    }
    return camera_.WorldToScreenPoint(obj.transform().position());
}

void InputSystem::Dispatch(const Event& e) {
    auto eventAt = [&](Vector2 s) {
        return PointerEvent{s, camera_.ScreenToWorldPoint(s), ScreenToCanvas(s)};
    };
    auto deliver = [&](GameObject* target, const PointerEvent& pe,
                       void (Behaviour::*hook)(const PointerEvent&)) {
        if (!target || target->destroyed()) return;
        // Gathered before any hook runs, so a behaviour added by a hook misses this event. The
        // enabled test comes just before each call, so one hook can switch off a later behaviour.
        std::vector<Behaviour*> bs;
        for (auto& c : target->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->HandlesPointer()) bs.push_back(b);
        for (auto* b : bs)
            if (b->isActiveAndEnabled()) (b->*hook)(pe);
    };
    switch (e.kind) {
        case Event::Kind::Back:
            backThisFrame_ = true;
            break;
        case Event::Kind::Down:
        case Event::Kind::DownOn: {
            mouse_ = e.screen;
            pressed_ = true;
            downThisFrame_ = true;
            GameObject* hit = e.kind == Event::Kind::DownOn ? e.target.get() : HitTest(e.screen);
            receiver_ = Ref<GameObject>(ReceiverOf(hit));
            direct_ = e.kind == Event::Kind::DownOn;
            // Compares receivers, so pressing a plain child of the field keeps the focus.
            // Otherwise the edit ends before the pressed object hears OnPointerDown.
            if (InputField* f = focused_.get(); f && receiver_.get() != &f->gameObject()) Focus(nullptr);
            deliver(receiver_.get(), eventAt(e.screen), &Behaviour::OnPointerDown);
            break;
        }
        case Event::Kind::Move:
            mouse_ = e.screen;
            if (pressed_) deliver(receiver_.get(), eventAt(e.screen), &Behaviour::OnDrag);
            break;
        case Event::Kind::Up: {
            mouse_ = e.screen;
            // A release without a press only updates the pointer position.
            if (!pressed_) break;
            pressed_ = false;
            upThisFrame_ = true;
            GameObject* r = receiver_.get();
            PointerEvent pe = eventAt(e.screen);
            deliver(r, pe, &Behaviour::OnPointerUp);
            // Decided after OnPointerUp, so the hit test sees what that hook changed. Comparing
            // receivers lets a press on a button's label and a release on its icon count as a
            // click; a direct press needs no hit test.
            bool click = r && (direct_ ? true : [&] {
                             GameObject* hit = HitTest(e.screen);
                             return hit && ReceiverOf(hit) == r;
                         }());
            // OnPointerUp may have destroyed or deactivated the object, which cancels the click.
            if (click && r && !r->destroyed() && r->activeInHierarchy()) {
                deliver(r, pe, &Behaviour::OnPointerClick);
                if (auto* b = r->GetComponent<Button>()) b->Press();
                if (auto* t = r->GetComponent<Toggle>(); t && t->interactable) t->SetIsOn(!t->isOn());
                if (auto* f = r->GetComponent<InputField>(); f && f->interactable) Focus(f);
            }
            receiver_.reset();
            break;
        }
        case Event::Kind::Text:
            if (InputField* f = focusedField()) f->Append(e.text);
            break;
        case Event::Kind::Compose:
            if (InputField* f = focusedField()) f->SetComposition(e.text);
            break;
        case Event::Kind::Backspace:
            if (InputField* f = focusedField()) f->Backspace();
            break;
        case Event::Kind::Submit:
            // Works on focused_ itself, so the edit ends even if the field has become inactive.
            Focus(nullptr);
            break;
    }
}

// The button number is ignored here and in the next two calls: there is one pointer state.
bool Input::GetMouseButtonDown(int) { return Engine::Current().input().GetMouseButtonDown(); }
bool Input::GetMouseButton(int) { return Engine::Current().input().GetMouseButton(); }
bool Input::GetMouseButtonUp(int) { return Engine::Current().input().GetMouseButtonUp(); }
bool Input::GetBackKeyDown() { return Engine::Current().input().GetBackKeyDown(); }
Vector2 Input::mousePosition() { return Engine::Current().input().mousePosition(); }
Vector3 Input::MouseWorldPosition() {
    auto& in = Engine::Current().input();
    return in.camera().ScreenToWorldPoint(in.mousePosition());
}

}  // namespace engine
