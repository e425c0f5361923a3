#pragma once
// Test fixture: the app headless with a fresh data folder, driven with the script verbs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/automation/Driver.h"
#include "engine/automation/Session.h"
#include "engine/core/App.h"

#define EXPECT_OK(expr)                                              \
    do {                                                             \
        auto r_ = (expr);                                            \
        EXPECT_TRUE(r_.ok()) << #expr << ": " << r_.message;         \
    } while (0)
#define ASSERT_OK(expr)                                              \
    do {                                                             \
        auto r_ = (expr);                                            \
        ASSERT_TRUE(r_.ok()) << #expr << ": " << r_.message;         \
    } while (0)

class GameTest : public ::testing::Test, public engine::automation::Driver {
protected:
    engine::AppConfig cfg;
    std::string dataDir;

    void SetUp() override {
        auto base = std::filesystem::temp_directory_path() / "pofito-tests";
        std::filesystem::create_directories(base);
        std::string tmpl = (base / "XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        dataDir = made ? made : (base / "fallback").string();
        // POFITO_TEST_WINDOW=1 plays the test in a real window (with a display), to watch it.
        const char* w = std::getenv("POFITO_TEST_WINDOW");
        cfg.headless = !(w && *w == '1');
        cfg.dataDir = dataDir;
        cfg.seed = 1;
        cfg.entryScene = "";   // tests choose what to load; see start()
    }
    // Starts the app with this entry scene ("" = nothing loaded).
    void start(const std::string& entryScene = "Menu") {
        cfg.entryScene = entryScene;
        ASSERT_TRUE(engine::automation::startSession(cfg));
        started_ = true;
    }
    // Stops the app and starts it again on the same data folder (a new run of the game).
    void restart(const std::string& entryScene = "Menu") {
        engine::automation::endSession();
        start(entryScene);
    }
    void TearDown() override {
        if (started_) engine::automation::endSession();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

private:
    bool started_ = false;
};
