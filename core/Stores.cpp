// The game's way to the stores of the running engine.
#include "core/Stores.h"

#include "platform/engine/Engine.h"
#include "platform/store/StoreInstall.h"

namespace core {
namespace {
store::Stores Current() {
    engine::Engine& eng = engine::Engine::Current();
    store::Stores s = store::Installed(eng);
    if (!s.plain || !s.scrambled || !s.credentials) s = store::InstallInMemory(eng);
    return s;
}
}  // namespace

store::PlainStore& Plain() {
    engine::Engine& eng = engine::Engine::Current();
    if (auto* p = eng.Get<store::PlainStore>()) return *p;
    return *Current().plain;
}

store::ScrambledStore& Scrambled() {
    engine::Engine& eng = engine::Engine::Current();
    if (auto* s = eng.Get<store::ScrambledStore>()) return *s;
    return *Current().scrambled;
}

store::CredentialStore& Credentials() {
    engine::Engine& eng = engine::Engine::Current();
    if (auto* c = eng.Get<store::CredentialStore>()) return *c;
    return *Current().credentials;
}

}  // namespace core
