// The camera service: the list, the moving headless picture, letting the device go on focus
// loss, a camera that will not open or goes away, and the desktop backend over a folder that
// holds no real video device.
#include "engine/platform/DeviceCamera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/automation/Simulated.h"
#include "engine/core/Input.h"
#include "engine/platform/Device.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class Kamera : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        cfg.width = 320;
        cfg.height = 180;
        start("");
    }
};

// The number of bytes that differ between two pictures of the same size.
size_t farkliBaytlar(const Picture& a, const Picture& b) {
    EXPECT_EQ(a.pixels.size(), b.pixels.size());
    size_t n = 0;
    for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

}  // namespace

TEST_F(Kamera, TheListHoldsTheAddedCamerasInOrderWithTheirFacing) {
    EXPECT_TRUE(listCameras().empty());
    ASSERT_OK(camera("Arka", "rear"));
    ASSERT_OK(camera("Ön", "front"));
    ASSERT_OK(camera("Dış", "rear", true));
    auto liste = listCameras();
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].name, "Arka");
    EXPECT_FALSE(liste[0].frontFacing);
    EXPECT_EQ(liste[1].name, "Ön");
    EXPECT_TRUE(liste[1].frontFacing);
    EXPECT_EQ(liste[2].name, "Dış");   // a broken camera is still listed: only opening it fails
    ASSERT_OK(removeCamera("Ön"));
    ASSERT_EQ(listCameras().size(), 2u);
    EXPECT_FALSE(removeCamera("Ön").ok());
}

TEST_F(Kamera, AHeadlessCameraGivesAMovingPictureUntilStopped) {
    ASSERT_OK(camera("Arka", "rear"));
    LiveCamera cam("Arka");
    EXPECT_EQ(cam.width(), 0);   // nothing before the first frame
    cam.play();
    EXPECT_TRUE(cam.isPlaying());
    frames(2);
    EXPECT_TRUE(cam.deviceOpen());
    ASSERT_FALSE(cam.picture()->empty());
    EXPECT_GT(cam.width(), cam.height());
    EXPECT_EQ(cam.picture()->channels, 3);
    EXPECT_FALSE(cam.verticallyMirrored());
    EXPECT_EQ(cam.videoRotationAngle(), 0);
    Picture once = *cam.picture();
    uint64_t v = cam.picture()->version;
    wait(0.5);
    EXPECT_GT(cam.picture()->version, v + 10);   // a new frame every frame
    EXPECT_GT(farkliBaytlar(once, *cam.picture()), once.pixels.size() / 50);   // and it moves

    cam.stop();
    EXPECT_FALSE(cam.isPlaying());
    EXPECT_FALSE(cam.deviceOpen());
    v = cam.picture()->version;
    wait(0.2);
    EXPECT_EQ(cam.picture()->version, v);
    EXPECT_FALSE(cam.picture()->empty());   // the last frame stays
}

TEST_F(Kamera, TwoCamerasShowDifferentPictures) {
    ASSERT_OK(camera("Arka", "rear"));
    ASSERT_OK(camera("Ön", "front"));
    LiveCamera a("Arka"), b("Ön");
    a.play();
    b.play();
    frames(2);
    EXPECT_GT(farkliBaytlar(*a.picture(), *b.picture()), a.picture()->pixels.size() / 4);
}

TEST_F(Kamera, LosingTheFocusLetsTheDeviceGoAndRegainingItOpensItAgain) {
    ASSERT_OK(camera("Arka", "rear"));
    LiveCamera cam("Arka");
    cam.play();
    frames(2);
    ASSERT_TRUE(cam.deviceOpen());
    focusLost();
    frames(2);
    EXPECT_FALSE(cam.deviceOpen());
    EXPECT_TRUE(cam.isPlaying());   // still wanted: it comes back by itself
    uint64_t v = cam.picture()->version;
    wait(0.3);
    EXPECT_EQ(cam.picture()->version, v);
    focusGained();
    frames(3);
    EXPECT_TRUE(cam.deviceOpen());
    EXPECT_GT(cam.picture()->version, v);
}

TEST_F(Kamera, ACameraStartedWithoutFocusOpensOnlyWhenTheFocusComes) {
    ASSERT_OK(camera("Arka", "rear"));
    focusLost();
    frames(1);
    LiveCamera cam("Arka");
    cam.play();
    frames(2);
    EXPECT_FALSE(cam.deviceOpen());
    focusGained();
    frames(2);
    EXPECT_TRUE(cam.deviceOpen());
}

TEST_F(Kamera, ACameraThatCannotBeOpenedOrGoesAwayEndsWithTheReason) {
    struct Durum {
        const char* ne;
        bool bozuk;
        bool yok;
        bool sonraCikar;
        LiveCamera::Failure beklenen;
    };
    const Durum durumlar[] = {
        {"held by another program", true, false, false, LiveCamera::Failure::CannotOpen},
        {"not connected at all", false, true, false, LiveCamera::Failure::CannotOpen},
        {"unplugged while it plays", false, false, true, LiveCamera::Failure::Disconnected},
    };
    for (const Durum& d : durumlar) {
        automation::simulated().cameras.clear();
        if (!d.yok) ASSERT_OK(camera("Kamera", "front", d.bozuk));
        LiveCamera cam("Kamera");
        cam.play();
        frames(2);
        if (d.sonraCikar) {
            ASSERT_TRUE(cam.deviceOpen()) << d.ne;
            ASSERT_OK(removeCamera("Kamera"));
            frames(1);
        }
        EXPECT_EQ(cam.failure(), d.beklenen) << d.ne;
        EXPECT_FALSE(cam.isPlaying()) << d.ne;
        EXPECT_FALSE(cam.deviceOpen()) << d.ne;
        EXPECT_FALSE(cam.failureText().empty()) << d.ne;
        // Asked again once the camera is back, it plays.
        automation::simulated().cameras.clear();
        ASSERT_OK(camera("Kamera", "front"));
        cam.play();
        frames(2);
        EXPECT_EQ(cam.failure(), LiveCamera::Failure::None) << d.ne;
        EXPECT_TRUE(cam.deviceOpen()) << d.ne;
    }
}

// The desktop backend over a folder with no real device: nodes that are not capture devices
// are not listed, and a camera by a name that no device has fails to open without waiting.
TEST(MasaustuKamera, NodesThatAreNotCaptureDevicesAreNotListedAndCannotBeOpened) {
    auto klasor = std::filesystem::temp_directory_path() / "pofito-kamera-dugumleri";
    std::filesystem::remove_all(klasor);
    std::filesystem::create_directories(klasor);
    std::ofstream(klasor / "video0") << "not a device";
    std::ofstream(klasor / "video1");
    std::filesystem::create_directories(klasor / "video2");
    std::ofstream(klasor / "videoX") << "x";

    const bool oncekiSimule = device().simulated();
    device().setSimulated(false);
    setCaptureDeviceFolder(klasor.string());
    EXPECT_TRUE(listCameras().empty());
    {
        LiveCamera cam("video0");
        cam.play();
        updateLiveCameras();
        EXPECT_EQ(cam.failure(), LiveCamera::Failure::CannotOpen);
        EXPECT_FALSE(cam.isPlaying());
        EXPECT_FALSE(cam.failureText().empty());
    }
    finishCameraShutdowns();
    setCaptureDeviceFolder("/dev");
    device().setSimulated(oncekiSimule);
    std::filesystem::remove_all(klasor);
}
