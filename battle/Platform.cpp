// Hero platforms: recording the hero on a platform and showing where a card may go.
#include "battle/Platform.h"

#include "platform/engine/Widgets.h"

// Records a hero together with the block sprite for its level, and switches the two markers so
// that green and red are not left on together.
void Platform::SettingUnit(int UnitNum, int Lv) {
    // The cap comes first because the level also picks the sprite: 15 becomes 12, giving
    // "Sprite/Bg_Block41".
    if (Lv > kMaxLevel) Lv = kMaxLevel;
    ArmyLv = Lv;
    ArmyInfo = UnitNum;
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->sprite = BlockSprite(Lv);
    // An id without an attribute, such as 666, keeps the previous value.
    if (const int attribute = AttributeOf(UnitNum); attribute >= 0) hero_attribute = attribute;
}

void Platform::colorGreen() {
    if (PossibleOb) PossibleOb->SetActive(true);
    if (ImPossibleOb) ImPossibleOb->SetActive(false);
}

void Platform::colorRed() {
    if (PossibleOb) PossibleOb->SetActive(false);
    if (ImPossibleOb) ImPossibleOb->SetActive(true);
}

void Platform::colorDefult() {
    if (PossibleOb) PossibleOb->SetActive(false);
    if (ImPossibleOb) ImPossibleOb->SetActive(false);
}
