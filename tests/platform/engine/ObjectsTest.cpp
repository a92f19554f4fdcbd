// Objects: life-cycle order, deferred destruction, hierarchy, finding, and scene loads.
#include <gtest/gtest.h>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "tests/platform/engine/EngineTestSupport.h"

using namespace engine;
using enginetest::Frames;
using enginetest::Probe;

// Checks the object model by stepping small scenes frame by frame and comparing what happened with
// an exact expected order. Probes write their life-cycle calls to a log and run a test's own code
// from Start or Update, which is how destroys and scene loads are asked for in the middle of a
// frame. References, object counts and searches then show what is left afterwards. The later tests
// cover component lookup, creation order across destroys, and world transforms compared with a
// fresh walk up the parents.
TEST(Objects, AwakeAtCreationStartBeforeTheFirstUpdate) {
    std::vector<std::string> log;  // outlives the engine: OnDestroy writes to it
    Engine eng;
    auto& a = GameObject::Create("a").AddComponent<Probe>();
    // AddComponent on an active object has already run Awake and OnEnable, so a log set here
    // begins with Start.
    a.log = &log;
    a.onUpdate = [&] {
        // Probe counts the update before it calls onUpdate, so 1 means the first Update; without
        // this check a new b would be made in each frame.
        if (a.updates == 1) {
            auto& b = GameObject::Create("b").AddComponent<Probe>();
            b.log = &log;
        }
    };
    Frames(eng, 2);
    // b is made during a's first Update: it starts in the next frame, before its first Update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "b.Start", "a.Update", "b.Update"}));
}

// Behaviours that cannot start yet (inactive object, disabled) wait without holding back those made after
// them, and start in registration order once they can, also when newcomers arrive in the same frame.
TEST(Objects, WaitingBehavioursStartInRegistrationOrderOnceTheyCan) {
    std::vector<std::string> log;
    Engine eng;
    auto& hidden = GameObject::Create("hidden");
    // Deactivated before the component is added, so Awake and OnEnable wait for the activation
    // further down and do reach the log.
    hidden.SetActive(false);
    auto& a = hidden.AddComponent<Probe>();
    auto& b = GameObject::Create("b").AddComponent<Probe>();
    b.SetEnabled(false);
    auto& c = GameObject::Create("c").AddComponent<Probe>();
    for (Probe* p : {&a, &b, &c}) p->log = &log;
    Frames(eng, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Start", "c.Update", "c.Update"}));

    log.clear();
    b.SetEnabled(true);
    auto& d = GameObject::Create("d").AddComponent<Probe>();
    d.log = &log;
    hidden.SetActive(true);
    Frames(eng, 1);
    // The first three entries come straight from SetEnabled and SetActive, before the frame. The
    // frame then starts those still waiting (hidden, b, d) and only afterwards updates all four; c
    // started long ago and takes its old place between b and d.
    EXPECT_EQ(log, (std::vector<std::string>{"b.OnEnable", "hidden.Awake", "hidden.OnEnable", "hidden.Start", "b.Start",
                                             "d.Start", "hidden.Update", "b.Update", "c.Update", "d.Update"}));
    EXPECT_EQ(a.updates, 1);
}

TEST(Objects, TemplatesWakeOnceWhole) {
    std::vector<std::string> log;  // outlives the engine: OnDestroy writes to it
    Engine eng;
    int seenChildAtAwake = -1;
    // Notes how many children the object has at the moment of Awake. The override replaces Probe's
    // own, so this Awake is not logged.
    struct Reader : Probe {
        int* seen;
        void Awake() override { *seen = transform().childCount(); }
    };
    eng.resources().Register("Test/Thing", [&](GameObject& o) {
        auto& r = o.AddComponent<Reader>();
        // The pointer is set only after AddComponent, and the child is made later still. Awake
        // therefore has to wait until the whole builder has run; an earlier one would write
        // through an unset pointer.
        r.seen = &seenChildAtAwake;
        GameObject::Create("child", &o);
    });
    GameObject& made = Instantiate(std::string("Test/Thing"), Vector3{1, 2, 0});
    EXPECT_EQ(seenChildAtAwake, 1);
    // The name is the last part of the path: "Test/Thing" gives "Thing".
    EXPECT_EQ(made.name, "Thing");
    EXPECT_EQ(made.transform().position(), (Vector3{1, 2, 0}));
    // A path nobody registered still yields an object, named in the same way, so callers get a
    // valid reference.
    GameObject& placeholder = Instantiate(std::string("Eff/Unknown"));
    EXPECT_EQ(placeholder.name, "Unknown");
}

TEST(Objects, DestroyHappensAtTheEndOfTheFrameAndTakesTheChildren) {
    std::vector<std::string> log;  // outlives the engine: OnDestroy writes to it
    Engine eng;
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent);
    parent.AddComponent<Probe>().log = &log;
    auto& cp = child.AddComponent<Probe>();
    cp.log = &log;
    // The reference is to the child although only the parent is destroyed, so it empties only if
    // the destruction reaches down the hierarchy.
    Ref<GameObject> ref(child);
    bool seenAliveAfterDestroy = false;
    auto& killer = GameObject::Create("k").AddComponent<Probe>();
    killer.onUpdate = [&] {
        if (killer.updates == 2) {
            Destroy(parent);
            // Read right after Destroy in the same Update: the object must still be there for the
            // rest of the frame.
            seenAliveAfterDestroy = ref.get() != nullptr;
        }
    };
    Frames(eng, 3);
    EXPECT_TRUE(seenAliveAfterDestroy);
    EXPECT_FALSE(ref);
    // Only the killer is left.
    EXPECT_EQ(eng.liveObjects(), 1);
    // Parent and child each disable and are destroyed; neither updates after its frame.
    int updatesAfter = 0;
    bool destroyedSeen = false;
    // The killer has no log, so its own Update in frame 3 does not enter this count.
    for (auto& s : log) {
        if (s == "p.OnDestroy") destroyedSeen = true;
        if (destroyedSeen && s.find("Update") != std::string::npos) ++updatesAfter;
    }
    EXPECT_TRUE(destroyedSeen);
    EXPECT_EQ(updatesAfter, 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "c.OnDestroy"), log.end());
}

// References to a destroyed object or component stay empty while new ones take over their slots; an
// outside owner's token expires with its object.
TEST(Objects, ReferencesStayEmptyOnceTheirTargetIsGone) {
    Engine eng;
    auto& o = GameObject::Create("o");
    auto& probe = o.AddComponent<Probe>();
    Ref<GameObject> ref(o);
    Ref<Probe> probeRef(probe);
    // A reference converted to a base class follows the same target and has to empty along with
    // the original.
    Ref<Component> asComponent(probeRef);
    std::weak_ptr<const void> token = o.lifeToken();
    auto& keep = GameObject::Create("keep");
    Ref<GameObject> keepRef(keep);
    Destroy(o);
    Frames(eng, 1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(asComponent);
    EXPECT_TRUE(token.expired());
    std::vector<Ref<GameObject>> fresh;
    // The new objects may take over the freed slots. An old reference must not start to point at a
    // newcomer, and the fresh ones must all be valid.
    for (int i = 0; i < 50; ++i) fresh.emplace_back(&GameObject::Create("n" + std::to_string(i)));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(keepRef.get(), &keep);
    for (auto& r : fresh) EXPECT_TRUE(r);
    auto& gone = GameObject::Create("gone").AddComponent<Probe>();
    Ref<Probe> goneRef(gone);
    // Asked between frames, this takes effect at once: the reference is already empty with no
    // frame stepped.
    DestroyComponent(&gone);
    EXPECT_FALSE(goneRef);
    EXPECT_FALSE(Ref<Probe>(probeRef));  // a copy of an empty reference is empty
}

TEST(Objects, DelayedDestroyUsesScaledTime) {
    Engine eng;
    auto& o = GameObject::Create("o");
    Ref<GameObject> ref(o);
    Destroy(o, 0.5f);
    Frames(eng, 1);
    EXPECT_TRUE(ref);
    // A quarter of the half second has passed. Three frames at scale zero add nothing, and one
    // more at scale 1 reaches 0.5.
    eng.SetTimeScale(0);
    Frames(eng, 3);
    EXPECT_TRUE(ref);
    eng.SetTimeScale(1);
    Frames(eng, 1);
    EXPECT_FALSE(ref);
}

// Timed destroys each go in the first frame that reaches their time, also one asked later for an earlier
// time, and one whose object went before it.
TEST(Objects, TimedDestroysGoInTheFrameThatReachesTheirTime) {
    Engine eng;
    auto& late = GameObject::Create("late");
    auto& early = GameObject::Create("early");
    auto& gone = GameObject::Create("gone");
    Ref<GameObject> lateRef(late), earlyRef(early);
    Destroy(late, 1.0f);
    Destroy(gone, 0.25f);
    // The plain destroy removes the object before its timed one falls due at 0.25, so the timed
    // entry must cope with a target that is gone.
    Destroy(gone);
    Frames(eng, 1);  // t 0.25
    // Due at 0.25 + 0.25 = 0.5, ahead of the destroy at 1.0 that was asked first, so the entries
    // cannot be served in the order of asking.
    Destroy(early, 0.25f);
    EXPECT_TRUE(earlyRef);
    Frames(eng, 1);  // t 0.5
    EXPECT_FALSE(earlyRef);
    Frames(eng, 1);  // t 0.75
    EXPECT_TRUE(lateRef);
    Frames(eng, 1);  // t 1.0
    EXPECT_FALSE(lateRef);
    EXPECT_EQ(eng.liveObjects(), 0);
}

TEST(Objects, ActiveInHierarchyAndEnableHooks) {
    std::vector<std::string> log;  // outlives the engine: OnDestroy writes to it
    Engine eng;
    auto& p = GameObject::Create("p");
    auto& c = GameObject::Create("c", &p);
    auto& probe = c.AddComponent<Probe>();
    probe.log = &log;
    // Deactivating the parent disables the child's behaviour, but the child's own flag stays set;
    // activeSelf and activeInHierarchy differ from here on.
    p.SetActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    Frames(eng, 1);
    EXPECT_EQ(probe.updates, 0);
    p.SetActive(true);
    Frames(eng, 1);
    // Start did not run in the frame spent inactive; it waits for the first active one and still
    // comes before Update.
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST(Objects, HierarchyPositionsSiblingsAndFinding) {
    Engine eng;
    auto& root = GameObject::Create("Root");
    root.transform().SetLocalPosition({1, 1, 0});
    root.transform().SetLocalScale({2, 2, 1});
    auto& a = GameObject::Create("A", &root);
    a.transform().SetLocalPosition({1, 0, 0});
    auto& b = GameObject::Create("B", &a);
    b.tag = "Enemy";
    auto& c = GameObject::Create("C", &root);
    c.tag = "Enemy";
    // The root's scale applies before its position: 1 * 2 + 1 = 3 in x, and 0 * 2 + 1 = 1 in y.
    EXPECT_EQ(a.transform().position(), (Vector3{3, 1, 0}));
    b.transform().SetPosition({5, 1, 0});
    // Setting a world position works back to a local one: (5 - 3) / 2 = 1, with A at 3 under a
    // scale of 2.
    EXPECT_EQ(b.transform().localPosition(), (Vector3{1, 0, 0}));
    EXPECT_EQ(&root.transform().GetChild(1).gameObject(), &c);
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(&root.transform().GetChild(0).gameObject(), &c);
    EXPECT_EQ(GameObject::Find("Root/A/B"), &b);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), &b);  // creation order
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
    // B goes inactive with its parent, so both the tag search and the path search pass over it,
    // and C is the next one tagged.
    a.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), &c);
    EXPECT_EQ(GameObject::Find("Root/A/B"), nullptr);
}

TEST(Objects, SceneLoadAskedMidFrameHappensAtItsEnd) {
    Engine eng;
    int built = 0;
    eng.scenes().Register("One", [&] {
        ++built;
        GameObject::Create("fromOne");
    });
    eng.scenes().Register("Two", [&] { GameObject::Create("fromTwo"); });
    auto& keeper = GameObject::Create("keeper");
    // Marks the object to survive the load; the asker has no such mark and goes with the old
    // scene.
    DontDestroyOnLoad(keeper);
    auto& p = GameObject::Create("asker").AddComponent<Probe>();
    bool sawOldDuringFrame = false;
    p.onUpdate = [&] {
        if (p.updates == 1) {
            eng.scenes().LoadScene("One");
            // LoadScene only notes the request: right after the call the old objects can still be
            // found and the builder has not run.
            sawOldDuringFrame = GameObject::Find("asker") != nullptr && built == 0;
        }
    };
    Frames(eng, 1);
    EXPECT_TRUE(sawOldDuringFrame);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(eng.scenes().activeScene(), "One");
    EXPECT_EQ(GameObject::Find("asker"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("fromOne"), nullptr);
}

// The lobby sends a new player to the first battle from its Start, while the hero screen's Start of the same
// frame writes the starter heroes: every Start of that frame runs, and their writes are seen by the new scene.
TEST(Objects, SceneLoadAskedInStartWaitsForEveryStartOfThatFrame) {
    Engine eng;
    std::vector<std::string> log;
    std::vector<std::string> seenByNext;
    eng.scenes().Register("Next", [&] {
        // Copies the log at the moment the new scene is built, so whatever is in it happened
        // before.
        seenByNext = log;
        GameObject::Create("fromNext");
    });
    auto& first = GameObject::Create("first").AddComponent<Probe>();
    auto& second = GameObject::Create("second").AddComponent<Probe>();
    first.log = second.log = &log;
    first.onStart = [&] { eng.scenes().LoadScene("Next"); };
    log.clear();
    Frames(eng, 1);
    // The old scene ran its whole frame, then left (its objects say goodbye), then the new one was built.
    const std::vector<std::string> frame = {"first.Start", "second.Start", "first.Update", "second.Update"};
    // The log also holds the farewell calls of the old objects, hence "at least". This must be an
    // ASSERT, because the next line reads four entries.
    ASSERT_GE(seenByNext.size(), frame.size());
    EXPECT_EQ(std::vector<std::string>(seenByNext.begin(), seenByNext.begin() + 4), frame);
    EXPECT_EQ(eng.scenes().activeScene(), "Next");
    EXPECT_NE(GameObject::Find("fromNext"), nullptr);
}

TEST(Objects, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    Engine eng;
    eng.scenes().Register("Next", [] { GameObject::Create("next"); });
    auto op = eng.scenes().LoadSceneAsync("Next");
    // Set before the first frame, so the load cannot finish before it is held back.
    op->allowSceneActivation = false;
    Frames(eng, 10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("next"), nullptr);
    op->allowSceneActivation = true;
    // Once allowed, a single frame is enough to build the scene and complete the operation.
    Frames(eng, 1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("next"), nullptr);
}

namespace {
// Not a Component itself: it can be found only through an object that also derives from it.
struct Telling {
    virtual ~Telling() = default;
    virtual int Tell() const = 0;
};
struct Quiet : Behaviour {};
// Telling is the second base and so lies at another address than the Behaviour part. A lookup that
// returned the component's address unadjusted would hand out a wrong pointer.
struct Talker : Behaviour, Telling {
    int said = 7;
    int Tell() const override { return said; }
};
}  // namespace

// Looked up by class number, asked of dynamic_cast once per class: bases, interfaces that lie elsewhere in
// the object, and classes the object does not have, the same on the first ask and on later ones.
TEST(Objects, ComponentLookupAnswersAsACastWould) {
    Engine eng;
    auto& a = GameObject::Create("a");
    auto& quiet = a.AddComponent<Quiet>();
    auto& talker = a.AddComponent<Talker>();
    auto& b = GameObject::Create("b");
    auto& other = b.AddComponent<Talker>();
    other.said = 9;
    // The first pass asks for each class anew, the second meets answers already kept. The result
    // for b must be its own Talker (9), not the one found on a.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(a.GetComponent<Telling>(), static_cast<Telling*>(&talker));
        EXPECT_EQ(b.GetComponent<Telling>()->Tell(), 9);
        // Both components are Behaviours; the one added first is returned.
        EXPECT_EQ(a.GetComponent<Behaviour>(), &quiet);
        EXPECT_EQ(a.GetComponent<Talker>(), &talker);
        EXPECT_EQ(b.GetComponent<Quiet>(), nullptr);
        EXPECT_EQ(a.GetComponentsInChildren<Telling>().size(), 1u);
    }
}

// Destroying some objects keeps the rest in creation order, wherever the destroyed ones stood.
TEST(Objects, DestroyingKeepsTheOthersInCreationOrder) {
    Engine eng;
    std::vector<GameObject*> made;
    for (int i = 0; i < 8; ++i) made.push_back(&GameObject::Create("o" + std::to_string(i)));
    // Goes together with o5, so it must be missing from the list below although nobody destroys it
    // by name.
    GameObject::Create("child", made[5]);
    auto names = [&] {
        std::string s;
        for (auto* o : eng.objects()) s += o->name + " ";
        return s;
    };
    // Asked from inside an update and out of creation order (0, 5, 3), while the engine is
    // stepping its objects.
    made[6]->AddComponent<Probe>().onUpdate = [&] {
        Destroy(made[0]);
        Destroy(made[5]);
        Destroy(made[3]);
    };
    Frames(eng, 1);
    EXPECT_EQ(names(), "o1 o2 o4 o6 o7 ");
    GameObject::Create("late");
    // Between frames a destroy shows in the list at once, with no step needed before the next
    // check.
    Destroy(made[7]);
    EXPECT_EQ(names(), "o1 o2 o4 o6 late ");
}

namespace {
// Writes the bare name in Update and the name with a prime in LateUpdate, so the log tells the two
// steps apart.
struct Stepper : Behaviour {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back(gameObject().name); }
    void LateUpdate() override { log->push_back(gameObject().name + "'"); }
};
// Overrides nothing itself; the steps inherited from Stepper must still be noticed.
struct SteppedThroughItsBase : Stepper {};
// Has a Start but no frame step: leaving it out of the stepping must not cost it its Start.
struct Still : Behaviour {
    void Start() override { started = true; }
    bool started = false;
};
}  // namespace

// Only behaviours with a frame step are stepped, in creation order, also once many were destroyed.
TEST(Objects, FrameStepsInCreationOrderAcrossDestroys) {
    std::vector<std::string> log;
    Engine eng;
    std::vector<GameObject*> made;
    for (int i = 0; i < 100; ++i) {
        auto& o = GameObject::Create("s" + std::to_string(i));
        if (i % 3 == 1) {
            o.AddComponent<Still>();
        } else if (i % 3 == 2) {
            o.AddComponent<SteppedThroughItsBase>().log = &log;
        } else {
            o.AddComponent<Stepper>().log = &log;
        }
        made.push_back(&o);
    }
    Frames(eng, 1);
    EXPECT_TRUE(made[1]->GetComponent<Still>()->started);
    // Keeps s50 and s95 to s99. Of these s97 is a Still (97 % 3 is 1), so five names are left to
    // log.
    for (int i = 0; i < 100; ++i)
        if (i < 95 && i != 50) Destroy(made[static_cast<size_t>(i)]);
    Frames(eng, 1);
    log.clear();
    Frames(eng, 1);
    // The Updates of all five come before the first LateUpdate, and each round runs in creation
    // order.
    EXPECT_EQ(log, (std::vector<std::string>{"s50", "s95", "s96", "s98", "s99", "s50'", "s95'", "s96'", "s98'",
                                             "s99'"}));
}

// World values kept between reads follow every kind of write, bit for bit as a fresh walk up the parents.
TEST(Objects, WorldValuesFollowEveryWriteAsAFreshWalk) {
    struct Fresh {
        Vector3 position, scale;
        float rotation;
    };
    // Scales multiply and angles add from the transform upwards. The order matters because the
    // checks compare exactly, and float results depend on the order of the operations.
    auto walk = [](const Transform& t) {
        Fresh f{t.parent() ? t.parent()->TransformPoint(t.localPosition()) : t.localPosition(), t.localScale(),
                t.localEulerAngles().z};
        for (const Transform* p = t.parent(); p; p = p->parent()) {
            f.scale = Vector3::Scale(f.scale, p->localScale());
            f.rotation += p->localEulerAngles().z;
        }
        return f;
    };
    // What is read just before a write, and so may be kept from then on: the positions of all
    // objects, only the leaf's scale, or nothing extra.
    enum Warm { All, LeafOnly, None };
    for (Warm warm : {All, LeafOnly, None}) {
        // A new engine for each round, so that the writes start from the same tree every time.
        Engine eng;
        auto& root = GameObject::Create("root");
        auto& mid = GameObject::Create("mid", &root);
        auto& leaf = GameObject::Create("leaf", &mid);
        auto& sibling = GameObject::Create("sibling", &mid);
        auto& other = GameObject::Create("other");
        // Uneven fractions, rotations and a negative scale let a different order of calculation
        // show in the last bits.
        root.transform().SetLocalPosition({1.3f, -0.7f, 0.1f});
        root.transform().SetLocalScale({1.7f, 0.9f, 1});
        root.transform().SetLocalEulerAngles({0, 0, 33.3f});
        mid.transform().SetLocalPosition({0.37f, 2.1f, -1});
        mid.transform().SetLocalScale({0.6f, 1.3f, 1});
        mid.transform().SetLocalEulerAngles({0, 0, -12.5f});
        leaf.transform().SetLocalPosition({0.11f, -0.29f, -2});
        leaf.transform().SetLocalScale({1.1f, -0.7f, 1});
        other.transform().SetLocalPosition({-4.4f, 3.3f, 0});
        other.transform().SetLocalScale({0.3f, 0.3f, 1});
        const std::vector<GameObject*> all{&root, &mid, &leaf, &sibling, &other};
        Transform& t = leaf.transform();
        // The writes build on each other and must stay in this order: the leaf moves from mid to
        // other, then under sibling, to the root and back to mid. "Old parent moves", for example,
        // holds only while the leaf hangs under other.
        const std::vector<std::pair<const char*, std::function<void()>>> writes{
            {"own position", [&] { t.SetLocalPosition({0.21f, 0.43f, -2}); }},
            {"own axis", [&] { t.SetLocalPositionY(-1.9f); }},
            {"own scale", [&] { t.SetLocalScale({0.9f, 1.4f, 1}); }},
            {"own angles", [&] { t.SetLocalEulerAngles({0, 0, 71}); }},
            {"translate", [&] { t.Translate({0.05f, 0.07f, 0}); }},
            {"world position", [&] { t.SetPosition({2.5f, 1.25f, 0}); }},
            {"parent's position", [&] { mid.transform().SetLocalPositionX(-0.83f); }},
            {"parent's scale", [&] { mid.transform().SetLocalScale({1.2f, 0.8f, 1}); }},
            {"grandparent's angles", [&] { root.transform().SetLocalEulerAngles({0, 0, -47.1f}); }},
            {"grandparent's position", [&] { root.transform().SetLocalPosition({0.3f, 0.2f, 0}); }},
            {"grandparent's scale", [&] { root.transform().SetLocalScale({2.2f, 2.2f, 1}); }},
            {"reparent keeping the world place", [&] { t.SetParent(&other.transform()); }},
            {"new parent moves", [&] { other.transform().Translate({0.5f, -0.25f, 0}); }},
            {"old parent moves", [&] { mid.transform().SetLocalPositionZ(4); }},
            {"reparent keeping the local place", [&] { t.SetParent(&sibling.transform(), false); }},
            {"sibling moves", [&] { sibling.transform().SetAsFirstSibling(); }},
            {"former sibling's position", [&] { sibling.transform().SetLocalPosition({0.6f, 0.6f, 0}); }},
            {"to the root", [&] { t.SetParent(nullptr); }},
            {"back under the grandchild", [&] { t.SetParent(&mid.transform()); }},
        };
        for (const auto& [what, write] : writes) {
            if (warm == All)
                for (auto* o : all) o->transform().position();
            if (warm == LeafOnly) t.lossyScale();
            write();
            // All five objects are compared after each write, so a stale value below the changed
            // transform shows up, as does a wrong change in one that was not touched.
            for (auto* o : all) {
                const Transform& x = o->transform();
                const Fresh f = walk(x);
                EXPECT_EQ(x.position(), f.position) << what << ": " << o->name << " warm " << warm;
                EXPECT_EQ(x.lossyScale(), f.scale) << what << ": " << o->name << " warm " << warm;
                EXPECT_EQ(x.worldRotationZ(), f.rotation) << what << ": " << o->name << " warm " << warm;
            }
        }
        auto& late = GameObject::Create("late", &leaf);  // a child made under a transform already read
        late.transform().SetLocalPosition({1, 1, 0});
        // By now the leaf is back under mid, so the new child is read through three parents.
        EXPECT_EQ(late.transform().position(), walk(late.transform()).position);
    }
}
