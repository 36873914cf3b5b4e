// A template whose last holder is a component goes with that component, whenever the
// component is freed (a scene switch, the end of the run).
#include "engine/core/World.h"
#include "tests/engine/TestSupport.h"

namespace {

using namespace engine;

class TemplateHolder : public Component {
public:
    AssetRef<Template> held;
};

std::shared_ptr<Template> MakeTemplate(int children) {
    auto t = std::make_shared<Template>();
    t->root = World::Get().NewDetachedObject("Held", true);
    for (int i = 0; i < children; ++i) {
        Object* c = World::Get().NewDetachedObject("Child" + std::to_string(i), true);
        c->SetParent(Ref<Object>(t->root), false);
    }
    return t;
}

class TemplateLifetime : public enginetest::EngineTest {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registered = true;
            auto scope = Types().Owner(90, "enginetest");
            Types().Add<TemplateHolder>("Test.TemplateHolder");
        }
        EngineTest::SetUp();
    }
};

TEST_F(TemplateLifetime, TemplatesReleasedWhileFreeingObjectsAreFreedToo) {
    size_t before = World::Get().LiveObjectCount();
    // Many holders, each the last owner of a template with many objects, so that the
    // graves grow while they are being emptied.
    for (int i = 0; i < 40; ++i) {
        Ref<Object> o = Object::Create("Holder" + std::to_string(i));
        o->AddComponent<TemplateHolder>()->held = MakeTemplate(20);
        Destroy(o);
    }
    Frames(1);
    World::Get().CollectGarbage();
    EXPECT_EQ(World::Get().LiveObjectCount(), before);
}

}  // namespace
