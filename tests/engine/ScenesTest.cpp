// Scene switches, survivors, engine-wide settings, templates and clones.
#include <filesystem>
#include <fstream>

#include "engine/prefs/Prefs.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

using V = std::vector<std::string>;
namespace fs = std::filesystem;

// Checks scene handling by running whole frames and by building scene documents directly, then
// looking at what is left in the world, the settings and the log. Start loads a scene at once and
// reports failure through its result, while Scenes::Load leaves a request that the next Frames(1)
// carries out, so tests step a frame before they look. SceneFiles::Build bypasses that path and
// hands its roots to the caller, which destroys them. The hook log, captured messages and Keeper's
// statics are shared state, so tests clear them just before the step they measure.
class Scenes_ : public EngineTest {};

// A survivor that follows the single-instance rule: a second one destroys its own object.
class Keeper : public Component {
public:
    // A Ref turns false once its object is destroyed, so a Keeper that has gone does not block a
    // new one. The static outlives a single test, which is why the survivor test resets it first.
    static Ref<Keeper> instance;
    static int loadedCalls;
    void EngineCreate() override {
        if (instance && instance.Get() != this) {
            // The destruction has to be immediate: the test expects its reference to be empty as
            // soon as AddComponent returns. Nothing may use this component afterwards, hence the
            // return, which also keeps the duplicate from claiming the instance.
            DestroyImmediate(Ref<Object>(&object()));
            return;
        }
        instance = this;
        object().KeepAcrossScenes();
    }
    void EngineSceneLoaded() override { ++loadedCalls; }
};
Ref<Keeper> Keeper::instance;
int Keeper::loadedCalls = 0;

void RegisterKeeper() {
    // The flag makes repeated calls harmless, so a test may call this without knowing whether the
    // type has been added before.
    static bool done = false;
    if (done) return;
    done = true;
    // The returned object is kept in a local so that it is still alive while Add runs. 90 is the
    // same subsystem number that the test scenes name as their owner.
    auto s = Types().Owner(90);
    Types().Add<Keeper>("Test.Keeper");
}

TEST_F(Scenes_, LoadsAreDeferredToTheEndOfTheFrameAndALaterRequestWins) {
    std::string err;
    ASSERT_TRUE(App::Get().Start("Empty", err)) << err;
    Frames(1);
    Scenes::Load("Other");
    // Neither request has taken effect yet, so the active scene is still Empty below. When the
    // frame ends, the second request has replaced the first and Other is not the scene that ends
    // up active.
    Scenes::Load("Lifecycle");
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Lifecycle");
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    EXPECT_TRUE(FindObjectByName("A"));
    // Reload by index: the scene's objects are new ones.
    Ref<Object> oldA = FindObjectByName("A");
    // Asking for the scene that is already active is a real reload: the old reference to A goes
    // empty although an object of the same name exists again.
    Scenes::Load(Scenes::ActiveIndex());
    Frames(1);
    EXPECT_FALSE(oldA);
    EXPECT_TRUE(FindObjectByName("A"));
}

TEST_F(Scenes_, ASwitchIsRecordedOnceHoweverOftenTheAppWasInitialised) {
    AppConfig cfg = App::Get().Config();
    std::string err;
    // A further Init with the unchanged configuration. If it hooked up the recording of switches a
    // second time, the count below would be 2.
    ASSERT_TRUE(App::Get().Init(cfg, err)) << err;
    ASSERT_TRUE(App::Get().Start("Lifecycle", err)) << err;
    // Drops what Start recorded, so that only the switch to Other can be counted.
    ClearRecordedEvents();
    Scenes::Load("Other");
    Frames(1);
    int switches = 0;
    // The comparison adds 1 or 0. An event without a kind yields the empty default instead of
    // throwing, and so adds 0.
    for (const auto& e : RecordedEvents()) switches += e.value("kind", std::string()) == "scene";
    EXPECT_EQ(switches, 1);
}

TEST_F(Scenes_, OldSceneObjectsGetNoUpdatesAfterTheRequestFrame) {
    std::string err;
    ASSERT_TRUE(App::Get().Start("Lifecycle", err)) << err;
    Frames(1);
    // Forgets the hooks of the first frame, so the single update counted below belongs to the
    // frame of the request.
    log().clear();
    Scenes::Load("Empty");
    Frames(1);  // the old scene still runs this frame's hooks, then goes
    size_t updates = Only("a1.update").size();
    EXPECT_EQ(updates, 1u);
    Frames(3);
    EXPECT_EQ(Only("a1.update").size(), 1u);
    EXPECT_EQ(Only("a1.destroy").size(), 1u);
}

TEST_F(Scenes_, SurvivorsStayAndTheDuplicateDestroysItsOwnObject) {
    RegisterKeeper();
    Keeper::instance.Reset();
    Keeper::loadedCalls = 0;
    std::string err;
    ASSERT_TRUE(App::Get().Start("Empty", err)) << err;
    auto first = Object::Create("Keeper A");
    first->AddComponent<Keeper>();
    auto second = Object::Create("Keeper B");
    second->AddComponent<Keeper>();
    EXPECT_FALSE(second);  // destroyed at once by its own rule
    EXPECT_TRUE(first->IsSurvivor());
    Scenes::Load("Lifecycle");
    Frames(1);
    EXPECT_TRUE(first);
    // Both keepers are created after Start, so its load is not counted. The value 1 comes from the
    // switch to Lifecycle alone and also shows that the destroyed duplicate got no call.
    EXPECT_EQ(Keeper::loadedCalls, 1);
    EXPECT_EQ(PathOf(first.Get()), "Keeper A");
    // Scene order: survivors first.
    EXPECT_EQ(SceneRoots().front(), first.Get());
    EXPECT_EQ(FindObjectOfType<Keeper>().Get(), Keeper::instance.Get());
}

TEST_F(Scenes_, EngineWideSettingsResetOnlyWhenTheOwningSubsystemChanges) {
    std::string err;
    ASSERT_TRUE(App::Get().Start("Empty", err)) << err;  // owner 90
    // All three values are moved away from their defaults of 1, -9.81 and 1, so a reset, or the
    // lack of one, shows up in the checks after each switch.
    Time::SetTimeScale(0.5f);
    Settings().gravity2d = {0, -20};
    Settings().listenerVolume = 0;
    Scenes::Load("Lifecycle");  // also owner 90: nothing resets
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(Settings().gravity2d.y, -20.0f);
    Scenes::Load("Other");  // owner 91: defaults again
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Settings().gravity2d.y, -9.81f);
    EXPECT_EQ(Settings().listenerVolume, 1.0f);
    EXPECT_FALSE(Settings().fog.enabled);  // render settings come from each scene
}

TEST_F(Scenes_, UnknownSceneAndBadFilesAreReportedAndLeaveTheSceneAlone) {
    std::string err;
    ASSERT_TRUE(App::Get().Start("Lifecycle", err)) << err;
    EXPECT_FALSE(App::Get().Start("NoSuchScene", err));
    EXPECT_NE(err.find("NoSuchScene"), std::string::npos);
    // A request from game code for a scene the index does not know is logged and ignored.
    Log::ClearCaptured();
    Scenes::Load("NoSuchScene");
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Lifecycle");
    // An unknown name is turned down before the running scene is touched and does not count as a
    // scene error. A scene that is in the index but whose file cannot be read does set this flag,
    // as the test with its own data folder shows.
    EXPECT_FALSE(App::Get().SceneError());
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Log::Captured()[0].level, LogLevel::Error);
    EXPECT_NE(Log::Captured()[0].message.find("NoSuchScene"), std::string::npos);
}

// A data folder of the test's own, with files written by the test.
class OwnData : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run side by side apart, and the removal below
        // clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("arcade-owndata-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "templates");
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(root);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next call reads it. The folder in rel must already exist, because opening a stream does
    // not create one.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    // Points a freshly reset app at the test's folder while keeping the current persistent folder.
    // Write scenes/index.json before calling this: Init reads it and fails with a message in err
    // if it cannot.
    bool Init(std::string& err) {
        App::Get().Reset();
        AppConfig cfg;
        cfg.dataDir = root.string();
        cfg.persistentDir = DataFolder::Get();
        return App::Get().Init(cfg, err);
    }
    fs::path root;
};

TEST_F(OwnData, AFolderWhereAFileShouldBeIsTheErrorOfAMissingFile) {
    Write("scenes/index.json", R"(["A", "B"])");
    Write("scenes/A.json", R"({"name": "A", "owner": 90, "objects": [{"name": "Here"}]})");
    // The entry exists under the right name but is a folder, so a check for existence alone would
    // let it through. The error has to come from the attempt to read it.
    fs::create_directory(root / "scenes/B.json");
    std::string err;
    ASSERT_TRUE(Init(err)) << err;
    EXPECT_FALSE(App::Get().Start("B", err));
    EXPECT_NE(err.find("B.json: cannot be read"), std::string::npos) << err;
    ASSERT_TRUE(App::Get().Start("A", err)) << err;
    // The same failure by way of a deferred request has no caller to return to. It is kept as the
    // app's scene error, and A stays active.
    Scenes::Load("B");
    Frames(1);
    EXPECT_TRUE(App::Get().SceneError());
    EXPECT_EQ(Scenes::ActiveName(), "A");
    auto r = SceneFiles::BuildFile((root / "scenes/B.json").string(), false);
    EXPECT_FALSE(r.ok);
    fs::remove(root / "scenes/index.json");
    fs::create_directory(root / "scenes/index.json");
    EXPECT_FALSE(Init(err));
    EXPECT_NE(err.find("index.json: cannot be read"), std::string::npos) << err;
}

TEST_F(OwnData, DeepNestingAndTemplateLoopsAreRefusedWithALoadError) {
    std::string err;
    Write("scenes/index.json", R"([])");
    ASSERT_TRUE(Init(err)) << err;
    // Makes a document whose deepest object sits at the given level, counting the root as 1. With
    // depth 3 the loop runs twice and gives n, n, leaf; with depth 1 there is just the leaf.
    auto nested = [](int depth) {
        std::string open, close;
        for (int i = 0; i < depth - 1; ++i) open += R"({"name": "n", "children": [)", close += "]}";
        return R"({"owner": 90, "objects": [)" + open + R"({"name": "leaf"})" + close + "]}";
    };
    auto deep = SceneFiles::Build(nlohmann::json::parse(nested(20000)), "deep.json", false, 0);
    EXPECT_FALSE(deep.ok);
    ASSERT_FALSE(deep.errors.empty());
    EXPECT_NE(deep.errors[0].find("deeper than 1000 levels"), std::string::npos) << deep.errors[0];
    // A failed build may still hand back roots, so they are destroyed here whatever the result
    // was.
    for (Object* o : deep.roots) World::Get().DestroyNow(*o);
    // The limit itself builds and runs.
    auto limit = SceneFiles::Build(nlohmann::json::parse(nested(1000)), "limit.json", false, 0);
    EXPECT_TRUE(limit.ok);
    EXPECT_TRUE(limit.errors.empty());
    ASSERT_EQ(limit.roots.size(), 1u);
    // A built root is not yet part of the running world. Attaching it with a null parent makes it
    // a scene root, so that the frames and the path lookup below reach it.
    World::Get().Attach(limit.roots[0], nullptr);
    Frames(2);
    EXPECT_TRUE(FindObjectByPath("n/n/n/n"));
    Destroy(Ref<Object>(limit.roots[0]));
    Frames(1);
    // A template in itself, and two in each other.
    Write("templates/Self.json", R"({"root": {"name": "S", "children": [{"template": "Self"}]}})");
    Write("templates/Ping.json", R"({"root": {"name": "P", "children": [{"template": "Pong"}]}})");
    Write("templates/Pong.json", R"({"root": {"name": "Q", "children": [{"template": "Ping"}]}})");
    // Self loops directly, while Ping comes back to itself through Pong, so comparing a template
    // with its immediate parent would not be enough to catch both.
    for (const char* name : {"Self", "Ping"}) {
        auto r = SceneFiles::Build(nlohmann::json::parse(R"({"owner": 90, "objects": [{"template": ")" +
                                                         std::string(name) + R"("}]})"),
                                   "loop.json", false, 0);
        EXPECT_FALSE(r.ok) << name;
        EXPECT_TRUE(r.roots.empty()) << name;
        bool said = false;
        for (const auto& e : Log::Captured()) said |= e.message.find("template contains itself") != std::string::npos;
        EXPECT_TRUE(said) << name;
    }
}

TEST_F(Scenes_, RequiredReferenceMissingDisablesTheComponentAndNamesTheField) {
    // The fields hold one known name, one unknown name and no target. That gives two errors in
    // this order: nosuch while the fields are read, then the required target. The object itself is
    // still built, with the component disabled.
    nlohmann::json doc = nlohmann::json::parse(R"({"owner": 90, "objects": [
        {"name": "O", "components": [{"type": "Test.Counter", "fields": {"value": 1, "nosuch": 2}}]}]})");
    auto r = SceneFiles::Build(doc, "inline.json", false, 0);
    ASSERT_EQ(r.roots.size(), 1u);
    auto c = r.roots[0]->GetComponent<Counter>();
    EXPECT_FALSE(c->Enabled());
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_NE(r.errors[0].find("inline.json: O Test.Counter.nosuch: unknown field"), std::string::npos);
    EXPECT_NE(r.errors[1].find("Test.Counter.target: required reference is missing"), std::string::npos);
    for (Object* o : r.roots) World::Get().DestroyNow(*o);
}

TEST_F(Scenes_, AFileTakesItsSubsystemFromItsFolderAndAnOwnerThatDisagreesIsAnError) {
    // The test types are registered under subsystem 90 with the folder "enginetest".
    const std::string scenes = Assets::DataDir() + "/scenes/enginetest/", templates = Assets::DataDir() + "/templates/";
    // The owner is a piece of JSON with its trailing comma, pasted in front of the objects; left
    // blank, the document has no owner. Under the subsystem's folder the result stays 90 even when
    // the document says 5 or the string "90", and the disagreement is reported. Elsewhere the
    // document's own number counts, and without one the result is 0.
    struct Case {
        std::string file, owner;
        int expected;
        bool error;
    } cases[] = {
        {scenes + "A.json", "", 90, false},
        {scenes + "sub/B.json", "", 90, false},
        {scenes + "A.json", R"("owner": 90,)", 90, false},
        {scenes + "A.json", R"("owner": 5,)", 90, true},
        {scenes + "A.json", R"("owner": "90",)", 90, true},
        {templates + "enginetest/T.json", "", 90, false},
        {"inline.json", R"("owner": 90,)", 90, false},  // outside the subsystem folders
        {Assets::DataDir() + "/scenes/Top.json", "", 0, false},
    };
    for (const auto& c : cases) {
        auto doc = nlohmann::json::parse("{" + c.owner + R"( "objects": [{"name": "O"}]})");
        auto r = SceneFiles::Build(doc, c.file, false, 0);
        EXPECT_EQ(r.owner, c.expected) << c.file << " " << c.owner;
        EXPECT_EQ(!r.errors.empty(), c.error) << c.file << " " << c.owner;
        if (c.error) {
            EXPECT_NE(r.errors[0].find("owner"), std::string::npos) << r.errors[0];
        }
        for (Object* o : r.roots) World::Get().DestroyNow(*o);
    }
}

TEST_F(Scenes_, CloneRemapsInnerReferencesKeepsOuterOnesAndRecordsItsTemplate) {
    auto t = Assets::Load<Template>("Widget", 90);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Root().Name(), "Widget");
    EXPECT_FALSE(FindObjectByName("Widget"));  // templates never appear in lookups
    auto outside = Object::Create("Outside");
    auto a = Instantiate(*t);
    auto ra = a->GetComponent<Recorder>();
    // The template's reference to its own child must lead to the child of this copy, not to the
    // one in the template.
    EXPECT_EQ(ra->other.Get(), a->FindChild("Part").Get());
    EXPECT_EQ(ra->peer->id, "part");
    EXPECT_EQ(a->TemplateOrigin(), "Widget");
    // Outside is not part of the tree being cloned, so the next copy must keep pointing at the
    // very same object, while peer, which lies inside the tree, must move to the new Part.
    ra->other = outside;
    ra->counter = 5;
    // A live clone copies current values; references inside the copy point to the copy.
    auto b = Instantiate(*a, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
    auto rb = b->GetComponent<Recorder>();
    EXPECT_EQ(rb->other.Get(), outside.Get());
    EXPECT_EQ(rb->peer.Get(), b->FindChild("Part")->GetComponent<Recorder>().Get());
    EXPECT_EQ(rb->counter, 5);
    EXPECT_EQ(b->transform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(b->Name(), "Widget");
}

TEST_F(Scenes_, InactiveCloneRunsCreationOnlyWhenFirstActivatedAndParentIsSetBeforeThePose) {
    auto t = Assets::Load<Template>("Widget", 90);
    auto parent = Object::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    // The copy takes its active state from the template's root, so the root is switched off just
    // for the cloning and back on right after. The empty log shows that neither step ran a
    // creation hook.
    t->Root().SetActive(false);
    log().clear();
    auto c = Instantiate(*t, parent);
    t->Root().SetActive(true);
    EXPECT_FALSE(c->ActiveSelf());
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(c->transform().Position(), Vec3(10, 0, 0));  // local values under the parent
    c->SetActive(true);
    // The root is created and enabled before its child is, rather than all creations coming before
    // all enables.
    EXPECT_EQ(log(), (V{"w.create", "w.enable", "part.create", "part.enable"}));
    // Cloning by a component gives the same component on the copy.
    auto rc = c->GetComponent<Recorder>();
    auto copy = Instantiate(rc, Vec3(0), Quat(1, 0, 0, 0));
    EXPECT_EQ(copy->id, "w");
    EXPECT_NE(copy.Get(), rc.Get());
}

TEST_F(Scenes_, BrokenSceneDataIsReportedWithoutACrash) {
    // Each text is valid JSON, so parsing succeeds and the fault lies in the structure. A bad
    // value, an unknown key or a reference that leads nowhere is reported and the rest is still
    // built; an unknown component type or template makes the whole build fail.
    struct Case {
        const char* json;
        bool fatal;  // the scene cannot be loaded at all
    } cases[] = {
        {R"([])", true},
        {R"({"objects": 3})", true},
        {R"({"owner": 90, "objects": [3]})", false},
        {R"({"owner": 90, "objects": [{"components": [{"fields": {}}]}]})", true},
        {R"({"owner": 90, "objects": [{"components": [{"type": "NoSuchType"}]}]})", true},
        {R"({"owner": 90, "objects": [{"components": [{"type": "Test.Counter", "fields": {"value": "x", "target": 5}}]}]})", false},
        {R"({"owner": 90, "objects": [{"components": [{"type": "Test.Counter", "fields": {"target": "Nowhere/At/All"}}]}]})", false},
        {R"({"owner": 90, "objects": [{"components": [{"type": "Test.Counter", "fields": {"list": {"a": 1}}}]}]})", false},
        {R"({"owner": 90, "objects": [{"template": "NoSuchTemplate"}]})", true},
        {R"({"owner": 90, "objects": [{"template": "../Widget"}]})", true},
        {R"({"owner": 90, "objects": [{"name": "X", "children": 7, "position": [1, 2]}]})", false},
        {R"({"owner": 90, "objects": [{"name": "X", "bogus": 1, "scale": "big"}]})", false},
        {R"({"owner": 90, "objects": [{"template": "Widget", "set": {"Nope:Test.Recorder": {"id": "x"}}}]})", false},
        {R"({"owner": 90, "objects": [{"name": "O", "components": [{"type": "Test.Button"}]}]})", true},
    };
    for (const auto& c : cases) {
        auto doc = nlohmann::json::parse(c.json);
        auto r = SceneFiles::Build(doc, "broken.json", false, 0);
        EXPECT_FALSE(r.errors.empty()) << c.json;
        EXPECT_EQ(!r.ok, c.fatal) << c.json;
        for (Object* o : r.roots) World::Get().DestroyNow(*o);
    }
}

TEST_F(Scenes_, ResourcePathsCannotLeaveTheStore) {
    // The third path starts inside the store but climbs one level more than it went down, so
    // looking at the start of a path is not enough.
    for (const char* bad : {"../secret", "/etc/passwd", "a/../../b", "a\\b", ""})
        EXPECT_FALSE(Assets::Load<TextAsset>(bad)) << bad;
    EXPECT_TRUE(Assets::IsSafePath("Fonts/TextFont"));
    // A path with a NUL byte is refused and logged escaped, not cut short at the byte.
    Log::ClearCaptured();
    // The length is given because a string made from the bare literal would end at the NUL. It
    // counts 5 letters, the NUL and the 5 characters after it, 11 in all.
    EXPECT_FALSE(Assets::Load<TextAsset>(std::string("Fonts\0/../x", 11)));
    ASSERT_FALSE(Log::Captured().empty());
    const std::string& said = Log::Captured().back().message;
    EXPECT_NE(said.find("Fonts\\x00/../x"), std::string::npos) << said;
    EXPECT_EQ(said.find('\0'), std::string::npos);
}

}  // namespace
}  // namespace enginetest
