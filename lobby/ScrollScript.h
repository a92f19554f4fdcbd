// A scroll view inside a lobby page: mostly horizontal drags go to the pager, others scroll the view.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

class NestedScrollManager;

class ScrollScript : public engine::Behaviour {
  public:
    engine::Ref<NestedScrollManager> NM;
    engine::Ref<engine::ScrollRect> parentScrollRect;
    bool forParent = false;  // this drag belongs to the pager
    float contentHeight = 2000;  // canvas units the inner view can scroll through

    std::string TypeName() const override { return "ScrollScript"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    // Where the view's content stands for its value: value 1 shows the top of the content, 0 its bottom.
    float ContentOffset() const;

  private:
    engine::Vector2 pressAt_, lastAt_;
    float pressScroll_ = 0;
    bool pressed_ = false, began_ = false;
};
