// Animator state machines, clip animation, animation events and float curves.
#include "engine/anim/Anim.h"

#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

// Builds an inactive "Ring" with an Animator and a child "Label", and leaves activation to the
// tests, so that each one picks the frame from which animation time counts. Recorder's shared log
// shows which clip events reached the object.
class Animating : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Anim::Install();
        ring = Object::Create("Ring");
        ring->SetActive(false);
        ring->AddComponent<Recorder>()->id = "ring";
        label = Object::Create("Label", ring);
        label->AddComponent<Counter>();
        animator = ring->AddComponent<Animator>();
        animator->controller = Assets::Load<AnimatorController>("anim/Ring");
        // A fatal failure during SetUp makes gtest skip the test body, so the tests can use the
        // controller without checking it again.
        ASSERT_TRUE(animator->controller);
        // Spends the first frame, which has no delta, while the ring is still inactive. The tests
        // can then count 15 frames as a full 0.25 s.
        Frames(1);
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    // Matches whole log entries, which begin with the Recorder's id, as in "ring.ping". The count
    // tells an event that fired once from one that fired again.
    int Count(const std::string& entry) const { return int(std::count(log().begin(), log().end(), entry)); }
    std::vector<std::string>& log() const { return Recorder::Log(); }
    // Looks for a substring in all warnings captured so far, so an earlier warning with the same
    // text would also match. Pass text specific to the call being tested.
    bool Warned(const std::string& text) const {
        for (const auto& e : Log::Captured())
            if (e.level == LogLevel::Warning && e.message.find(text) != std::string::npos) return true;
        return false;
    }
    Ref<Object> ring, label;
    Ref<Animator> animator;
};

// Follows one trigger from "Idle" through the 0.5 s "FadeOut" into "Gone". Counted from the frame
// that takes the transition, 16 frames are 0.267 s, past the event at 0.25 s, and 31 frames are
// 0.517 s, past the clip's end.
TEST_F(Animating, TriggerTakesTransitionAndClipEventsCallMethodsByName) {
    ring->SetActive(true);
    Frames(1);
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_EQ(State(), "Idle");
    animator->SetTrigger("FadeOut");
    // Read right after the trigger, before the transition: still the old state.
    AnimatorStateInfo before = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(before.name, "Idle");
    EXPECT_FLOAT_EQ(before.length, 1);
    Frames(1);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, "FadeOut");
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(animator->GetBool("FadeOut"));  // consumed
    Frames(15);                                 // 16 frames: past the event at 0.25 s
    EXPECT_EQ(Count("ring.add3"), 1);
    EXPECT_FALSE(label->GetComponent<Counter>()->Enabled());  // the clip switched it off
    EXPECT_EQ(Count("ring.ping"), 0);
    Frames(15);
    EXPECT_EQ(Count("ring.ping"), 1);  // the event at the clip's end
    EXPECT_EQ(State(), "Gone");        // then the exit-time transition
    // A state that animates nothing writes the defaults back.
    EXPECT_EQ(ring->transform().LocalPosition(), Vec3(0));
    EXPECT_TRUE(label->GetComponent<Counter>()->Enabled());
    // Another second in "Gone" shows that neither event fires again once its state has been left.
    Frames(60);
    EXPECT_EQ(Count("ring.ping"), 1);
    EXPECT_EQ(Count("ring.add3"), 1);
}

// Parameters act on the next frame, so a Frames call follows each of them, while Play changes the
// state at once and is checked without one.
TEST_F(Animating, BoolsIntsPlayByNameAndAnyStateRestart) {
    ring->SetActive(true);
    Frames(1);
    animator->SetBool("show", true);
    Frames(1);
    EXPECT_EQ(State(), "Shown");
    animator->SetBool("show", false);
    Frames(1);
    EXPECT_EQ(State(), "Idle");

    animator->Play("Gone");
    EXPECT_EQ(State(), "Gone");  // at once
    Frames(3);
    EXPECT_EQ(State(), "Gone");
    // "level" starts at 1 in this controller, as the state dump in the next test shows, so 3 is a
    // real change.
    animator->SetInteger("level", 3);
    Frames(1);
    EXPECT_EQ(State(), "Idle");

    animator->SetTrigger("Fill");
    Frames(30);
    EXPECT_EQ(State(), "Fill");
    // The scale grows from 1 to 2 in 30 frames, about 0.033 a frame, so a tolerance of 0.05 allows
    // for one frame of growth but still tells a restarted fill from a finished one.
    EXPECT_NEAR(ring->transform().LocalScale().x, 2, 0.05f);
    animator->SetTrigger("Fill");  // again: the fill starts over
    Frames(1);
    EXPECT_NEAR(ring->transform().LocalScale().x, 1, 0.05f);
    Frames(29);
    animator->Play("Fill");  // Play replays a state that is already current
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6);
    Frames(1);
    EXPECT_NEAR(ring->transform().LocalScale().x, 1, 0.05f);

    // Wrong names and types are reported as warnings and otherwise ignored: after all three calls
    // the animator is still in "Fill".
    animator->SetTrigger("NoSuchTrigger");
    EXPECT_TRUE(Warned("parameter \"NoSuchTrigger\" does not exist"));
    animator->SetBool("level", true);
    EXPECT_TRUE(Warned("parameter \"level\" is of another type"));
    animator->Play("Nowhere");
    EXPECT_TRUE(Warned("state \"Nowhere\" could not be found"));
    EXPECT_EQ(State(), "Fill");
}

// The idle clip lasts 1 s and moves x up to 1 at 0.5 s and back down. Speed 0 and time scale 0
// each hold the pose, and playback later goes on from the held time instead of jumping ahead.
TEST_F(Animating, SpeedUpdateModeAndStateDump) {
    ring->SetActive(true);
    Frames(15);  // 0.25 s into the looping idle clip: x = 0.25 s / 0.5 s
    EXPECT_NEAR(ring->transform().LocalPosition().x, 0.5f, 1e-3);
    animator->SetSpeed(0);
    Frames(10);
    EXPECT_NEAR(ring->transform().LocalPosition().x, 0.5f, 1e-3);
    animator->SetSpeed(1);
    Frames(15);
    EXPECT_NEAR(ring->transform().LocalPosition().x, 1.0f, 1e-3);

    Time::SetTimeScale(0);
    Frames(15);
    EXPECT_NEAR(ring->transform().LocalPosition().x, 1.0f, 1e-3);
    // Unscaled time still runs at time scale 0, so 15 more frames bring the clip to 0.75 s, where
    // x is back at 0.5.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Frames(15);
    EXPECT_NEAR(ring->transform().LocalPosition().x, 0.5f, 1e-3);

    animator->SetFloat("pace", 2.5f);
    json fields = json::object();
    animator->EngineDumpState(fields);
    EXPECT_EQ(fields["state"], "Idle");
    // The dump lists parameters this test never touched, with their defaults. 2.5 has an exact
    // float value, so it can be compared for equality.
    EXPECT_EQ(fields["parameters"], json::parse(R"({"FadeOut": false, "show": false, "Fill": false, "level": 1,
                                                    "pace": 2.5})"));
    // Only 15 + 15 + 15 frames moved the clip: 45 / 60 = 0.75. The 10 frames at speed 0 and the 15
    // at time scale 0 add nothing.
    EXPECT_NEAR(fields["normalizedTime"].get<float>(), 0.75f, 1e-3);
}

// Activation initialises the animator at once, with no frame in between. Deactivation drops the
// current state and the parameter values, so "show" is false and the state is "Idle" after the
// second activation.
TEST_F(Animating, InitialisedOnlyWhileRunningAndResetOnReactivation) {
    EXPECT_FALSE(animator->IsInitialized());
    ring->SetActive(true);
    EXPECT_TRUE(animator->IsInitialized());
    animator->SetBool("show", true);
    Frames(1);
    EXPECT_EQ(State(), "Shown");
    ring->SetActive(false);
    EXPECT_FALSE(animator->IsInitialized());
    ring->SetActive(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("show"));
}

// Adds a "Box" with an Animation component, which plays clips without a controller: "Grow" is the
// default clip and "Pop" an extra one reached by name.
class ClipPlaying : public Animating {
protected:
    void SetUp() override {
        Animating::SetUp();
        box = Object::Create("Box");
        box->SetActive(false);
        box->AddComponent<Recorder>()->id = "box";
        star = Object::Create("Star", box);
        // Starts switched off so that the test can see the "Pop" clip switch it on.
        star->SetActive(false);
        anim = box->AddComponent<Animation>();
        anim->clip = Assets::Load<AnimationClip>("anim/Grow");
        anim->clips = {Assets::Load<AnimationClip>("anim/Pop")};
        ASSERT_TRUE(anim->clip && anim->clips[0]);
    }
    Ref<Object> box, star;
    Ref<Animation> anim;
};

// "Grow" takes the scale from 1 to 3 in 1 s, so 31 frames give about 2. After 62 frames, 1.033 s,
// the clip is over.
TEST_F(ClipPlaying, PlaysOnActivationByNameStopsAndAnimatesFlags) {
    box->SetActive(true);  // plays the default clip
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_TRUE(anim->IsPlaying("Grow"));
    Frames(31);
    EXPECT_NEAR(box->transform().LocalScale().x, 2, 0.05f);
    Frames(31);
    EXPECT_FALSE(anim->IsPlaying());  // a "once" clip stops at its end
    // Compared exactly: the last frame overshoots the end, yet the value written is that of the
    // end itself.
    EXPECT_EQ(box->transform().LocalScale().x, 3);
    EXPECT_EQ(Count("box.ping"), 1);

    EXPECT_TRUE(anim->Play("Pop"));
    // 7 frames are 0.117 s and 14 are 0.233 s, on either side of the key at 0.2 s.
    Frames(7);
    EXPECT_FALSE(star->ActiveSelf());
    Frames(7);
    EXPECT_TRUE(star->ActiveSelf());  // the clip switched the child on at 0.2 s
    // Rotation keys beyond 360 turn in full: 720 degrees over 0.5 s.
    Frames(4);
    // 18 frames are 0.3 s, so the turn is 720 * 0.3 / 0.5 = 432 degrees, read back as 72.
    EXPECT_NEAR(star->transform().LocalEulerAngles().z, 432 - 360, 0.5f);
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
    Frames(5);
    // Stop leaves the pose where it was; the angle neither resets nor moves on.
    EXPECT_NEAR(star->transform().LocalEulerAngles().z, 72, 0.5f);

    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_TRUE(Warned("no clip named \"Nope\""));
    box->SetActive(false);
    box->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("Grow"));
}

// A component's fields and observable state as the report shows them.
json Dumped(const Component& c) {
    // The engine:: qualifier is needed: inside this struct a plain PathOf would find the member
    // itself and recurse without end.
    struct Paths : DumpContext {
        std::string PathOf(const Object* o) const override { return engine::PathOf(o); }
    } paths;
    json fields = json::object();
    for (const FieldInfo* f : c.Type().AllFields()) fields[f->name] = f->dump(c, paths);
    c.EngineDumpState(fields);
    return fields;
}

// One 0.5 s clip fades four kinds of target at once: the sprite, text and mesh go from alpha 0 to
// 1 while the canvas group goes from 1 to 0.
TEST_F(Animating, ClipsFadeSpritesTextMeshesMeshTintsAndCanvasGroups) {
    Ref<Object> fader = Object::Create("Fader");
    fader->SetActive(false);
    auto sprite = fader->AddComponent<SpriteRenderer>();
    sprite->color = Color(1, 0.5f, 0, 1);
    auto text = Object::Create("Label", fader)->AddComponent<TextMesh>();
    auto mesh = Object::Create("Block", fader)->AddComponent<MeshRenderer>();
    mesh->mesh = Mesh::Primitive(PrimitiveType::Cube);
    auto shared = Material::Create("Unlit/Color", Color(1, 0, 0, 1));
    mesh->SetMaterial(shared);
    Ref<Object> panel = Object::Create("Panel", fader);
    panel->AddComponent<CanvasGroup>();
    Ref<Object> icon = Object::Create("Icon", panel);
    auto anim = fader->AddComponent<Animation>();
    anim->clip = Assets::Load<AnimationClip>("anim/Appear");
    ASSERT_TRUE(anim->clip);
    fader->SetActive(true);
    Frames(15);
    ASSERT_TRUE(anim->IsPlaying());
    // The expected alpha comes from the clip's own play time, not from a frame count. The two
    // bounds below make sure the fade is really under way, since near either end a target that was
    // not animated could pass.
    const float half = anim->PlayTime() / 0.5f;
    ASSERT_GT(half, 0.3f);
    ASSERT_LT(half, 0.7f);
    auto alpha = [](const json& colour) { return colour[3].get<float>(); };
    EXPECT_NEAR(alpha(Dumped(*sprite)["color"]), half, 1e-4);
    EXPECT_EQ(Dumped(*sprite)["color"][1], 0.5);  // only the alpha channel moves
    EXPECT_NEAR(alpha(Dumped(*text)["color"]), half, 1e-4);
    EXPECT_NEAR(alpha(Dumped(*mesh)["materialState"]["color"]), half, 1e-4);
    // Read from the child "Icon", which has no group of its own, so this also checks that the
    // panel's alpha reaches its children.
    EXPECT_NEAR(CanvasGroup::AlphaOf(*icon), 1 - half, 1e-4);
    // 45 frames in all are 0.75 s, past the clip's end, so the final values can be compared
    // exactly.
    Frames(30);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(alpha(Dumped(*sprite)["color"]), 1);
    EXPECT_EQ(alpha(Dumped(*text)["color"]), 1);
    EXPECT_EQ(alpha(Dumped(*mesh)["materialState"]["color"]), 1);
    EXPECT_EQ(CanvasGroup::AlphaOf(*icon), 0);
    // The mesh's own material changed; the shared asset did not.
    EXPECT_TRUE(mesh->HasMaterialInstance());
    EXPECT_EQ(shared->color(), Color(1, 0, 0, 1));
    EXPECT_FALSE(Warned("nothing to animate"));
}

// Leaving a state must undo what its clip wrote, even when the next state has no curve for that
// property. The whole colour is compared at the end, alpha included.
TEST_F(Animating, AStateThatDoesNotAnimateASpriteColourWritesItsDefaultBack) {
    Ref<Object> ringObj = Object::Create("Circle");
    ringObj->SetActive(false);
    auto sprite = ringObj->AddComponent<SpriteRenderer>();
    sprite->color = Color(0.2f, 0.4f, 0.6f, 1);
    auto fade = ringObj->AddComponent<Animator>();
    fade->controller = Assets::Load<AnimatorController>("anim/SpriteFade");
    ASSERT_TRUE(fade->controller);
    ringObj->SetActive(true);
    Frames(1);
    fade->SetTrigger("FadeOut");
    Frames(16);
    AnimatorStateInfo info = fade->GetCurrentAnimatorStateInfo(0);
    ASSERT_EQ(info.name, "FadeOut");
    EXPECT_NEAR(sprite->color.a, 1 - info.normalizedTime, 1e-4);
    // A second, loose check that the fade is about half done; at its very start the formula above
    // would also hold for an untouched sprite.
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.1f);
    EXPECT_EQ(sprite->color.b, 0.6f);
    Frames(20);  // past the clip's end: back in "Idle", which animates nothing
    EXPECT_EQ(fade->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_EQ(sprite->color, Color(0.2f, 0.4f, 0.6f, 1));
}

TEST(AnimationCurve, HermiteLinearStepAndClamp) {
    struct Case {
        const char* json;
        float t, expected;
    };
    // A key is time, value, incoming tangent, outgoing tangent. For the steep start at t = 0.5,
    // the Hermite blend gives 0.5 from the values plus 0.125 * 2 from the tangent, 0.75 in all.
    // Flat ends at t = 0.25 give 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    const Case cases[] = {
        {"[[0, 0], [1, 2]]", 0.25f, 0.5f},                   // no tangents: a straight line
        {"[[0, 0], [1, 2], [2, 0]]", 1.5f, 1.0f},
        {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.5f, 0.5f},        // flat ends: smoothstep
        {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 0.15625f},
        {"[[0, 0, 0, 2], [1, 1, 0, 0]]", 0.5f, 0.75f},       // a steep start
        {"[[0, 5, 0, \"constant\"], [1, 9]]", 0.99f, 5.0f},  // held until the next key
        {"[[0, 1], [1, 3]]", -1.0f, 1.0f},                   // flat outside the keys
        {"[[0, 1], [1, 3]]", 7.0f, 3.0f},
        {R"({"keys": [{"time": 1, "value": 4}, {"time": 0, "value": 0}]})", 0.5f, 2.0f},  // keys sorted
        {"[]", 0.5f, 0.0f},
    };
    for (const auto& c : cases) {
        AnimationCurve curve;
        std::string error;
        ASSERT_TRUE(ReadCurve(json::parse(c.json), curve, error)) << c.json << ": " << error;
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5) << c.json << " at " << c.t;
    }
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 10);
    EXPECT_NEAR(curve.Evaluate(0.3f), 3, 1e-5);
    // EvaluateStep holds a key's value until the next key's time is reached, where Evaluate would
    // already give 9.9.
    EXPECT_EQ(curve.EvaluateStep(0.99f), 0);
    EXPECT_EQ(curve.EvaluateStep(1.0f), 10);
    // Through the field codec and back.
    json dumped = CurveToJson(curve);
    AnimationCurve again;
    std::string error;
    ASSERT_TRUE(ReadCurve(dumped, again, error));
    EXPECT_NEAR(again.Evaluate(0.7f), 7, 1e-5);
    // In order: a key without a value, a time that is not a number, "keys" that is not an array,
    // and an unknown tangent word.
    for (const char* bad : {"[[0]]", "[[\"a\", 1]]", "{\"keys\": 3}", "[[0, 1, \"steep\"]]"})
        EXPECT_FALSE(ReadCurve(json::parse(bad), again, error)) << bad;
}

// Each document is small and has one fault, and the error must contain the given reason, so a
// refusal on other grounds fails the test.
TEST(AnimationAssets, BadClipsAndControllersAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case clips[] = {
        {R"({"wrap": "sometimes"})", "unknown wrap mode"},
        {R"({"curves": [{"keys": [[0, 1]]}]})", "needs a \"property\""},
        {R"({"events": [{"time": 1}]})", "needs a \"time\" and a \"function\""},
        {R"({"events": [{"time": 1, "function": "F", "arg": [1]}]})", "argument"},
    };
    for (const auto& c : clips) {
        AnimationClip clip;
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(json::parse(c.json), clip, error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // These cover faults between parts as well as within one: repeated state names, transitions to
    // states or on parameters that are not declared, and a transition with nothing to set it off.
    const Case controllers[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "appears twice"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "unknown state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "conditions or an exit time"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "x"}]}]})",
         "unknown parameter"},
        {R"({"parameters": [{"name": "p", "type": "colour"}], "states": [{"name": "A"}]})", "unknown type"},
    };
    for (const auto& c : controllers) {
        AnimatorController ctl;
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(json::parse(c.json), ctl, error, 0)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace enginetest
