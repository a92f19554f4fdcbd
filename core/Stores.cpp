// The game's way to the stores of the running engine.
#include "core/Stores.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Saturating.h"
#include "platform/store/StoreInstall.h"

namespace core {
namespace {
// The running engine's stores; an engine without them gets in-memory ones.
store::Stores Current() {
    engine::Engine& eng = engine::Engine::Current();
    store::Stores s = store::Installed(eng);
    if (!s.plain || !s.scrambled || !s.credentials) s = store::InstallInMemory(eng);
    return s;
}
}  // namespace

store::PlainStore& Plain() {
    if (auto* p = engine::Engine::Current().Get<store::PlainStore>()) return *p;
    return *Current().plain;
}

store::ScrambledStore& Scrambled() {
    if (auto* s = engine::Engine::Current().Get<store::ScrambledStore>()) return *s;
    return *Current().scrambled;
}

store::CredentialStore& Credentials() {
    if (auto* c = engine::Engine::Current().Get<store::CredentialStore>()) return *c;
    return *Current().credentials;
}

void AddInt(std::string_view key, int amount) {
    auto& store = Scrambled();
    // A stored amount near the int range's end stops there instead of wrapping.
    store.SetInt(key, engine::saturating::ToInt(int64_t{store.GetInt(key)} + amount));
}

bool Korean() { return Plain().GetInt("Language") == 2; }

}  // namespace core
