// Resources by path: object templates the game registers, placeholders for any other path.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/Math.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

// Builds the content of a new object made from a template.
using TemplateBuilder = std::function<void(GameObject&)>;

// A template by resource path (what a scene field of a prefab holds).
struct Template {
    std::string path;
    bool valid() const { return !path.empty(); }
};

class Resources {
  public:
    explicit Resources(Engine& e) : engine_(e) {}
    void Register(const std::string& path, TemplateBuilder builder);
    bool Has(const std::string& path) const { return templates_.count(path) > 0; }
    // A new object from the template at the path, or a placeholder named after the path's last part that
    // shows the path as its sprite.
    GameObject& Instantiate(const std::string& path, Transform* parent = nullptr);
    GameObject& Instantiate(const std::string& path, Vector3 position, Transform* parent = nullptr);

  private:
    Engine& engine_;
    std::unordered_map<std::string, TemplateBuilder> templates_;
};

GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
GameObject& Instantiate(const Template& t, Vector3 worldPosition, Transform* parent = nullptr);
GameObject& Instantiate(const std::string& path, Transform* parent = nullptr);
GameObject& Instantiate(const std::string& path, Vector3 worldPosition, Transform* parent = nullptr);

// The last part of a resource path ("Army/CH_001" gives "CH_001").
std::string ResourceName(const std::string& path);

}  // namespace engine
