/*
 * Starts the whole app before each UI test and shuts it down after, so tests run real frames
 * instead of calling the UI's parts directly. A test builds elements under the canvas object, runs
 * a frame, then reads positions or sends touches through the app's shared input.
 */
#pragma once
// A headless app (1280x720) with one empty scene and a canvas, driven frame by frame.
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/DrawLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

class UiTest : public ::testing::Test {
protected:
    engine::Object* root = nullptr;
    engine::ui::Canvas* canvas = nullptr;

    void SetUp() override {
        // Registered before init, whose entryScene names it; the builder adds nothing.
        engine::SceneManager::registerBuilder("UiTestSahne", [](engine::Scene&) {});
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.width = 1280;
        cfg.height = 720;
        cfg.quietLog = true;
        cfg.entryScene = "UiTestSahne";
        // A failure here leaves root and canvas null; the test body is then skipped, but TearDown
        // still runs.
        ASSERT_TRUE(engine::App::get().init(cfg));
        // The layers are reached without the app, so they are reset on both sides of its life to
        // keep one test's changes from the next.
        engine::drawLayers().reset();
        root = engine::World::create("Canvas");
        canvas = &root->add<engine::ui::Canvas>();
    }
    void TearDown() override {
        engine::ui::setScreenSizeOverride(std::nullopt);
        engine::App::get().shutdown();
        engine::drawLayers().reset();
    }

    static void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::App::get().frame();
    }
    // A null parent means the canvas object.
    engine::Object* element(const char* name, engine::Object* parent, engine::Vec2 at, engine::Vec2 size) {
        engine::Object* o = engine::World::create(name, parent ? parent : root);
        o->add<engine::ui::UiRect>(at, size);
        return o;
    }
    engine::ui::Image& image(const char* name, engine::Object* parent, engine::Vec2 at, engine::Vec2 size,
                             engine::Color c = {1, 1, 1, 1}) {
        engine::Object* o = element(name, parent, at, size);
        auto& img = o->add<engine::ui::Image>();
        img.color = c;
        return img;
    }
    // EXPECT doesn't stop the caller, so a missing centre still returns a point, one off the
    // screen.
    static engine::Vec2 center(const engine::Object& o) {
        auto c = engine::ui::screenCenter(o);
        EXPECT_TRUE(c.has_value()) << o.name;
        return c.value_or(engine::Vec2{-1, -1});
    }
    // One finger: down, moves (one frame each), up.
    static void press(engine::Vec2 down, std::initializer_list<engine::Vec2> moves = {}) {
        // Each step gets its own frame: a press with two moves runs four.
        engine::input().pointerDown(down);
        frame();
        for (auto m : moves) {
            engine::input().pointerMove(m);
            frame();
        }
        engine::input().pointerUp();
        frame();
    }
};
