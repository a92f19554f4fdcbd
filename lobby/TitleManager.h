// The lobby hub: the behaviour on the lobby scene's hub object that the lobby screens report to.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/DirtyFlag.h"
#include "core/SaveRecord.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}
namespace backend {
struct Error;
}

class TitleManager : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    TitleManager();
    std::string TypeName() const override { return "TitleManager"; }
    void Inspect(engine::FieldList& fields) const override;

    // ---- Cloud save (TitleManagerSave.cpp) ----

    bool bGameStart = false;  // a battle launch waits for the next successful save
    int serverCount = 0;      // retry count of the server-time fetch; the save's retry control resets it
    std::map<std::string, std::string> s_SendList;  // record key -> record text built since the last reply
    SaveRecord::IntMap InvenDataArr;                // scratch: one sub-record or flat record being built
    SaveRecord::TextMap InvenDataArrStr;            // scratch: the text sub-record "SCoupon"
    SaveRecord::TextMap StrInvenDataArr;            // scratch: one nested record being built
    // Dirty flags of "Inventory", "Map", "ShopTime", "UserRank", "Event", "Quest", "HeroArti", "DexOption".
    // A lobby screen sets one right after writing a store key its record carries.
    DirtyFlag Server_Money, Server_Map, Server_ShopTime, Server_UserRank, Server_Event, Server_Quest,
        Server_HeroArti, Server_DexOption;
    int SarverSaveTime = 10;  // save countdown in seconds; 0 or 1 saves at the next tick
    // The waiting pop-up: child 1 the waiting panel (its child 0 the spinning icon), child 2 the retry panel.
    ObjectRef PopupServerSaveOb;

    // Builds every dirty record into s_SendList and sends them in one request, unless one is on its way.
    void Server_SaveAdd();
    // Sends s_SendList as one user-data update.
    void ServerSave();
    // Shows the waiting pop-up with its spinning icon.
    void ServerSavePopup();
    // The pop-up's retry control: time scale 1, serverCount 0, the pop-up, then the records sent again.
    void ServerSaveRestart();
    // The battle launch: waits for a save, whose success loads the battle.
    void InGameStart();
    // Loads "GameScene" (at most once per lobby).
    void InGameStart2();
    // The save's step of the lobby's one-second clock (AutoTime's last step): the countdown, and the save
    // when it runs out.
    void SaveCountdownTick();
    // Marks all eight records dirty.
    void MarkAllRecords();
    // The dirty flag of record kKeys[index].
    DirtyFlag& RecordFlag(int index);
    const DirtyFlag& RecordFlag(int index) const;
    // Requests sent and not yet answered.
    int savesInFlight() const { return static_cast<int>(inFlight_.size()); }
    // The last save's outcome: 0 none yet, 1 success, -1 failure.
    int lastSaveOutcome() const { return lastOutcome_; }

  private:
    // What one request carried: its records and the flag marks they were built at.
    struct SentSave {
        uint64_t id = 0;
        std::vector<std::pair<int, uint64_t>> records;  // record index, marks of its flag at the build
    };
    void BindSaveCalls();
    void InspectSave(engine::FieldList& fields) const;
    void OnSaveReply(uint64_t id, bool success);
    void SaveCleanUp();
    void ShowRetryPanel();

    // Marks of each flag when its record was last built into s_SendList.
    std::array<uint64_t, SaveRecord::kKeys.size()> builtMarks_{};
    std::array<bool, SaveRecord::kKeys.size()> built_{};
    std::vector<SentSave> inFlight_;
    uint64_t nextSaveId_ = 1;
    int lastOutcome_ = 0;
    uint64_t launchSaveId_ = 0;  // the first request that can carry the launch's records
    bool launched_ = false;
};
