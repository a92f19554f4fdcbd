// The lobby's attention markers: thirteen feature markers and the five tab markers derived from them.
#include "lobby/Exclamation.h"

#include "battle/BattleUi.h"
#include "platform/engine/FieldList.h"

namespace {
// Switches the lobby's marker objects on and off and works out the tab markers from the feature
// markers. Whether a marker is shown is read back from its object's active state, so WowIn and
// WowOut first change the feature object and then let menuSetWow derive the tabs again. OnEvent is
// the one extra input to that derivation.
void ShowAt(std::vector<engine::Ref<engine::GameObject>>& list, int n, bool shown) {
    // An index outside the list is ignored, so a list with fewer entries than the constants
    // promise is not read past its end.
    if (n >= 0 && n < static_cast<int>(list.size())) battleui::Show(list[n], shown);
}
}  // namespace

void Exclamation::Inspect(engine::FieldList& in) const {
    in.Field("OnEvent", OnEvent);
    std::vector<bool> features, tabs;
    for (int k = 0; k < kFeatures; ++k) features.push_back(Shown(k));
    for (auto& tab : MenuExclamationOb) tabs.push_back(tab && tab->activeSelf());
    in.Field("ExclamationOb", features);
    in.Field("MenuExclamationOb", tabs);
}

void Exclamation::Awake() {
    for (auto& o : MenuExclamationOb) battleui::Show(o, false);
    for (auto& o : ExclamationOb) battleui::Show(o, false);
}

bool Exclamation::Shown(int feature) const {
    if (feature < 0 || feature >= static_cast<int>(ExclamationOb.size())) return false;
    const engine::GameObject* o = ExclamationOb[feature].get();
    return o && o->activeSelf();
}

void Exclamation::WowIn(int n) {
    ShowAt(ExclamationOb, n, true);
    menuSetWow();
}

void Exclamation::WowOut(int n) {
    ShowAt(ExclamationOb, n, false);
    menuSetWow();
}

void Exclamation::MenuWowIn(int n) {
    if (n == 2) return;  // the play tab never shows its marker
    ShowAt(MenuExclamationOb, n, true);
}

void Exclamation::MenuWowOut(int n) { ShowAt(MenuExclamationOb, n, false); }

// With only feature 9 lit, tab 4 shows while OnEvent is true and stays dark otherwise; feature 3
// lights it either way.
void Exclamation::menuSetWow() {
    auto set = [this](int tab, bool on) { on ? MenuWowIn(tab) : MenuWowOut(tab); };
    set(0, Shown(0) || Shown(1));
    set(1, Shown(2));
    set(4, Shown(3) || (Shown(9) && OnEvent));
    bool play = false;
    for (int k = 4; k <= 8; ++k) play = play || Shown(k);
    if (!play) MenuWowOut(2);
    MenuWowOut(3);
}

// OnEvent is stored first because menuSetWow reads it. Switching off can therefore leave tab 4
// lit, when feature 3 is shown.
void Exclamation::EventMenuOn(bool on) {
    OnEvent = on;
    if (on)
        MenuWowIn(4);
    else
        menuSetWow();
}
