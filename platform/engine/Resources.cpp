// Resources by path: registered templates, or placeholders named after the path.
#include "platform/engine/Resources.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

namespace engine {

// Turns a resource path into a new object. A path with a registered builder has that builder fill
// the object, while an unregistered path gives it a SpriteRenderer whose sprite is the path
// itself. The free Instantiate functions forward to the Resources of whichever engine is current
// at the call.
std::string ResourceName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Resources::Register(const std::string& path, TemplateBuilder builder) {
    templates_[path] = std::move(builder);
}

GameObject& Resources::Instantiate(const std::string& path, Transform* parent) {
    engine_.BeginBuild();
    GameObject& o = engine_.CreateObject(ResourceName(path), parent ? &parent->gameObject() : nullptr);
    auto it = templates_.find(path);
    if (it != templates_.end()) {
        // The copy also keeps the running function intact if the builder registers its own path
        // again, which would replace the stored one.
        auto build = it->second;  // the builder may register more templates
        build(o);
    } else {
        o.AddComponent<SpriteRenderer>().sprite = path;
    }
    engine_.EndBuild();
    return o;
}

GameObject& Resources::Instantiate(const std::string& path, Vector3 position, Transform* parent) {
    // This pair encloses the one opened by the inner Instantiate, so the position is set before
    // the outer EndBuild.
    engine_.BeginBuild();
    GameObject& o = Instantiate(path, parent);
    o.transform().SetPosition(position);
    engine_.EndBuild();
    return o;
}

GameObject& Instantiate(const Template& t, Transform* parent) {
    return Engine::Current().resources().Instantiate(t.path, parent);
}
GameObject& Instantiate(const Template& t, Vector3 p, Transform* parent) {
    return Engine::Current().resources().Instantiate(t.path, p, parent);
}
GameObject& Instantiate(const std::string& path, Transform* parent) {
    return Engine::Current().resources().Instantiate(path, parent);
}
GameObject& Instantiate(const std::string& path, Vector3 p, Transform* parent) {
    return Engine::Current().resources().Instantiate(path, p, parent);
}

}  // namespace engine
