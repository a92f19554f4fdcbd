// The battle's waves: the start button, wave starts and banners, spawning, the kill and live counters, score.
#include <algorithm>
#include <string>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "battle/WaveTable.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StageCode.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "stages/TileMaker.h"
#include "units/Enemy.h"

using battleui::SetText;
using battleui::Show;

namespace {

// The text of child index of obj, if it has one.
engine::Text* ChildText(engine::GameObject* obj, int index) {
    // Accepts null so that callers can pass an object they may not have; a missing child or text
    // also yields null.
    if (obj == nullptr) return nullptr;
    engine::Transform* child = obj->transform().ChildOrNull(index);
    return child ? child->gameObject().GetComponent<engine::Text>() : nullptr;
}

// Like the two helpers below, this passes over an empty reference, so the banner code need not
// check each sprite.
void Colour(const engine::Ref<engine::SpriteRenderer>& sprite, engine::Color c) {
    if (engine::SpriteRenderer* s = sprite.get()) s->color = c;
}

// The zero vector for a missing sprite does no harm when it is only handed back to MoveTo for that
// same sprite, which skips it too.
engine::Vector3 PositionOf(const engine::Ref<engine::SpriteRenderer>& sprite) {
    engine::SpriteRenderer* s = sprite.get();
    return s ? s->transform().position() : engine::Vector3{};
}

void MoveTo(const engine::Ref<engine::SpriteRenderer>& sprite, engine::Vector3 at) {
    if (engine::SpriteRenderer* s = sprite.get()) s->transform().SetPosition(at);
}

void SwitchMusic(const char* clip) {
    SoundManager& sound = SoundManager::instance();
    sound.StopBgm();
    sound.PlayBgm(clip);
}

// Shared by the spawn coroutine and MonKill, so the counter looks the same at the start of a wave
// and after a kill.
std::string KillCounterText(int kills, int total) {
    return std::to_string(kills) + "<color=#ffae00><size=26> / " + std::to_string(total) + "</size></color>";
}

}  // namespace

// The result is one of the names bound in the constructor, and the delay is in seconds.
void GameManager::ScheduleResult(const char* result, float delay) {
    // A defeat never turns into a clear: nothing is scheduled while an end panel is up.
    if (gameOverOn) return;
    Invoke(result, delay);
}

// ---- The start button and the wave start ----

void GameManager::GameStartWave() {
    // A second press must not get through, as WaveStart would count another wave and spawn it on
    // top of the first.
    if (GameStartOn) return;
    SoundManager::instance().PlaySe("IE001");
    GameStartOn = true;
    Show(gameStartButton, false);
    Show(gameRestartButton, false);
    Show(gameDeckButton, false);
    WaveStart();
    if (core::Plain().GetInt("GameX2") >= 1) {
        // The flag is put to a known state first, then SpeedButton runs as if the player had
        // pressed it.
        gameSpeedX2 = false;
        SpeedButton();
    }
    Show(speedButtonOb, true);
}

// Begins one wave: counts it, sets music and caption, and starts the banner. The monsters follow
// after 2.5 seconds, through WaveStartUiEnd and WaveMonsterStart. The first wave comes from the
// start button, and later campaign waves from MonKill.
void GameManager::WaveStart() {
    gi_Wave += 1;
    const int w = gi_Wave;
    const std::string prefix = _Language == 2 ? "웨이브 " : "WAVE ";
    if (stagecode::IsCampaignCode(gi_Stage)) {
        // The third wave is the campaign's last and changes the music; stages divisible by 5 get a
        // track of their own.
        if (w == 3) SwitchMusic(gi_Stage % 5 == 0 ? "BGM004" : "BGM003");
        SetText(WaveTxt, prefix + std::to_string(w) + "<color=#ffae00><size=26> / 3</size></color>");
    } else if (stagecode::IsSanctuaryCode(gi_Stage) || stagecode::IsDungeonCode(gi_Stage)) {
        SetText(WaveTxt, "");
    } else if (stagecode::IsBattleFieldCode(gi_Stage)) {
        TimeBonus();
        SetText(WaveTxt, prefix + std::to_string(w) + "<color=#ffae00><size=26> / 27</size></color>");
    } else if (stagecode::IsPhantasmCode(gi_Stage)) {
        // Every fifth wave has its own track and the wave after it goes back: BGM004 at 5 and 10,
        // BGM002 at 6 and 11. The test w > 1 keeps wave 1 from restarting the music.
        if (w % 5 == 1 && w > 1) SwitchMusic("BGM002");
        if (w % 5 == 0) SwitchMusic("BGM004");
        TimeBonus();
        SetText(WaveTxt, prefix + std::to_string(w) + "<color=#ffae00><size=26> / 20</size></color>");
    }

    // The banners begin transparent, so nothing of an earlier wave shows before the fade-in.
    const engine::Color clear(0, 0, 0, 0);
    Colour(WaveSprite, clear);
    Colour(Wave1Sprite, clear);
    Colour(Wave2Sprite, clear);
    Colour(WaveF1Sprite, clear);

    Show(stageNextUI, true);
    Invoke("WaveStartUiEnd", 2.5f);
    StartCoroutine(Wave1FadeIn());
}

// Pays out the seconds that MonLive stored when the field was cleared early. With none stored, it
// only hides the panel.
void GameManager::TimeBonus() {
    engine::GameObject* panel = ScoreBonusOb.get();
    if (BonusTimeNum < 1) {
        if (panel) panel->SetActive(false);
        return;
    }
    // Each three seconds left are worth one percent, with the fraction dropped: 50 seconds give
    // 16. A score of 12000 then rises by 120 * 16 = 1920 to 13920.
    const int bonus = static_cast<int>(static_cast<float>(BonusTimeNum) * (1.0f / 3.0f));
    ScoreNum = ScoreNum + ScoreNum / 100 * bonus;
    // Adding 0 only redraws the score text.
    GameScore(0);
    if (panel) panel->SetActive(true);
    const bool korean = _Language == 2;
    if (engine::Text* left = ChildText(panel, 0))
        left->text = korean ? "남은시간 " + std::to_string(BonusTimeNum) + "초"
                            : "Time " + std::to_string(BonusTimeNum) + "s";
    if (engine::Text* percent = ChildText(panel, 1))
        percent->text = korean ? "( 점수 보너스 +" + std::to_string(bonus) + "% )"
                               : "( Time Bonus +" + std::to_string(bonus) + "% )";
    // Clearing the seconds keeps the next wave from being paid for them again.
    BonusTimeNum = 0;
}

engine::Coroutine GameManager::Wave1FadeIn() {
    float alpha = 0;
    // The resting positions are noted before anything moves, so the banners can be put back at the
    // end.
    const engine::Vector3 pos2 = PositionOf(Wave1Sprite);
    const engine::Vector3 pos3 = PositionOf(WaveF1Sprite);
    float posY = 0;

    if (stagecode::IsWaveRunCode(gi_Stage)) {
        // These stages use one numbered banner for every wave. It is set to the first banner's
        // place each time, so its rise needs no undoing.
        MoveTo(WaveSprite, pos2);
        Colour(WaveSprite, engine::Color::white());
        if (engine::SpriteRenderer* s = WaveSprite.get())
            if (engine::Text* t = ChildText(&s->gameObject(), 0)) t->text = "WAVE " + std::to_string(gi_Wave);
        co_await engine::WaitForSeconds{0.2f};
        co_await engine::WaitForSeconds{1.0f};
        for (int i = 0; i < 20; ++i) {
            posY += 0.03f;
            MoveTo(WaveSprite, {pos2.x, pos2.y + posY, pos2.z});
            co_await engine::WaitForSeconds{0.01f};
        }
        co_return;
    }

    auto banner = [this]() -> engine::Ref<engine::SpriteRenderer> {
        if (gi_Wave == 1) return Wave1Sprite;
        if (gi_Wave == 2) return Wave2Sprite;
        return WaveF1Sprite;
    };
    for (int i = 0; i < 20; ++i) {
        // Twenty steps of 0.05 bring alpha from 0 to 1, and the second loop takes it back the same
        // way.
        alpha += 0.05f;
        Colour(banner(), engine::Color(1, 1, 1, alpha));
        co_await engine::WaitForSeconds{0.01f};
    }
    co_await engine::WaitForSeconds{1.0f};
    for (int i = 0; i < 20; ++i) {
        alpha -= 0.05f;
        posY += 0.03f;
        if (gi_Wave == 3) {
            Colour(WaveF1Sprite, engine::Color(1, 1, 1, alpha));
            MoveTo(WaveF1Sprite, {pos3.x, pos3.y + posY, pos3.z});
        } else if (gi_Wave == 1 || gi_Wave == 2) {
            const auto shown = gi_Wave == 1 ? Wave1Sprite : Wave2Sprite;
            Colour(shown, engine::Color(1, 1, 1, alpha));
            MoveTo(shown, {pos2.x, pos2.y + posY, pos2.z});
        }
        co_await engine::WaitForSeconds{0.01f};
    }
    // Without this each showing would start 0.6 higher than the last. The first two banners share
    // one resting place.
    MoveTo(Wave1Sprite, pos2);
    MoveTo(Wave2Sprite, pos2);
    MoveTo(WaveF1Sprite, pos3);
}

// ---- Taking the list and spawning ----

void GameManager::WaveStartUiEnd() {
    Show(stageNextUI, false);
    WaveMonsterStart();
}

void GameManager::WaveMonsterStart() {
    // The battle field has 27 waves and the phantasm towers 20, so reaching the next number means
    // the run is won. The flag is set at once, which stops MonLive from counting during the delay.
    if (stagecode::IsBattleFieldCode(gi_Stage) && gi_Wave >= 28) {
        b_GameClearOn = true;
        ScheduleResult("BattleFieldClearOn", 0.5f);
        return;
    }
    if (stagecode::IsPhantasmCode(gi_Stage) && gi_Wave >= 21) {
        b_GameClearOn = true;
        ScheduleResult("MtowerClearOn", 0.5f);
        return;
    }
    // Where the table has no list for this wave, waveMonNum keeps the list taken last, and that
    // one is spawned.
    if (WaveTable::HasList(gi_Stage, gi_Wave)) waveMonNum = WaveTable::GetList(gi_Stage, gi_Wave);
    StartCoroutine(WaveMonsterIn());
}

engine::Coroutine GameManager::WaveMonsterIn() {
    // The coroutine works on its own copy, because waveMonNum can be replaced while it waits
    // between monsters.
    const std::vector<int> codes = waveMonNum;
    // This is also the number of kills at which MonKill treats the wave as finished.
    waveArrayNum = static_cast<int>(codes.size());
    // The battle field is left out because MonLive uses the same text there for the monsters still
    // alive.
    if (!stagecode::IsBattleFieldCode(gi_Stage))
        SetText(MonKillTxt, KillCounterText(monKillNum, waveArrayNum));
    const float _timeSum = stagecode::IsSmeltDungeonCode(gi_Stage) ? 2.5f : 1.4f;

    for (int i = 0; i < waveArrayNum; ++i) {
        // The wait comes before each monster but the first, so the wave opens at once; ten
        // monsters at 1.4 seconds take 12.6 seconds to appear.
        if (i > 0) co_await engine::WaitForSeconds{_timeSum};
        // Monsters start at the first path point. TileMaker's list stands in while Start has not
        // set movePath, and an empty path gives a default start point.
        const std::vector<MovePath>& path = movePath ? *movePath : TileMaker::movePath;
        const MovePath start = path.empty() ? MovePath{} : path.front();
        const WorldPos grid = MapGrid::GridWorld({static_cast<float>(start.x), static_cast<float>(start.y)});
        const engine::Vector3 at{grid.x, grid.y, grid.z};
        if (spawnEnemyObjs.empty() || !spawnEnemyObjs[0].valid()) {
            engine::log::Error("GameManager: no monster template to spawn the wave with");
        } else {
            engine::GameObject& monster = engine::Instantiate(spawnEnemyObjs[0], at);
            if (Enemy* enemy = monster.GetComponent<Enemy>())
                enemy->initMonSetting(codes[static_cast<size_t>(i)]);
        }
        if (stagecode::IsWaveRunCode(gi_Stage)) MonLive(1);
    }
    // Tells MonLive that an empty field now means a cleared wave, not just a gap between two
    // spawns.
    waveMonEnd = true;
}

// ---- Counters ----

void GameManager::MonKill() {
    // Counts kills against the size of the wave. When they match, the campaign goes on to its next
    // wave or to the clear, while most other modes go to the dungeon clear.
    monKillNum += 1;
    SetText(MonKillTxt, KillCounterText(monKillNum, waveArrayNum));
    if (stagecode::IsCampaignCode(gi_Stage)) {
        core::AddInt(core::keys::QuestDNum(1), 1);
        core::AddInt(core::keys::QuestWNum(1), 1);
    }
    if (monKillNum != waveArrayNum) return;
    // The count goes back to 0 here, so the next wave starts from nothing.
    monKillNum = 0;
    if (stagecode::IsCampaignCode(gi_Stage)) {
        // The campaign has three waves: after the first two the next follows in a second, after
        // the third the clear is scheduled.
        if (gi_Wave >= 3) {
            if (gameOverOn) return;
            b_GameClearOn = true;
            ScheduleResult("GameClearOn", 1.5f);
        } else {
            Invoke("WaveStart", 1.0f);
        }
    } else if (!stagecode::IsPhantasmCode(gi_Stage)) {
        DungenClearTimeOn();
    }
}

void GameManager::MonLive(int _num) {
    // Once the battle is decided, later spawns and deaths no longer move the count or the clock.
    if (b_GameClearOn) return;
    monLiveNum += _num;
    // The field counts as cleared only when spawning has ended too. The time left is stored for
    // TimeBonus and the clock cut to one second: 1:20 left stores 80, worth 26 percent.
    if (monLiveNum <= 0 && waveMonEnd) {
        BonusTimeNum = timeMin * 60 + timeSec;
        timeMin = 0;
        timeSec = 1;
    }
    if (stagecode::IsBattleFieldCode(gi_Stage)) {
        SetText(MonKillTxt, std::to_string(monLiveNum) + "<color=#FF0000><size=26> / 30</size></color>");
        // Thirty living monsters end a battle field run. Setting the flag makes the check at the
        // top return from then on, so the result is scheduled once.
        if (monLiveNum >= 30 && !gameOverOn) {
            b_GameClearOn = true;
            ScheduleResult("BattleFieldClearOn", 1.5f);
        }
    }
}

void GameManager::MonLiveMonKill() {
    // A running total over the whole battle, unlike monKillNum, which starts again with each wave.
    monLiveKillNum += 1;
    SetText(ScoreKillTxt, std::to_string(monLiveKillNum) + (_Language == 2 ? " 처치" : " Kill"));
}

void GameManager::GameScore(int _num) {
    // Passing 0 leaves the score alone and refreshes the text, as TimeBonus does.
    ScoreNum += _num;
    SetText(ScoreTxt, (_Language == 2 ? "점수 " : "Score ") + engine::format::Thousands(ScoreNum));
}

void GameManager::DungenClearTimeOn() {
    if (gameOverOn) return;
    // Dropping a pending call first means that repeated calls leave one result screen waiting,
    // with its 1.5 seconds counted from the latest call.
    CancelInvoke("DungenClearOn");
    ScheduleResult("DungenClearOn", 1.5f);
    b_GameClearOn = true;
}
