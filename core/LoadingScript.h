// The start-up scene's controller: login, title data, version gate, the restore of the records, loading.
#pragma once
#include <string>
#include <string_view>

#include "core/SaveRecord.h"
#include "platform/engine/Behaviour.h"

namespace backend {
struct AccountInfo;
struct Error;
struct UserDataResult;
}  // namespace backend

class LoadingScript : public engine::Behaviour {
  public:
    LoadingScript();
    std::string TypeName() const override { return "LoadingScript"; }

    // ---- Readers of the cloud records (filled by member name; absent members read 0 or empty) ----
    struct TotleInven : SaveRecord::Reader {
        TotleInven() : Reader("Inventory") {}
    };
    struct LodeMoney : SaveRecord::Reader {
        LodeMoney() : Reader("Inventory", "Money") {}
    };
    struct LodeItem : SaveRecord::Reader {
        LodeItem() : Reader("Inventory", "ItemInven") {}
    };
    struct LodeHeroPiece : SaveRecord::Reader {
        LodeHeroPiece() : Reader("Inventory", "HeroPiece") {}
    };
    struct LodeArtiPiece : SaveRecord::Reader {
        LodeArtiPiece() : Reader("Inventory", "ArtiPiece") {}
    };
    struct TotleMap : SaveRecord::Reader {
        TotleMap() : Reader("Map") {}
    };
    struct LodeMap : SaveRecord::Reader {
        LodeMap() : Reader("Map", "Map") {}
    };
    struct TotleLoadShop : SaveRecord::Reader {
        TotleLoadShop() : Reader("ShopTime") {}
    };
    struct LoadShop : SaveRecord::Reader {
        LoadShop() : Reader("ShopTime", "Shop") {}
    };
    struct LoadTime : SaveRecord::Reader {
        LoadTime() : Reader("ShopTime", "time") {}
    };
    struct TotleUserRank : SaveRecord::Reader {
        TotleUserRank() : Reader("UserRank") {}
    };
    struct TotleEvent : SaveRecord::Reader {
        TotleEvent() : Reader("Event") {}
    };
    struct TotleQuest : SaveRecord::Reader {
        TotleQuest() : Reader("Quest") {}
    };
    struct LoadQuestDay : SaveRecord::Reader {
        LoadQuestDay() : Reader("Quest", "QuestDay") {}
    };
    struct LoadQuestDNum : SaveRecord::Reader {
        LoadQuestDNum() : Reader("Quest", "QuestDNum") {}
    };
    struct LoadQuestWeek : SaveRecord::Reader {
        LoadQuestWeek() : Reader("Quest", "QuestWeek") {}
    };
    struct LoadQuestWNum : SaveRecord::Reader {
        LoadQuestWNum() : Reader("Quest", "QuestWNum") {}
    };
    struct LoadQuestDayBox : SaveRecord::Reader {
        LoadQuestDayBox() : Reader("Quest", "QuestDayBox") {}
    };
    struct LoadQuestWeekBox : SaveRecord::Reader {
        LoadQuestWeekBox() : Reader("Quest", "QuestWeekBox") {}
    };
    struct LoadFamePassOk : SaveRecord::Reader {
        LoadFamePassOk() : Reader("Quest", "FamePassOk") {}
    };
    struct TotleHeroArti : SaveRecord::Reader {
        TotleHeroArti() : Reader("HeroArti") {}
    };
    struct LoadHero : SaveRecord::Reader {
        explicit LoadHero(int heroId) : Reader("HeroArti", "H" + std::to_string(heroId)) {}
    };
    struct LoadArti : SaveRecord::Reader {
        explicit LoadArti(int artifact) : Reader("HeroArti", "A" + std::to_string(artifact)) {}
    };
    struct LoadBless : SaveRecord::Reader {  // "HB", "EB" or "FB"
        explicit LoadBless(std::string_view tree) : Reader("HeroArti", tree) {}
    };
    struct TotleDexOption : SaveRecord::Reader {
        TotleDexOption() : Reader("DexOption") {}
    };
    struct LoadHeroSlot : SaveRecord::Reader {
        LoadHeroSlot() : Reader("DexOption", "HeroSlot") {}
    };
    struct LoadArtiSlot : SaveRecord::Reader {
        LoadArtiSlot() : Reader("DexOption", "ArtiSlot") {}
    };
    struct LoadMtowerSlot : SaveRecord::Reader {
        LoadMtowerSlot() : Reader("DexOption", "MtowerSlot") {}
    };
    struct LoadCoupon : SaveRecord::Reader {
        LoadCoupon() : Reader("DexOption", "Coupon") {}
    };
    struct LoadSCoupon : SaveRecord::Reader {
        LoadSCoupon() : Reader("DexOption", "SCoupon") {}
    };
    struct LoadOption : SaveRecord::Reader {
        LoadOption() : Reader("DexOption", "Option") {}
    };

    // ---- The restore (LoadingScriptRestore.cpp) ----

    // Sends the account-info and the user-data requests at once (nothing when the backend is not logged in).
    // A failed user-data request shows the connection-failure line and asks again after a second.
    void ServerDataLoad();
    // Account info: display name, player id and avatar text into GameData (touches no scene object).
    static void OnAccountInfo(const backend::AccountInfo& info);
    // User data: every record written back into the store, then StartLoading.
    void OnUserData(const backend::UserDataResult& result);
    void OnUserDataError(const backend::Error& error);
    // Writes every known record of a reply back into the store (malformed ones are skipped and logged), and
    // the backend's suspension value into "Ben".
    static void RestoreRecords(const backend::UserDataResult& result);

    // ---- The start-up steps (LoadingScriptStart.cpp) ----

    // The loading step after the restore: the suspension check, then the load of the lobby.
    void StartLoading();
    // Shows the connection-failure line.
    void serverFail();

  private:
    void BindRestoreCalls();
    bool restoring_ = false;  // a user-data request is on its way
};
