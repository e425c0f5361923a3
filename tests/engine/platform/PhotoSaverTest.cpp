// The JPEG saver: the picture written whole (it decodes to what was saved) under the chosen
// storage directory, created when missing; nothing at all when it cannot be written.
#include "engine/platform/PhotoSaver.h"

#include <SDL2/SDL_image.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/Device.h"
#include "support/GameTest.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// A picture with flat areas and a hard edge, as a drawing has.
Picture cizim(int w, int h, int kanal = 3) {
    Picture p;
    p.width = w;
    p.height = h;
    p.channels = kanal;
    // Rows lie one after the other with no padding; fark() relies on the same layout.
    p.pixels.resize(size_t(w) * h * kanal);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For a width of 240 and 3 channels, the pixel at x 1, y 2 starts at byte (2 * 240 +
            // 1) * 3 = 1443.
            uint8_t* px = &p.pixels[(size_t(y) * w + x) * kanal];
            bool sol = x < w / 2;
            px[0] = sol ? 255 : 58;
            px[1] = sol ? 90 : 134;
            px[2] = y < h / 3 ? 95 : 255;
            if (kanal == 4) px[3] = 255;
        }
    return p;
}

// Noise: no encoder squeezes it small.
Picture gurultu(int w, int h) {
    // Only the size and layout are kept from the drawing; every byte is overwritten below.
    Picture p = cizim(w, h);
    // A fixed seed gives the same noise on every run, so file sizes and differences do not vary
    // between runs.
    uint32_t s = 12345;
    for (auto& b : p.pixels) {
        s = s * 1664525u + 1013904223u;
        // Takes the top byte, because the low bits of such a generator repeat after a few steps.
        b = uint8_t(s >> 24);
    }
    return p;
}

// Mean difference per channel between the picture and the decoded file.
double fark(const Picture& p, const std::string& dosya) {
    SDL_Surface* s = IMG_Load(dosya.c_str());
    // A file that does not load, or has the wrong size, gives a difference so large that any upper
    // limit on it fails.
    if (!s) return 1e9;
    // Converted so that each pixel is three bytes in the order red, green, blue, whatever format
    // the decoder chose.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    if (!rgb || rgb->w != p.width || rgb->h != p.height) {
        if (rgb) SDL_FreeSurface(rgb);
        return 1e9;
    }
    double toplam = 0;
    for (int y = 0; y < p.height; ++y) {
        // A surface row may be padded, so rows are found by pitch and not by width * 3.
        auto* satir = static_cast<const uint8_t*>(rgb->pixels) + size_t(y) * rgb->pitch;
        // Compares three channels but steps through the picture by its own channel count, so the
        // alpha of a 4-channel picture is skipped.
        for (int x = 0; x < p.width; ++x)
            for (int c = 0; c < 3; ++c)
                toplam += std::abs(int(satir[x * 3 + c]) - int(p.pixels[(size_t(y) * p.width + x) * p.channels + c]));
    }
    SDL_FreeSurface(rgb);
    // If every channel were off by 2, the result would be 2.0, whatever the picture's size.
    return toplam / (double(p.width) * p.height * 3);
}

// With the error code a missing folder gives an empty list instead of an exception. The order of
// the names is not defined.
std::vector<std::string> dosyalar(const fs::path& klasor) {
    std::vector<std::string> v;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(klasor, ec)) v.push_back(e.path().filename().string());
    return v;
}

class FotoKaydedici : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start("");
    }
    fs::path klasor() const { return fs::path(dataDir) / "Pictures" / "PofitoGezegenler"; }
};

}  // namespace

TEST_F(FotoKaydedici, WritesAJpegThatDecodesToThePictureInAFolderItCreates) {
    // Must be missing at first, or the test would not show that the saver creates it.
    ASSERT_FALSE(fs::exists(klasor()));
    for (int kanal : {3, 4}) {
        Picture p = cizim(240, 160, kanal);
        std::string ad = "resim" + std::to_string(kanal) + ".png";
        std::string yol = savePictureJpeg(p, ApplicationPath::PersistentData, "PofitoGezegenler", ad, 90);
        // The ending is added, not exchanged: "resim3.png" becomes "resim3.png.jpg".
        EXPECT_EQ(yol, (klasor() / (ad + ".jpg")).string());
        std::ifstream f(yol, std::ios::binary);
        unsigned char imza[3] = {};
        f.read(reinterpret_cast<char*>(imza), 3);
        EXPECT_EQ(imza[0], 0xFF);   // a JPEG, whatever the name says before ".jpg"
        EXPECT_EQ(imza[1], 0xD8);
        EXPECT_EQ(imza[2], 0xFF);
        // JPEG loses detail, so the pixels are compared by mean difference, here under 4 of 255
        // levels.
        EXPECT_LT(fark(p, yol), 4.0) << kanal;
    }
    // Only the finished files are left: no temporary file beside them.
    auto v = dosyalar(klasor());
    // Sorted because the directory is listed in no fixed order.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<std::string>{"resim3.png.jpg", "resim4.png.jpg"}));
}

TEST_F(FotoKaydedici, QualityNinetyKeepsMoreThanALowQuality) {
    // Noise has detail everywhere, so the lower quality shows clearly both in the error and in the
    // file size.
    Picture p = gurultu(64, 64);
    std::string iyi = savePictureJpeg(p, ApplicationPath::AppData, "k", "iyi", 90);
    std::string kotu = savePictureJpeg(p, ApplicationPath::AppData, "k", "kotu", 20);
    ASSERT_FALSE(iyi.empty());
    ASSERT_FALSE(kotu.empty());
    EXPECT_LT(fark(p, iyi), fark(p, kotu));
    EXPECT_GT(fs::file_size(iyi), fs::file_size(kotu));
}

TEST_F(FotoKaydedici, HeadlessTheStorageChoicesLieUnderTheDataFolder) {
    EXPECT_EQ(storageDirectory(ApplicationPath::PersistentData), dataDir + "/Pictures");
    EXPECT_EQ(storageDirectory(ApplicationPath::TemporaryCache), dataDir + "/cache");
    EXPECT_EQ(storageDirectory(ApplicationPath::AppData), dataDir);
    EXPECT_EQ(storageDirectory(ApplicationPath::Assets), "");
}

TEST_F(FotoKaydedici, TheDesktopSavesIntoTheUsersPicturesFolder) {
    // A home folder made inside the test's data folder keeps the real user's pictures out of it.
    fs::path ev = fs::path(dataDir) / "ev";
    fs::create_directories(ev / ".config");
    std::string eskiEv = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* eskiConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied before the environment is changed, as the pointer may not stay valid. Afterwards the
    // pointer itself only tells whether the variable was set.
    std::string eskiConfigDeger = eskiConfig ? eskiConfig : "";
    setenv("HOME", ev.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
    device().setSimulated(false);

    // No user-dirs file exists yet, so the plain Pictures folder under HOME is used.
    EXPECT_EQ(storageDirectory(ApplicationPath::PersistentData), (ev / "Pictures").string());
    std::ofstream(ev / ".config" / "user-dirs.dirs") << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\n"
                                                     << "XDG_PICTURES_DIR=\"$HOME/Resimler\"\n";
    // The same call now gives the folder named in the file, with $HOME filled in, so the earlier
    // answer was not kept.
    EXPECT_EQ(storageDirectory(ApplicationPath::PersistentData), (ev / "Resimler").string());
    std::string yol = savePictureJpeg(cizim(32, 32), ApplicationPath::PersistentData, "PofitoGezegenler", "a.png", 90);
    EXPECT_EQ(yol, (ev / "Resimler" / "PofitoGezegenler" / "a.png.jpg").string());
    EXPECT_TRUE(fs::exists(yol));
    // Only the pictures folder moves to the user's home; the app's data stays where it was.
    EXPECT_EQ(storageDirectory(ApplicationPath::AppData), dataDir);

    device().setSimulated(true);
    setenv("HOME", eskiEv.c_str(), 1);
    if (eskiConfig) setenv("XDG_CONFIG_HOME", eskiConfigDeger.c_str(), 1);
}

TEST_F(FotoKaydedici, NothingIsWrittenWhereNothingCanBe) {
    Picture p = cizim(32, 32);
    // The read-only assets.
    EXPECT_EQ(savePictureJpeg(p, ApplicationPath::Assets, "PofitoGezegenler", "a.png", 90), "");
    // A file where the folder should be (a folder that cannot be made, even for root).
    fs::create_directories(fs::path(dataDir) / "Pictures");
    std::ofstream(fs::path(dataDir) / "Pictures" / "PofitoGezegenler") << "not a folder";
    EXPECT_EQ(savePictureJpeg(p, ApplicationPath::PersistentData, "PofitoGezegenler", "a.png", 90), "");
    // An empty picture and an empty name.
    EXPECT_EQ(savePictureJpeg(Picture{}, ApplicationPath::AppData, "k", "a.png", 90), "");
    EXPECT_EQ(savePictureJpeg(p, ApplicationPath::AppData, "k", "", 90), "");
    // Holds whether the folder was never made or was made and left empty.
    EXPECT_TRUE(dosyalar(fs::path(dataDir) / "k").empty());
}

TEST_F(FotoKaydedici, AFullDiskLeavesNoHalfPictureBehind) {
    // The file-size limit stops the write part way, as a full disk does.
    Picture p = gurultu(200, 200);
    // Saved before the limit is set: it shows that this picture can be written here, and it must
    // survive the failed save beside it.
    ASSERT_FALSE(savePictureJpeg(p, ApplicationPath::AppData, "dolu", "once", 90).empty());
    rlimit eski{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &eski), 0);
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // fails with an error that the saver can handle.
    auto eskiSinyal = signal(SIGXFSZ, SIG_IGN);
    rlimit sinir = eski;
    // Lowers only the soft limit. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    sinir.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &sinir), 0);
    std::string yol = savePictureJpeg(p, ApplicationPath::AppData, "dolu", "sonra", 90);
    // Lifted before the checks, because the limit holds for every file the process writes, not
    // just the picture.
    setrlimit(RLIMIT_FSIZE, &eski);
    signal(SIGXFSZ, eskiSinyal);
    EXPECT_EQ(yol, "");
    // Neither a cut-off "sonra.jpg" nor a temporary file may remain.
    EXPECT_EQ(dosyalar(fs::path(dataDir) / "dolu"), (std::vector<std::string>{"once.jpg"}));
}
