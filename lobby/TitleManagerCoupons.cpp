// The coupon pop-up: built-in codes, the prefix code, the title-data codes and the backend's coupons.
#include <string>

#include "battle/BattleUi.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/BoardLabels.h"
#include "lobby/CouponTable.h"
#include "lobby/LobbyTexts.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"

using lobbyui::Korean;
using lobbyui::Se;

// Opens the coupon pop-up, checks the typed code and pays or refuses it. InputValueChangedCoupon
// picks the route by the code's length: built-in and title-data codes are checked against the
// local store and paid here, while twelve characters go to the backend through UseCoupon. Refusals
// leave the pop-up open with a message; grants close it together with the settings.
void TitleManager::PopUp_Coupon() {
    Se("IE001");
    battleui::Show(PopUpCouponOb, true);
    battleui::SetText(infoCouponTxt, lobbytexts::kCouponPrompt.Pick(Korean()));
}

void TitleManager::PopUp_Coupon_Close() {
    Se("IE002");
    battleui::Show(PopUpCouponOb, false);
}

void TitleManager::CouponRefused(const char* korean, const char* english) {
    battleui::SetText(infoCouponTxt, Korean() ? korean : english);
    Se("IE007");
}

// A built-in or title-data grant was paid: the panel shows it, the coupon pop-up and the settings close.
void TitleManager::CouponGranted() {
    Server_DexOption = true;
    if (TitleReward* reward = _TitleReward.get()) reward->ShowReward();
    battleui::Show(PopUpCouponOb, false);
    PopUp_Close();
}

void TitleManager::InputValueChangedCoupon() {
    const std::string typed = inputCoupon ? inputCoupon->text() : std::string();
    auto& store = core::Scrambled();
    TitleReward* reward = _TitleReward.get();
    const auto& wrong = lobbytexts::kCouponWrong;
    const auto& used = lobbytexts::kCouponUsed;
    const int length = boardlabels::CharacterCount(typed);
    // Five characters look up a whole built-in code, eight a prefix code. Any length without a
    // route ends as a wrong code.
    if (length == 5 || length == 8) {
        const coupons::BuiltIn* c = length == 5 ? coupons::FindBuiltIn(typed) : coupons::FindPrefix(typed);
        // A missing reward panel also refuses, before the flag is set, so the code is not used up.
        if (c == nullptr || reward == nullptr) return CouponRefused(wrong.korean, wrong.english);
        const std::string flag = core::keys::Coupon(c->flag);
        if (store.GetInt(flag) == 1) return CouponRefused(used.korean, used.english);
        // The flag marks this coupon as used, so entering it again is refused above.
        store.SetInt(flag, 1);
        reward->Reward(c->reward1, c->amount1);
        if (c->reward2 != 0) reward->Reward(c->reward2, c->amount2);
        return CouponGranted();
    }
    if (length == 6) {
        for (int k = 1; k <= 3; ++k) {
            const std::string published = store.GetString(core::keys::ServerCoupon(k));
            if (published.empty() || published != typed) continue;
            // Published codes count from 1, their slots from 0. The slot keeps the code itself,
            // not a flag, so a new code published in the same place can be redeemed while the old
            // one cannot.
            const std::string slot = core::keys::SCoupon(k - 1);
            if (store.GetString(slot) == typed || reward == nullptr)
                return CouponRefused(used.korean, used.english);
            store.SetString(slot, typed);
            auto amount = [&](int j) { return store.GetInt(core::keys::ServerCouponReward(k, j)); };
            // Values 1 and 2 are the first reward and its amount, 3 and 4 the second.
            reward->Reward(amount(1), amount(2));
            reward->Reward(amount(3), amount(4));
            return CouponGranted();
        }
        return CouponRefused(wrong.korean, wrong.english);
    }
    if (length == 12) return UseCoupon(typed);
    CouponRefused(wrong.korean, wrong.english);
}

// The backend decides here: no local flag is kept and no Reward call is made, and every error
// reads as a wrong code.
void TitleManager::UseCoupon(const std::string& code) {
    engine::Engine* e = engine::Engine::TryCurrent();
    backend::Backend* api = e ? e->Get<backend::Backend>() : nullptr;
    const auto& wrong = lobbytexts::kCouponWrong;
    if (api == nullptr) return CouponRefused(wrong.korean, wrong.english);
    api->RedeemCoupon(
        backend::RedeemCouponRequest{code, "1"},
        [this](const backend::RedeemCouponResult&) {
            if (TitleReward* reward = _TitleReward.get()) reward->ShowRewardsHero();
            battleui::Show(PopUpCouponOb, false);
            PopUp_Close();
        },
        [this](const backend::Error&) {
            CouponRefused(lobbytexts::kCouponWrong.korean, lobbytexts::kCouponWrong.english);
        },
        lifeToken());
}
