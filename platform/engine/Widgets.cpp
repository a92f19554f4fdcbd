// UI widget state and the fields they show to the inspector.
#include "platform/engine/Widgets.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

// The anchored position has no storage of its own: it is the transform's local x and y, so moving
// the transform moves the widget. The setter leaves local z as it was.
Vector2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }
void RectTransform::SetAnchoredPosition(Vector2 p) {
    transform().SetLocalPositionX(p.x);
    transform().SetLocalPositionY(p.y);
}

// Walks up the parents, folding each one's scale and offset into p and s, and stops below the
// first ancestor with a Canvas, whose own position and scale stay out. A local x of 10 under a
// parent at 100 with scale 2 gives 120. Rotation is not considered.
void RectTransform::CanvasRect(Vector2& centre, Vector2& size) const {
    const Transform& t = transform();
    Vector3 p = t.localPosition();
    Vector3 s = t.localScale();
    for (Transform* a = t.parent(); a && !a->gameObject().GetComponent<Canvas>(); a = a->parent()) {
        p = a->localPosition() + Vector3::Scale(p, a->localScale());
        s = Vector3::Scale(s, a->localScale());
    }
    size = {sizeDelta.x * std::abs(s.x), sizeDelta.y * std::abs(s.y)};
    // p is where the pivot sits, so the centre is shifted by the pivot's distance from 0.5: with
    // pivot.x 0 and width 100 it lies 50 to the right.
    centre = {p.x + (0.5f - pivot.x) * size.x, p.y + (0.5f - pivot.y) * size.y};
}

bool RectTransform::ContainsCanvasPoint(Vector2 q) const {
    Vector2 c, s;
    CanvasRect(c, s);
    // Compares twice the distance with the full size, so the edges count as inside.
    return std::abs(q.x - c.x) * 2 <= s.x && std::abs(q.y - c.y) * 2 <= s.y;
}

void RectTransform::Inspect(FieldList& in) const {
    in.Field("anchoredPosition.x", anchoredPosition().x);
    in.Field("anchoredPosition.y", anchoredPosition().y);
    in.Field("sizeDelta.x", sizeDelta.x);
    in.Field("sizeDelta.y", sizeDelta.y);
}

void Text::Inspect(FieldList& in) const {
    in.Field("text", text);
    in.Field("fontSize", fontSize);
    in.Put("color", color.ToHex());
}

void Image::Inspect(FieldList& in) const {
    in.Field("sprite", sprite);
    in.Put("color", color.ToHex());
    in.Field("fillAmount", fillAmount);
}

bool Button::Press() {
    if (!interactable || !gameObject().activeInHierarchy()) return false;
    onClick.Invoke();
    return true;
}
void Button::Inspect(FieldList& in) const {
    in.Field("interactable", interactable);
    in.Field("listeners", static_cast<int>(onClick.count()));
}

// Compares after clamping and rounding, so setting 2.3 on a whole-number slider already at 2
// notifies nobody.
void Slider::SetValue(float v) {
    float old = value_;
    SetValueWithoutNotify(v);
    if (value_ != old) onValueChanged.Invoke(value_);
}
void Slider::SetValueWithoutNotify(float v) {
    // Sorting the bounds lets minValue exceed maxValue; std::clamp needs its low bound first.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    value_ = v;
}
void Slider::Inspect(FieldList& in) const { in.Field("value", value_); }

void Scrollbar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Scrollbar::Inspect(FieldList& in) const { in.Field("value", value_); }

void Dropdown::SetValue(int v) {
    // With no options the upper bound would be -1, below the lower one, so the index is then kept
    // unclamped.
    if (!options.empty()) v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (v == value_) return;
    // Stored before the event, so a listener that sets the same value again returns early instead
    // of recursing.
    value_ = v;
    onValueChanged.Invoke(v);
}
void Dropdown::Inspect(FieldList& in) const {
    in.Field("value", value_);
    in.Field("options", options);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}
void Toggle::Inspect(FieldList& in) const { in.Field("isOn", isOn_); }

namespace {
// Bytes of the UTF-8 character that starts with this byte.
size_t CharLength(unsigned char c) { return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4; }
size_t CharCount(const std::string& s) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); i += CharLength(static_cast<unsigned char>(s[i]))) ++chars;
    return chars;
}
}  // namespace

// A characterLimit of 0 or less means no limit.
void InputField::SetText(std::string t) {
    if (characterLimit > 0) {
        // Cut at a whole character.
        size_t chars = 0, i = 0;
        while (i < t.size() && chars < static_cast<size_t>(characterLimit)) {
            i += CharLength(static_cast<unsigned char>(t[i]));
            ++chars;
        }
        // A truncated last character can carry i past the end; the check keeps resize from padding
        // the string with zero bytes.
        if (i < t.size()) t.resize(i);
    }
    if (t == text_) return;
    text_ = std::move(t);
    onValueChanged.Invoke(text_);
}

void InputField::Append(const std::string& typed) {
    composition_.clear();
    // Line breaks and other control characters do not go into a one-line field.
    std::string clean;
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean += c;
    // Going through SetText applies the limit and raises the change event.
    if (!clean.empty()) SetText(text_ + clean);
}

void InputField::Backspace() {
    if (!composition_.empty()) return;  // the input method handles its own composition
    if (text_.empty()) return;
    // Steps back over UTF-8 continuation bytes to the lead byte, so a two-byte character is
    // removed whole.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    SetText(text_.substr(0, i));
}

std::string InputField::shownText() const {
    if (contentType != ContentType::Password) return text_ + composition_;
    // One asterisk per character, not per byte.
    return std::string(CharCount(text_) + CharCount(composition_), '*');
}

void InputField::Inspect(FieldList& in) const {
    // Uses the shown text so that a password reaches the inspector only as asterisks.
    in.Field("text", shownText());
    in.Field("isFocused", focused_);
}

void SpriteRenderer::Inspect(FieldList& in) const {
    in.Field("sprite", sprite);
    in.Put("color", color.ToHex());
    in.Field("sortingOrder", sortingOrder);
}

}  // namespace engine
