// Weak handles to objects, components and scenes: they read as null once their target has been
// destroyed (not before), a copied component's handle points into its own copy, and a copy of
// an object never shares the original's life.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

struct Tutucu : Comp<Tutucu> {
    Weak<Object> hedef;
    void remap(const ObjectMap& m) override { hedef = m(hedef); }
};

void buildZayifA(Scene&) { World::create("zayifA"); }
void buildZayifB(Scene&) { World::create("zayifB"); }
ENGINE_SCENE("ZayifA", buildZayifA);
ENGINE_SCENE("ZayifB", buildZayifB);

class WeakTest : public GameTest {};

TEST_F(WeakTest, AHandleToAnotherScenesObjectReadsNullOnceThatSceneIsGone) {
    start("ZayifA");
    Scene* a = scenes().active();
    Object* nesneA = World::find("zayifA");
    ASSERT_NE(nesneA, nullptr);
    Weak<Object> uzak = nesneA;
    Weak<Scene> sahne = a;
    Weak<Tutucu> bilesen = &nesneA->add<Tutucu>();

    Scene* b = scenes().loadNow("ZayifB");
    scenes().unload(a);
    EXPECT_EQ(uzak.get(), nesneA) << "still there until the end of the frame";
    EXPECT_FALSE(uzak.gone());
    frames(1);
    EXPECT_EQ(uzak.get(), nullptr);
    EXPECT_TRUE(uzak.gone());
    EXPECT_FALSE(uzak);
    EXPECT_EQ(sahne.get(), nullptr);
    EXPECT_EQ(bilesen.get(), nullptr);
    EXPECT_EQ(scenes().active(), b);

    Weak<Object> bos;
    EXPECT_FALSE(bos.gone()) << "an empty handle is not a gone one";
    EXPECT_EQ(bos.get(), nullptr);
}

TEST_F(WeakTest, ACopiedComponentsHandlePointsIntoItsOwnCopy) {
    start("ZayifA");
    Object* sablon = World::createTemplate("sablon");
    Object* parca = World::create("parca", sablon);
    auto& t = sablon->add<Tutucu>();
    t.hedef = parca;
    Object* kopya = World::copy(*sablon, {0, 0, 0});
    auto* kt = kopya->get<Tutucu>();
    ASSERT_NE(kt, nullptr);
    ASSERT_NE(kt->hedef.get(), nullptr);
    EXPECT_NE(kt->hedef.get(), parca);
    EXPECT_EQ(kt->hedef->parent(), kopya);

    // The copy's life is its own: removing it leaves the template's handles alone.
    Weak<Tutucu> kopyaHandle = kt;
    Weak<Tutucu> sablonHandle = &t;
    kopya->remove();
    frames(1);
    EXPECT_EQ(kopyaHandle.get(), nullptr);
    EXPECT_EQ(sablonHandle.get(), &t);
    EXPECT_EQ(t.hedef.get(), parca);
}

}  // namespace
