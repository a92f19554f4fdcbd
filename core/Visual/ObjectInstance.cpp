// Spawns copies of a template at its object's place at a fixed interval, each removed after a delay.
#include "core/Visual/ObjectInstance.h"

#include "platform/engine/GameObject.h"

ObjectInstance::ObjectInstance() {
    Bind("RepeatInstance", [this] { RepeatInstance(); });
}

void ObjectInstance::Start() {
    // A period of 0 or less spawns once (the engine's repeating calls never spin).
    if (Repeating) InvokeRepeating("RepeatInstance", StartTime, RepeatTime);
}

void ObjectInstance::RepeatInstance() {
    if (!_template.valid()) return;
    engine::GameObject& copy = engine::Instantiate(_template, transform().position());
    copy.transform().SetLocalEulerAngles({0, 0, 0});
    engine::Destroy(copy, DestroyTimeDelay);
}

void ObjectInstance::Inspect(engine::FieldList& in) const {
    in.Field("template", _template.path);
    in.Field("Repeating", Repeating);
    in.Field("RepeatTime", RepeatTime);
    in.Field("StartTime", StartTime);
    in.Field("DestroyTimeDelay", DestroyTimeDelay);
}
