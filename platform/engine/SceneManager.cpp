// Scene loads: everything but what is kept goes, then the scene's builder makes the new scene.
#include "platform/engine/SceneManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

// Records scene requests and carries them out in EndOfFrame, so the old scene's objects are not
// torn down in the middle of the call that asked. A synchronous request goes first and drops a
// waiting asynchronous one.
void SceneManager::Register(const std::string& name, std::function<void()> builder) {
    builders_[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) { pending_ = name; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene = name;
    async_ = op;
    return op;
}

void SceneManager::EndOfFrame() {
    if (!pending_.empty()) {
        std::string name;
        // Emptied before the builder runs, so a LoadScene made by the builder stays queued for the
        // next EndOfFrame.
        name.swap(pending_);
        async_.reset();
        LoadNow(name);
        return;
    }
    if (async_) {
        auto op = async_;
        // Progress goes 0.3, 0.6, 0.9, so the third call can already activate the scene.
        if (op->progress_ < 0.9f) op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
        if (op->progress_ >= 0.9f && op->allowSceneActivation) {
            // Cleared before loading, so an asynchronous load requested by the builder is kept.
            async_.reset();
            LoadNow(op->scene);
            op->progress_ = 1;
            op->done_ = true;
        }
    }
}

void SceneManager::LoadNow(const std::string& name) {
    auto it = builders_.find(name);
    // An unknown name returns before anything is destroyed, leaving the current scene in place.
    if (it == builders_.end()) {
        log::Error("no scene named \"" + name + "\"");
        return;
    }
    engine_.DestroyAllExceptPersistent();
    active_ = name;
    ++loads_;
    auto build = it->second;
    engine_.BeginBuild();
    build();
    engine_.EndBuild();
}

void Scenes::LoadScene(const std::string& name) { Engine::Current().scenes().LoadScene(name); }
std::shared_ptr<AsyncOperation> Scenes::LoadSceneAsync(const std::string& name) {
    return Engine::Current().scenes().LoadSceneAsync(name);
}
const std::string& Scenes::ActiveScene() { return Engine::Current().scenes().activeScene(); }

}  // namespace engine
