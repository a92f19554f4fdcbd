// The battle's running frame: back key, clock, mana tick, defeat, pause, double speed and the ways out.
#include <memory>
#include <string>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "battle/GameManagerResultRules.h"
#include "battle/GameManagerStartRules.h"
#include "core/ChallengeEntry.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StageCode.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Tween.h"
#include "stages/TileMaker.h"

using battleui::SetText;
using battleui::Show;

namespace {

constexpr const char* kSpeedRefusedKo = "모험 모드 1-5 클리어 시 사용 가능합니다.";
constexpr const char* kSpeedRefusedEn = "It can be used when you clear adventure mode 1-5.";
constexpr const char* kDefeatKo = "아까워요~\n영웅을 레벨업하여 다시 도전해봐요!";
constexpr const char* kDefeatEn = "It's almost done!\nLet's level up the heroes and try again!";

// The first and the weekly quest count a campaign play.
void CountCampaignPlay() {
    core::AddInt(core::keys::QuestDNum(0), 1);
    core::AddInt(core::keys::QuestWNum(0), 1);
}

// a + (b - a) t with t limited to 0 to 1; t of 1 or more gives b exactly, so the bar always arrives.
float Lerp(float a, float b, float t) {
    if (t >= 1) return b;
    if (t <= 0) return a;
    return a + (b - a) * t;
}

// Whether the lobby would let the challenge mode of this code be entered again: a dungeon ticket, a
// sanctuary or trial-tower floor left, the trial tower's entry gems.
bool ChallengeEntryAllowed(int code) {
    if (stagecode::IsSanctuaryCode(code)) return challengeentry::EntryAllowed(1);
    if (stagecode::IsExpDungeonCode(code)) return challengeentry::EntryAllowed(2);
    if (stagecode::IsGoldDungeonCode(code)) return challengeentry::EntryAllowed(3);
    if (stagecode::IsSmeltDungeonCode(code)) return challengeentry::EntryAllowed(4);
    if (stagecode::IsTrialTowerCode(code)) return challengeentry::EntryAllowed(30);
    return true;
}

// The refusal of the next stage: the energy label flashes red, the refusal sound, nothing else changes.
void RefuseNextStage(GameManager& gm) {
    if (gm.EnurgyTxt) {
        engine::DOColor(*gm.EnurgyTxt, engine::Color::red(), 0.2f);
        engine::DOColor(*gm.EnurgyTxt, engine::Color::white(), 0.2f).SetDelay(0.5f);
    }
    SoundManager::instance().PlaySe("IE007");
}

void RemoveMap(GameManager& gm) {
    TileMaker* maker = gm.TitleMakerOb ? gm.TitleMakerOb->GetComponent<TileMaker>() : nullptr;
    if (maker != nullptr)
        maker->remove();
    else
        TileMaker::movePath.clear();
}

// What every way out of the battle does first: from now on input is ignored, the time scale is 1, nothing
// the controller scheduled or runs goes on (no result can follow; the wave routines stop), the map goes.
void BeginLeaving(GameManager& gm) {
    gm.bGameExit = true;
    engine::Time::SetTimeScale(1);
    gm.CancelInvoke();
    gm.StopAllCoroutines();
    RemoveMap(gm);
}

void ReloadBattle(GameManager& gm) {
    BeginLeaving(gm);
    engine::Scenes::LoadScene("GameScene");
}

}  // namespace

void GameManager::Update() {
    if (engine::Input::GetBackKeyDown() && !bGameExit) {
        SoundManager::instance().PlaySe("IE002");
        if (gameOverOn)
            GamePauseExit();
        else if (GamePauseOk)
            GamePauseOut();
        else
            GamePause();
    }
    if (GamePauseOk) return;

    const float dt = engine::Time::deltaTime();
    if (GameStartOn) {
        timer += dt;
        ManaRegen(dt);
        if (timer >= 1) {
            TimeUp();
            timer = 0;
        }
    }
    SumButtonPulse(dt);

    if (gameSpeedX2 && speedImgLi) {
        const engine::Vector3 e = speedImgLi->transform().localEulerAngles();
        speedImgLi->transform().SetLocalEulerAngles({e.x, e.y, e.z + 150 * dt});
    }
}

void GameManager::TimeUp() {
    if (gameOverOn || GamePauseOk || b_GameClearOn) return;
    timeSec -= 1;
    if (timeSec < 0 && timeMin >= 1) {
        timeSec = 59;
        timeMin -= 1;
    }
    SetText(TimeTxt, startrules::ClockText(timeMin, timeSec));
    if (timeMin > 0 || timeSec > 0) return;
    if (stagecode::IsWaveRunCode(gi_Stage)) {
        timeMin = 2;
        timeSec = 0;
        waveMonEnd = false;
        WaveStart();
    } else {
        GameOver();
    }
}

void GameManager::GameOver() {
    if (bGameExit) return;  // the battle is being left; the lobby must start at time scale 1
    if (stagecode::IsPhantasmCode(gi_Stage)) {
        b_GameClearOn = true;
        MtowerClearOn();
        return;
    }
    // A defeat never turns into a clear: a result already scheduled is dropped.
    for (const char* result : {"GameClearOn", "DungenClearOn", "BattleFieldClearOn", "MtowerClearOn"})
        CancelInvoke(result);
    engine::Time::SetTimeScale(0);
    GamePauseOk = true;
    gameOverOn = true;
    Show(gameOver, true);
    SoundManager& sound = SoundManager::instance();
    sound.StopBgm();
    sound.PlayBgm("BGM012");
    Show(gameOverLvUpOb, true);
    if (gameOver)
        if (engine::Transform* first = gameOver->transform().ChildOrNull(0))
            if (auto* text = first->gameObject().GetComponent<engine::Text>())
                text->text = core::Korean() ? kDefeatKo : kDefeatEn;
}

void GameManager::GamePause() {
    if (bGameExit || GamePauseOk) return;
    GamePauseOk = true;
    Show(gamePause, true);
    engine::Time::SetTimeScale(0);
}

void GameManager::GamePauseOut() {
    // An end panel is not a pause: closing the menu never unfreezes a defeat.
    if (bGameExit || !GamePauseOk || gameOverOn) return;
    GamePauseOk = false;
    Show(gamePause, false);
    engine::Time::SetTimeScale(gameSpeedX2 ? 2 : 1);
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        bPaused = true;
        return;
    }
    if (!bPaused) return;
    bPaused = false;
    GamePause();
}

void GameManager::SpeedButton() {
    if (bGameExit) return;
    if (gi_Stage <= 5) {
        wrongMessage(_Language == 2 ? kSpeedRefusedKo : kSpeedRefusedEn);
        return;
    }
    gameSpeedX2 = !gameSpeedX2;
    Show(speedImg, gameSpeedX2);
    Show(speedImgLi, gameSpeedX2);
    // A paused battle stays frozen; closing the menu applies the new speed.
    if (!GamePauseOk) engine::Time::SetTimeScale(gameSpeedX2 ? 2 : 1);
    core::Plain().SetInt("GameX2", gameSpeedX2 ? 1 : 0);
}

void GameManager::GamePauseExit() {
    if (bGameExit) return;
    if (stagecode::IsCampaignCode(gi_Stage)) SetDeckSave();
    BeginLeaving(*this);
    Show(RewardLayer3, false);
    Show(RewardLayer4, false);
    Show(loadingOb, true);
    StartCoroutine(LoadAsyncScene());
}

engine::Coroutine GameManager::LoadAsyncScene() {
    co_await engine::NextFrame{};
    std::shared_ptr<engine::AsyncOperation> load = engine::Scenes::LoadSceneAsync("TitleScene");
    load->allowSceneActivation = false;
    float t = 0;
    float bar = loadingBar ? loadingBar->value() : 0;
    while (!load->isDone()) {
        co_await engine::NextFrame{};
        t += engine::Time::unscaledDeltaTime();
        const float p = load->progress();
        if (p >= 0.9f) {
            bar = Lerp(bar, 1, t);
            if (loadingBar) loadingBar->SetValue(bar);
            SetText(loadingTxt, "Loading..." + std::to_string(static_cast<int>(bar * 100)) + "%");
            if (bar == 1) load->allowSceneActivation = true;
        } else {
            bar = Lerp(bar, p, t);
            if (loadingBar) loadingBar->SetValue(bar);
            if (bar >= p) t = 0;
        }
    }
}

void GameManager::GamePauseRestart() {
    if (bGameExit) return;
    if (stagecode::IsCampaignCode(gi_Stage)) {
        CountCampaignPlay();
        SetDeckSave();
    }
    ReloadBattle(*this);
}

void GameManager::GameRestart() {
    if (bGameExit) return;
    ReloadBattle(*this);
}

void GameManager::GameNextStage(int _num) {
    if (bGameExit) return;
    auto& store = core::Scrambled();
    int n = stagecode::CampaignNumber(gi_Stage);
    if (_num == 1) {
        store.SetInt("Stage", gi_Stage);
        n -= 1;
    }
    if (n >= GameData::Instance().AdventureMax) store.SetInt("Stage", gi_Stage);

    if (!stagecode::IsCampaignCode(gi_Stage) || gi_Stage == stagecode::kEliteOffset) {
        if (!ChallengeEntryAllowed(gi_Stage)) {
            RefuseNextStage(*this);
            return;
        }
        ReloadBattle(*this);
        return;
    }
    const bool elite = stagecode::IsEliteCode(gi_Stage);
    const int needed = elite ? (n > 99 ? 10 : 7) : (n > 99 ? 5 : 3);
    if (store.GetInt("Energy") < needed) {
        RefuseNextStage(*this);
        return;
    }
    CountCampaignPlay();
    SetDeckSave();
    ReloadBattle(*this);
}
