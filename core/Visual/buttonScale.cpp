// Enlarges a button's image by 0.2 on each axis while the button is pressed.
#include "core/Visual/buttonScale.h"

#include "platform/engine/GameObject.h"

// Reads the image's resting scale once at start; pressing and releasing then set the scale from
// that value. Without an image, nothing happens.
void buttonScale::Start() {
    if (buttonImg) vec = buttonImg->transform().localScale();
}

void buttonScale::OnPointerDown(const engine::PointerEvent&) {
    // Adds to the resting scale, not the current one, so repeated presses do not build up.
    if (buttonImg) buttonImg->transform().SetLocalScale(vec + engine::Vector3{0.2f, 0.2f, 0.2f});
}

void buttonScale::OnPointerUp(const engine::PointerEvent&) {
    if (buttonImg) buttonImg->transform().SetLocalScale(vec);
}

void buttonScale::Inspect(engine::FieldList& in) const {
    in.Field("buttonImg", buttonImg ? buttonImg->name : std::string());
    in.Field("vec.x", vec.x);
    in.Field("vec.y", vec.y);
    in.Field("vec.z", vec.z);
}
