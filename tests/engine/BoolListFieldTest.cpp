// Lists of bools as scene-data fields: loaded, dumped and copied like other lists.
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "tests/engine/TestSupport.h"

namespace {

using namespace engine;

class Flags : public Component {
public:
    // std::vector<bool> packs its elements into bits and indexes through proxy objects, so code
    // written for lists of plain values can't take a bool& to an element.
    std::vector<bool> flags;
    static void Describe(TypeBuilder<Flags>& t) { t.Field("flags", &Flags::flags); }
};

class BoolListField : public enginetest::EngineTest {
protected:
    void SetUp() override {
        static bool registered = false;
        // SetUp runs before each test, but the type is registered only once per process.
        if (!registered) {
            registered = true;
            auto scope = Types().Owner(90, "enginetest");
            Types().Add<Flags>("Test.Flags");
        }
        EngineTest::SetUp();
    }
};

TEST_F(BoolListField, LoadsDumpsAndCopies) {
    auto doc = json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Test.Flags", "fields": {"flags": [true, false, 1, 0, true]}}]},
        {"name": "B", "components": [{"type": "Test.Flags", "fields": {"flags": [true, "yes"]}}]}]})");
    auto r = SceneFiles::Build(doc, "flags.json", false, 90);
    ASSERT_EQ(r.roots.size(), 2u);
    auto a = r.roots[0]->GetComponent<Flags>();
    // The numbers 1 and 0 load as true and false and raise no error; only the string "yes" in B
    // does, and B is still built.
    EXPECT_EQ(a->flags, (std::vector<bool>{true, false, true, false, true}));
    ASSERT_EQ(r.errors.size(), 1u) << "a non-bool element is named";
    EXPECT_NE(r.errors[0].find("flags"), std::string::npos);
    for (Object* o : r.roots) World::Get().Attach(o, nullptr);
    const FieldInfo* f = a->Type().FindField("flags");
    struct Paths : DumpContext {
        // The engine:: qualifier matters: a bare PathOf would find this member first and call
        // itself without end.
        std::string PathOf(const Object* o) const override { return engine::PathOf(o); }
    } paths;
    EXPECT_EQ(f->dump(*a, paths), json::parse("[true, false, true, false, true]"));
    Ref<Object> copy = Instantiate(*r.roots[0]);
    EXPECT_EQ(copy->GetComponent<Flags>()->flags, a->flags);
}

}  // namespace
