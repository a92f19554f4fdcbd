// The scrambled key-value store: int and string entries kept inside the plain store, each with an integrity
// tag.
#include "platform/store/ScrambledStore.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/store/FileUtil.h"
#include "platform/store/HmacSha256.h"

namespace store {
namespace {

// Keeps int and string entries as masked, tagged blobs in the plain store's scrambled key space
// and serves reads from a decoded cache. A write encodes the value, hands the blob to the plain
// store and then updates the cache. Sync refills the cache through Decode when the plain store's
// generation has moved, so it runs before the cache is used. Encode and Decode must mirror each
// other byte for byte. Writing to disk is left to the plain store's commit.
constexpr uint8_t kFormat = 1;
constexpr size_t kTagLen = 16;
constexpr size_t kNameLen = 16;

// The tag key of one purpose, derived from the install key, so each use has its own.
class Mac : public HmacSha256 {
  public:
    // The temporary from Derived lives until the base constructor returns, so its bytes are still
    // there while the keyed states are made.
    Mac(const std::array<uint8_t, 32>& master, std::string_view purpose)
        : HmacSha256(Derived(master, purpose).data(), kSize) {}

  private:
    // The derived key lives in a temporary that is wiped once the keyed states are made from it.
    struct Key : std::array<uint8_t, kSize> {
        ~Key() { OPENSSL_cleanse(data(), size()); }
    };
    static Key Derived(const std::array<uint8_t, 32>& master, std::string_view purpose) {
        Key k;
        HmacSha256(master.data(), master.size()).Tag({purpose}, k.data());
        return k;
    }
};

std::string_view Bytes(const uint8_t* p, size_t n) { return {reinterpret_cast<const char*>(p), n}; }

}  // namespace

// Entry layout in the plain store: key = hex of the name tag of the own key; value = format byte, the payload
// (type, own key, value) masked with a keyed stream, then the integrity tag of all before it.
struct ScrambledStore::Crypto {
    explicit Crypto(const std::array<uint8_t, 32>& key)
        : name(key, "scrambled-store/name"),
          stream(key, "scrambled-store/stream"),
          tag(key, "scrambled-store/tag") {}

    std::string StoredKey(std::string_view key) const {
        uint8_t out[32];
        name.Tag({key}, out);
        return detail::Hex(out, kNameLen);
    }

    // XORs data in place with the stream, so a second call with the same stored key restores it.
    // Each 32-byte block is the tag of the stored key and a block number: 70 bytes take blocks 0,
    // 1 and 2, and the last uses just 6 bytes of its block.
    void Mask(std::string_view storedKey, std::string& data) const {
        uint8_t block[32];
        for (size_t off = 0, counter = 0; off < data.size(); off += 32, ++counter) {
            uint8_t ctr[4] = {uint8_t(counter >> 24), uint8_t(counter >> 16), uint8_t(counter >> 8),
                              uint8_t(counter)};
            stream.Tag({storedKey, Bytes(ctr, 4)}, block);
            for (size_t i = 0; i < 32 && off + i < data.size(); ++i)
                data[off + i] ^= static_cast<char>(block[i]);
        }
    }

    // The key "hp" with the int 5 gives a payload of 11 bytes: the type, 2 as four bytes lowest
    // first, the two letters, and 5 as four bytes. With the format byte and the tag the blob is 28
    // bytes. A value that is neither int nor string makes std::get throw.
    std::string Encode(std::string_view storedKey, std::string_view key, const Value& value) const {
        std::string payload;
        // Decode compares this index with ValueType, so the order of Value's alternatives has to
        // match that enum.
        payload += static_cast<char>(value.index());
        uint32_t n = static_cast<uint32_t>(key.size());
        for (int s = 0; s < 32; s += 8) payload += static_cast<char>((n >> s) & 0xff);
        payload += key;
        if (const int* i = std::get_if<int>(&value)) {
            uint32_t u = static_cast<uint32_t>(*i);
            for (int s = 0; s < 32; s += 8) payload += static_cast<char>((u >> s) & 0xff);
        } else {
            payload += std::get<std::string>(value);
        }
        Mask(storedKey, payload);
        std::string out(1, static_cast<char>(kFormat));
        out += payload;
        uint8_t t[32];
        // The tag covers the masked bytes, so Decode can check before it unmasks, and the stored
        // key, so a blob moved under another key fails.
        tag.Tag({storedKey, out}, t);
        out.append(reinterpret_cast<const char*>(t), kTagLen);
        return out;
    }

    // The own key and value of a stored entry, or nothing when it fails its tag or is malformed.
    std::optional<std::pair<std::string, Value>> Decode(std::string_view storedKey,
                                                        std::string_view blob) const {
        // The shortest blob is 22 bytes: format, type, four length bytes and the tag. This check
        // keeps the reads of the first five payload bytes in range and the subtraction below from
        // wrapping.
        if (blob.size() < 1 + 5 + kTagLen || static_cast<uint8_t>(blob[0]) != kFormat) return std::nullopt;
        std::string_view body = blob.substr(0, blob.size() - kTagLen);
        uint8_t t[32];
        tag.Tag({storedKey, body}, t);
        if (CRYPTO_memcmp(t, blob.data() + body.size(), kTagLen) != 0) return std::nullopt;
        std::string payload(body.substr(1));
        Mask(storedKey, payload);
        auto type = static_cast<uint8_t>(payload[0]);
        uint32_t n = 0;
        for (int b = 0; b < 4; ++b)
            n |= static_cast<uint32_t>(static_cast<uint8_t>(payload[1 + b])) << (8 * b);
        if (n > payload.size() - 5) return std::nullopt;
        std::string key = payload.substr(5, n);
        std::string_view rest = std::string_view(payload).substr(5 + n);
        if (StoredKey(key) != storedKey) return std::nullopt;
        if (type == static_cast<uint8_t>(ValueType::Int) && rest.size() == 4) {
            uint32_t u = 0;
            for (int b = 0; b < 4; ++b) u |= static_cast<uint32_t>(static_cast<uint8_t>(rest[b])) << (8 * b);
            return std::make_pair(std::move(key), Value(static_cast<int>(u)));
        }
        if (type == static_cast<uint8_t>(ValueType::String))
            return std::make_pair(std::move(key), Value(std::string(rest)));
        return std::nullopt;
    }

    Mac name, stream, tag;
};

ScrambledStore::ScrambledStore(PlainStore& plain, std::shared_ptr<InstallKey> key)
    : plain_(plain), key_(std::move(key)), crypto_(std::make_unique<Crypto>(key_->bytes())) {
    // The guard holds the key itself, not this store, because the plain store can still commit
    // after this object is gone.
    std::shared_ptr<InstallKey> guardKey = key_;
    plain_.SetCommitGuard([guardKey] { return guardKey->EnsureSaved(); });
    Sync();
}

// Leaves the plain store alone: it may already be gone when the engine drops its services.
ScrambledStore::~ScrambledStore() = default;

// This store's own SetRaw and DeleteRaw calls leave the generation as it is, which is why Set and
// DeleteKey change the cache themselves. A rebuild invalidates pointers that Find gave out
// earlier.
void ScrambledStore::Sync() const {
    if (generation_ == plain_.generation()) return;
    generation_ = plain_.generation();
    entries_.clear();
    int failed = 0;
    plain_.ForEachRaw(Space::Scrambled, [&](const std::string& stored, const Value& v) {
        const std::string* blob = std::get_if<std::string>(&v);
        auto decoded = blob ? crypto_->Decode(stored, *blob) : std::nullopt;
        if (decoded) {
            entries_.insert_or_assign(std::move(decoded->first), std::move(decoded->second));
        } else if (reported_.insert(stored).second) {
            // Counts a stored key once in the life of this object, so a later rebuild logs new
            // failures only.
            ++failed;
        }
    });
    if (failed > 0)
        engine::log::Error("store: " + std::to_string(failed) +
                           " scrambled entries failed their integrity check and read as their defaults");
}

const Value* ScrambledStore::Find(std::string_view key) const {
    Sync();
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void ScrambledStore::Set(std::string_view key, Value value) {
    Sync();
    auto it = entries_.find(key);
    // Writing the value already held stops here, so the plain store gets no change to commit.
    if (it != entries_.end() && it->second == value) return;
    std::string stored = crypto_->StoredKey(key);
    // Encode has to read the value before it is moved into the cache below.
    plain_.SetRaw(Space::Scrambled, stored, Value(crypto_->Encode(stored, key, value)));
    if (it == entries_.end())
        entries_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

int ScrambledStore::GetInt(std::string_view key, int def) const {
    const Value* v = Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}
std::string ScrambledStore::GetString(std::string_view key, std::string_view def) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(def);
}
void ScrambledStore::SetInt(std::string_view key, int value) { Set(key, Value(value)); }
void ScrambledStore::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::string(value)));
}
// True for either type, so a key can exist while GetInt still gives the default.
bool ScrambledStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void ScrambledStore::DeleteKey(std::string_view key) {
    Sync();
    entries_.erase(std::string(key));
    // The stored entry goes even when it failed its tag.
    plain_.DeleteRaw(Space::Scrambled, crypto_->StoredKey(key));
}

std::vector<std::pair<std::string, Value>> ScrambledStore::Entries() const {
    Sync();
    std::vector<std::pair<std::string, Value>> out(entries_.begin(), entries_.end());
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

}  // namespace store
