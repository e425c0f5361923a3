// The engine gallery: one screen with every kind of drawing the engine offers, to look at
// after a change (render it headless and view the screenshot).
#include "gallery/EngineGallery.h"

#include <cmath>
#include <map>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawLayers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Trail.h"

using namespace engine;

namespace {

// The map is created on first call, so GallerySection objects built during static initialisation
// can register whatever order the source files are initialised in.
std::map<std::string, std::function<void(Scene&)>>& sections() {
    static std::map<std::string, std::function<void(Scene&)>> s;
    return s;
}

// Keeps the gallery moving so scrolling, trails and particles can be seen at work.
class GallerySpin : public Comp<GallerySpin> {
public:
    float degreesPerSecond = 30.f;
    // Scaled by the frame time, so the speed doesn't depend on the frame rate: 40 degrees per
    // second makes a full turn in 9 seconds.
    void Update() override { object().localRotation += degreesPerSecond * time().delta(); }
};

class GalleryOrbit : public Comp<GalleryOrbit> {
public:
    Vec2 centre;
    float radius = 1.f, turnsPerSecond = 0.25f;
    float angle = 0.f;
    void Update() override {
        // 6.2831853 is a full turn in radians, so the dot's 0.35 turns per second take about 2.9
        // seconds a lap.
        angle += turnsPerSecond * 6.2831853f * time().delta();
        // Overwrites the whole local position, z included, so a place given to the object
        // elsewhere is lost; set centre instead.
        object().localPosition = {centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius, 0};
    }
};

class GalleryScroll : public Comp<GalleryScroll> {
public:
    Vec2 speed{0.05f, 0};
    void Update() override {
        // Looked up on every frame, and an object without a sprite is simply left alone.
        if (auto* s = object().get<SpriteRenderer>())
            s->textureOffset = s->textureOffset + speed * time().delta();
    }
};

// Leaving size out passes a default Vec2, which the sun below uses to be drawn at its picture's
// natural size.
Object* sprite(const char* name, const char* path, Vec3 at, Vec2 size = {}) {
    Object* o = World::create(name);
    o->localPosition = at;
    auto& s = o->add<SpriteRenderer>(Sprite{path});
    s.size = size;
    return o;
}

// Returns the label by reference so callers can adjust colour, alignment or wrapping. The outline
// grows with the text, at 8 percent of its size.
TextLabel& label(const char* name, const std::string& text, Vec3 at, float size) {
    Object* o = World::create(name);
    o->localPosition = at;
    auto& t = o->add<TextLabel>(text, size);
    t.outlineWidth = size * 0.08f;
    t.outlineColor = Color::rgb(0x101436);
    t.drawLayer = "GaleriYazi";
    return t;
}

void buildGallery(Scene& scene) {
    // Ranks the backdrop layer below the text layer; sprites that name neither stay in the default
    // one.
    drawLayers().setOrder("GaleriArka", -10);
    drawLayers().setOrder("GaleriYazi", 10);

    Object* cam = World::create("MainCamera");
    // A half height of 5 makes the view 10 units high and, at 16:9, 17.78 wide, which is where the
    // sky and ground sizes come from.
    cam->add<Camera>().halfHeight = 5.f;

    // Sky and a star layer that scrolls endlessly (its picture wraps around).
    Object* sky = sprite("gokyuzu", "art/backgrounds/uzay.svg", {0, 0, 10}, {17.78f, 10.f});
    sky->get<SpriteRenderer>()->drawLayer = "GaleriArka";
    Object* stars = sprite("yildizlar", "art/backgrounds/yildiz_katmani_1.svg", {0, 0, 9}, {17.78f, 10.f});
    stars->get<SpriteRenderer>()->drawLayer = "GaleriArka";
    stars->add<GalleryScroll>().speed = {0.03f, 0};

    // Ground strip: tiled twice, scrolling.
    Object* ground = sprite("zemin", "art/backgrounds/zemin_mars.svg", {0, -4.45f, 0}, {17.78f, 1.1f});
    ground->get<SpriteRenderer>()->tiling = {2, 1};
    // Faster than the stars' 0.03, so the ground seems nearer than the sky.
    ground->add<GalleryScroll>().speed = {0.1f, 0};

    // Sprites: plain, tinted, faded, flipped and spinning, overlapping by depth.
    sprite("mars", "art/planets/mars.svg", {-7.2f, 2.9f, 0}, {1.8f, 1.8f});
    Object* jup = sprite("jupiter", "art/planets/jupiter.svg", {-5.2f, 2.9f, 0}, {1.8f, 1.8f});
    jup->get<SpriteRenderer>()->color = Color::rgb(0x80c0ff);
    Object* sat = sprite("saturn", "art/planets/saturn.svg", {-2.9f, 2.9f, 0}, {2.5f, 1.8f});
    sat->get<SpriteRenderer>()->setOpacity(0.45f);
    Object* earth = sprite("dunya", "art/planets/dunya.svg", {-0.7f, 2.9f, 0}, {1.8f, 1.8f});
    earth->get<SpriteRenderer>()->flipX = true;
    earth->add<GallerySpin>().degreesPerSecond = 40.f;
    // Natural size: 400 picture units = 4 world units, scaled down by the object.
    Object* sun = sprite("gunes", "art/planets/gunes.svg", {1.6f, 2.9f, 1});
    // 4 units * 0.45 = 1.8, the same size as most planets in the row.
    sun->localScale = {0.45f, 0.45f, 1};
    Object* moon = sprite("ay", "art/planets/ay.svg", {2.3f, 2.6f, 0}, {1.f, 1.f});
    // The moon spans x 1.8 to 2.8 and the sun 0.7 to 2.5, so they overlap; the higher order puts
    // the moon in front.
    moon->get<SpriteRenderer>()->orderInLayer = 1;

    // World text with every Turkish letter, with an outline for the dark sky.
    label("baslik", "Motor Galerisi", {0, 4.45f, 0}, 0.6f).color = Color::rgb(0xffd23f);
    label("turkce", "Güneş, Jüpiter, Işık, Ağaç, Çiçek, Öğretmen, Şemsiye, İstanbul", {-1.5f, 1.25f, 0}, 0.42f);
    TextLabel& left = label("solaYasli", "Sola yaslı\nçok satırlı yazı", {-8.6f, 0.4f, 0}, 0.32f);
    left.hAlign = HAlign::Left;
    left.color = Color::rgb(0x9bf6ff);
    TextLabel& wrapped = label("kaydirmali", "Uzun bir cümle kutuya sığmak için satır satır kırılır.", {-1.5f, 0.1f, 0}, 0.3f);
    wrapped.wrapWidth = 4.5f;
    wrapped.color = Color::rgb(0xcaffbf);

    // Lines: a two-point gradient with round caps, a many-point wave, a widening zigzag.
    {
        Object* o = World::create("cizgiIki");
        auto& l = o->add<LineRenderer>();
        l.setPoints({{-8.4f, -1.0f, 0}, {-4.6f, -0.4f, 0}});
        l.widthStart = 0.35f;
        l.widthEnd = 0.1f;
        l.colorStart = Color::rgb(0xff595e);
        l.colorEnd = Color::rgb(0xffca3a);
        l.capVertices = 8;
    }
    {
        Object* o = World::create("cizgiDalga");
        o->localPosition = {-6.5f, -2.2f, 0};
        auto& l = o->add<LineRenderer>();
        // The points are relative to the object, so the wave, built from x = -2 to 2, appears from
        // -8.5 to -4.5 around y = -2.2.
        l.useWorldSpace = false;
        std::vector<Vec3> pts;
        // 201 points make 200 pieces of 0.02 units in x, short enough for the curve to look
        // smooth.
        for (int i = 0; i <= 200; ++i) {
            float x = -2.f + 4.f * i / 200.f;
            pts.push_back({x, 0.5f * std::sin(x * 3.f), 0});
        }
        l.setPoints(pts);
        l.setWidth(0.12f);
        l.colorStart = Color::rgb(0x8ac926);
        l.colorEnd = Color::rgb(0x1982c4);
        l.capVertices = 6;
    }
    {
        Object* o = World::create("cizgiZikzak");
        auto& l = o->add<LineRenderer>();
        l.setPoints({{-8.4f, -3.5f, 0}, {-7.6f, -2.9f, 0}, {-6.8f, -3.5f, 0}, {-6.0f, -2.9f, 0}, {-5.2f, -3.5f, 0}});
        l.widthStart = 0.05f;
        l.widthEnd = 0.3f;
        l.setColor(Color::rgb(0x6a4c93));
        l.color = Color::rgb(0xffffff, 0.85f);
    }

    // A dot orbiting the Sun-coloured ring, with a fading trail.
    {
        Object* ring = World::create("yorunge");
        auto& l = ring->add<LineRenderer>();
        std::vector<Vec3> pts;
        // Stops one step short of the full circle because loop joins the last point to the first;
        // a 65th point would repeat point 0.
        for (int i = 0; i < 64; ++i) {
            float a = 6.2831853f * i / 64.f;
            pts.push_back({3.5f + std::cos(a) * 1.3f, -2.2f + std::sin(a) * 1.3f, 0});
        }
        l.setPoints(pts);
        l.loop = true;
        l.setWidth(0.03f);
        l.setColor(Color::rgb(0xffffff, 0.3f));

        Object* dot = World::create("yorungeNoktasi");
        auto& orbit = dot->add<GalleryOrbit>();
        // Centre and radius repeat the numbers used for the ring's points, so change both together
        // or the dot leaves its ring.
        orbit.centre = {3.5f, -2.2f};
        orbit.radius = 1.3f;
        orbit.turnsPerSecond = 0.35f;
        orbit.angle = 1.f;
        auto& s = dot->add<SpriteRenderer>(Sprite{"art/effects/yildizcik.svg"});
        s.size = {0.45f, 0.45f};
        s.orderInLayer = 2;
        auto& tr = dot->add<Trail>();
        tr.time = 0.8f;
        tr.startWidth = 0.25f;
        tr.startColor = Color::rgb(0xffd23f);
        // Zero opacity at the end lets the tail fade out instead of stopping at a hard edge. The
        // trail's order of 1 keeps it under the dot, which has 2.
        tr.endColor = Color::rgb(0xff595e, 0.f);
        tr.orderInLayer = 1;
    }

    // Particles: a looping burst and a continuous fountain.
    {
        Object* o = World::create("patlamaEfekti");
        o->localPosition = {7.0f, 1.2f, 0};
        auto& p = o->add<ParticleSystem>();
        p.burstCount = 40;
        // With no steady emission all particles come from the burst. The longest life, 1.2
        // seconds, is shorter than the 1.5 second cycle, so one burst is gone before the next.
        p.emissionRate = 0;
        p.duration = 1.5f;
        p.spread = 180.f;
        p.startSpeed = {1.f, 2.5f};
        p.startLifetime = {0.6f, 1.2f};
        p.startSize = {0.12f, 0.25f};
        p.startColor = Color::rgb(0xffca3a);
        p.endColor = Color::rgb(0xff595e, 0.f);
    }
    {
        Object* o = World::create("cesmeEfekti");
        o->localPosition = {7.0f, -3.6f, 0};
        auto& p = o->add<ParticleSystem>();
        // At 40 a second and lives of up to 1.6 seconds, about 64 particles at most are alive at
        // once.
        p.emissionRate = 40;
        p.direction = 90;
        p.spread = 15;
        p.startSpeed = {3.f, 4.f};
        // Pulls the jet back down: a particle leaving straight up at 4 slows to a stop after 1
        // second, about 2 units up, and spends the rest of its life falling.
        p.gravity = {0, -4.f};
        p.startLifetime = {1.2f, 1.6f};
        p.startSize = {0.2f, 0.3f};
        p.endSizeFactor = 0.3f;
        p.startColor = Color::rgb(0x9bf6ff);
        p.endColor = Color::rgb(0x4361ee, 0.f);
        p.picture = Sprite{"art/effects/parilti.svg"};
        p.startRotation = {0, 360};
        p.angularSpeed = {-90, 90};
    }

    // The UI toolkit and physics add their corners here (see GallerySection).
    for (auto& [name, build] : sections()) build(scene);
}

ENGINE_SCENE("EngineGallery", buildGallery);

}  // namespace

// Stores the builder under its name, so a second section with the same name replaces the first.
// buildGallery runs the sections last and in name order; one registered after the scene is built
// isn't drawn until the next build.
GallerySection::GallerySection(const std::string& name, std::function<void(Scene&)> build) {
    sections()[name] = std::move(build);
}
