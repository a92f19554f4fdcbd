// Skeletal-animation state: animation by name per track, loop, speed, tint and completion.
#pragma once
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine {

class SkeletonAnimation : public Behaviour {
  public:
    std::string skeleton;  // resource path of the model
    float timeScale = 1;
    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    struct Track {
        std::string animation;
        bool loop = false;
        float elapsed = 0;
        bool completed = false;
        float length = 1;           // the animation's length when last looked up
        uint64_t lengthsSeen = 0;   // the table's version then
    };
    std::function<void(int track, const std::string& animation)> onComplete;

    std::string TypeName() const override { return "SkeletonAnimation"; }
    void SetAnimation(int track, const std::string& name, bool loop);
    void ClearTrack(int track);
    // The track, or nullptr; valid until a track is set or cleared.
    const Track* track(int index) const;
    std::string current(int track = 0) const;
    // Nominal length of an animation (seconds); 1 unless set.
    static void SetAnimationLength(const std::string& name, float seconds);
    static float AnimationLength(const std::string& name);
    void Update() override;
    void Inspect(FieldList& in) const override;

  private:
    // By track number, ascending; there are one or two.
    std::vector<std::pair<int, Track>> tracks_;
    std::vector<std::pair<int, Track>>::iterator Lower(int index);
    // Calls onComplete for the tracks at the places marked (bits by place in the list).
    void ReportCompleted(uint64_t done);
};

}  // namespace engine
