// The events page: four reward tracks with their claims, the page's markers, its two tabs and the promotion link.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"

class TitleManager;
class TitleReward;

// A track panel: child 2 holds the step buttons, child 3 the last step's (or the completion) button; every
// step button has child 4, the claimed mark, and child 5, the claimable mark.
class TitleEventScript : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    engine::Ref<TitleReward> _TitleReward;
    engine::Ref<TitleManager> _TitleManager;
    ObjectRef DayEventOb, SumEventOb, NewbieEventOb, HuntEventOb;
    ObjectRef VantrelLinkOb;
    ObjectRef EventMenu1, EventMenu2;
    ObjectRef EventMenuTap1, EventMenuTap2;
    ENGINE_INSPECTED(TitleEventScript, _TitleReward, _TitleManager, DayEventOb, SumEventOb, NewbieEventOb,
                     HuntEventOb, VantrelLinkOb, EventMenu1, EventMenu2, EventMenuTap1, EventMenuTap2)

    // The promotion page the banner opens.
    static constexpr const char* kPromotionPage = "https://herotd.invalid/promotion";

    std::string TypeName() const override { return "TitleEventScript"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;
    // The page's start: the stage track's steps from stored "LastStage", then the redraw. The hub runs it
    // when the lobby starts too, since the page's own start waits until the page is first shown.
    void Begin();

    // Redraws the four tracks and the event markers from the store.
    void initEvent();
    // Claims up to five pending steps of the track the argument names.
    void GetEvent(int _num);
    // The tabs: 0 the first, any other value the second.
    void onEvent(int _num);
    void VantrelLink();

    // The panel of a track (eventtracks::Track), or nullptr.
    engine::GameObject* TrackPanel(int track) const;
    // The button of step index i of a track, or nullptr.
    engine::GameObject* StepButton(int track, int i) const;
};
