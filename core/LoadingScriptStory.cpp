// The intro story: seven illustrated pages turned by the player, closed into the login.
#include <string>

#include "core/LoadingScript.h"
#include "core/LoadingScriptStoryTable.h"
#include "core/LoadingScriptTexts.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Widgets.h"

namespace {

// The canvas is drawn at the camera's 100 pixels a world unit, so one world unit of a move is 100 canvas
// units of the page images.
constexpr float kWorldUnit = engine::Camera::kHeight / (2 * 6.4f);

engine::GameObject* PageImage(engine::GameObject& page, int image) {
    engine::Transform* t = page.transform().ChildOrNull(image);
    return t ? &t->gameObject() : nullptr;
}

void Animate(engine::GameObject& o, const story::Step& step) {
    using story::Motion;
    engine::Transform& t = o.transform();
    if (step.fade > 0) {
        if (auto* image = o.GetComponent<engine::Image>()) {
            image->color = engine::Color(1, 1, 1, 0);
            engine::DOFade(*image, 1, step.fade).SetDelay(step.delay);
        }
    }
    // Read before any shift: vertical moves return to this height, while sideways moves end at x 0
    // whatever the image's own x was. It is the resting place only because StoryPage first
    // completes running tweens; a move cut halfway would shift the image a little further at each
    // showing.
    engine::Vector3 at = t.position();
    switch (step.motion) {
        case Motion::None:
            break;
        case Motion::Pop:
            t.SetLocalScale({0, 0, 0});
            engine::DOScale(t, 1.1f, 0.5f).SetEase(engine::Ease::OutBounce).SetDelay(step.delay);
            break;
        case Motion::ShrinkIn:
            t.SetLocalScale({1.5f, 1.5f, 1.5f});
            engine::DOScale(t, 1.1f, 0.5f).SetDelay(step.delay);
            break;
        case Motion::FromRight:
        case Motion::FromLeft:
            t.SetPosition({step.motion == Motion::FromRight ? kWorldUnit : -kWorldUnit, at.y, at.z});
            engine::DOMoveX(t, 0, 0.5f).SetDelay(step.delay);
            break;
        case Motion::FromAbove:
        case Motion::FromBelow:
            t.SetPosition({at.x, at.y + (step.motion == Motion::FromAbove ? kWorldUnit : -kWorldUnit), at.z});
            engine::DOMoveY(t, at.y, 0.5f).SetDelay(step.delay);
            break;
    }
}

}  // namespace

// Leaves the phase to the caller; the story can be closed only while it is Phase::Story.
void LoadingScript::StoryStart() {
    if (StoryOb) StoryOb->SetActive(true);
    StoryPage(0);
}

void LoadingScript::StoryPage(int _page) {
    if (!StoryOb) return;
    engine::Transform& story = StoryOb->transform();
    // What an earlier showing left running ends where it was going, so every showing starts from rest.
    auto& tweens = engine::Engine::Current().tweens();
    // Goes through all pages, not just the last one shown, and stops at the children present, so a
    // scene with fewer pages works too.
    for (int p = 0; p < story::kPages && p < story.childCount(); ++p) {
        engine::GameObject& page = story.GetChild(p).gameObject();
        for (auto* image : page.transform().children()) tweens.KillTarget(&image->gameObject(), true);
        page.SetActive(false);
    }
    // Shown again on each turn because page 6 hides it; going back from 6 to 5 needs it.
    if (StoryButton_N) StoryButton_N->SetActive(true);
    if (storyPageTxt)
        storyPageTxt->text = loadingtexts::Pick(loadingtexts::kPagePrefix) + std::to_string(_page + 1) +
                             std::string(loadingtexts::kPageSuffix);
    SoundManager::instance().PlaySe("IE003");
    // A number outside the pages leaves them all hidden, though the page text and the sound have
    // already been updated.
    if (_page < 0 || _page >= story::kPages || _page >= story.childCount()) return;
    engine::GameObject& page = story.GetChild(_page).gameObject();
    page.SetActive(true);
    if (_page == 0) SoundManager::instance().PlayBgm("BGM003");
    // Music changes only on pages 0, 3 and 5 and otherwise plays on: turning back from 3 to 2
    // keeps BGM004 until page 0 is reached.
    if (_page == 3) SoundManager::instance().PlayBgm("BGM004");
    if (_page == 5) SoundManager::instance().PlayBgm("BGM011");
    if (_page == 6 && StoryButton_N) StoryButton_N->SetActive(false);
    for (const story::Step& step : story::Schedule())
        if (step.page == _page)
            if (engine::GameObject* image = PageImage(page, step.image)) Animate(*image, step);
}

// 777 closes the story, 0 turns back and any other value turns forward. storyPage stays within 0
// to 6, and a turn at either end shows the same page again.
void LoadingScript::StaryPageNext(int _page) {
    if (_page == 777) {
        // Closing once hands over to the login; the story is then no longer the flow under way.
        if (phase_ != Phase::Story) return;
        // The stored mark and the phase are both set before the start step runs, so it finds the
        // story already closed.
        core::Plain().SetInt("Story", 1);
        phase_ = Phase::Logo;
        RunStartStep();
        if (StoryOb) StoryOb->SetActive(false);
        return;
    }
    if (_page != 0) {
        if (storyPage <= 5) ++storyPage;
    } else if (storyPage >= 1) {
        --storyPage;
    }
    StoryPage(storyPage);
}
