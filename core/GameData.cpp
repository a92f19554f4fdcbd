// Creation and test reset of the one shared data object.
#include "core/GameData.h"

#include <new>

std::atomic<GameData*> GameData::uniqueInstance{nullptr};
std::mutex GameData::_lock;

namespace {
std::atomic<int> gCreations{0};
}

GameData::GameData() = default;

GameData& GameData::Create() {
    std::lock_guard<std::mutex> guard(_lock);
    GameData* instance = uniqueInstance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
        instance = new GameData();
        gCreations.fetch_add(1, std::memory_order_relaxed);
        uniqueInstance.store(instance, std::memory_order_release);
    }
    return *instance;
}

void GameData::ResetForTests() {
    std::lock_guard<std::mutex> guard(_lock);
    GameData* instance = uniqueInstance.load(std::memory_order_relaxed);
    if (instance == nullptr) return;
    // Rebuilt in place so that references held by the caller stay valid.
    instance->~GameData();
    new (instance) GameData();
}

int GameData::ConstructionCount() { return gCreations.load(std::memory_order_relaxed); }

void GameData::Inspect(engine::FieldList& in) const {
    // The battle controller is not known here: whether there is one.
    in.Field("gameManager", gameManager ? "set" : "none");
    engine::ShowFields(in, *this, InspectedFields());
}
