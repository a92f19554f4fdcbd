// The lobby pager: five full-screen pages with a tab bar, dragged, flicked and snapped to a page.
#include "lobby/NestedScrollManager.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleUi.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/LobbyTexts.h"
#include "lobby/LobbyUi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Tween.h"

using battleui::Show;
using lobbyui::Korean;

namespace {

// Moves five pages along one scroll value from 0 to 1. Pointer calls become a drag that sets the
// value directly; on release the page is chosen from the value or a flick and goes to TabClick, as
// a tapped tab does. TabClick sets the target, switches on the layers on the way and schedules
// layerSet, which later switches off the others. Update eases the value to the target unless
// isDrag is set, and places the tab bar and decorations from it.
bool Active(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

// Compared with the last movement step alone, so a long drag that ends slowly is no flick.
constexpr float kFlickPixels = 8;

}  // namespace

// Invoke and CancelInvoke find these actions by name, so the strings must match those used below
// exactly.
NestedScrollManager::NestedScrollManager() {
    Bind("layerSet", [this] { layerSet(); });
    Bind("PlayMenuJump", [this] { Jump(2); });
    Bind("HeroMenuJump", [this] { Jump(3); });
    Bind("DengeonMenuJump", [this] { Jump(1); });
}

void NestedScrollManager::Inspect(engine::FieldList& in) const {
    in.Field("scrollbar", value());
    in.Field("tabSlider", tabSlider ? tabSlider->value() : 0.0f);
    in.Field("distance", distance);
    in.Field("curPos", curPos);
    in.Field("targetPos", targetPos);
    in.Field("targetIndex", targetIndex);
    in.Field("isDrag", isDrag);
}

float NestedScrollManager::value() const { return scrollbar ? scrollbar->value() : 0.0f; }

// The value spans four page widths, so 0.5 shifts the content two pages to the left. The clamp
// stops a drag from pulling the content past the first or last page.
void NestedScrollManager::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (engine::Scrollbar* bar = scrollbar.get()) bar->SetValue(v);
    if (engine::GameObject* c = content.get())
        c->transform().SetLocalPositionX(-v * (kPages - 1) * kPageWidth);
}

// Five pages lie four steps apart, hence 0.25. The stops sit close to the multiples of it, and the
// flick test in OnEndDrag allows for the small offsets.
void NestedScrollManager::Awake() {
    distance = 0.25f;
    pos = {0.005f, 0.253f, 0.5f, 0.747f, 0.994f};
}

void NestedScrollManager::Start() {
    if (engine::RectTransform* rect = BattlerectTransform.get()) rect->SetAnchoredPosition({0, 350});
    Show(contentBattle, false);
    for (auto* layer : {&Layer0, &Layer4, &Layer3_2, &Layer3_3}) Show(*layer, false);
    HeroTabDefault();
}

void NestedScrollManager::HeroTabDefault() {
    if (auto* hero = battleui::Part<TitleHeroScript>(HeroScript.get())) hero->LayerOn(10);
}

void NestedScrollManager::ShowTopBar(int variant) {
    Show(TopMoneySet1, variant == 1);
    Show(TopMoneySet2, variant == 2);
    Show(TopMoneySet3, variant == 3);
}

void NestedScrollManager::TabClick(int n) {
    if (n < 0 || n >= kPages) return;
    SoundManager::instance().PlaySe("IE003");
    // Must run before targetIndex changes, since it needs the page being left.
    layerOnSet(targetIndex, n);
    targetIndex = n;
    targetPos = pos[n];
    ShowTopBar(n == 3 ? 2 : n == 2 ? 3 : 1);
    // Drops the timer of an earlier tap, so quick taps lead to one layerSet, counted from the
    // last. The 1.2 s give the easing time to bring the page in before the other layers are
    // hidden.
    CancelInvoke("layerSet");
    Invoke("layerSet", 1.2f);
}

void NestedScrollManager::PlayMenuOn() { Invoke("PlayMenuJump", 0.01f); }
void NestedScrollManager::HeroMenuOn() { Invoke("HeroMenuJump", 0.01f); }
void NestedScrollManager::DengeonMenuOn() { Invoke("DengeonMenuJump", 0.01f); }

// Puts the value, the slider and the target on the page at once, so Update has no distance left to
// ease. As targetIndex is already the new page, TabClick sees no pages to cross.
void NestedScrollManager::Jump(int page) {
    if (engine::Slider* slider = tabSlider.get()) slider->SetValueWithoutNotify(pos[page]);
    SetValue(pos[page]);
    targetIndex = page;
    targetPos = curPos = pos[page];
    if (page == 2)
        if (engine::RectTransform* rect = BattlerectTransform.get()) rect->SetAnchoredPosition({0, 350});
    TabClick(page);
}

void NestedScrollManager::HeroDefault() {
    // With the first hero layer already open the tab choice is left alone; otherwise the page goes
    // back to its first layer and default tab.
    if (Active(Layer3_1)) return;
    Show(Layer3_1, true);
    Show(Layer3_2, false);
    Show(Layer3_3, false);
    HeroTabDefault();
}

void NestedScrollManager::PageLayer(int page) {
    switch (page) {
        case 0: Show(Layer0, true); break;
        case 1: Show(Layer1, true); break;
        case 2: Show(Layer2, true); break;
        case 3: HeroDefault(); break;
        case 4: Show(Layer4, true); break;
        default: break;
    }
}

// Switches on each page that slides past, so none is blank on the way: from 1 to 4 that is 2, 3
// and 4, from 4 to 2 it is 3 and 2. With equal pages only the bubbles are hidden.
void NestedScrollManager::layerOnSet(int from, int to) {
    for (auto* bubble : {&CrtMessge1, &CrtMessge2, &CrtMessge3}) Show(*bubble, false);
    if (to > from)
        for (int p = from + 1; p <= to; ++p) PageLayer(p);
    else if (to < from)
        for (int p = from - 1; p >= to; --p) PageLayer(p);
}

void NestedScrollManager::OnlyLayer(engine::GameObject* keep) {
    for (auto* layer : {&Layer0, &Layer1, &Layer2, &Layer4, &Layer3_1, &Layer3_2, &Layer3_3})
        Show(*layer, layer->get() == keep);
}

void NestedScrollManager::Greet(int bubble, float grow, bool bounce) {
    engine::GameObject* o = (bubble == 0 ? CrtMessge1 : bubble == 1 ? CrtMessge2 : CrtMessge3).get();
    if (o == nullptr) return;
    o->SetActive(true);
    // Starts from nothing so that the tween has something to grow; the text is likewise emptied
    // before it is typed out.
    o->transform().SetLocalScale({0, 0, 0});
    engine::DOScale(o->transform(), 1.0f, grow).SetEase(bounce ? engine::Ease::OutBounce : engine::Ease::OutBack);
    engine::Text* text = battleui::Part<engine::Text>(battleui::Child(o, {0}));
    if (text == nullptr) return;
    text->text.clear();
    text->supportRichText = true;
    const bool korean = Korean();
    engine::DOText(*text, lobbytexts::Greeting(bubble, korean), 1.5f).SetDelay(0.3f);
}

void NestedScrollManager::layerSet() {
    switch (targetIndex) {
        case 0:
            Greet(0, 1.0f, true);
            OnlyLayer(Layer0.get());
            break;
        case 1:
            Greet(1, 0.3f, false);
            OnlyLayer(Layer1.get());
            break;
        case 2:
            ShowTopBar(3);
            OnlyLayer(Layer2.get());
            break;
        case 3:
            ShowTopBar(2);
            // The hero page has three layers of its own, so OnlyLayer would not do: whichever is
            // open stays open, and the default is used only when none is.
            for (auto* layer : {&Layer0, &Layer1, &Layer2, &Layer4}) Show(*layer, false);
            if (!Active(Layer3_1) && !Active(Layer3_2) && !Active(Layer3_3)) HeroDefault();
            break;
        case 4:
            Greet(2, 1.0f, true);
            OnlyLayer(Layer4.get());
            break;
        default:
            break;
    }
}

// Finds the page whose stop lies within 0.125 of the value. The ranges overlap slightly and the
// lower page wins: 0.129 fits pages 0 and 1 and gives 0. With num 1 the page is also selected
// through TabClick; with 0 only targetIndex changes.
float NestedScrollManager::SetPos(int num) {
    const float v = value();
    const float half = distance / 2;
    for (int k = 0; k < kPages; ++k) {
        if (pos[k] - half < v && v < pos[k] + half) {
            targetIndex = k;
            if (num == 1) TabClick(k);
            return pos[k];
        }
    }
    return 0;
}

void NestedScrollManager::OnBeginDrag(const engine::PointerEvent&) {
    curPos = SetPos(0);
    // Read at the first movement, not at the press, because Update may still be easing the value
    // in between.
    pressValue_ = value();
}

void NestedScrollManager::OnDragStep(const engine::PointerEvent& e) {
    isDrag = true;
    // A pending layerSet would hide neighbouring layers while they are being dragged into view.
    CancelInvoke("layerSet");
    lastDelta_ = e.screen - lastAt_;
    lastAt_ = e.screen;
    // Reckoned from the press point instead of adding up steps, so dragging back returns to the
    // same value. A move of half a page width to the left adds 0.125.
    SetValue(pressValue_ - (e.screen.x - pressAt_.x) / ((kPages - 1) * kPageWidth));
}

void NestedScrollManager::OnEndDrag(const engine::PointerEvent&) {
    isDrag = false;
    targetPos = SetPos(1);
    // Exact comparison works because both values are copied from pos. The limits below keep a
    // flick inside the pager: page 1 may go back (0.253 - 0.25 is 0.003) but page 0 may not, and
    // page 3 may go on (0.997) but page 4 may not.
    if (targetPos != curPos) return;
    // Still the page where the drag began: a quick last movement turns one page.
    if (lastDelta_.x > kFlickPixels && curPos - distance >= 0)
        TabClick(targetIndex - 1);
    else if (lastDelta_.x < -kFlickPixels && curPos + distance <= 1.01f)
        TabClick(targetIndex + 1);
}

// A drag that starts on an inner scroll view arrives through ScrollScript with the same calls.
void NestedScrollManager::OnPointerDown(const engine::PointerEvent& e) {
    pressed_ = true;
    began_ = false;
    pressAt_ = lastAt_ = e.screen;
    lastDelta_ = {0, 0};
}

void NestedScrollManager::OnDrag(const engine::PointerEvent& e) {
    if (!pressed_) return;
    // The drag begins with the first movement, so a plain tap never reaches OnEndDrag and turns no
    // page.
    if (!began_) {
        began_ = true;
        OnBeginDrag(e);
    }
    OnDragStep(e);
}

void NestedScrollManager::OnPointerUp(const engine::PointerEvent& e) {
    if (pressed_ && began_) OnEndDrag(e);
    pressed_ = began_ = false;
}

void NestedScrollManager::Update() {
    float v = value();
    if (engine::Slider* slider = tabSlider.get()) slider->SetValueWithoutNotify(v);
    if (!isDrag) {
        // Covers a tenth of the remaining way per frame: from 0 towards 0.5 the value goes to
        // 0.05, then 0.095.
        v += (targetPos - v) * 0.1f;
        SetValue(v);
        for (int k = 0; k < static_cast<int>(BtnRect.size()); ++k)
            if (engine::RectTransform* rect = BtnRect[k].get()) rect->sizeDelta.x = k == targetIndex ? 188.0f : 133.0f;
    } else {
        // While dragging, layers are only switched on, by the stops the value lies between; hiding
        // is left to layerSet after the release.
        if (v < pos[1]) Show(Layer0, true);
        if (pos[1] < v && v < pos[2]) {
            Show(Layer1, true);
            Show(Layer2, true);
        }
        if (pos[2] < v && v < pos[3]) {
            Show(Layer2, true);
            if (!Active(Layer3_1) && !Active(Layer3_2) && !Active(Layer3_3)) Show(Layer3_1, true);
        }
        if (pos[3] < v && v < pos[4]) {
            Show(Layer4, true);
            if (!Active(Layer3_1) && !Active(Layer3_2) && !Active(Layer3_3)) Show(Layer3_1, true);
        }
    }

    // Decorations that rise in around the play and hero pages.
    if (engine::RectTransform* rect = BattlerectTransform.get()) {
        if (v >= 0.4f && v < 0.6f) {
            Show(contentBattle, true);
            // Rises from -250 at 0.4 to 50 at 0.5, the play page's stop, and sinks again to -250
            // at 0.6.
            const float y = v <= 0.5f ? (v - 0.4f) * 3000 - 250 : 50 - (v - 0.5f) * 3000;
            rect->SetAnchoredPosition({0, y});
            Show(contentBattleOb, v > 0.47f && v < 0.53f);
        } else {
            rect->SetAnchoredPosition({0, -205});
            Show(contentBattle, false);
        }
    }
    if (engine::RectTransform* rect = HeroTransform.get()) {
        if (v >= 0.65f && v < 0.85f) {
            Show(contentHero, true);
            // The same shape around the hero page: 90 at 0.65, 190 at 0.75, back to 90 at 0.85. At
            // rest on 0.747 it stands at 187.
            const float y = v <= 0.75f ? (v - 0.65f) * 1000 + 90 : 190 - (v - 0.75f) * 1000;
            rect->SetAnchoredPosition({0, y});
        } else {
            rect->SetAnchoredPosition({0, -300});
            Show(contentHero, false);
        }
    }

    // For the first 0.1 s of unscaled time the icons stay where they are; everything above still
    // runs.
    if (engine::Time::unscaledTime() < 0.1f) return;
    for (int k = 0; k < static_cast<int>(BtnImageRect.size()) && k < static_cast<int>(BtnRect.size()); ++k) {
        engine::RectTransform* icon = BtnImageRect[k].get();
        engine::RectTransform* button = BtnRect[k].get();
        if (icon == nullptr || button == nullptr) continue;
        const bool selected = k == targetIndex;
        engine::Transform& t = icon->transform();
        // The horizontal goal is read from the button each frame, so the icon follows when the tab
        // widths change.
        const engine::Vector3 goal{button->transform().localPosition().x, selected ? -35.0f : -66.0f,
                                   button->transform().localPosition().z};
        // Moves a quarter of the remaining way per frame: a newly selected icon at -66 goes to
        // -58.25 first, on its way to -35.
        t.SetLocalPosition(t.localPosition() + (goal - t.localPosition()) * 0.25f);
        const engine::Vector3 scale = selected ? engine::Vector3{1.2f, 1.2f, 1} : engine::Vector3{1, 1, 1};
        t.SetLocalScale(t.localScale() + (scale - t.localScale()) * 0.25f);
        Show(battleui::Child(&icon->gameObject(), {0}), selected);
        Show(battleui::Child(&icon->gameObject(), {1}), !selected);
    }
}
