// The floating combat text over a unit: a number, a word or both, popping up and rising for a second.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

namespace engine {
class Resources;
}

class damageFont : public engine::Behaviour {
  public:
    // Where the label template is registered; units keep it as their damageOb.
    static constexpr const char* kTemplatePath = "UI/damageFont";

    engine::Ref<engine::Text> ScriptTxt;
    int gi_damege = 0;  // value kept for a delayed label
    int gi_num = 0;     // text code kept for a delayed label

    // The inspector's list: every field above (platform/engine/FieldTable.h); a new field goes here too.
    ENGINE_INSPECTED(damageFont, ScriptTxt, gi_damege, gi_num)

    damageFont();
    std::string TypeName() const override { return "damageFont"; }
    void Inspect(engine::FieldList& in) const override;

    // Shows the label of text code num with value _dem now.
    void initDamage(int _dem, int num);
    // Shows it after _time seconds; invisible until then.
    void initDamage(int _dem, int num, float _time);
    // Shows a text of its own in the attack-name colour; starts no motion and stays.
    void initDamageStr(const std::string& _Txt, int num);
    void dalyTimeDamage();

    // Registers the label template (a text with this component) under kTemplatePath.
    static void RegisterTemplate(engine::Resources& resources);
    // Whether the battle's labels are Korean: the battle's copy of the language, outside a battle the stored
    // one.
    static bool KoreanLabels();
};
