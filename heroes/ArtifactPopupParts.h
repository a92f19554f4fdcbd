// The scene parts of the hero page's artifact pop-up that its operations write.
#pragma once
#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

struct ArtifactPopupParts {
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    TextRef ArtiPopPieceTxt, ArtiPopMithrilTxt;  // what the player owns
    ObjectRef ArtiPopCardArtOb, ArtiPopCardFrameOb;
    TextRef ArtiPopNameTxt, ArtiPopCardNameTxt;  // one line; the card's, with line breaks
    TextRef ArtiPopLabelTxt, ArtiPopInfoTxt, ArtiPopLeftTxt, ArtiPopRightTxt;
    std::array<ObjectRef, 3> ArtiPopAttributeOb;  // strength, dexterity, intelligence
    ObjectRef ArtiRankUpPanel, ArtiRankUpButtonOb;
    TextRef ArtiPiecePriceTxt, ArtiMithrilPriceTxt, ArtiGoldPriceTxt;
    ObjectRef ArtiUnlockPanel, ArtiUnlockButtonOb;
    TextRef ArtiUnlockPieceTxt;
};
