#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Capture.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

// The gallery builds, draws every kind of graphic for two seconds without a missing file, and
// its screenshot can be looked at (POFITO_GALLERY_PNG=/path.png keeps it).
TEST(EngineGallery, DrawsEveryKindWithoutMissingFiles) {
    AppConfig cfg;
    cfg.headless = true;
    cfg.entryScene = "EngineGallery";
    setLogQuiet(false);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(App::get().init(cfg));
    RenderSystem::get()->setLazyHeadless(false);
    for (int i = 0; i < 120; ++i) App::get().frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    ASSERT_NE(RenderSystem::get(), nullptr);
    EXPECT_GE(RenderSystem::get()->lastDrawCount(), 20);

    const char* keep = std::getenv("POFITO_GALLERY_PNG");
    std::string path = keep ? keep : (std::filesystem::temp_directory_path() / "pofito-galeri.png").string();
    EXPECT_TRUE(saveScreenshot(path));
    // Many different colours on screen: pictures, text and effects, not one flat fill.
    Picture p = captureScreen({0, 0, 1280, 720});
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 2 < p.pixels.size(); i += 3 * 97)
        colours.insert((uint32_t(p.pixels[i]) << 16) | (p.pixels[i + 1] << 8) | p.pixels[i + 2]);
    EXPECT_GT(colours.size(), 500u);
    App::get().shutdown();
    if (!keep) std::filesystem::remove(path);
}
