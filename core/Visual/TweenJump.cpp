// Makes its object hop in place endlessly: one jump of power 15 in 0.8 s, again and again.
#include "core/Visual/TweenJump.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"

void TweenJump::Start() {
    engine::DOLocalJump(transform(), transform().localPosition(), 15, 1, 0.8f)
        .SetLoops(-1, engine::LoopType::Restart);
}

void TweenJump::OnDestroy() { engine::Tweens::Kill(gameObject()); }
