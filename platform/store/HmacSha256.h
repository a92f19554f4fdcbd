// HMAC-SHA256 under one key set up once, for the many short tags of the stores and the emulated backend.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace store {

class HmacSha256 {
  public:
    static constexpr size_t kSize = 32;

    HmacSha256(const uint8_t* key, size_t keyLen);
    ~HmacSha256();  // wipes the keyed states
    HmacSha256(const HmacSha256&) = delete;
    HmacSha256& operator=(const HmacSha256&) = delete;

    // out receives kSize bytes: the tag of the concatenated parts.
    void Tag(std::initializer_list<std::string_view> parts, uint8_t* out) const;

  private:
    struct Pads;
    std::unique_ptr<Pads> pads_;
};

}  // namespace store
