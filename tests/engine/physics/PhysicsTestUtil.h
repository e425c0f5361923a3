/*
 * Gives physics tests a running app, quick bodies and a contact log. The fixture starts the app
 * singleton and loads an empty scene before each test, its builders create objects in the world,
 * and its frame helpers advance the app so that contacts can happen. A listener added to such an
 * object records what the engine calls on it, and the test reads that log between or after frames.
 */
#pragma once
// Headless app with one empty scene, stepped one physics step per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joints2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"

namespace phys_test {

// Writes down every contact its object hears.
struct Listener : engine::Comp<Listener> {
    struct Heard {
        bool begin;
        // Copied as strings, so the log stays readable after the other object has been removed.
        std::string otherName, otherTag;
        bool trigger;
        engine::Vec2 point;
    };
    std::vector<Heard> heard;
    bool removeOtherOnBegin = false;
    bool removeSelfOnBegin = false;
    int pointerDowns = 0, pointerUps = 0;
    int* beginsOut = nullptr;   // counts begins where the test can read them after this object is freed

    void ContactBegin(const engine::Contact& c) override {
        // Recorded before the removals below, while the name and tag of the other object can still
        // be read.
        heard.push_back({true, c.other->name, c.other->tag, c.trigger, c.point});
        if (beginsOut) ++*beginsOut;
        if (removeOtherOnBegin) c.other->remove();
        if (removeSelfOnBegin) object().remove();
    }
    void ContactEnd(const engine::Contact& c) override {
        heard.push_back({false, c.other->name, c.other->tag, c.trigger, c.point});
    }
    void PointerDown() override { ++pointerDowns; }
    void PointerUp() override { ++pointerUps; }

    // An empty name matches every object: count(true) is all begins heard, count(true, "A") only
    // those with an object named A.
    int count(bool begin, const std::string& otherName = "") const {
        int n = 0;
        for (auto& h : heard)
            if (h.begin == begin && (otherName.empty() || h.otherName == otherName)) ++n;
        return n;
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.entryScene = "";
        cfg.quietLog = true;
        cfg.dt = 0.02;
        ASSERT_TRUE(engine::App::get().init(cfg));
        ASSERT_NE(engine::scenes().loadNow("FizikDeneySahnesi"), nullptr);
    }
    void TearDown() override { engine::App::get().shutdown(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::App::get().frame();
    }
    // Runs frames until `done` or `limit` frames; true when it happened.
    template <class F>
    bool runUntil(F done, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            // Checked before the frame, so a condition that already holds costs no frame. The
            // check after the loop sees the result of the last frame.
            if (done()) return true;
            engine::App::get().frame();
        }
        return done();
    }

    engine::Object* box(const std::string& name, engine::Vec3 pos, engine::Vec2 size, bool dynamic) {
        engine::Object* o = engine::World::create(name);
        o->localPosition = pos;
        // Without a body the box has only its collider.
        if (dynamic) o->add<engine::Rigidbody2D>();
        o->add<engine::BoxCollider2D>().size = size;
        return o;
    }
    engine::Object* ball(const std::string& name, engine::Vec3 pos, float radius = 0.25f) {
        engine::Object* o = engine::World::create(name);
        o->localPosition = pos;
        o->add<engine::Rigidbody2D>();
        o->add<engine::CircleCollider2D>().radius = radius;
        return o;
    }
};

}  // namespace phys_test
