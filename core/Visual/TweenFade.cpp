// Pulses the alpha of its object's UI image endlessly: to 0 and back to 0.5, 0.8 s each.
#include "core/Visual/TweenFade.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Widgets.h"

void TweenFade::Start() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image) return;
    engine::Sequence& s = engine::Tweens::NewSequence();
    s.Append(engine::DOFade(*image, 0, 0.8f));
    s.SetDelay(0.3f);
    s.Append(engine::DOFade(*image, 0.5f, 0.8f));
    s.SetDelay(0.3f);
    s.SetTarget(&gameObject());
    s.SetLoops(-1, engine::LoopType::Restart);
    mySequence = &s;
}

void TweenFade::OnDestroy() {
    engine::Tweens::Kill(gameObject());
    mySequence = nullptr;
}
