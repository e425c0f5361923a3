// The content gallery shows the whole kit: paging through it with "Ileri" meets every picture
// of the catalogue and every clip the build makes, one page at a time, and a sound button plays.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "support/GameTest.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gallery/ContentGallery.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

const fs::path kContent = fs::path(POFITO_SOURCE_DIR) / "content";

// Read straight from the files (not through the gallery's own lists), so a picture the gallery
// forgets is caught.
std::set<std::string> expectedPictures() {
    std::set<std::string> out;
    std::ifstream in(kContent / "art" / "KATALOG.md");
    for (std::string l; std::getline(in, l);)
        if (l.rfind("| art/", 0) == 0) out.insert(l.substr(2, l.find(' ', 2) - 2));
    // The jigsaw pieces are named by a pattern in the catalogue; take them from the folder.
    for (auto& e : fs::directory_iterator(kContent / "art" / "jigsaw"))
        if (e.path().extension() == ".svg") out.insert("art/jigsaw/" + e.path().filename().string());
    return out;
}

std::set<std::string> expectedClips() {
    std::set<std::string> out;
    std::ifstream in(kContent / "sound_manifest.txt");
    for (std::string l; std::getline(in, l);) {
        if (l.empty() || l[0] == '#') continue;
        std::istringstream ss(l);
        std::string clip;
        if (ss >> clip) out.insert(clip);
    }
    for (auto& e : fs::directory_iterator(kContent / "texts")) {
        if (e.path().extension() != ".tsv") continue;
        std::ifstream t(e.path());
        for (std::string l; std::getline(t, l);)
            if (!l.empty() && l[0] != '#' && l.find('\t') != std::string::npos)
                out.insert("voice/" + l.substr(0, l.find('\t')) + ".ogg");
    }
    return out;
}

// Names of the gallery items on screen now, by prefix ("Resim:" or "Ses:").
std::vector<std::string> visible(const std::string& prefix) {
    std::vector<std::string> out;
    World::forEachObject([&](Object& o) {
        if (o.activeInHierarchy() && o.name.rfind(prefix, 0) == 0) out.push_back(o.name.substr(prefix.size()));
    });
    return out;
}

class ContentGalleryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start("ContentGallery");
        frames(2);
    }
    GaleriYonetimi& manager() {
        auto* m = World::findComponent<GaleriYonetimi>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    bool ileriInteractable() { return World::find("Ileri")->get<ui::Button>()->interactable; }
};

}  // namespace

TEST_F(ContentGalleryTest, PagingWithIleriShowsEveryPictureAndClipOnce) {
    auto pictures = expectedPictures();
    auto clips = expectedClips();
    ASSERT_GT(pictures.size(), 300u);
    ASSERT_GT(clips.size(), 30u);

    std::map<std::string, int> seenPictures, seenClips;
    std::set<std::string> captions;
    int pages = 0;
    for (;;) {
        auto pics = visible("Resim:");
        auto sounds = visible("Ses:");
        // One page at a time: never an empty page, never two pages' worth at once.
        EXPECT_TRUE(pics.empty() != sounds.empty()) << "page " << pages;
        EXPECT_LE(pics.size(), 18u);
        EXPECT_LE(sounds.size(), 24u);
        for (auto& p : pics) {
            ++seenPictures[p];
            // The cell labels the picture with its file name and draws that very picture.
            Object* cell = World::find("Resim:" + p);
            EXPECT_EQ(textOf(*cell), p.substr(p.rfind('/') + 1));
            auto* img = cell->findInChildren(p + "/resim")->get<ui::Image>();
            EXPECT_EQ(img->picture.path, p);
        }
        for (auto& s : sounds) {
            ++seenClips[s];
            EXPECT_EQ(textOf(*World::find("Ses:" + s)), s);
        }
        captions.insert(textOf(*World::find("sayfaYazisi")));
        ++pages;
        if (!ileriInteractable()) break;
        ASSERT_OK(click("Ileri"));
        ASSERT_LT(pages, 200) << "Ileri never reaches an end";
    }
    EXPECT_EQ(int(captions.size()), pages) << "every page has its own caption";

    for (auto& p : pictures) EXPECT_EQ(seenPictures[p], 1) << p;
    for (auto& c : clips) EXPECT_EQ(seenClips[c], 1) << c;
    EXPECT_EQ(seenPictures.size(), pictures.size()) << "the gallery shows a picture the catalogue does not list";
    EXPECT_EQ(seenClips.size(), clips.size()) << "the gallery has a clip the build does not make";

    // And back again: Geri from the last page lands on the page before, the first one stops it.
    auto last = visible("Ses:");
    ASSERT_OK(click("Geri"));
    auto before = visible("Ses:");
    EXPECT_FALSE(before.empty());
    EXPECT_NE(before, last);
    for (int i = 0; i < pages; ++i) ASSERT_OK(click("Geri"));
    EXPECT_EQ(manager().sekme(), 0);
    EXPECT_EQ(manager().sayfa(), 0);
    EXPECT_FALSE(World::find("Geri")->get<ui::Button>()->interactable);
}

TEST_F(ContentGalleryTest, TabsJumpToTheirFolder) {
    ASSERT_OK(click("Sekme:planets"));
    auto pics = visible("Resim:");
    ASSERT_FALSE(pics.empty());
    for (auto& p : pics) EXPECT_EQ(p.rfind("art/planets/", 0), 0u) << p;
    EXPECT_NE(World::find("Resim:art/planets/mars.svg"), nullptr);
    EXPECT_EQ(World::find("Resim:art/action/ates.svg"), nullptr) << "the first page stays hidden";
}

TEST_F(ContentGalleryTest, TappingASoundButtonPlaysItOnTheGallerySource) {
    SoundSource* source = manager().galeriSesi;
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isPlaying());

    ASSERT_OK(click("Sekme:Sesler"));
    ASSERT_OK(click("Ses:sfx/yildiz.ogg"));
    EXPECT_TRUE(source->isPlaying()) << "no sound after tapping sfx/yildiz.ogg";

    // A short effect ends on its own in game time.
    wait(AudioClip::load("sfx/yildiz.ogg").length() + 0.5);
    EXPECT_FALSE(source->isPlaying());

    // Music plays until "Sustur".
    ASSERT_OK(click("Ileri"));
    ASSERT_OK(click("Ses:music/ana_muzik.ogg"));
    frames(5);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_OK(click("Sustur"));
    EXPECT_FALSE(source->isPlaying());

    // A voice clip made from the narration texts plays too.
    ASSERT_OK(click("Ses:voice/GezegenIci.ogg"));
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(ContentGalleryTest, TappingAPictureShowsItLargeUntilTappedAgain) {
    ASSERT_OK(click("Sekme:backgrounds"));
    ASSERT_OK(expectInactive("buyukResim"));
    ASSERT_OK(click("Resim:art/backgrounds/gecis_roket.svg"));
    ASSERT_OK(expectActive("buyukResim"));
    Object* pic = World::find("buyukResim/resim");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->get<ui::Image>()->picture.path, "art/backgrounds/gecis_roket.svg");
    // Drawn at its own size (600x600 fits the screen), so its outline is the kit's.
    EXPECT_EQ(pic->get<ui::UiRect>()->size.x, 600.f);
    EXPECT_EQ(pic->get<ui::UiRect>()->size.y, 600.f);

    // A full-screen layer is shrunk to fit, keeping its shape.
    ASSERT_OK(click("buyukResim"));
    ASSERT_OK(expectInactive("buyukResim"));
    ASSERT_OK(click("Resim:art/backgrounds/uzay.svg"));
    auto size = World::find("buyukResim/resim")->get<ui::UiRect>()->size;
    EXPECT_LE(size.y, 1080.f * 0.85f);
    EXPECT_NEAR(size.x / size.y, 1920.f / 1080.f, 0.01f);
    ASSERT_OK(click("buyukResim"));
    ASSERT_OK(expectInactive("buyukResim"));
}
