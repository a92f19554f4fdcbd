// Small behaviours and helpers the engine tests share.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace enginetest {

// Records its life-cycle calls and runs what a test hands it.
class Probe : public engine::Behaviour {
  public:
    std::vector<std::string>* log = nullptr;
    std::function<void()> onStart, onUpdate;
    int updates = 0;
    void Note(const std::string& s) {
        if (log) log->push_back(gameObject().name + "." + s);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        ++updates;
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Fixed quarter-second frames keep the sums exact.
constexpr float kFrame = 0.25f;

inline void Frames(engine::Engine& e, int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) e.Step(dt);
}

}  // namespace enginetest
