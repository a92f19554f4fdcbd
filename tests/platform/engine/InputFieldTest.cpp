// Input fields: a tap gives the keyboard, typing and backspace by whole characters, input-method
// composition, the masked password, and the end of an edit.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Widgets.h"

using engine::GameObject;

namespace {

// Builds a canvas with a plain and a password field and drives them through the input system as a
// player would. Tap presses and releases to move the keyboard focus, the tests then send text,
// compositions or backspaces, and a Step comes before the field is read. Each finished edit of the
// name field is collected in ended_, so its size counts the edits that ended.
class InputFieldTest : public ::testing::Test {
  protected:
    InputFieldTest() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        // The fields are 80 high and 400 apart, so a tap on one cannot land on the other.
        name_ = &Field(canvas, "Name", 200);
        pw_ = &Field(canvas, "Password", -200);
        pw_->contentType = engine::InputField::ContentType::Password;
        name_->onEndEdit.AddListener([this](std::string t) { ended_.push_back(t); });
    }
    engine::InputField& Field(GameObject& canvas, const std::string& name, float y) {
        GameObject& o = GameObject::Create(name, &canvas);
        o.AddComponent<engine::RectTransform>().sizeDelta = {400, 80};
        o.transform().SetLocalPosition({0, y, 0});
        o.AddComponent<engine::Image>();
        return o.AddComponent<engine::InputField>();
    }
    // Press and release each get their own frame, so the engine sees them as two separate changes
    // of the pointer.
    void Tap(engine::Vector2 at) {
        in().PointerDown(at);
        eng_.Step(1.0f / 60);
        in().PointerUp(at);
        eng_.Step(1.0f / 60);
    }
    void Tap(engine::InputField& f) { Tap(in().ScreenPointOf(f.gameObject())); }
    void Step() { eng_.Step(1.0f / 60); }
    engine::InputSystem& in() { return eng_.input(); }

    engine::Engine eng_;
    engine::InputField* name_ = nullptr;
    engine::InputField* pw_ = nullptr;
    std::vector<std::string> ended_;
};

TEST_F(InputFieldTest, TypingGoesToTheTappedFieldOnly) {
    // Text typed while no field has the focus is dropped, not kept for the next one: "lost" does
    // not turn up after the tap below.
    in().TypeText("lost");
    Step();
    EXPECT_EQ(name_->text(), "");
    Tap(*name_);
    EXPECT_TRUE(name_->isFocused());
    EXPECT_EQ(in().focusedField(), name_);
    in().TypeText("한글");
    in().TypeText("ab\n\tc");  // control characters do not go into a one-line field
    Step();
    EXPECT_EQ(name_->text(), "한글abc");
    // Five characters less four leave the first. In UTF-8 the text is nine bytes long, so removing
    // four bytes instead would cut into the second Hangul character.
    for (int i = 0; i < 4; ++i) in().Backspace();
    Step();
    EXPECT_EQ(name_->text(), "한");  // whole characters, Hangul ones included
    EXPECT_EQ(pw_->text(), "");
}

TEST_F(InputFieldTest, CompositionShowsUntilTyped) {
    Tap(*name_);
    in().ComposeText("ㅎ");
    Step();
    EXPECT_EQ(name_->shownText(), "ㅎ");
    EXPECT_EQ(name_->text(), "");
    in().Backspace();  // the input method edits its own composition
    in().ComposeText("하");
    Step();
    EXPECT_EQ(name_->shownText(), "하");
    // Typed text replaces the open composition; otherwise the field would still show the composed
    // syllable beside the typed one.
    in().TypeText("한");
    Step();
    EXPECT_EQ(name_->text(), "한");
    EXPECT_EQ(name_->shownText(), "한");
}

TEST_F(InputFieldTest, PasswordIsMaskedOneStarACharacter) {
    Tap(*pw_);
    in().TypeText("비밀pw");
    Step();
    EXPECT_EQ(pw_->text(), "비밀pw");
    EXPECT_EQ(pw_->shownText(), "****");
    // The inspected value must be masked as well, or the password would be readable there.
    engine::FieldList fields;
    pw_->Inspect(fields);
    EXPECT_EQ(*fields.Find("text"), "****");
}

TEST_F(InputFieldTest, AnEditEndsWithEnterOrAPressElsewhere) {
    Tap(*name_);
    in().TypeText("one");
    in().SubmitText();
    Step();
    EXPECT_FALSE(name_->isFocused());
    EXPECT_EQ(in().focusedField(), nullptr);
    EXPECT_EQ(ended_, (std::vector<std::string>{"one"}));
    Tap(*name_);
    Tap(*pw_);  // the other field takes the keyboard
    // An edit that changed nothing still reports its end, so the second tap on the name field
    // counts too.
    EXPECT_EQ(ended_.size(), 2u);
    EXPECT_TRUE(pw_->isFocused());
    Tap({20, 20});  // nothing there
    EXPECT_EQ(in().focusedField(), nullptr);
    // An inactive field cannot take the keyboard, even when the tap lands where it stood.
    name_->gameObject().SetActive(false);
    Tap(*name_);
    EXPECT_EQ(in().focusedField(), nullptr);
}

TEST_F(InputFieldTest, CharacterLimitCutsAtAWholeCharacter) {
    name_->characterLimit = 3;
    Tap(*name_);
    in().TypeText("가나다라");
    Step();
    EXPECT_EQ(name_->text(), "가나다");
}

}  // namespace
