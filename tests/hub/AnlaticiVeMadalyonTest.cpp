// The narrator figure, its lips and eyes, and the flying medal, on a small stage of their own.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/GozAcmaKapama.h"
#include "frame/Konusma.h"
#include "hub/Madalyon.h"
#include "hub/Pofito.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// Every object is looked up by name in the tests below, so a name changed here must change there
// too.
void buildSahne(Scene&) {
    Object* p = World::create("Pofito");
    // Scale 1.2 and position (2, 1) differ from the defaults, so a figure that came back to scale
    // 1 or to the origin would fail the checks after a drop or Sifirla.
    p->localScale = {1.2f, 1.2f, 1.2f};
    p->localPosition = {2, 1, 0};
    Object* govde = World::create("govde", p);
    govde->add<Animator>("pofito");
    Object* kuyruk = World::create("kuyruk", p);
    auto& pf = p->add<Pofito>();
    pf.pofito = govde;
    pf.kuyruk = kuyruk;
    World::create("aciklamaYazi");
    World::create("MARS");

    Object* dudak = World::create("dudak");
    auto& s = dudak->add<SpriteRenderer>();
    auto& k = dudak->add<Konusma>();
    // The order matters: after Iptal the lips test expects the first of these pictures.
    k.dudaklar = {Sprite{"art/pofito/dudak_0.svg"}, Sprite{"art/pofito/dudak_1.svg"}, Sprite{"art/pofito/dudak_2.svg"}};
    k.sprite = &s;

    Object* goz = World::create("goz");
    goz->add<SpriteRenderer>();
    auto& g = goz->add<GozAcmaKapama>();
    g.gozAcik = Sprite{"art/pofito/goz_acik.svg"};
    g.gozKapali = Sprite{"art/pofito/goz_kapali.svg"};
    // One blink cycle lasts 1.2 s, open until 1.0 and shut until 1.2; the waits in the eye test
    // are cut to these two values.
    g.gozAcikKalmaSuresi = 1.0f;
    g.gozKapaliKalmaSuresi = 0.2f;

    Object* slot = World::create("slot");
    slot->localPosition = {6, 3, 0};
    auto& ss = slot->add<SpriteRenderer>(Sprite{"art/medals/madalyon_mars.svg"});
    // The slot has its picture but does not draw it, so the renderer being enabled later is the
    // sign that the medal has landed.
    ss.setEnabled(false);
    slot->add<Animator>("madalya_slot");
    Object* m = World::create("ucanMadalyon");
    m->localPosition = {-5, -2, 0};
    m->add<SpriteRenderer>();
    auto& md = m->add<Madalyon>();
    md.madalyonlar = Madalyon::TumMadalyonlar();
    // Leaves the medal inactive after the first frame, which is why its test needs
    // findIncludingInactive to reach it.
    md.baslangictaGizle = true;
}
ENGINE_SCENE("AnlaticiDeneySahnesi", buildSahne);

class Anlatici : public GameTest {
protected:
    // Looked up again for each test, after one frame of the freshly started stage.
    Pofito* pf = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        start("AnlaticiDeneySahnesi");
        frames(1);
        pf = World::find("Pofito")->get<Pofito>();
        ASSERT_NE(pf, nullptr);
    }
    float olcek() const { return pf->object().localScale.x; }
};

}  // namespace

TEST_F(Anlatici, PofitoShrinksToHalfWhileHeldAndGrowsBackFromWhereverItWas) {
    EXPECT_NEAR(olcek(), 1.2f, 1e-5);
    pf->Tutuldu();
    EXPECT_TRUE(pf->anim->getBool("surukleniyor"));
    wait(0.5);
    // Half of 1.2 is 0.6. The half second outlasts the shrinking, so this reads the size it rests
    // at.
    EXPECT_NEAR(olcek(), 0.6f, 1e-4);   // at half, never below
    EXPECT_NEAR(pf->object().localScale.y, 0.6f, 1e-4);
    pf->Birakildi();
    EXPECT_FALSE(pf->anim->getBool("surukleniyor"));
    wait(0.5);
    EXPECT_NEAR(olcek(), 1.2f, 1e-4);   // back at its own size, never above

    // Picked up and let go at once: it shrank a little and grows back from there.
    pf->Tutuldu();
    // Few enough frames to catch it between the two sizes, neither untouched nor already at half.
    frames(3);
    float kucuk = olcek();
    EXPECT_LT(kucuk, 1.2f);
    EXPECT_GT(kucuk, 0.6f);
    pf->Birakildi();
    frames(1);
    // Measured against the size at the moment of letting go, so a single frame is enough to show
    // that the growth has begun.
    EXPECT_GT(olcek(), kucuk);
    wait(0.3);
    EXPECT_NEAR(olcek(), 1.2f, 1e-4);
}

TEST_F(Anlatici, TheExplanationLabelFollowsTheFigureOnlyOnAFirstRun) {
    Object* aciklama = World::find("aciklamaYazi");
    pf->Tutuldu();
    EXPECT_FALSE(aciklama->activeSelf());
    pf->Birakildi();
    EXPECT_TRUE(aciklama->activeSelf());

    prefs().setInt(tercih::GirisElYardim, 1);
    // Hidden by hand because the first round left it showing; a Birakildi that still touched it
    // would bring it back.
    aciklama->hide();
    pf->Tutuldu();
    pf->Birakildi();
    EXPECT_FALSE(aciklama->activeSelf());   // no longer touched
}

TEST_F(Anlatici, DroppedOnAPlanetItDivesInAndOpensThePlanet) {
    Object* acilan = nullptr;
    pf->GezegenAc = [&](Object* g) { acilan = g; };
    Object* mars = World::find("MARS");
    pf->Tutuldu();
    wait(0.1);
    // Birakildi is not called first: HedefeGit has to end the drag itself. No frame runs before
    // the checks that follow, so the callback, the name, the flags and the hidden tail must all be
    // set within the call.
    pf->HedefeGit(mars);
    EXPECT_EQ(acilan, mars);
    EXPECT_EQ(pf->gidilengezegen, "MARS");
    EXPECT_TRUE(pf->nesnegezegenegidiyor);
    EXPECT_FALSE(pf->kuyruk->activeSelf());
    EXPECT_FALSE(pf->anim->getBool("surukleniyor"));
    float once = olcek();
    wait(0.5);
    EXPECT_LT(olcek(), once);
    ASSERT_OK(waitUntil([&] { return pf->gezegende; }, 3, "the dive to end"));
    // The check for nearly 0 would let a tiny negative scale through, and that would flip the
    // figure; this one does not.
    EXPECT_GE(olcek(), 0.f);   // never mirrored
    EXPECT_NEAR(olcek(), 0.f, 1e-5);

    pf->Sifirla();
    // Read without running a frame: Sifirla restores size, place, tail and flags at once.
    EXPECT_NEAR(olcek(), 1.2f, 1e-5);
    EXPECT_NEAR(pf->object().localPosition.x, 2.f, 1e-5);
    EXPECT_TRUE(pf->kuyruk->activeSelf());
    EXPECT_FALSE(pf->nesnegezegenegidiyor || pf->gezegende || pf->tutuldu || pf->buyudu);
}

TEST_F(Anlatici, LipsNeverRepeatAndChangeFiveToTenTimesASecond) {
    auto* k = World::find("dudak")->get<Konusma>();
    auto* s = World::find("dudak")->get<SpriteRenderer>();
    std::string onceki = s->picture.path;
    int degisim = 0;
    for (int i = 0; i < 600; ++i) {   // 10 s
        frames(1);
        // Even the shortest interval, 0.1 s, spans about six frames, so looking once a frame
        // misses no change.
        if (s->picture.path != onceki) {
            ++degisim;
            onceki = s->picture.path;
        }
        EXPECT_GE(k->sure, 0.1f);
        EXPECT_LE(k->sure, 0.2f);
    }
    // A change every 0.1-0.2 s, each to a different picture (a repeat would not count).
    EXPECT_GE(degisim, 48);
    // Ten seconds hold 50 changes at 0.2 s each and 100 at 0.1 s; the bounds leave two to spare on
    // either side.
    EXPECT_LE(degisim, 102);
    k->Iptal();
    // Longer than two of the longest intervals, so lips still running would have changed again by
    // now.
    wait(0.5);
    EXPECT_EQ(s->picture.path, "art/pofito/dudak_0.svg");
}

TEST_F(Anlatici, EyesBlinkWithTheAuthoredTimes) {
    auto* g = World::find("goz")->get<GozAcmaKapama>();
    auto* s = World::find("goz")->get<SpriteRenderer>();
    EXPECT_EQ(s->picture.path, "art/pofito/goz_acik.svg");
    // The three looks fall at about 0.95, 1.05 and 1.25 s, each 0.05 s from a switch, so a frame's
    // difference does not matter.
    wait(0.95);
    EXPECT_FALSE(g->kapali());
    wait(0.1);
    EXPECT_TRUE(g->kapali());
    EXPECT_EQ(s->picture.path, "art/pofito/goz_kapali.svg");
    wait(0.2);
    EXPECT_FALSE(g->kapali());
    EXPECT_EQ(s->picture.path, "art/pofito/goz_acik.svg");
}

TEST_F(Anlatici, TheFlyingMedalLandsInTheFirstFrameItIsThatClose) {
    Object* m = World::find("ucanMadalyon");
    EXPECT_EQ(m, nullptr);   // hidden at the start
    Object* medal = World::findIncludingInactive("ucanMadalyon");
    auto* md = medal->get<Madalyon>();
    Object* slot = World::find("slot");
    ASSERT_NE(md->Bul("MARS"), nullptr);
    EXPECT_EQ(md->Bul("MARS")->resim.path, "art/medals/madalyon_mars.svg");
    // Taken before the flight, because the medal must be back at this spot once it has landed.
    const Vec3 dinlenme = medal->position();

    md->Git(slot);
    EXPECT_TRUE(medal->activeSelf());
    EXPECT_EQ(medal->get<SpriteRenderer>()->picture.path, "art/medals/madalyon_mars.svg");
    const Vec3 hedef = slot->position();
    auto uzaklik = [&](Vec3 p) { return std::hypot(hedef.x - p.x, hedef.y - p.y); };
    // While it flies it comes nearer every frame, the slot stays empty, and it is never seen
    // resting within 0.01 of the slot: that close, it lands.
    float onceki = uzaklik(medal->position());
    int kare = 0;
    // The limit of 600 frames ends the loop for a medal that never arrives; the assertion after it
    // then reports that.
    while (medal->activeSelf() && kare < 600) {
        frames(1);
        ++kare;
        // On landing the medal is already back at its starting place, some 12 units away, so
        // measuring now would fail the check for coming nearer. Leaving here also keeps onceki at
        // the last distance seen in flight.
        if (!medal->activeSelf()) break;
        const float d = uzaklik(medal->position());
        ASSERT_LT(d, onceki) << "frame " << kare;
        ASSERT_GT(d, 0.01f) << "that close it should have landed, frame " << kare;
        EXPECT_FALSE(slot->get<SpriteRenderer>()->enabled()) << "frame " << kare;
        onceki = d;
    }
    ASSERT_FALSE(medal->activeSelf()) << "never landed";
    // A flight of well under a second and a half, not a jump.
    EXPECT_GT(kare, 6);
    EXPECT_LE(kare, 90);
    EXPECT_LT(onceki, 0.2f) << "it landed from far away";
    EXPECT_FALSE(md->git);
    EXPECT_NEAR(medal->position().x, dinlenme.x, 1e-5);
    EXPECT_NEAR(medal->position().y, dinlenme.y, 1e-5);
    EXPECT_TRUE(slot->get<SpriteRenderer>()->enabled());
    const auto& tetikler = slot->get<Animator>()->triggersSet();
    // back() on an empty list is undefined, so the test must stop here if no trigger was set.
    ASSERT_FALSE(tetikler.empty());
    EXPECT_EQ(tetikler.back(), "hareket");
}
