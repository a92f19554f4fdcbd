// The floating combat text over a unit: a number, a word or both, popping up and rising for a second.
#include "units/damageFont.h"

#include "battle/GameManager.h"
#include "core/GameData.h"
#include "core/Stores.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Tween.h"
#include "units/DamageTextCode.h"

damageFont::damageFont() {
    // Invoke looks the method up by this string, so it must stay the same as the one in the
    // delayed initDamage.
    Bind("dalyTimeDamage", [this] { dalyTimeDamage(); });
}

void damageFont::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
    in.Field("text", ScriptTxt ? ScriptTxt->text : std::string());
}

bool damageFont::KoreanLabels() {
    // The battle's copy of the language; outside a battle the stored one.
    if (const GameManager* gm = GameData::Instance().gameManager) return gm->_Language == 2;
    return core::Korean();
}

void damageFont::initDamage(int _dem, int num) {
    engine::Transform& t = transform();
    // A delayed label is still at scale zero here, so it is brought back to one before growing to
    // 25.
    t.SetLocalScale(engine::Vector3::one());
    engine::DOScale(t, engine::Vector3(25, 25, 25), 0.5f).SetEase(engine::Ease::OutBounce);

    if (engine::Text* text = ScriptTxt.get()) {
        text->text = DamageTextCode::Text(num, _dem, KoreanLabels());
        text->fontSize = DamageTextCode::FontSize(num);
        text->color = DamageTextCode::Colour(num);
    }

    engine::GameObject* self = &gameObject();
    // The rise sets the label's life: from y 2 it climbs to 2.9 in one second and is then
    // destroyed, half a second after the growth has ended. This runs even without a text.
    engine::DOMoveY(t, t.position().y + 0.9f, 1.0f).OnComplete([self] { engine::Destroy(self); });
}

void damageFont::initDamage(int _dem, int num, float _time) {
    transform().SetLocalScale(engine::Vector3::zero());
    // Invoke carries only a name, so the values wait in fields; a second delayed call before the
    // first fires overwrites them.
    gi_damege = _dem;
    gi_num = num;
    Invoke("dalyTimeDamage", _time);
}

// Picks the overload without a time, which shows the label at once instead of scheduling again.
void damageFont::dalyTimeDamage() { initDamage(gi_damege, gi_num); }

void damageFont::initDamageStr(const std::string& _Txt, int /*num*/) {
    if (engine::Text* text = ScriptTxt.get()) {
        text->text = _Txt;
        text->fontSize = 40;
        // Byte values scaled to the range 0 to 1, about 1, 0.75 and 0.22.
        text->color = engine::Color(255.0f / 255.0f, 192.0f / 255.0f, 57.0f / 255.0f, 1.0f);
    }
}

void damageFont::RegisterTemplate(engine::Resources& resources) {
    resources.Register(kTemplatePath, [](engine::GameObject& obj) {
        obj.name = "damageFont";
        auto& text = obj.AddComponent<engine::Text>();
        text.alignment = engine::Text::Align::MiddleCenter;
        auto& font = obj.AddComponent<damageFont>();
        // Without this link the init methods find no text and leave the label blank.
        font.ScriptTxt = &text;
    });
}
