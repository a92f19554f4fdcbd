// The server coupons of the title data "CP", stored for the lobby's coupon screen.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/SaveRecord.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/backend/BoundedJson.h"
#include "platform/backend/RequestLimits.h"
#include "platform/engine/Log.h"

namespace {

// Decodes the three coupons into local structs and touches the store only once all of them have
// passed, so a refusal at any point leaves the stored coupons as they were. Parsing happens at two
// levels, because each member of the outer object is a string that itself holds a JSON object.
// Refusals go through one lambda that logs the reason and returns false.
struct ServerCoupon {
    std::string code;
    std::array<int, 4> rewards{};  // "R1", "R1w", "R2", "R2w"
};

// Leaves out untouched for an absent member, so the 0 comes from the value-initialised rewards
// array. A value such as 2147483648 is refused, not wrapped.
bool ReadInt(const nlohmann::json& j, const char* name, int& out) {
    auto it = j.find(name);
    if (it == j.end()) return true;  // absent reads 0
    if (!it->is_number_integer()) return false;
    auto v = it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

bool SaveRecord::StoreServerCoupons(std::string_view cpText) {
    auto refuse = [](const std::string& why) {
        engine::log::Warn("title data CP " + why + ": no server coupons");
        return false;
    };
    if (cpText.empty()) return refuse("is missing");
    std::string why;
    nlohmann::json cp = backend::json::Parse(cpText, backend::limits::kMaxRecordBytes, &why);
    if (cp.is_discarded()) return refuse(why);
    if (!cp.is_object()) return refuse("is not a JSON object");
    std::array<ServerCoupon, 3> coupons;
    for (int k = 1; k <= 3; ++k) {
        auto it = cp.find("Coupon" + std::to_string(k));
        if (it == cp.end() || !it->is_string()) return refuse("lacks Coupon" + std::to_string(k));
        nlohmann::json c = backend::json::Parse(it->get<std::string>(), backend::limits::kMaxRecordBytes);
        if (c.is_discarded() || !c.is_object())
            return refuse("holds a malformed coupon " + std::to_string(k));
        ServerCoupon& out = coupons[k - 1];
        auto n = c.find("N");
        if (n != c.end()) {
            if (!n->is_string()) return refuse("holds a malformed coupon " + std::to_string(k));
            out.code = n->get<std::string>();
        }
        // The order matters: index r is stored as reward number r + 1, so "R1w" at index 1 becomes
        // reward 2.
        const char* names[4] = {"R1", "R1w", "R2", "R2w"};
        for (int r = 0; r < 4; ++r)
            if (!ReadInt(c, names[r], out.rewards[r]))
                return refuse("holds a malformed coupon " + std::to_string(k));
    }
    // From here nothing can refuse. A coupon without "N" or a reward overwrites the older value
    // with an empty text or 0.
    store::ScrambledStore& store = core::Scrambled();
    for (int k = 1; k <= 3; ++k) {
        store.SetString(core::keys::ServerCoupon(k), coupons[k - 1].code);
        for (int r = 1; r <= 4; ++r)
            store.SetInt(core::keys::ServerCouponReward(k, r), coupons[k - 1].rewards[r - 1]);
    }
    return true;
}
