// Tests of the localiser: the language selection and the five kinds switching their elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Localizer/AudioLocalizer.h"
#include "core/Localizer/DropdownLocalizer.h"
#include "core/Localizer/SpriteLocalizer.h"
#include "core/Localizer/TMPLocalizer.h"
#include "core/Localizer/TextLocalizer.h"
#include "core/LocalizerManager.h"
#include "core/Stores.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"
#include "platform/store/StoreInstall.h"

namespace {

using Localizer::LocalizerManager;

// Drives the localisers through LocalizerManager: a test builds objects with an element and a
// localiser, selects a language, and reads the element back. SetLanguage pushes a supported code
// to the registered localisers, and each applies its matching item to the text, dropdown, sprite
// or audio source beside it. The manager's selection and its list of localisers are static, so the
// fixture resets them around each test.
class LocalizerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The stores must be installed before a test writes "Language" through core::Plain() and
        // has SelectStoredLanguage read it.
        store::InstallInMemory(eng_);
        LocalizerManager::ResetForTests();
    }
    // Runs while eng_ and its objects still exist, so the manager lets go of the localisers before
    // the engine is destroyed.
    void TearDown() override { LocalizerManager::ResetForTests(); }

    // An object with a UI text showing "authored" and a text localiser of the given items.
    Localizer::TextLocalizer& MakeText(const std::string& name,
                                       std::vector<Localizer::TextLocalizer::LocalizerItem> items,
                                       bool overrideFont = false) {
        // The order matters: with a language already selected, adding the localiser applies it at
        // once, so authored values set afterwards would overwrite the localised ones.
        auto& obj = engine::GameObject::Create(name);
        auto& text = obj.AddComponent<engine::Text>();
        text.text = "authored";
        text.font = "authoredFont";
        return obj.AddComponent<Localizer::TextLocalizer>(std::move(items), overrideFont);
    }
    // Reads the element itself, not the localiser, so a test sees what was really written to the
    // screen text.
    static std::string Shown(const Localizer::LocalizerObject& l) {
        return l.gameObject().GetComponent<engine::Text>()->text;
    }

    engine::Engine eng_;
};

// Text and font both differ between the two languages, so a switch that changed only one of them
// would be noticed.
const std::vector<Localizer::TextLocalizer::LocalizerItem> kStartText = {
    {"en", "Touch to Start", "en.ttf", 1}, {"kr", "터치하여 시작", "kr.ttf", 1.2f}};

TEST_F(LocalizerTest, StoredLanguageMapsToTheCodes) {
    EXPECT_EQ(LocalizerManager::LanguageCode(2), "kr");
    // Of the stored values tried, only 2 gives "kr"; 0, 1, 3 and the negative one fall back to
    // "en".
    for (int stored : {0, 1, 3, -1}) EXPECT_EQ(LocalizerManager::LanguageCode(stored), "en") << stored;
    core::Plain().SetInt("Language", 2);
    LocalizerManager::SelectStoredLanguage();
    EXPECT_EQ(LocalizerManager::SelectedLanguage(), "kr");
    // Going back to 0 shows that a stored value replaces an earlier selection instead of only
    // filling an empty one.
    core::Plain().SetInt("Language", 0);
    LocalizerManager::SelectStoredLanguage();
    EXPECT_EQ(LocalizerManager::SelectedLanguage(), "en");
}

TEST_F(LocalizerTest, LocaliserKeepsItsAuthoredContentUntilTheFirstSelectionThenFollowsEverySwitch) {
    auto& loc = MakeText("StartText", kStartText, true);
    // After the reset no language is selected, so adding the localiser leaves the text alone and
    // lastLanguage stays empty.
    EXPECT_EQ(Shown(loc), "authored");
    EXPECT_EQ(loc.lastLanguage, "");
    LocalizerManager::SetLanguage("kr");
    EXPECT_EQ(Shown(loc), "터치하여 시작");
    EXPECT_EQ(loc.Font(), "kr.ttf");
    EXPECT_EQ(loc.lastLanguage, "kr");
    LocalizerManager::SetLanguage("en");
    EXPECT_EQ(Shown(loc), "Touch to Start");
    EXPECT_EQ(loc.Font(), "en.ttf");
}

TEST_F(LocalizerTest, UnsupportedCodeChangesNothingNotEvenTheSelection) {
    LocalizerManager::SetLanguage("en");
    auto& loc = MakeText("T", kStartText);
    LocalizerManager::SetLanguage("ja");
    LocalizerManager::SetLanguage("");
    // Codes are matched by case: "KR" is refused although "kr" is supported.
    LocalizerManager::SetLanguage("KR");
    EXPECT_EQ(LocalizerManager::SelectedLanguage(), "en");
    EXPECT_EQ(Shown(loc), "Touch to Start");
}

TEST_F(LocalizerTest, NewLocaliserAppliesTheSelectionAtCreationWithoutFontWhenNotOverridden) {
    // Selected before the object exists and not switched again, so the text can only come from the
    // localiser applying the selection as it is added.
    LocalizerManager::SetLanguage("kr");
    auto& loc = MakeText("T", kStartText, false);
    EXPECT_EQ(Shown(loc), "터치하여 시작");
    EXPECT_EQ(loc.Font(), "authoredFont");
    EXPECT_EQ(loc.lastLanguage, "kr");
}

TEST_F(LocalizerTest, LocaliserWithoutAnItemForTheCodeKeepsWhatItShowed) {
    auto& loc = MakeText("T", {{"en", "Only English", "", 1}});
    LocalizerManager::SetLanguage("en");
    // There is no "kr" item, so the text stays. lastLanguage stays "en" too: it names the language
    // last applied, not the one last selected.
    LocalizerManager::SetLanguage("kr");
    EXPECT_EQ(Shown(loc), "Only English");
    EXPECT_EQ(loc.lastLanguage, "en");
}

TEST_F(LocalizerTest, FirstItemOfACodeWins) {
    auto& loc = MakeText("T", {{"en", "first", "", 1}, {"en", "second", "", 1}});
    LocalizerManager::SetLanguage("en");
    EXPECT_EQ(Shown(loc), "first");
}

TEST_F(LocalizerTest, LocalisersBuiltInASceneWakeWithTheirItemsAndLeaveWithTheScene) {
    LocalizerManager::SetLanguage("kr");
    eng_.scenes().Register("S", [] {
        auto& obj = engine::GameObject::Create("Caption");
        obj.AddComponent<engine::Text>().text = "authored";
        auto& loc = obj.AddComponent<Localizer::TMPLocalizer>();
        // The items are assigned after AddComponent has returned and still take effect, because a
        // localiser built by a scene wakes only after the builder has run. Waking inside
        // AddComponent would find an empty list.
        loc.items = {{"en", "Loading", "", "", {}}, {"kr", "로딩 중", "", "", {}}};
        auto& hidden = engine::GameObject::Create("Hidden");
        hidden.AddComponent<engine::Text>().text = "authored";
        hidden.AddComponent<Localizer::TMPLocalizer>().items = {{"kr", "숨김", "", "", {}}};
        // Deactivated before it could wake, so this localiser does not register and the manager
        // lists one object, not two.
        hidden.SetActive(false);
    });
    eng_.scenes().Register("Empty", [] {});
    eng_.scenes().LoadScene("S");
    // A frame is stepped after LoadScene so that the scene's objects exist and are awake before
    // they are looked up.
    eng_.Step(1.0f / 60);
    EXPECT_EQ(engine::GameObject::Find("Caption")->GetComponent<engine::Text>()->text, "로딩 중");
    EXPECT_EQ(LocalizerManager::objects().size(), 1u);  // the inactive one wakes when first shown
    LocalizerManager::SetLanguage("en");
    EXPECT_EQ(engine::GameObject::Find("Caption")->GetComponent<engine::Text>()->text, "Loading");

    eng_.scenes().LoadScene("Empty");
    eng_.Step(1.0f / 60);
    // Localisers must leave the list along with their scene, or the next SetLanguage would push to
    // destroyed objects.
    EXPECT_TRUE(LocalizerManager::objects().empty());
    LocalizerManager::SetLanguage("kr");  // nothing left to push to, and nothing breaks
    EXPECT_EQ(LocalizerManager::SelectedLanguage(), "kr");
}

TEST_F(LocalizerTest, AudioLocaliserSwapsClipAndClampedVolumeWithoutPlaying) {
    auto& obj = engine::GameObject::Create("Voice");
    auto& source = obj.AddComponent<engine::AudioSource>();
    source.volume = 0.5f;
    engine::AudioClip en{"VoiceEn", "Audio/Voice", 2}, kr{"VoiceKr", "Audio/Voice", 2};
    obj.AddComponent<Localizer::AudioLocalizer>(
        std::vector<Localizer::AudioLocalizer::LocalizerItem>{{"en", en, 0.8f}, {"kr", kr, 1.5f}});
    LocalizerManager::SetLanguage("kr");
    EXPECT_EQ(source.clip.name, "VoiceKr");
    // The "kr" item asks for 1.5, which is limited to 1; the 0.8 of the "en" item below passes
    // unchanged.
    EXPECT_FLOAT_EQ(source.volume, 1);
    EXPECT_FALSE(source.isPlaying());
    LocalizerManager::SetLanguage("en");
    EXPECT_EQ(source.clip.name, "VoiceEn");
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
}

TEST_F(LocalizerTest, DropdownLocaliserReplacesItsOptionsAndFonts) {
    auto& obj = engine::GameObject::Create("LangDropdown");
    auto& dropdown = obj.AddComponent<engine::Dropdown>();
    dropdown.options = {"authored"};
    // Both labels are children of the dropdown and exist before the localiser is added; the font
    // override has to reach the two of them.
    auto& caption = engine::GameObject::Create("Label", &obj).AddComponent<engine::Text>();
    auto& item = engine::GameObject::Create("Item Label", &obj).AddComponent<engine::Text>();
    auto& loc = obj.AddComponent<Localizer::DropdownLocalizer>(
        std::vector<Localizer::DropdownLocalizer::LocalizerItem>{
            {"en", {{"Low", ""}, {"High", "Icon/High"}}, "en.ttf"},
            {"kr", {{"낮음", ""}, {"높음", "Icon/High"}}, "kr.ttf"}},
        true);
    LocalizerManager::SetLanguage("kr");
    // The list is replaced, not extended: "authored" is gone. Only the first string of each item's
    // pair ends up in the options.
    EXPECT_EQ(dropdown.options, (std::vector<std::string>{"낮음", "높음"}));
    EXPECT_EQ(caption.font, "kr.ttf");
    EXPECT_EQ(item.font, "kr.ttf");
    EXPECT_EQ(loc.Font(), "kr.ttf");
    LocalizerManager::SetLanguage("en");
    EXPECT_EQ(dropdown.options, (std::vector<std::string>{"Low", "High"}));
    EXPECT_EQ(item.font, "en.ttf");
}

TEST_F(LocalizerTest, SpriteLocaliserPrefersTheSpriteRendererElseTheImage) {
    const std::vector<Localizer::SpriteLocalizer::LocalizerItem> items = {{"en", "UI/LogoEn"},
                                                                          {"kr", "UI/LogoKr"}};
    auto& world = engine::GameObject::Create("Logo");
    auto& renderer = world.AddComponent<engine::SpriteRenderer>();
    // This object carries both elements. The renderer takes the sprite and the image stays empty,
    // while the second object, with an image only, falls back to it.
    auto& image = world.AddComponent<engine::Image>();
    world.AddComponent<Localizer::SpriteLocalizer>(items);
    auto& ui = engine::GameObject::Create("LogoUi");
    auto& uiImage = ui.AddComponent<engine::Image>();
    ui.AddComponent<Localizer::SpriteLocalizer>(items);
    LocalizerManager::SetLanguage("kr");
    EXPECT_EQ(renderer.sprite, "UI/LogoKr");
    EXPECT_EQ(image.sprite, "");
    EXPECT_EQ(uiImage.sprite, "UI/LogoKr");
}

TEST_F(LocalizerTest, LocaliserWithoutItsElementIgnoresSwitches) {
    auto& obj = engine::GameObject::Create("Bare");
    // The object has no text element, so component stays unset and the calls below must do
    // nothing, without creating an element either.
    auto& loc = obj.AddComponent<Localizer::TextLocalizer>(kStartText);
    EXPECT_FALSE(loc.component);
    LocalizerManager::SetLanguage("kr");
    EXPECT_EQ(loc.Text(), "");
    loc.SetText("x");  // nothing to write to
    EXPECT_EQ(loc.Text(), "");
    EXPECT_EQ(obj.GetComponent<engine::Text>(), nullptr);
}

TEST_F(LocalizerTest, TMPLocaliserSetsTheFontAssetOnlyWhenOverridden) {
    auto& obj = engine::GameObject::Create("Title");
    auto& text = obj.AddComponent<engine::Text>();
    text.font = "authoredFont";
    auto& loc = obj.AddComponent<Localizer::TMPLocalizer>(
        std::vector<Localizer::TMPLocalizer::LocalizerItem>{
            {"kr", "<color=#FFD700>영웅</color>", "NanumSDF", "", {}}},
        true);
    LocalizerManager::SetLanguage("kr");
    // Markup tags are passed on as written, not stripped or escaped.
    EXPECT_EQ(text.text, "<color=#FFD700>영웅</color>");
    EXPECT_EQ(text.font, "NanumSDF");
    loc.overrideFontAsset = false;
    // With the override turned off after creation, selecting "kr" again must leave a font set by
    // other code in place.
    text.font = "other";
    LocalizerManager::SetLanguage("kr");
    EXPECT_EQ(text.font, "other");
}

}  // namespace
