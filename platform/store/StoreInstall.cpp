// Installs the stores as engine services, commits them at the end of each frame, and lists their entries.
#include "platform/store/StoreInstall.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Format.h"

namespace store {
namespace {

// The commit hooks of one install, removed when the stores are installed again.
struct StoreHooks {
    std::vector<int> ids;
};

// The old scrambled store is removed before the plain store it refers to, and the new ones are
// made in the opposite order.
Stores Provide(engine::Engine& eng, const std::filesystem::path& dataDir) {
    // The hooks go first, so none of them can fire while the stores are being replaced.
    if (auto* old = eng.Get<StoreHooks>()) {
        for (int id : old->ids) eng.RemoveHook(id);
        old->ids.clear();
    }
    // The old stores commit as they close, before the new ones read the folder.
    eng.Remove<ScrambledStore>();
    eng.Remove<PlainStore>();
    eng.Remove<CredentialStore>();
    eng.Remove<DataFolder>();

    Stores s;
    s.folder = &eng.Provide(std::make_unique<DataFolder>(dataDir));
    // One key object serves the scrambled store and, through it, the plain store's commit guard.
    auto key = std::make_shared<InstallKey>(dataDir);
    s.plain = &eng.Provide(std::make_unique<PlainStore>(dataDir));
    s.scrambled = &eng.Provide(std::make_unique<ScrambledStore>(*s.plain, key));
    s.credentials = &eng.Provide(std::make_unique<CredentialStore>(dataDir));

    auto hooks = std::make_unique<StoreHooks>();
    // The hooks keep the engine and look the store up on each call, so they hold no pointer to a
    // store that a later install removes.
    engine::Engine* e = &eng;
    // Committing the plain store covers the scrambled entries too, since they live inside it.
    hooks->ids.push_back(eng.AddHook(engine::Hook::Commit, [e] {
        if (auto* p = e->Get<PlainStore>()) p->Commit();
    }));
    for (engine::Hook h : {engine::Hook::Pause, engine::Hook::Quit}) {
        hooks->ids.push_back(eng.AddHook(h, [e] {
            if (auto* p = e->Get<PlainStore>()) p->CommitDurable();
        }));
    }
    eng.Provide(std::move(hooks));
    return s;
}

// Keeps a value on one line and reversible: a line feed becomes a backslash and n, and a backslash
// is doubled so that the two cannot be confused.
std::string Escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string Line(const char* store, const std::string& key, const Value& v) {
    std::string out = std::string(store) + " " + key + " " + TypeName(TypeOf(v)) + " ";
    if (const int* i = std::get_if<int>(&v))
        out += std::to_string(*i);
    else if (const float* f = std::get_if<float>(&v))
        out += engine::format::Float(*f);
    else
        out += Escape(std::get<std::string>(v));
    return out;
}

}  // namespace

Stores Install(engine::Engine& eng, const std::filesystem::path& dataDir) { return Provide(eng, dataDir); }

// The empty path keeps the plain store in memory, so its commits write no file.
Stores InstallInMemory(engine::Engine& eng) { return Provide(eng, {}); }

Stores Installed(const engine::Engine& eng) {
    return {eng.Get<DataFolder>(), eng.Get<PlainStore>(), eng.Get<ScrambledStore>(),
            eng.Get<CredentialStore>()};
}

// Plain entries come first, then the scrambled ones decoded under their own keys; entries that
// fail their tag are not listed.
std::vector<std::string> DumpLines(const PlainStore& plain, const ScrambledStore& scrambled) {
    std::vector<std::string> out;
    for (const auto& [k, v] : plain.Entries()) out.push_back(Line("plain", k, v));
    for (const auto& [k, v] : scrambled.Entries()) out.push_back(Line("store", k, v));
    return out;
}

}  // namespace store
