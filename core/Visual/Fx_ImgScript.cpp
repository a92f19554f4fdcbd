// Spins its object endlessly about the axis out of the screen, 60 degrees a second.
#include "core/Visual/Fx_ImgScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"

void Fx_ImgScript::Start() {
    engine::DORotate(transform(), {0, 0, 180}, 3)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void Fx_ImgScript::OnDestroy() { engine::Tweens::Kill(gameObject()); }
