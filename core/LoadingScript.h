// The start-up scene's controller: language, intro story, login, title data, version gate, the restore of
// the records and the lobby load.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/SaveRecord.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class AsyncOperation;
class GameObject;
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace backend {
struct AccountInfo;
struct Error;
struct LoginResult;
struct TitleDataResult;
struct UserDataResult;
}  // namespace backend

class LoadingScript : public engine::Behaviour {
  public:
    // Where the start-up stands; one flow at a time moves it on.
    enum class Phase {
        Logo,            // the scene started
        Story,           // the intro story is up
        LoggingIn,       // a login, a registration or the game-services sign-in waits for its answer
        Terms,           // the terms pop-up waits for a choice
        LoginChoice,     // the login panel or the sign-in pop-up waits for a choice
        TitleData,       // logged in and wiped: the title data is on its way
        UpdateRequired,  // the client is older than the title data allows
        Restoring,       // the player's records are on their way
        Suspended,       // the account is suspended
        Loading,         // the lobby loads behind the bar
        Stopped,         // nothing more happens without the player (a failure was reported)
    };

    // ---- Scene objects and texts ----
    engine::Ref<engine::Slider> loadingBar;  // hidden until the loading step
    engine::Ref<engine::Text> loadingTxt;
    engine::Ref<engine::Text> InfoTxt;  // connection failure, suspension, or empty
    engine::Ref<engine::GameObject> LoginOb;
    // The e-mail sign-in pop-up; the text of its child 5 inside its child 1 is the message line.
    engine::Ref<engine::GameObject> PupUp_SigninOb;
    engine::Ref<engine::InputField> inputSigninEmail;
    engine::Ref<engine::InputField> inputSigninPw;
    engine::Ref<engine::GameObject> LogoOb;
    engine::Ref<engine::GameObject> EndPopUpOb;
    engine::Ref<engine::GameObject> PupUp_EULA;
    engine::Ref<engine::GameObject> UpdateOb;
    engine::Ref<engine::Text> UpdateVerTxt;
    engine::Ref<engine::Text> UpdateVerTxt2;
    // The account of the e-mail login under way (for game services, the derived address and the issued
    // secret). The password is never shown, logged or stored outside the credential store.
    std::string emailStr;
    std::string pwStr;

    // ---- The intro story ----
    engine::Ref<engine::GameObject> StoryOb;  // children 0 to 6: the pages, each with its images
    engine::Ref<engine::GameObject> StoryButton_N;
    int storyPage = 0;
    engine::Ref<engine::Text> storyPageTxt;

    // ---- The lobby load ----
    std::shared_ptr<engine::AsyncOperation> asyncLoad;
    float timeC = 0;

    LoadingScript();
    std::string TypeName() const override { return "LoadingScript"; }
    void Inspect(engine::FieldList& in) const override;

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

    // ---- The start-up and the story (LoadingScript.cpp, LoadingScriptLogin.cpp, LoadingScriptLoading.cpp,
    // LoadingScriptStory.cpp) ----

    // A controller the driver's login runs outside the start-up scene: no start step of its own, and it
    // stays in its scene when it is done.
    void SetDriven() { driven_ = true; }
    Phase phase() const { return phase_; }
    // Something is on its way that will move the start-up on (an answer or a sign-in event).
    bool busy() const;
    static const char* PhaseName(Phase p);

    // ---- Start-up and login ----
    void Awake() override;  // the language
    void Start() override;  // the start step; the story's close runs it again
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;  // the back key
    void serverFail();       // shows the connection-failure line
    void OnEULAPopUp(int num);
    void Login();  // the device login
    void PlayFabAuthService_OnLoginSuccess(const backend::LoginResult& result);
    void guestLogin();
    void GoogleLogin();
    void GoogleLoginIn();
    void OnUserLoginSucceeded();
    void OnUserLoginFailed();
    void EmailLoginIn();
    void emailLogin();
    void EmailSignin();  // with the sign-in pop-up's two fields
    void SignInWithEmail(const std::string& email, const std::string& password);
    void emailLoginExit();
    void PlayFabLogin();
    void PlayFabRegister();
    void PlayFabLoginOk();
    void ClientGetTitleData();
    void UpdateButton();
    void endPopupClose();
    void endPopupExit();
    // The loading step after the restore: the suspension check, then the load of the lobby.
    void StartLoading();
    engine::Coroutine LoadAsyncScene();

    // ---- The intro story ----
    void StoryStart();
    void StoryPage(int _page);
    void StaryPageNext(int _page);

  private:
    void BindRestoreCalls();
    bool restoring_ = false;  // a user-data request is on its way
    void OnTitleData(const backend::TitleDataResult& result);
    void EnterGuest();
    // A login or registration that did not get through: the stored login mode stays, the failure is
    // reported and the player may try again.
    void LoginUnreachable();
    void ShowSigninMessage(const std::string& text);
    void SetInfo(const std::string& text);
    void RunStartStep();

    Phase phase_ = Phase::Logo;
    bool driven_ = false;
    bool awaitingSignIn_ = false;       // the game services were started and their sign-in event is due
    bool entered_ = false;              // the wipe has run: no second login, no second title data
    bool loadStarted_ = false;          // the lobby load has begun
    bool deviceSession_ = false;        // a device login of this flow has succeeded
    bool guestWaitsForDevice_ = false;  // the guest choice came without one: the device login first
    bool gamesChosen_ = false;          // the game-services sign-in is the path under way
    int gamesRetries_ = 0;
    int modeBefore_ = -1;  // the stored login mode before a sign-in attempt wrote its own
    int signInListener_ = 0, signInFailedListener_ = 0;
};
