// The start-up after the login: title data with its coupons, the version gate, the suspension check and the
// lobby's load behind the progress bar.
#include <charconv>
#include <string>

#include "core/GameData.h"
#include "core/LoadingScript.h"
#include "core/LoadingScriptTexts.h"
#include "core/Stores.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"

namespace {

// A title-data retry after an answer that did not get through.
constexpr float kTitleDataRetry = 3;

// The whole text as a decimal integer.
bool ParseDecimal(const std::string& s, int& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

void LoadingScript::ClientGetTitleData() {
    auto* b = engine::Engine::Current().Get<backend::Backend>();
    if (!b) return;
    phase_ = Phase::TitleData;
    b->GetTitleData(
        {}, [this](const backend::TitleDataResult& r) { OnTitleData(r); },
        [this](const backend::Error&) {
            // Nothing reached us: say so and ask again.
            serverFail();
            Invoke("ClientGetTitleData", kTitleDataRetry);
        },
        lifeToken());
}

void LoadingScript::OnTitleData(const backend::TitleDataResult& result) {
    auto ver = result.data.find("GameVer_And");
    int required = 0;
    if (ver == result.data.end() || !ParseDecimal(ver->second, required)) {
        // Without the required version the start-up cannot go on.
        phase_ = Phase::Stopped;
        CancelInvoke("serverFail");
        serverFail();
        return;
    }
    GameData& gd = GameData::Instance();
    gd.ServerGameVer = required;
    auto cp = result.data.find("CP");
    SaveRecord::StoreServerCoupons(cp == result.data.end() ? std::string_view() : cp->second);
    if (gd.ClientGameVer >= gd.ServerGameVer) {
        phase_ = Phase::Restoring;
        ServerDataLoad();
        return;
    }
    phase_ = Phase::UpdateRequired;
    CancelInvoke("serverFail");  // not a connection failure
    SetInfo("");
    if (UpdateVerTxt)
        UpdateVerTxt->text = loadingtexts::Pick(loadingtexts::kNewVersion) +
                             engine::format::Number(gd.ServerGameVer, loadingtexts::kVersionFormat);
    if (UpdateVerTxt2)
        UpdateVerTxt2->text = std::string(loadingtexts::kInstalledVersion) +
                              engine::format::Number(gd.ClientGameVer, loadingtexts::kVersionFormat);
    if (UpdateOb) UpdateOb->SetActive(true);
}

void LoadingScript::StartLoading() {
    if (loadStarted_ || phase_ != Phase::Restoring) return;  // only the end of the restore loads the lobby
    CancelInvoke("serverFail");
    if (core::Scrambled().GetInt(SaveRecord::kSuspensionKey) > 0) {
        phase_ = Phase::Suspended;
        SetInfo(loadingtexts::Pick(loadingtexts::kSuspended));
        return;
    }
    SetInfo("");
    loadStarted_ = true;
    phase_ = Phase::Loading;
    if (loadingBar) {
        loadingBar->gameObject().SetActive(true);
        loadingBar->SetValue(0);
    }
    if (!driven_) StartCoroutine(LoadAsyncScene());
}

engine::Coroutine LoadingScript::LoadAsyncScene() {
    co_await engine::NextFrame{};
    asyncLoad = engine::Scenes::LoadSceneAsync("TitleScene");
    asyncLoad->allowSceneActivation = false;
    timeC = 0;
    if (asyncLoad->isDone()) co_return;
    for (;;) {
        co_await engine::NextFrame{};
        // Real time: the bar fills even while something holds the game's clock.
        timeC += engine::Time::unscaledDeltaTime();
        float p = asyncLoad->progress();
        float bar = loadingBar ? loadingBar->value() : 0;
        if (p >= 0.9f) {
            bar = engine::Mathf::Lerp(bar, 1, timeC);
            if (loadingTxt)
                loadingTxt->text = std::string(loadingtexts::kLoadingPrefix) +
                                   std::to_string(static_cast<int>(bar * 100)) + "%";
            if (bar == 1) asyncLoad->allowSceneActivation = true;
        } else {
            bar = engine::Mathf::Lerp(bar, p, timeC);
            if (bar >= p) timeC = 0;
        }
        if (loadingBar) loadingBar->SetValue(bar);
        if (!loadingBar && p >= 0.9f) asyncLoad->allowSceneActivation = true;
        if (asyncLoad->isDone()) co_return;
    }
}
