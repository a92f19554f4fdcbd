// A small scene of the engine's own, for its tests and for trying the driver.
#include "app/EngineTestScene.h"

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Widgets.h"

namespace app {
namespace {

using namespace engine;

// Counts the taps on its button and the seconds since the scene started.
class TestCounter : public Behaviour {
  public:
    int taps = 0;
    int ticks = 0;
    Text* label = nullptr;
    std::string TypeName() const override { return "TestCounter"; }
    // Ties the name "Tick" to a function, so that Start can schedule it by that name; the binding
    // has to exist before the schedule looks for it.
    void Awake() override {
        Bind("Tick", [this] {
            ++ticks;
            Show();
        });
    }
    void Start() override {
        InvokeRepeating("Tick", 1, 1);
        // Fills the label at once with "taps 0 ticks 0" instead of leaving it empty until the
        // first tick a second later.
        Show();
    }
    void Tap() {
        ++taps;
        Show();
    }
    void Show() {
        // The label is optional: without one the counts still run and can be read through Inspect.
        if (label) label->text = "taps " + std::to_string(taps) + " ticks " + std::to_string(ticks);
    }
    void Inspect(FieldList& in) const override {
        in.Field("taps", taps);
        in.Field("ticks", ticks);
    }
};

// Walks right and back along a line, and counts what it runs into.
class TestWalker : public Behaviour {
  public:
    float speed = 1;
    int contacts = 0;
    std::string TypeName() const override { return "TestWalker"; }
    void Update() override {
        // The step is scaled by the frame time, so the speed is in units a second whatever the
        // frame rate: at speed 1 and 60 frames a second, x moves by about 0.0167.
        const float x = transform().localPosition().x + speed * Time::deltaTime();
        transform().SetLocalPositionX(x);
        // The position is stored before this test, so the walker goes past 2 or -2 by up to one
        // step before the sign of its speed changes.
        if (x > 2 || x < -2) speed = -speed;
    }
    void OnTriggerEnter2D(Collider2D&) override { ++contacts; }
    void Inspect(FieldList& in) const override {
        in.Field("speed", speed);
        in.Field("contacts", contacts);
    }
};

void BuildScene() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& label = GameObject::Create("countText", &canvas);
    auto& lr = label.AddComponent<RectTransform>();
    lr.sizeDelta = {400, 60};
    label.transform().SetLocalPosition({0, 400, 0});
    auto& text = label.AddComponent<Text>();

    GameObject& button = GameObject::Create("countButton", &canvas);
    auto& br = button.AddComponent<RectTransform>();
    br.sizeDelta = {240, 100};
    button.transform().SetLocalPosition({0, -400, 0});
    button.AddComponent<Image>().sprite = "UI/Button";
    auto& b = button.AddComponent<Button>();
    GameObject& caption = GameObject::Create("Text", &button);
    caption.AddComponent<RectTransform>().sizeDelta = {240, 100};
    caption.AddComponent<Text>().text = "Tap";

    GameObject& counterObj = GameObject::Create("Counter");
    auto& counter = counterObj.AddComponent<TestCounter>();
    counter.label = &text;
    // The listener holds a reference to the counter, which sits on its own object outside the
    // canvas; that object has to live as long as the button can be tapped.
    b.onClick.AddListener([&counter] { counter.Tap(); });

    GameObject& walker = GameObject::Create("Walker");
    walker.tag = "Player";
    walker.AddComponent<SpriteRenderer>().sprite = "Army/CH_001";
    walker.AddComponent<CircleCollider2D>().radius = 0.3f;
    walker.AddComponent<Rigidbody2D>();
    walker.AddComponent<TestWalker>();

    GameObject& post = GameObject::Create("Post");
    post.tag = "Tower";
    // 1.5 lies inside the walker's range of -2 to 2, so its path crosses the post in both
    // directions.
    post.transform().SetLocalPosition({1.5f, 0, 0});
    post.AddComponent<SpriteRenderer>().sprite = "Tile/Post";
    post.AddComponent<BoxCollider2D>().isTrigger = true;

    GameObject& spinner = GameObject::Create("Spinner");
    spinner.transform().SetLocalPosition({0, 3, 0});
    spinner.AddComponent<SpriteRenderer>().sprite = "Eff/Spinner";
    // Linear easing keeps the turning even, -1 repeats it without end, and Incremental starts each
    // round where the last one stopped.
    DORotate(spinner.transform(), {0, 0, 360}, 2).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
}

}  // namespace

// Hands over the function without calling it, so no object is created here.
void RegisterEngineTestScene(engine::Engine& engine) { engine.scenes().Register("EngineTest", BuildScene); }

}  // namespace app
