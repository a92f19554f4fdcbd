// The cloud save on the lobby hub: dirty flags, the countdown, the one-request upload, its pop-up and retry,
// and the battle launch that waits for it.
#include <algorithm>

#include "lobby/TitleManager.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Tween.h"

namespace {

// Null when no engine is running; ServerSave treats that like a missing login.
backend::Backend* Service() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->Get<backend::Backend>() : nullptr;
}

constexpr float kPopupDelay = 1.0f;       // a reply slower than this shows the waiting pop-up
constexpr float kRetryPanelDelay = 5.0f;  // then, after this long, the retry control
constexpr int kCountdownSeconds = 10;

// Takes a null parent and a missing index, so lookups can be chained without a check between them.
engine::GameObject* Child(const engine::GameObject* parent, int index) {
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform().ChildOrNull(index);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// Invoke and CancelInvoke name these methods by string, so the strings here and there must stay
// the same.
void TitleManager::BindSaveCalls() {
    Bind("ServerSavePopup", [this] { ServerSavePopup(); });
    Bind("ServerSaveRestart", [this] { ServerSaveRestart(); });
    Bind("ShowRetryPanel", [this] { ShowRetryPanel(); });
}

DirtyFlag& TitleManager::RecordFlag(int index) {
    return const_cast<DirtyFlag&>(static_cast<const TitleManager*>(this)->RecordFlag(index));
}

// The order must match SaveRecord::kKeys, because the same index also selects the entry in built_
// and builtMarks_. An index out of range is clamped to the first or last flag.
const DirtyFlag& TitleManager::RecordFlag(int index) const {
    const DirtyFlag* flags[] = {&Server_Money, &Server_Map,   &Server_ShopTime, &Server_UserRank,
                                &Server_Event, &Server_Quest, &Server_HeroArti, &Server_DexOption};
    return *flags[std::clamp(index, 0, 7)];
}

void TitleManager::MarkAllRecords() {
    for (int i = 0; i < static_cast<int>(SaveRecord::kKeys.size()); ++i) RecordFlag(i) = true;
}

void TitleManager::Server_SaveAdd() {
    bool any = false;
    for (int i = 0; i < static_cast<int>(SaveRecord::kKeys.size()); ++i) {
        const DirtyFlag& flag = RecordFlag(i);
        if (!flag) continue;
        any = true;
        // The mark count is taken before the record is built. A change marked later raises the
        // count, and the reply to this build then leaves the flag set.
        builtMarks_[i] = flag.marks();
        built_[i] = true;
        std::string key(SaveRecord::kKeys[i]);
        s_SendList[key] = SaveRecord::Build(key, InvenDataArr, InvenDataArrStr, StrInvenDataArr);
    }
    if (!any) return;
    // No flag is cleared here, so a record whose build is dropped by SaveCleanUp when the reply
    // comes is built again by a later call.
    if (!inFlight_.empty()) {  // the built records ride with the next send
        SarverSaveTime = kCountdownSeconds;
        return;
    }
    // Scheduled before the send because ServerSave can fail at once, without a login, and its
    // clean-up must find the call to cancel it.
    Invoke("ServerSavePopup", kPopupDelay);
    ServerSave();
}

// Sends the whole of s_SendList under a new id and notes which records, at which mark counts, it
// carries. ServerSaveRestart may call it while an older request is still open, so each request
// keeps its own list.
void TitleManager::ServerSave() {
    SentSave sent;
    sent.id = nextSaveId_++;
    for (const auto& entry : s_SendList) {
        int index = SaveRecord::IndexOf(entry.first);
        if (index >= 0 && built_[index]) sent.records.emplace_back(index, builtMarks_[index]);
    }
    backend::Backend* api = Service();
    if (!api || !api->IsLoggedIn()) {
        engine::log::Info("cloud save: not logged in; the records stay marked");
        // The failure takes the same path as a real reply, and OnSaveReply ignores an id that is
        // not in inFlight_, so the entry has to be added first.
        inFlight_.push_back(sent);
        OnSaveReply(sent.id, false);
        return;
    }
    backend::UpdateUserDataRequest request;
    request.data = s_SendList;
    // Entered before the call, so that the entry is there however early the reply comes.
    inFlight_.push_back(sent);
    uint64_t id = sent.id;
    api->UpdateUserData(
        request, [this, id](const backend::UpdateUserDataResult&) { OnSaveReply(id, true); },
        [this, id](const backend::Error& e) {
            engine::log::Info("cloud save failed: " + std::string(e.name()));
            OnSaveReply(id, false);
        },
        lifeToken());
}

void TitleManager::OnSaveReply(uint64_t id, bool success) {
    auto it =
        std::find_if(inFlight_.begin(), inFlight_.end(), [id](const SentSave& s) { return s.id == id; });
    // A reply whose entry is already gone changes nothing.
    if (it == inFlight_.end()) return;
    SentSave sent = std::move(*it);
    // Removed before the steps below, because LeaveAfterSave starts a new save only when inFlight_
    // is empty.
    inFlight_.erase(it);
    // Runs on failure as well: the flags are still set, so the next Server_SaveAdd builds fresh
    // records. The copy in sent is not touched by it.
    SaveCleanUp();
    lastOutcome_ = success ? 1 : -1;
    if (!success) return;
    // Only what this request carried is clean now, and only if nothing marked it again since it was built.
    for (const auto& [index, marks] : sent.records) RecordFlag(index).ClearIfUnmarkedSince(marks);
    // The launch goes ahead with a save sent after it was asked for, which carries what it marked.
    if (bGameStart && !sent.records.empty() && sent.id >= launchSaveId_) InGameStart2();
    // A leave that was waiting is tried again; it either saves what has become dirty meanwhile or
    // loads the scene.
    if (!leaveScene.empty()) LeaveAfterSave(leaveScene);
}

// Can be called again and again until no flag is set. After a failed save leaveScene stays filled,
// so the next save that succeeds picks the leave up.
void TitleManager::LeaveAfterSave(const std::string& scene) {
    leaveScene = scene;
    for (int i = 0; i < static_cast<int>(SaveRecord::kKeys.size()); ++i) {
        if (RecordFlag(i)) {
            // What is still dirty goes first; the scene changes once a save of it has succeeded.
            if (inFlight_.empty()) Server_SaveAdd();
            return;
        }
    }
    engine::Scenes::LoadScene(scene);
}

void TitleManager::SaveCleanUp() {
    s_SendList.clear();
    InvenDataArr.clear();
    InvenDataArrStr.clear();
    StrInvenDataArr.clear();
    built_.fill(false);
    // A reply within the first second thus keeps the pop-up from appearing.
    CancelInvoke("ServerSavePopup");
    CancelInvoke("ShowRetryPanel");
    if (auto* popup = PopupServerSaveOb.get()) popup->SetActive(false);
}

void TitleManager::ServerSavePopup() {
    engine::GameObject* popup = PopupServerSaveOb.get();
    if (!popup) return;
    popup->SetActive(true);
    engine::GameObject* waiting = Child(popup, 1);
    if (waiting) waiting->SetActive(true);
    if (auto* retry = Child(popup, 2)) retry->SetActive(false);
    if (engine::GameObject* icon = Child(waiting, 0)) {
        // The rotation loops without end, so the old one is stopped and the angle reset before a
        // new one starts; otherwise they would pile up at each showing.
        engine::Tweens::Kill(*icon);
        icon->transform().SetLocalEulerAngles({});
        engine::DOLocalRotate(icon->transform(), {0, 0, 180}, 1.0f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    // Drops the call left by an earlier showing, so the five seconds count from this one.
    CancelInvoke("ShowRetryPanel");
    Invoke("ShowRetryPanel", kRetryPanelDelay);
}

void TitleManager::ShowRetryPanel() {
    // Nothing is left to retry once the reply is in.
    if (inFlight_.empty()) return;
    if (auto* retry = Child(PopupServerSaveOb.get(), 2)) retry->SetActive(true);
}

void TitleManager::ServerSaveRestart() {
    engine::Engine::Current().SetTimeScale(1);
    serverCount = 0;
    // Shown at once, without the usual delay, and before the send, so that a send failing
    // immediately can hide it again.
    ServerSavePopup();
    ServerSave();
}

void TitleManager::InGameStart() {
    // Read before Server_SaveAdd uses the id up, and only at the first request. With save 4 still
    // open and 5 next, the reply to 4 does not launch the battle but the one to 5 can. The launch
    // itself happens in OnSaveReply, so a record must be marked for it to go ahead.
    if (!bGameStart) launchSaveId_ = nextSaveId_;
    bGameStart = true;
    Server_SaveAdd();
    SarverSaveTime = kCountdownSeconds;
}

void TitleManager::InGameStart2() {
    if (launched_) return;  // a second success reply never loads the battle again
    launched_ = true;
    engine::Scenes::LoadScene("GameScene");
}

void TitleManager::SaveCountdownTick() {
    // Code that sets SarverSaveTime to 0 gets its save at the next tick, since -1 passes the test
    // below.
    SarverSaveTime -= 1;
    if (SarverSaveTime <= 0) {
        Server_SaveAdd();
        SarverSaveTime = kCountdownSeconds;
    }
}

void TitleManager::InspectSave(engine::FieldList& f) const {
    f.Field("bGameStart", bGameStart);
    f.Field("serverCount", serverCount);
    std::string keys;
    for (const auto& entry : s_SendList) keys += (keys.empty() ? "" : " ") + entry.first;
    f.Put("s_SendList", "[" + keys + "]");
    f.Field("InvenDataArr", static_cast<int>(InvenDataArr.size()));
    f.Field("InvenDataArrStr", static_cast<int>(InvenDataArrStr.size()));
    f.Field("StrInvenDataArr", static_cast<int>(StrInvenDataArr.size()));
    // Must keep the order of the flags in RecordFlag, or values would show under the wrong names.
    const char* names[] = {"Server_Money", "Server_Map",   "Server_ShopTime", "Server_UserRank",
                           "Server_Event", "Server_Quest", "Server_HeroArti", "Server_DexOption"};
    for (int i = 0; i < 8; ++i) f.Field(names[i], static_cast<bool>(RecordFlag(i)));
    f.Field("SarverSaveTime", SarverSaveTime);
}
