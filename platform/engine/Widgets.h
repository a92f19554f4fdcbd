// The UI widgets and world renderers as state: what is shown and what a tap does; the desktop draws them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// The root of a UI tree: children are laid out in canvas units (720 x 1280, origin at the centre).
class Canvas : public Component {
  public:
    int sortingOrder = 0;
    std::string TypeName() const override { return "Canvas"; }
};

// Size and anchored position of a UI element; the position is the transform's local position.
class RectTransform : public Component {
  public:
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    std::string TypeName() const override { return "RectTransform"; }
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Centre and size on the canvas, with the parents' positions and scales applied.
    void CanvasRect(Vector2& centre, Vector2& size) const;
    bool ContainsCanvasPoint(Vector2 p) const;
    void Inspect(FieldList& in) const override;
};

// What the window draws for a sprite or an image while its art is not at hand: the game says what the art
// would show.
struct StandIn {
    Vector2 size{0, 0};         // in the object's own units (sprites); zero: the stand-in's usual size
    Vector2 pivot{0.5f, 0.5f};  // the point that sits on the object's position, 0 to 1 from the bottom left
    Color color{0, 0, 0, 0};    // alpha 0: a colour from the resource path
    std::string caption;        // a word drawn on it, in the player's language
};

class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;
};

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 28;
    std::string font;
    // Off: tags are shown as they stand (names other players chose, for one).
    bool supportRichText = true;
    enum class Align {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    } alignment = Align::MiddleCenter;
    Text() { raycastTarget = false; }
    std::string TypeName() const override { return "Text"; }
    void Inspect(FieldList& in) const override;
};

class Image : public Graphic {
  public:
    std::string sprite;  // resource path
    float fillAmount = 1;
    bool preserveAspect = false;
    StandIn standIn;
    std::string TypeName() const override { return "Image"; }
    void Inspect(FieldList& in) const override;
};

// Fades a whole UI subtree.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::string TypeName() const override { return "CanvasGroup"; }
};

// Listeners that a widget calls.
template <class... A>
class UiEvent {
  public:
    void AddListener(std::function<void(A...)> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(A... a) {
        auto copy = listeners_;
        for (auto& f : copy) f(a...);
    }
    size_t count() const { return listeners_.size(); }

  private:
    std::vector<std::function<void(A...)>> listeners_;
};

class Button : public Component {
  public:
    bool interactable = true;
    UiEvent<> onClick;
    std::string TypeName() const override { return "Button"; }
    // A tap on the button: the listeners run when it is interactable on an active object.
    bool Press();
    void Inspect(FieldList& in) const override;
};

class Slider : public Component {
  public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;
    std::string TypeName() const override { return "Slider"; }
    float value() const { return value_; }
    void SetValue(float v);  // calls the listeners when it changes
    void SetValueWithoutNotify(float v);
    void Inspect(FieldList& in) const override;

  private:
    float value_ = 0;
};

class Scrollbar : public Component {
  public:
    float size = 0.2f;
    UiEvent<float> onValueChanged;
    std::string TypeName() const override { return "Scrollbar"; }
    float value() const { return value_; }
    void SetValue(float v);
    void Inspect(FieldList& in) const override;

  private:
    float value_ = 0;
};

class ScrollRect : public Component {
  public:
    bool horizontal = false, vertical = true;
    float verticalNormalizedPosition = 1;
    float horizontalNormalizedPosition = 0;
    class Transform* content = nullptr;
    std::string TypeName() const override { return "ScrollRect"; }
};

// Clips the UI below it to its own rectangle: outside it nothing there is drawn or hit.
class RectMask2D : public Component {
  public:
    std::string TypeName() const override { return "RectMask2D"; }
};

class Dropdown : public Component {
  public:
    std::vector<std::string> options;
    UiEvent<int> onValueChanged;
    std::string TypeName() const override { return "Dropdown"; }
    int value() const { return value_; }
    void SetValue(int v);
    void RefreshShownValue() {}
    void Inspect(FieldList& in) const override;

  private:
    int value_ = 0;
};

class Toggle : public Component {
  public:
    bool interactable = true;
    UiEvent<bool> onValueChanged;
    std::string TypeName() const override { return "Toggle"; }
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void Inspect(FieldList& in) const override;

  private:
    bool isOn_ = false;
};

// A text box: a tap focuses it, then typed text goes in (the window's keyboard, or the driver's
// `text NAME VALUE`); a password is shown masked and never inspected in the clear.
class InputField : public Component {
  public:
    enum class ContentType { Standard, EmailAddress, Password, IntegerNumber };
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    bool interactable = true;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;
    std::string TypeName() const override { return "InputField"; }
    const std::string& text() const { return text_; }
    void SetText(std::string t);
    // Typing at the end: whole UTF-8 characters; a backspace removes the last character.
    void Append(const std::string& typed);
    void Backspace();
    // Text being composed by an input method (a Hangul syllable in the making), shown but not yet typed.
    const std::string& composition() const { return composition_; }
    void SetComposition(std::string c) { composition_ = std::move(c); }
    bool isFocused() const { return focused_; }
    // What the field shows: the text and the composition, a password as one asterisk a character.
    std::string shownText() const;
    void Inspect(FieldList& in) const override;

  private:
    friend class InputSystem;
    std::string text_;
    std::string composition_;
    bool focused_ = false;
};

// A sprite drawn in the world.
class SpriteRenderer : public Component {
  public:
    std::string sprite;
    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    StandIn standIn;
    std::string TypeName() const override { return "SpriteRenderer"; }
    void Inspect(FieldList& in) const override;
};

}  // namespace engine
