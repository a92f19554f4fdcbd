// The artifact pop-up in the lobby: what it shows by rank, the rank-up with its prices, refusals and
// celebration, and the unlock.
#include "core/StoreKeys.h"
#include "heroes/ArtifactRules.h"
#include "heroes/TitleHeroScript.h"
#include "platform/engine/Skeleton.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

// Drives the artifact pop-up inside a lobby and reads the outcome from label texts, active
// objects, stored values and sounds played. Each test selects an artifact through Show, which
// writes its rank and pieces first; ArtifactPopUp then draws from the store, and ArtifactRankLvUp
// or ArtifactBuy acts on the selected artifact. The store is the state shared by all these steps,
// so tests that change a value call ArtifactPopUp again before reading the labels. Timed effects
// such as price flashes, the celebration and the delayed redraw are stepped with Run.
class ArtifactPopupTest : public LobbyTest {
  protected:
    TitleHeroScript& page() { return *hub()._TitleHero->GetComponent<TitleHeroScript>(); }
    ArtifactPopupParts& pop() { return page().artifactPopup; }
    // The artifact tab with artifact id shown.
    void Show(int id, int rank, int pieces) {
        // Rank and pieces go into the store before armySetting because the artifact page is drawn
        // from them: the unowned test finds the action label already set before it opens the
        // pop-up.
        SetStore(core::keys::ArtiRank(id), rank);
        SetStore(core::keys::ArtiPiece(id), pieces);
        SetStore("LastStage", 51);
        page().LayerOn(11);
        // armySetting takes heroes and artifacts through one number; adding 1000 picks the
        // artifact, so artifact 3 goes in as 1003, while a plain 52 elsewhere means a hero.
        page().armySetting(id + 1000);
    }
    // Looks at the whole parent chain, so a panel still switched on inside a closed pop-up counts
    // as inactive. A null reference counts as inactive too.
    static bool Active(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    static bool Interactable(const engine::Ref<engine::GameObject>& o) {
        return battleui::Part<engine::Button>(o.get())->interactable;
    }
    // The text ends with the alpha digits, so opaque red reads FF0000FF and opaque white FFFFFFFF.
    static std::string Colour(const engine::Ref<engine::Text>& t) { return t->color.ToHex(); }
};

TEST_F(ArtifactPopupTest, RankOneShowsBothColumnsAndThePrices) {
    Show(1, 1, 3);
    // Mithril is set to zero to show that an empty purse is written as "0" and not left blank.
    SetStore("Mithril", 0);
    page().ArtifactPopUp();
    EXPECT_TRUE(Active(page().PopupArtifactOb));
    EXPECT_TRUE(Active(page().PopupArtifactBg));
    EXPECT_EQ(TextOf(pop().ArtiPopPieceTxt), "3");
    EXPECT_EQ(TextOf(pop().ArtiPopMithrilTxt), "0");
    // The left column is the current rank and the right one the next: artifact 1 goes from 50% and
    // 5% at rank 1 to 80% and 10% at rank 2.
    EXPECT_EQ(TextOf(pop().ArtiPopLeftTxt), "Normal+\n50%\n5%");
    EXPECT_EQ(TextOf(pop().ArtiPopRightTxt), "Rare+\n80%\n10%");
    EXPECT_EQ(TextOf(pop().ArtiPopLabelTxt), "Rank\nPlus Damage\nDamage");
    EXPECT_EQ(TextOf(pop().ArtiPiecePriceTxt), "5");
    EXPECT_EQ(TextOf(pop().ArtiMithrilPriceTxt), "100");
    // Gold is shortened to thousands, so 80000 reads "80K", while the mithril price of 100 is
    // written in full.
    EXPECT_EQ(TextOf(pop().ArtiGoldPriceTxt), "80K");
    EXPECT_TRUE(Active(pop().ArtiRankUpPanel));
    EXPECT_TRUE(Active(pop().ArtiRankUpButtonOb));
    EXPECT_FALSE(Active(pop().ArtiUnlockPanel));
    // The pop-up's heading and the name on the card come from two different name tables, so the
    // two labels are checked separately.
    EXPECT_EQ(TextOf(pop().ArtiPopNameTxt), GameData::Instance().ArtifactNameSet2(1));
    EXPECT_EQ(TextOf(pop().ArtiPopCardNameTxt), GameData::Instance().ArtifactNameSet(1));
    // The art sprite follows the artifact id in three digits and the frame sprite follows the rank
    // in two.
    EXPECT_EQ(pop().ArtiPopCardArtOb->GetComponent<engine::Image>()->sprite, "Card/Play_CardOb001");
    EXPECT_EQ(pop().ArtiPopCardFrameOb->GetComponent<engine::Image>()->sprite, "Card/Play_Card01");
    // One of three attribute icons is lit. Artifacts 1 and 4 light index 0 and artifact 3 lights
    // index 2, which fits (id - 1) % 3.
    EXPECT_TRUE(Active(pop().ArtiPopAttributeOb[0]));
    EXPECT_FALSE(Active(pop().ArtiPopAttributeOb[1]));
    EXPECT_FALSE(Active(pop().ArtiPopAttributeOb[2]));
    // A five-digit amount is needed to see the thousands separator; the second ArtifactPopUp call
    // picks up the new amount.
    SetStore("Mithril", 12345);
    page().ArtifactPopUp();
    EXPECT_EQ(TextOf(pop().ArtiPopMithrilTxt), "12,345");
}

TEST_F(ArtifactPopupTest, TopRankOffersNothing) {
    Show(4, 6, 0);
    page().ArtifactPopUp();
    EXPECT_EQ(TextOf(pop().ArtiPopLeftTxt), "Ancient+\n+6\n30%");
    // At rank 6 the next column would be rank 7, which has no figures, so each of its three lines
    // becomes a dash.
    EXPECT_EQ(TextOf(pop().ArtiPopRightTxt), "-\n-\n-");
    EXPECT_FALSE(Active(pop().ArtiRankUpPanel));
    EXPECT_FALSE(Active(pop().ArtiRankUpButtonOb));
    EXPECT_FALSE(Active(pop().ArtiUnlockPanel));
    EXPECT_TRUE(Active(pop().ArtiPopAttributeOb[0]));
}

TEST_F(ArtifactPopupTest, UnownedShowsTheUnlockAgainstFivePieces) {
    // The language has to be set before Show, since Show already writes the action label that is
    // checked next.
    core::Plain().SetInt("Language", 2);
    Show(3, 0, 4);
    EXPECT_EQ(TextOf(page().ArtiActionTxt), "정보");
    page().ArtifactPopUp();
    // The owned count turns red while it is below the five needed, and the button stays visible
    // but cannot be pressed.
    EXPECT_EQ(TextOf(pop().ArtiUnlockPieceTxt), "<color=#ff0000>4</color> / 5");
    EXPECT_FALSE(Interactable(pop().ArtiUnlockButtonOb));
    EXPECT_TRUE(Active(pop().ArtiUnlockPanel));
    EXPECT_FALSE(Active(pop().ArtiRankUpPanel));
    // Rank 0 has no current figures, so the left column is dashes and the right one previews rank
    // 1.
    EXPECT_EQ(TextOf(pop().ArtiPopLeftTxt), "-\n-\n-");
    EXPECT_EQ(TextOf(pop().ArtiPopRightTxt), GameData::Instance().HeroClassSet(2) + "\n30%\n5%");
    EXPECT_EQ(TextOf(pop().ArtiPopLabelTxt), "등급\n이동속도 감소\n피해량");
    EXPECT_TRUE(Active(pop().ArtiPopAttributeOb[2]));
    // Exactly five pieces is enough: the red markup goes and the button becomes usable.
    SetStore(core::keys::ArtiPiece(3), 5);
    page().ArtifactPopUp();
    EXPECT_EQ(TextOf(pop().ArtiUnlockPieceTxt), "5 / 5");
    EXPECT_TRUE(Interactable(pop().ArtiUnlockButtonOb));
}

// One short of any price at any rank: the refusal sound, only that price flashes red, nothing is written.
TEST_F(ArtifactPopupTest, RefusedOneBelowEachPrice) {
    for (int rank = 1; rank <= 5; ++rank) {
        const artifactrules::Price price = artifactrules::RankUpPrice(rank);
        for (int shortOf = 0; shortOf < 3; ++shortOf) {
            SCOPED_TRACE("rank " + std::to_string(rank) + ", short of " + std::to_string(shortOf));
            // Each comparison yields 1 for the chosen price and 0 for the others. At rank 1 with
            // shortOf 1 the stock is 5 pieces, 99 mithril and 80000 gold.
            const int pieces = price.pieces - (shortOf == 0);
            const int mithril = price.mithril - (shortOf == 1);
            const int gold = price.gold - (shortOf == 2);
            Show(5, rank, pieces);
            SetStore("Mithril", mithril);
            SetStore("Gold", gold);
            page().ArtifactPopUp();
            // Cleared after the pop-up opens, so the sounds checked below come from the rank-up
            // attempt alone.
            ClearSounds();
            page().ArtifactRankLvUp();
            EXPECT_TRUE(Played("IE007"));
            EXPECT_FALSE(Played("PE002"));
            // A quarter of a second lands inside the red part of the flash; by 0.85 s in total the
            // label must be white again, which also gives the next round a clean start.
            Run(0.25f);
            const engine::Ref<engine::Text>* labels[3] = {&pop().ArtiPiecePriceTxt, &pop().ArtiMithrilPriceTxt,
                                                          &pop().ArtiGoldPriceTxt};
            for (int k = 0; k < 3; ++k) EXPECT_EQ(Colour(*labels[k]), k == shortOf ? "FF0000FF" : "FFFFFFFF") << k;
            Run(0.6f);
            EXPECT_EQ(Colour(*labels[shortOf]), "FFFFFFFF");
            // All four stored values are compared, so a refusal that had already taken one of the
            // other prices would be caught.
            EXPECT_EQ(Store(core::keys::ArtiRank(5)), rank);
            EXPECT_EQ(Store(core::keys::ArtiPiece(5)), pieces);
            EXPECT_EQ(Store("Mithril"), mithril);
            EXPECT_EQ(Store("Gold"), gold);
            EXPECT_TRUE(Active(page().PopupArtifactOb));
        }
    }
}

// The exact price at each rank pays to zero and raises one rank; from rank 5 the artifact reaches 6.
TEST_F(ArtifactPopupTest, RankUpPaysTheTableAndCelebrates) {
    for (int rank = 1; rank <= 5; ++rank) {
        SCOPED_TRACE(rank);
        const artifactrules::Price price = artifactrules::RankUpPrice(rank);
        Show(8, rank, price.pieces);
        SetStore("Mithril", price.mithril);
        SetStore("Gold", price.gold);
        page().ArtifactPopUp();
        // The flags are lowered and the timer is set to a non-zero value first, so the later
        // checks prove that the rank-up itself raised them and brought the timer to 0.
        hub().Server_HeroArti = false;
        hub().Server_Money = false;
        hub().SarverSaveTime = 30;
        ClearSounds();
        page().ArtifactRankLvUp();
        EXPECT_TRUE(Played("PE002"));
        EXPECT_TRUE(Played("IE008"));
        EXPECT_EQ(Store(core::keys::ArtiRank(8)), rank + 1);
        EXPECT_EQ(Store(core::keys::ArtiPiece(8)), 0);
        EXPECT_EQ(Store("Mithril"), 0);
        EXPECT_EQ(Store("Gold"), 0);
        EXPECT_TRUE(hub().Server_HeroArti);
        EXPECT_TRUE(hub().Server_Money);
        EXPECT_EQ(hub().SarverSaveTime, 0);
        // A successful rank-up closes the pop-up, unlike a refusal, which leaves it open.
        EXPECT_FALSE(Active(page().PopupArtifactOb));
        EXPECT_FALSE(Active(page().PopupArtifactBg));
        // The celebration: the shared animation object with the artifact's card, "END" after 3.5 s, gone 2 s later.
        engine::GameObject* anime = page().RankUpAnimeOb.get();
        ASSERT_TRUE(anime->activeInHierarchy());
        auto& skeleton = *anime->GetComponent<engine::SkeletonAnimation>();
        EXPECT_EQ(skeleton.current(0), "ARankUp");
        engine::GameObject* card = battleui::Child(anime, {0});
        EXPECT_TRUE(card->activeInHierarchy());
        EXPECT_EQ(card->GetComponent<engine::Image>()->sprite, "Card/Play_CardOb008");
        // 3.6 s falls just after the switch to "END", and 2.1 s more makes 5.7 s, just past the
        // hiding at 5.5 s. The object is therefore off again before the next rank starts.
        Run(3.6f);
        EXPECT_EQ(skeleton.current(0), "END");
        EXPECT_TRUE(anime->activeInHierarchy());
        Run(2.1f);
        EXPECT_FALSE(anime->activeInHierarchy());
    }
    // Rank 6: the action has no price to pay and changes nothing.
    SetStore(core::keys::ArtiPiece(8), 1000);
    ClearSounds();
    page().ArtifactRankLvUp();
    EXPECT_TRUE(Played("IE007"));
    EXPECT_EQ(Store(core::keys::ArtiRank(8)), 6);
    EXPECT_EQ(Store(core::keys::ArtiPiece(8)), 1000);
}

// The rank-up redraws the artifact row and the grid with the new rank's frame.
TEST_F(ArtifactPopupTest, RankUpRedrawsTheRow) {
    Show(2, 1, 5);
    SetStore("Mithril", 100);
    SetStore("Gold", 80000);
    // The artifact is placed in the first slot and drawn at rank 1 before the rank-up, so the rank
    // 2 frame found afterwards must come from a redraw.
    SetStore(core::keys::ArtiSlot(0), 2);
    page().slotSetting();
    // The pop-up is never opened here: the rank-up works on the artifact that Show selected.
    page().ArtifactRankLvUp();
    engine::GameObject* frame = battleui::Child(page().ArtiSlotOb[0], {0, 2});
    EXPECT_EQ(frame->GetComponent<engine::Image>()->sprite, "Card/Play_Card02");
    EXPECT_EQ(TextOf(page().ArtiActionTxt), "Rank Up");
}

TEST_F(ArtifactPopupTest, UnlockPaysFivePiecesAndRedrawsThePopup) {
    Show(11, 0, 7);
    page().ArtifactPopUp();
    page().ArtifactBuy();
    EXPECT_EQ(Store(core::keys::ArtiRank(11)), 1);
    // Seven pieces less the five paid leaves two, so the surplus is kept.
    EXPECT_EQ(Store(core::keys::ArtiPiece(11)), 2);
    EXPECT_TRUE(hub().Server_HeroArti);
    EXPECT_TRUE(Active(pop().ArtiUnlockPanel));  // redrawn only after half a second
    // Just past the half second, so the delayed redraw has happened and the unlock panel has given
    // way to the rank-up panel.
    Run(0.55f);
    EXPECT_FALSE(Active(pop().ArtiUnlockPanel));
    EXPECT_TRUE(Active(pop().ArtiRankUpPanel));
    EXPECT_EQ(TextOf(pop().ArtiPopPieceTxt), "2");
    EXPECT_EQ(TextOf(pop().ArtiPopLeftTxt), "Normal+\n+1\n5%");
    // A second unlock of the owned artifact is refused and costs nothing.
    ClearSounds();
    page().ArtifactBuy();
    EXPECT_TRUE(Played("IE007"));
    EXPECT_EQ(Store(core::keys::ArtiPiece(11)), 2);
    EXPECT_EQ(Store(core::keys::ArtiRank(11)), 1);
}

// The back key closes the open artifact pop-up and nothing more; the next one asks to quit.
TEST_F(ArtifactPopupTest, BackKeyClosesThePopupFirst) {
    Show(1, 1, 0);
    page().ArtifactPopUp();
    hub().backButton();
    EXPECT_FALSE(Active(page().PopupArtifactOb));
    EXPECT_FALSE(Active(page().PopupArtifactBg));
    EXPECT_FALSE(hub().EndPopUp);
    // EndPopUp must still be false after the first press; with the pop-up gone, the same key now
    // reaches the quit question.
    hub().backButton();
    EXPECT_TRUE(hub().EndPopUp);
}

}  // namespace
