// Builders of the UI objects scenes are authored from: boxes, labels, images, wired controls, panels.
#include "core/SceneBuilders.h"

#include "core/Localizer/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Widgets.h"

namespace scenebuild {

// Creates UI objects in layers, each builder adding one thing to the result of a simpler one. This
// function makes the sized and placed object, labels and pictures add a component to it, and
// controls add a button to a picture. The returned references let the caller go on adjusting what
// was built. Once a scene is complete and its listeners are attached, a recursive check can report
// the buttons that still do nothing.
engine::GameObject& Ui(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                       float h, bool active) {
    engine::GameObject& o = engine::GameObject::Create(name, &parent);
    o.AddComponent<engine::RectTransform>().sizeDelta = {w, h};
    o.transform().SetLocalPosition({x, y, 0});
    if (!active) o.SetActive(false);
    return o;
}

engine::Text& Label(const std::string& name, engine::GameObject& parent, float x, float y, float w, float h,
                    const std::string& text, int fontSize) {
    auto& t = Ui(name, parent, x, y, w, h).AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    return t;
}

// The label starts with the English text, and the localizer on the same object receives both
// languages.
engine::Text& LocalLabel(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                         float h, const std::string& kr, const std::string& en, int fontSize) {
    engine::Text& t = Label(name, parent, x, y, w, h, en, fontSize);
    t.gameObject().AddComponent<Localizer::TextLocalizer>(
        std::vector<Localizer::TextLocalizer::LocalizerItem>{{"en", en, "", 1}, {"kr", kr, "", 1}});
    return t;
}

engine::Image& Picture(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                       float h, const std::string& sprite, bool active) {
    auto& image = Ui(name, parent, x, y, w, h, active).AddComponent<engine::Image>();
    image.sprite = sprite;
    return image;
}

// An empty callback is not added: it would throw if invoked, and it would raise the listener count
// so that ReportUnwiredButtons no longer noticed the button.
engine::Button& Control(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                        float h, const std::string& sprite, std::function<void()> onClick) {
    engine::GameObject& o = Picture(name, parent, x, y, w, h, sprite).gameObject();
    auto& button = o.AddComponent<engine::Button>();
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

// The object name also selects the sprite: "Shop" gives "UI/Btn_Shop", so renaming a control
// changes its picture.
engine::Button& NamedControl(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                             float h, std::function<void()> onClick) {
    return Control(name, parent, x, y, w, h, "UI/Btn_" + name, std::move(onClick));
}

// The caption is a child at the button's origin with the same size, named after it, as in
// "ShopCaption". An empty caption creates no child.
engine::Button& NamedControl(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                             float h, const std::string& caption, std::function<void()> onClick,
                             int fontSize) {
    engine::Button& button = NamedControl(name, parent, x, y, w, h, std::move(onClick));
    if (!caption.empty()) Label(name + "Caption", button.gameObject(), 0, 0, w, h, caption, fontSize);
    return button;
}

// One non-empty language is enough to create the caption; the other is then passed on as an empty
// text.
engine::Button& NamedControl(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                             float h, const std::string& kr, const std::string& en,
                             std::function<void()> onClick, int fontSize) {
    engine::Button& button = NamedControl(name, parent, x, y, w, h, std::move(onClick));
    if (!kr.empty() || !en.empty())
        LocalLabel(name + "Caption", button.gameObject(), 0, 0, w, h, kr, en, fontSize);
    return button;
}

// Differs from Picture only in giving up pointer hits, so that an image laid over a control does
// not take its clicks.
engine::Image& Decoration(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                          float h, const std::string& sprite, bool active) {
    engine::Image& image = Picture(name, parent, x, y, w, h, sprite, active);
    image.raycastTarget = false;
    return image;
}

// Starts inactive whatever the caller intends, so it has to be activated before it shows. Children
// use positions relative to its 720 by 1280 box.
engine::GameObject& Panel(const std::string& name, engine::GameObject& parent, const std::string& sprite) {
    engine::GameObject& o = Ui(name, parent, 0, 0, 720, 1280);
    o.AddComponent<engine::Image>().sprite = sprite;
    o.SetActive(false);
    return o;
}

// Visits the root first and then its children, depth first. Run it after all listeners are added,
// since a button wired later would still be reported.
void ReportUnwiredButtons(const std::string& scene, engine::GameObject& root) {
    if (auto* button = root.GetComponent<engine::Button>(); button && button->onClick.count() == 0)
        engine::log::Error(scene + ": button " + root.name + " is wired to nothing");
    for (engine::Transform* child : root.transform().children()) ReportUnwiredButtons(scene, child->gameObject());
}

}  // namespace scenebuild
