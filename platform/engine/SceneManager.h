// Scenes: a registry of scene builders, synchronous and asynchronous loads at the end of a frame.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

// The progress of an asynchronous load; it holds at 0.9 until activation is allowed.
class AsyncOperation {
  public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

  private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    std::string scene;
};

class SceneManager {
  public:
    explicit SceneManager(Engine& e) : engine_(e) {}
    void Register(const std::string& name, std::function<void()> builder);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    // Loads at the end of the current (or next) frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    const std::string& activeScene() const { return active_; }
    int loadCount() const { return loads_; }
    // Called by the engine at the end of each frame.
    void EndOfFrame();
    bool loadPending() const { return !pending_.empty() || async_ != nullptr; }

  private:
    void LoadNow(const std::string& name);
    Engine& engine_;
    std::map<std::string, std::function<void()>> builders_;
    std::string active_;
    std::string pending_;
    std::shared_ptr<AsyncOperation> async_;
    int loads_ = 0;
};

// The current engine's scenes in the engine's usual call form.
struct Scenes {
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveScene();
};

}  // namespace engine
