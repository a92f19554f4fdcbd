// The lobby's attention markers: thirteen feature markers and the five tab markers derived from them.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class Exclamation : public engine::Behaviour {
  public:
    static constexpr int kFeatures = 13;
    static constexpr int kTabs = 5;
    std::vector<engine::Ref<engine::GameObject>> ExclamationOb;      // feature markers 0 to 12
    std::vector<engine::Ref<engine::GameObject>> MenuExclamationOb;  // tab markers, index = page
    bool OnEvent = false;  // the events tab has something to show

    std::string TypeName() const override { return "Exclamation"; }
    void Inspect(engine::FieldList& in) const override;
    void Awake() override;

    void WowIn(int n);
    void WowOut(int n);
    void MenuWowIn(int n);
    void MenuWowOut(int n);
    void menuSetWow();
    void EventMenuOn(bool on);

  private:
    bool Shown(int feature) const;
};
