// Skeletal-animation state: tracks advance on scaled time and report their completion.
#include "platform/engine/Skeleton.h"

#include <unordered_map>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
std::unordered_map<std::string, float>& Lengths() {
    static std::unordered_map<std::string, float> lengths;
    return lengths;
}
// Counts the changes of the table, from 1, so that a track looks its length up again only after one.
uint64_t& LengthsVersion() {
    static uint64_t version = 1;
    return version;
}
}  // namespace

void SkeletonAnimation::SetAnimationLength(const std::string& name, float seconds) {
    Lengths()[name] = seconds;
    ++LengthsVersion();
}

float SkeletonAnimation::AnimationLength(const std::string& name) {
    auto it = Lengths().find(name);
    return it == Lengths().end() ? 1.0f : it->second;
}

void SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    tracks_[track] = Track{name, loop, 0, false, 1, 0};
}

void SkeletonAnimation::ClearTrack(int track) { tracks_.erase(track); }

const SkeletonAnimation::Track* SkeletonAnimation::track(int index) const {
    auto it = tracks_.find(index);
    return it == tracks_.end() ? nullptr : &it->second;
}

std::string SkeletonAnimation::current(int t) const {
    auto* tr = track(t);
    return tr ? tr->animation : std::string();
}

void SkeletonAnimation::Update() {
    float dt = Time::deltaTime() * timeScale;
    if (dt <= 0) return;
    // Every track advances; the completions are reported afterwards, since a callback may change the tracks.
    std::vector<std::pair<int, std::string>> completed;
    for (auto& [index, tr] : tracks_) {
        if (tr.completed) continue;
        tr.elapsed += dt;
        if (tr.lengthsSeen != LengthsVersion()) {
            tr.length = AnimationLength(tr.animation);
            tr.lengthsSeen = LengthsVersion();
        }
        const float len = tr.length;
        if (tr.elapsed < len) continue;
        if (tr.loop)
            tr.elapsed -= len;
        else
            tr.completed = true;
        if (onComplete) completed.emplace_back(index, tr.animation);
    }
    if (completed.empty()) return;
    auto fn = onComplete;
    for (auto& [index, animation] : completed) fn(index, animation);
}

void SkeletonAnimation::Inspect(FieldList& in) const {
    in.Field("skeleton", skeleton);
    for (auto& [i, tr] : tracks_)
        in.Put("track" + std::to_string(i), tr.animation + (tr.loop ? " loop" : ""));
    in.Field("timeScale", timeScale);
    in.Put("color", color.ToHex());
}

}  // namespace engine
