// The lobby pager: five full-screen pages with a tab bar, dragged, flicked and snapped to a page.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

// Pages: 0 shop, 1 dungeon, 2 play, 3 heroes, 4 events. The pager's own scroll view is the object it sits
// on (tagged "NestedScrollManager"); its content holds the pages side by side.
class NestedScrollManager : public engine::Behaviour {
  public:
    static constexpr int kPages = 5;
    static constexpr float kPageWidth = 720;  // canvas units of one page

    NestedScrollManager();
    std::string TypeName() const override { return "NestedScrollManager"; }
    void Inspect(engine::FieldList& in) const override;

    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::Slider> tabSlider;
    engine::Ref<engine::GameObject> content;  // moves with the scroll value
    std::array<float, kPages> pos{};
    float distance = 0;
    float curPos = 0, targetPos = 0;
    int targetIndex = 0;
    bool isDrag = false;
    std::vector<engine::Ref<engine::RectTransform>> BtnRect, BtnImageRect;
    engine::Ref<engine::GameObject> TopMoneySet1, TopMoneySet2, TopMoneySet3;
    engine::Ref<engine::GameObject> Layer0, Layer1, Layer2, Layer4, Layer3_1, Layer3_2, Layer3_3;
    engine::Ref<engine::GameObject> contentBattle, contentBattleOb, contentHero;
    engine::Ref<engine::RectTransform> BattlerectTransform, HeroTransform;
    engine::Ref<engine::GameObject> CrtMessge1, CrtMessge2, CrtMessge3;
    engine::Ref<engine::GameObject> HeroScript;

    void Awake() override;
    void Start() override;
    void Update() override;

    void TabClick(int n);
    void PlayMenuOn();
    void HeroMenuOn();
    void DengeonMenuOn();
    // The page whose band holds the scroll value (num 1 also switches the tab); its snap position, or 0.
    float SetPos(int num);
    void OnBeginDrag(const engine::PointerEvent& e);
    void OnDragStep(const engine::PointerEvent& e);
    void OnEndDrag(const engine::PointerEvent& e);
    void layerSet();
    void layerOnSet(int from, int to);

    float value() const;
    void SetValue(float v);

    // Pointer: a press and move on the pager's own area drags it.
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

  private:
    void Jump(int page);
    void ShowTopBar(int variant);
    void PageLayer(int page);
    void HeroDefault();
    // The hero screen back on its hero tab, without the click sound.
    void HeroTabDefault();
    void Greet(int bubble, float grow, bool bounce);
    void OnlyLayer(engine::GameObject* keep);
    engine::Vector2 pressAt_, lastAt_, lastDelta_;
    float pressValue_ = 0;
    bool pressed_ = false, began_ = false;
    int jumpPage_ = 2;
};
