#pragma once
// A headless app with one empty scene and a camera, for drawing tests that read pixels back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/App.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/DrawLayers.h"
#include "engine/render/SpriteRenderer.h"

class RenderTest : public ::testing::Test {
protected:
    engine::Camera* camera = nullptr;

    void startApp(int w = 320, int h = 180) {
        engine::SceneManager::registerBuilder("RenderTestSahne", [](engine::Scene&) {});
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.width = w;
        cfg.height = h;
        cfg.entryScene = "RenderTestSahne";
        ASSERT_TRUE(engine::App::get().init(cfg));
        // These tests look at every drawn frame, not only captured ones.
        if (auto* rs = engine::RenderSystem::get()) rs->setLazyHeadless(false);
        engine::drawLayers().reset();
        engine::Object* cam = engine::World::create("MainCamera");
        camera = &cam->add<engine::Camera>();
        camera->background = {0, 0, 0, 1};
    }
    void SetUp() override { startApp(); }
    void TearDown() override {
        engine::App::get().shutdown();
        engine::drawLayers().reset();
    }

    // A plain white picture: tinted by the renderer's colour it draws a solid quad.
    static engine::Sprite white() {
        static engine::PicturePtr p = [] {
            auto pic = std::make_shared<engine::Picture>();
            pic->width = pic->height = 4;
            pic->channels = 4;
            pic->pixels.assign(4 * 4 * 4, 255);
            pic->version = 1;
            return pic;
        }();
        return engine::Sprite::fromPicture(p);
    }
    engine::SpriteRenderer& quad(const char* name, engine::Vec3 at, engine::Vec2 size, engine::Color c) {
        engine::Object* o = engine::World::create(name);
        o->localPosition = at;
        auto& s = o->add<engine::SpriteRenderer>(white());
        s.size = size;
        s.color = c;
        return s;
    }
    // The colour of one screen pixel of the last frame, as 0xRRGGBB.
    static unsigned pixel(int x, int y) {
        engine::Picture p = engine::captureScreen({x, y, 1, 1});
        return (unsigned(p.pixels[0]) << 16) | (unsigned(p.pixels[1]) << 8) | p.pixels[2];
    }
    // The pixel under a world point.
    unsigned pixelAt(engine::Vec2 world) const {
        engine::Vec2 s = camera->worldToScreen(world);
        return pixel(int(s.x), int(s.y));
    }
};
