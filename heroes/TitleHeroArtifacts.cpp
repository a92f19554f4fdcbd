// The hero page's artifacts: the artifact pop-up with its rank figures and prices, the rank-up with its
// celebration, and the unlock by pieces.
#include <algorithm>

#include "battle/BattleUi.h"
#include "battle/GameManagerStartRules.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "heroes/ArtifactRules.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Format.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"

using battleui::Child;
using battleui::SetSprite;
using battleui::SetText;
using battleui::Show;
using lobbyui::Flash;
using lobbyui::Korean;
using lobbyui::Se;
using lobbyui::SetInteractable;
using lobbyui::Stored;

namespace {

// The rank name of an artifact: the hero rank name of twice its rank; "-" when not owned.
std::string RankName(int rank) { return rank <= 0 ? "-" : GameData::Instance().HeroClassSet(2 * rank); }

}  // namespace

// Redraws the whole pop-up from the stored rank, pieces and mithril of selectHeroNum, so it serves
// both to open it and to refresh it after an unlock. Rank 0 shows the unlock panel, ranks from 1
// to below the maximum show the rank-up panel, and the maximum shows neither.
void TitleHeroScript::ArtifactPopUp() {
    Se("IE001");
    Show(PopupArtifactBg, true);
    Show(PopupArtifactOb, true);
    ArtifactPopupParts& p = artifactPopup;
    const int id = selectHeroNum;
    const int rank = Stored(core::keys::ArtiRank(id));
    const int pieces = Stored(core::keys::ArtiPiece(id));
    const int mithril = Stored("Mithril");
    SetText(p.ArtiPopPieceTxt, std::to_string(pieces));
    SetText(p.ArtiPopMithrilTxt, mithril < 1 ? "0" : engine::format::Thousands(mithril));
    SetSprite(p.ArtiPopCardArtOb.get(), "Card/Play_CardOb" + core::keys::Pad3(id));
    SetSprite(p.ArtiPopCardFrameOb.get(), "Card/Play_Card" + core::keys::Pad2(rank));

    const bool korean = Korean();
    // Rank 0 counts as known, so an artifact not yet owned still shows its texts, with "-" as the
    // current rank name. A stored rank outside the range blanks all four columns.
    const bool known = rank >= 0 && rank <= artifactrules::kMaxRank;
    SetText(p.ArtiPopLabelTxt, known ? artifactrules::LabelColumn(id, korean) : "");
    SetText(p.ArtiPopInfoTxt, known ? artifactrules::Description(id, korean) : "");
    SetText(p.ArtiPopLeftTxt, known ? artifactrules::ValueColumn(id, rank, RankName(rank)) : "");
    SetText(p.ArtiPopRightTxt, known ? artifactrules::ValueColumn(id, rank + 1, RankName(rank + 1)) : "");
    const int attribute = startrules::ArtifactAttribute(id);
    // At most one of the three icons is lit; an attribute outside 0 to 2 hides them all.
    for (int k = 0; k < 3; ++k) Show(p.ArtiPopAttributeOb[static_cast<size_t>(k)], k == attribute);

    const bool rankUp = rank >= 1 && rank < artifactrules::kMaxRank;
    Show(p.ArtiRankUpPanel, rankUp);
    Show(p.ArtiRankUpButtonOb, rankUp);
    Show(p.ArtiUnlockPanel, rank == 0);
    if (rankUp) {
        const artifactrules::Price price = artifactrules::RankUpPrice(rank);
        SetText(p.ArtiPiecePriceTxt, std::to_string(price.pieces));
        SetText(p.ArtiMithrilPriceTxt, std::to_string(price.mithril));
        // Whole thousands only: 150000 reads "150K", and a remainder below 1000 is dropped from
        // the label though ArtifactRankLvUp charges the full price.
        SetText(p.ArtiGoldPriceTxt, std::to_string(price.gold / 1000) + "K");
        // The labels go back to white on each drawing, so a colour left on them earlier does not
        // carry over.
        for (const auto* t : {&p.ArtiPiecePriceTxt, &p.ArtiMithrilPriceTxt, &p.ArtiGoldPriceTxt})
            if (engine::Text* label = t->get()) label->color = engine::Color::white();
    } else if (rank == 0) {
        // Exactly kUnlockPieces is enough. Below it the count turns red and the button is
        // disabled; ArtifactBuy tests the same limit again before it grants anything.
        const bool enough = pieces >= artifactrules::kUnlockPieces;
        const std::string need = " / " + std::to_string(artifactrules::kUnlockPieces);
        SetText(p.ArtiUnlockPieceTxt, enough ? std::to_string(pieces) + need
                                             : "<color=#ff0000>" + std::to_string(pieces) + "</color>" + need);
        SetInteractable(p.ArtiUnlockButtonOb, enough);
    }
    const GameData& data = GameData::Instance();
    SetText(p.ArtiPopNameTxt, data.ArtifactNameSet2(id));
    SetText(p.ArtiPopCardNameTxt, data.ArtifactNameSet(id));
}

// Pays for and stores one rank of the selected artifact. The balances and price are read and
// checked first, and nothing is written until all three costs are covered, so a refusal leaves the
// store untouched.
void TitleHeroScript::ArtifactRankLvUp() {
    const int id = selectHeroNum;
    const int rank = Stored(core::keys::ArtiRank(id));
    const int pieces = Stored(core::keys::ArtiPiece(id));
    const int mithril = Stored("Mithril");
    const int gold = Stored("Gold");
    const artifactrules::Price price = artifactrules::RankUpPrice(rank);
    ArtifactPopupParts& p = artifactPopup;
    // Only ranks 1 to 5 have a next rank: any other rank has no price and is refused.
    if (price.pieces == 0 || pieces < price.pieces || mithril < price.mithril || gold < price.gold) {
        Se("IE007");
        if (price.pieces == 0) return;
        // These are separate tests, so every cost that falls short flashes, not just the first.
        if (pieces < price.pieces) Flash(p.ArtiPiecePriceTxt.get());
        if (mithril < price.mithril) Flash(p.ArtiMithrilPriceTxt.get());
        if (gold < price.gold) Flash(p.ArtiGoldPriceTxt.get());
        return;
    }
    Se("PE002");
    auto& store = core::Scrambled();
    store.SetInt(core::keys::ArtiPiece(id), pieces - price.pieces);
    store.SetInt("Mithril", mithril - price.mithril);
    // Gold is taken by exactly one of the two routes: through TitleReward as a negative gain when
    // it exists, otherwise straight from the store. Doing both would charge twice.
    if (TitleReward* reward = _TitleReward.get())
        reward->GetGold(-price.gold);
    else
        core::AddInt("Gold", -price.gold);
    // The new rank is stored before the two refresh calls below, so whatever they read from the
    // store is already up to date.
    store.SetInt(core::keys::ArtiRank(id), rank + 1);
    // Artifacts are passed with 1000 added to their id: artifact 7 goes in as 1007.
    armySetting(id + 1000);
    slotSetting();
    PopUp_Closed();
    ArtiRankLvUpAnime();
    if (TitleManager* hub = _TitleManager.get()) {
        // Both flags are raised because the step changes the artifact's rank and pieces as well as
        // mithril and gold.
        hub->Server_HeroArti = true;
        hub->Server_Money = true;
        hub->SarverSaveTime = 0;
    }
}

// First of three timed steps: "ARankUp" plays once, "END" loops from 3.5 seconds, and the object
// is hidden 2 seconds later, 5.5 seconds in all. Without the animation object it returns before
// Invoke, so the later steps are not scheduled.
void TitleHeroScript::ArtiRankLvUpAnime() {
    engine::GameObject* anime = RankUpAnimeOb.get();
    if (!anime) return;
    anime->SetActive(true);
    anime->GetOrAddComponent<engine::SkeletonAnimation>().SetAnimation(0, "ARankUp", false);
    engine::GameObject* card = Child(anime, {0});
    // The picture is taken from selectHeroNum, so the selection must still be the artifact that
    // was just ranked up.
    SetSprite(card, "Card/Play_CardOb" + core::keys::Pad3(selectHeroNum));
    Show(card, true);
    // Invoke finds the next step by its name as text, so renaming that method means changing this
    // string too.
    Invoke("ArtiRankLvUpAnime2", 3.5f);
    Se("IE008");
}

void TitleHeroScript::ArtiRankLvUpAnime2() {
    if (engine::GameObject* anime = RankUpAnimeOb.get())
        anime->GetOrAddComponent<engine::SkeletonAnimation>().SetAnimation(0, "END", true);
    // Scheduled even when the object is gone, so the closing step still runs.
    Invoke("ArtiRankLvUpAnimeEndButton", 2);
}

void TitleHeroScript::ArtiRankLvUpAnimeEndButton() {
    Show(RankUpAnimeOb, false);
    Se("IE001");
}

// Unlocks the selected artifact once it has enough pieces. The store is only read here; the grant
// itself is left to RewardsArtifactGet, which gets just the id.
void TitleHeroScript::ArtifactBuy() {
    const int id = selectHeroNum;
    // An owned artifact, or one short of the pieces, is not unlocked again.
    if (Stored(core::keys::ArtiRank(id)) > 0 || Stored(core::keys::ArtiPiece(id)) < artifactrules::kUnlockPieces) {
        Se("IE007");
        return;
    }
    if (TitleReward* reward = _TitleReward.get()) reward->RewardsArtifactGet(id);
    // The pop-up is redrawn half a second after the grant, from whatever the store then holds.
    Invoke("ArtifactBuyEnd", 0.5f);
}

// Reads selectHeroNum afresh, so it draws the artifact selected when the delay ends.
void TitleHeroScript::ArtifactBuyEnd() { ArtifactPopUp(); }
