// Skeletal-animation state: tracks advance on scaled time and report their completion.
#include "platform/engine/Skeleton.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
// Advances the animation on each track by scaled time and reports the ones that reach their
// length. Lengths sit in one table shared by every SkeletonAnimation, and a version number tells
// tracks when to read it again. Update first moves all tracks and marks completions as bits, then
// ReportCompleted calls onComplete.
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

std::vector<std::pair<int, SkeletonAnimation::Track>>::iterator SkeletonAnimation::Lower(int index) {
    return std::lower_bound(tracks_.begin(), tracks_.end(), index,
                            [](const std::pair<int, Track>& t, int i) { return t.first < i; });
}

void SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    auto it = Lower(track);
    // Inserting at the place Lower found keeps the list ascending, which its binary search depends
    // on.
    if (it == tracks_.end() || it->first != track) it = tracks_.insert(it, {track, Track{}});
    // The whole track is replaced, so setting the same animation again restarts it. A lengthsSeen
    // of 0 never equals the table's version, which starts at 1, so the next step looks the length
    // up.
    it->second = Track{name, loop, 0, false, 1, 0};
}

void SkeletonAnimation::ClearTrack(int track) {
    auto it = Lower(track);
    if (it != tracks_.end() && it->first == track) tracks_.erase(it);
}

const SkeletonAnimation::Track* SkeletonAnimation::track(int index) const {
    for (auto& [i, tr] : tracks_)
        if (i == index) return &tr;
    return nullptr;
}

std::string SkeletonAnimation::current(int t) const {
    auto* tr = track(t);
    return tr ? tr->animation : std::string();
}

void SkeletonAnimation::Update() {
    float dt = Time::deltaTime() * timeScale;
    if (dt <= 0) return;
    // Every track advances; the completions are reported afterwards, since a callback may change the tracks.
    uint64_t done = 0;  // by place in the list
    for (size_t at = 0; at < tracks_.size(); ++at) {
        Track& tr = tracks_[at].second;
        if (tr.completed) continue;
        tr.elapsed += dt;
        if (tr.lengthsSeen != LengthsVersion()) {
            tr.length = AnimationLength(tr.animation);
            tr.lengthsSeen = LengthsVersion();
        }
        const float len = tr.length;
        if (tr.elapsed < len) continue;
        // A loop keeps its overshoot: with length 1, an elapsed time of 1.05 becomes 0.05. A track
        // that does not loop stays completed and is skipped until it is set again.
        if (tr.loop)
            tr.elapsed -= len;
        else
            tr.completed = true;
        // A shift of 64 or more would be undefined, so places past the mask are not marked.
        if (at < 64) done |= uint64_t{1} << at;
    }
    if (done != 0 && onComplete) ReportCompleted(done);
}

void SkeletonAnimation::ReportCompleted(uint64_t done) {
    // Numbers and names are copied out before the first call, because a callback that sets or
    // clears a track moves the list.
    std::vector<std::pair<int, std::string>> completed;
    for (size_t at = 0; at < tracks_.size() && at < 64; ++at)
        if (done & (uint64_t{1} << at)) completed.emplace_back(tracks_[at].first, tracks_[at].second.animation);
    // The copy keeps the function alive if a callback assigns a new onComplete.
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
