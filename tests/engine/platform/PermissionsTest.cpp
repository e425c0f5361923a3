// The runtime-permission helper: the desktop grants at once; headless, the answers a script
// queues come in order, per permission, then "granted".
#include "engine/platform/Permissions.h"

#include <gtest/gtest.h>

#include "engine/automation/Driver.h"
#include "engine/automation/Simulated.h"
#include "engine/platform/Device.h"

using namespace engine;

namespace {
// The queued answers live in one shared simulated state, so it is emptied before and after each
// test; a leftover answer would be given to the next test that asks.
struct Izinler : ::testing::Test {
    automation::Driver d;
    void SetUp() override {
        automation::simulated() = {};
        device().setSimulated(true);
    }
    void TearDown() override {
        automation::simulated() = {};
        // Needed after the desktop test, which turns simulation off.
        device().setSimulated(true);
    }
    // Expects the answer to be there as soon as the request returns, with no frame run in between.
    static PermissionAnswer sor(const char* ad) {
        auto r = requestPermission(ad);
        EXPECT_TRUE(r->answered());
        EXPECT_EQ(r->name(), ad);
        return r->answer();
    }
};
constexpr const char* kDepolama = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kKamera = "android.permission.CAMERA";
}  // namespace

TEST_F(Izinler, HeadlessAnswersComeInTheOrderGivenThenGranted) {
    ASSERT_TRUE(d.permission(kDepolama, "ask-again").ok());
    ASSERT_TRUE(d.permission(kDepolama, "denied").ok());
    ASSERT_TRUE(d.permission(kKamera, "denied").ok());
    EXPECT_EQ(sor(kDepolama), PermissionAnswer::AskAgain);
    EXPECT_EQ(sor(kKamera), PermissionAnswer::Denied);   // each permission keeps its own queue
    // The camera request in between took nothing from this queue: ask-again, then denied, and once
    // it is empty, granted.
    EXPECT_EQ(sor(kDepolama), PermissionAnswer::Denied);
    EXPECT_EQ(sor(kDepolama), PermissionAnswer::Granted);
    EXPECT_EQ(sor(kKamera), PermissionAnswer::Granted);
}

TEST_F(Izinler, AScriptCannotQueueAWordThatIsNoAnswer) {
    EXPECT_EQ(d.permission(kKamera, "maybe").code, automation::Result::ScriptError);
    // The refused word left nothing in the queue, so the default answer comes.
    EXPECT_EQ(sor(kKamera), PermissionAnswer::Granted);
}

TEST_F(Izinler, TheDesktopGrantsAtOnceWhateverWasQueued) {
    ASSERT_TRUE(d.permission(kKamera, "denied").ok());
    // Switched off only after queueing, so a denial is really waiting when the desktop ignores it.
    device().setSimulated(false);
    EXPECT_EQ(sor(kKamera), PermissionAnswer::Granted);
    EXPECT_EQ(sor(kDepolama), PermissionAnswer::Granted);
}
