// The content gallery: the whole picture and sound kit on screen, one grid page at a time.
#include "gallery/ContentGallery.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/TextTable.h"
#include "engine/platform/Asset.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Color kZemin = Color::rgb(0x0B0A2A);
const Color kKutu = Color::rgb(0x7F88A8);      // mid tone: navy outlines and cream stars both show on it
const Color kKrem = Color::rgb(0xFFF6DA);
const Color kCizgi = Color::rgb(0x1B1340);
const Color kSekme = Color::rgb(0x2A2275);
const Color kSeciliSekme = Color::rgb(0x3A86FF);

// Picture grid: 6 x 3 cells; sound grid: 4 x 6 buttons.
constexpr int kResimSutun = 6, kResimSatir = 3;
constexpr int kSesSutun = 4, kSesSatir = 6;
// The grid area is 1800 by 690 units, which gives picture cells of 300 x 230 and sound cells of
// 450 x 115 before the gaps are taken off.
constexpr float kIzgaraUst = 285.f, kIzgaraAlt = -405.f, kIzgaraGenislik = 1800.f;

// A file that can't be read gives an empty list, not an error. The trailing carriage return is cut
// so files with Windows line ends parse the same way.
std::vector<std::string> lines(const std::string& relative) {
    std::istringstream in(asset::readAll(relative).value_or(""));
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// With no slash, rfind gives npos and adding 1 wraps to 0, so the whole string comes back.
std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Both the sort in galeriResimleri and the tab grouping use this as their key. In the example a is
// 4 and the next slash is at 11, so 7 characters are taken.
std::string folderOf(const std::string& picture) {   // "art/planets/mars.svg" -> "planets"
    auto a = picture.find('/') + 1;
    return picture.substr(a, picture.find('/', a) - a);
}

Object* element(const std::string& name, Object* parent, Vec2 at, Vec2 size) {
    Object* o = World::create(name, parent);
    o->add<UiRect>(at, size);
    return o;
}

Text& text(const std::string& name, Object* parent, const std::string& s, float size, Vec2 at, Vec2 box) {
    Object* o = element(name, parent, at, box);
    auto& t = o->add<Text>(s, size);
    t.color = kKrem;
    t.outlineWidth = size * 0.1f;
    t.outlineColor = kCizgi;
    return t;
}

// The caption becomes a child named "yazi"; the sound buttons look it up by that name to change
// its wrapping, so the name has to stay in step.
Button& button(const std::string& name, Object* parent, Vec2 at, Vec2 size, Color c, const std::string& caption,
               float fontSize) {
    Object* o = element(name, parent, at, size);
    o->add<Image>(Sprite{}, c);
    auto& b = o->add<Button>();
    if (!caption.empty()) {
        Text& t = text("yazi", o, caption, fontSize, {0, 0}, {size.x - 16, size.y});
        t.wrap = true;
    }
    return b;
}

// The centre of cell i of a cols x rows grid filling the gallery's grid area.
Vec2 cellCentre(int i, int cols, int rows) {
    // Cells run left to right, then down. Cell 7 of the 6 x 3 grid is column 1, row 1, with its
    // centre at x = -900 + 300 * 1.5 = -450 and y = 285 - 230 * 1.5 = -60.
    float w = kIzgaraGenislik / cols, h = (kIzgaraUst - kIzgaraAlt) / rows;
    int c = i % cols, r = i / cols;
    return {-kIzgaraGenislik * 0.5f + w * (c + 0.5f), kIzgaraUst - h * (r + 0.5f)};
}

// The picture's own size, from its svg element (reference pixels).
Vec2 ownSize(const std::string& picture) {
    // Only the first 600 characters are searched, enough for an opening tag near the top of the
    // file.
    std::string head = asset::readAll(picture).value_or("").substr(0, 600);
    auto attr = [&](const char* name) {
        // The leading space keeps "width" from matching inside "stroke-width". The 3 added below
        // skips that space, the equals sign and the quote; an attribute that isn't found counts as
        // 0, which ResimBuyut replaces.
        auto at = head.find(std::string(" ") + name + "=\"");
        return at == std::string::npos ? 0.f : std::strtof(head.c_str() + at + std::strlen(name) + 3, nullptr);
    };
    return {attr("width"), attr("height")};
}

Object* pictureCell(Object* page, const std::string& picture, Vec2 at, GaleriYonetimi& m) {
    // The gaps leave a cell of 280 x 216. The tile takes 280 x 172 of it, raised by 22 to touch
    // the top edge, and the 44 units left at the bottom hold the file name.
    Vec2 cell{kIzgaraGenislik / kResimSutun - 20, (kIzgaraUst - kIzgaraAlt) / kResimSatir - 14};
    Object* o = element("Resim:" + picture, page, at, cell);
    // The tile is the picture's frame; the label under it says which file it is.
    Object* tile = element(picture + "/kutu", o, {0, 22}, {cell.x, cell.y - 44});
    tile->add<Image>(Sprite{}, kKutu);
    Object* pic = element(picture + "/resim", tile, {0, 0}, {cell.x - 16, cell.y - 60});
    auto& img = pic->add<Image>(Sprite{picture});
    img.preserveAspect = true;
    // Keeps the picture from catching taps meant for the cell's button.
    img.raycastTarget = false;
    Text& t = text(picture + "/ad", o, fileName(picture), 24, {0, -cell.y * 0.5f + 20}, {cell.x + 16, 40});
    t.wrap = false;
    // The path is captured by copy because the parameter may be gone by the time of the tap; the
    // manager is captured by reference and has to outlive the button.
    o->add<Button>().onClick.push_back([&m, picture] { m.ResimBuyut(picture); });
    return o;
}

Color soundColour(const std::string& clip) {
    // rfind with start 0 can only match at the beginning, so this is a prefix test. Clips with
    // neither prefix get the blue at the end.
    if (clip.rfind("music/", 0) == 0) return Color::rgb(0xFF7EB6);   // play and music
    if (clip.rfind("voice/", 0) == 0) return Color::rgb(0x9B5DE5);   // the narrator
    return Color::rgb(0x3A86FF);
}

// Builds every tab and page up front and hands them to the manager, whose Goster then only
// switches them on and off. The manager is made before the buttons because their callbacks hold a
// reference to it.
void buildContentGallery(Scene&) {
    Object* cam = World::create("MainCamera");
    cam->add<Camera>().background = kZemin;

    Object* root = World::create("GaleriCanvas");
    root->add<Canvas>();
    Object* back = World::create("arkaPlan", root);
    back->add<UiRect>().fill();
    back->add<Image>(Sprite{}, kZemin).raycastTarget = false;

    Object* managerObj = World::create("GaleriYonetimi");
    auto& m = managerObj->add<GaleriYonetimi>();
    m.galeriSesi = &managerObj->add<SoundSource>();

    text("baslik", root, "İçerik Galerisi", 56, {-620, 490}, {640, 80}).color = Color::rgb(0xFFD23F);
    m.sayfaYazisi = &text("sayfaYazisi", root, "", 40, {300, 490}, {1100, 80}).object();

    // Tabs in two rows: the art folders in the catalogue's order, the sounds last.
    std::map<std::string, std::vector<std::string>> byFolder;
    // The map walks its keys in sorted order, so the folder tabs come out by name, while the
    // pictures inside a folder keep the order of galeriResimleri.
    for (auto& p : galeriResimleri()) byFolder[folderOf(p)].push_back(p);
    std::vector<std::string> names;
    for (auto& [folder, _] : byFolder) names.push_back(folder);
    names.push_back("Sesler");
    // Rounds up so two rows always suffice: 9 tabs give 5 and 4, each 1840 / 5 = 368 wide. The
    // sounds tab is always there, so the division below never meets zero.
    const int perRow = int(names.size() + 1) / 2;
    const float tabW = 1840.f / perRow;

    Object* pagesRoot = World::create("sayfalar", root);
    pagesRoot->add<UiRect>().fill();
    for (size_t i = 0; i < names.size(); ++i) {
        GaleriYonetimi::Sekme s;
        s.ad = names[i];
        int row = int(i) / perRow, col = int(i) % perRow;
        Vec2 at{-920 + tabW * (col + 0.5f), 400.f - row * 66.f};
        Button& b = button("Sekme:" + s.ad, root, at, {tabW - 10, 58}, kSekme, s.ad, 26);
        // Copied by value into the callback; it matches the tab's place in sekmeler because tabs
        // are pushed in the order of names.
        int index = int(i);
        b.onClick.push_back([&m, index] { m.SekmeAc(index); });
        s.dugme = &b.object();

        if (s.ad == "Sesler") {
            auto clips = galeriSesleri();
            const int per = kSesSutun * kSesSatir;
            for (size_t k = 0; k < clips.size(); ++k) {
                // A page is opened for every 24th clip. Clip 0 opens the first, so back() below
                // always has a page to return; an empty list leaves the tab with no pages.
                if (k % per == 0)
                    s.sayfalar.push_back(element("Sayfa:Sesler:" + std::to_string(k / per + 1), pagesRoot, {0, 0}, {1920, 1080}));
                Vec2 cell{kIzgaraGenislik / kSesSutun - 24, (kIzgaraUst - kIzgaraAlt) / kSesSatir - 16};
                const std::string clip = clips[k];
                // Long voice keys get a smaller font rather than a broken line.
                float size = std::min(30.f, (cell.x - 24) / (0.64f * float(clip.size())));
                Button& sb = button("Ses:" + clip, s.sayfalar.back(), cellCentre(int(k % per), kSesSutun, kSesSatir),
                                    cell, soundColour(clip), clip, size);
                // Turning wrap off holds the key on one line, and the font size was picked to fit:
                // the cell is 426 wide, so 30 characters give 402 / 19.2, about 21, while up to 20
                // characters keep the full 30.
                if (auto* t = sb.object().child("yazi")) t->get<Text>()->wrap = false;
                sb.onClick.push_back([&m, clip] { m.SesCal(clip); });
            }
        } else {
            auto& pics = byFolder[s.ad];
            const int per = kResimSutun * kResimSatir;
            for (size_t k = 0; k < pics.size(); ++k) {
                // 18 pictures fill a page, so 40 of them make pages of 18, 18 and 4.
                if (k % per == 0)
                    s.sayfalar.push_back(element("Sayfa:" + s.ad + ":" + std::to_string(k / per + 1), pagesRoot, {0, 0},
                                                 {1920, 1080}));
                pictureCell(s.sayfalar.back(), pics[k], cellCentre(int(k % per), kResimSutun, kResimSatir), m);
            }
        }
        // s is moved from here, so nothing after this may read it. The callback above holds the
        // index and not a pointer into sekmeler, which may reallocate as it grows.
        m.sekmeler.push_back(std::move(s));
    }

    // Paging along the bottom edge, with the kit's own arrow buttons.
    auto arrow = [&](const char* name, const char* picture, float x) {
        Object* o = element(name, root, {x, -470}, {110, 110});
        o->add<Image>(Sprite{picture});
        return &o->add<Button>();
    };
    Button* geri = arrow("Geri", "art/ui/geri.svg", -860);
    geri->onClick.push_back([&m] { m.Geri(); });
    // Kept so that Goster can disable the arrow at the very first page, as it does the other one
    // at the very last.
    m.geriDugmesi = &geri->object();
    Button* ileri = arrow("Ileri", "art/ui/ileri.svg", 860);
    ileri->onClick.push_back([&m] { m.Ileri(); });
    m.ileriDugmesi = &ileri->object();
    Button& sus = button("Sustur", root, {0, -470}, {260, 90}, Color::rgb(0xFF5A5F), "Sustur", 36);
    sus.onClick.push_back([&m] { m.Sustur(); });

    // The enlarged picture covers the whole screen; a tap anywhere closes it.
    Object* big = World::create("buyukResim", root);
    big->add<UiRect>().fill();
    big->add<Image>(Sprite{}, Color::rgb(0x171650, 0.96f));
    big->add<Button>().onClick.push_back([&m] { m.BuyukResmiKapat(); });
    // The 100 x 100 sizes here are only starting values: ResimBuyut finds these children by name
    // and resizes them before showing the overlay. Neither image takes taps, which leaves them to
    // the button behind.
    element("buyukResim/kutu", big, {0, 20}, {100, 100})->add<Image>(Sprite{}, kKutu).raycastTarget = false;
    Object* bigPic = element("buyukResim/resim", big, {0, 20}, {100, 100});
    bigPic->add<Image>().raycastTarget = false;
    text("buyukResim/ad", big, "", 36, {0, -490}, {1800, 60});
    big->hide();
    m.buyukResim = big;
}

ENGINE_SCENE("ContentGallery", buildContentGallery);

}  // namespace

std::vector<std::string> galeriResimleri() {
    std::vector<std::string> out;
    for (auto& l : lines("art/KATALOG.md")) {
        // Only table rows whose first column is an art path count; headings, rules and prose are
        // skipped.
        if (l.rfind("| art/", 0) != 0) continue;
        // The path starts at 2, after the bar and space, and ends at the next space: "|
        // art/planets/mars.svg |" has end = 22 and yields 20 characters.
        auto end = l.find(' ', 2);
        out.push_back(l.substr(2, end - 2));
    }
    // The jigsaw pieces follow one pattern and are listed in their own file.
    for (auto& l : lines("art/jigsaw/parcalar.txt")) {
        if (l.empty() || l[0] == '#') continue;
        // Only the first word is the file name; whatever follows it on the line is ignored.
        std::istringstream ss(l);
        std::string file;
        ss >> file;
        if (!file.empty()) out.push_back("art/jigsaw/" + file);
    }
    // Brings each folder's pictures together; being stable, it keeps the listed order within a
    // folder.
    std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return folderOf(a) < folderOf(b);
    });
    return out;
}

// Takes the first word of each manifest line that isn't blank or a # comment, then adds the voice
// clips. Duplicates are not removed, so a key found in two tables gets two buttons.
std::vector<std::string> galeriSesleri() {
    std::vector<std::string> out;
    for (auto& l : lines("sound_manifest.txt")) {
        if (l.empty() || l[0] == '#') continue;
        std::istringstream ss(l);
        std::string clip;
        ss >> clip;
        if (!clip.empty()) out.push_back(clip);
    }
    // Every key of every texts file is voiced into voice/<key>.ogg.
    for (auto& tsv : asset::list("texts", ".tsv"))
        for (auto& r : parseTextTable(asset::readAll(tsv).value_or("")).rows) out.push_back("voice/" + r.key + ".ogg");
    return out;
}

void GaleriYonetimi::Ileri() {
    if (sekmeler.empty()) return;
    // A tab without pages fails this test too, so paging walks on through it. On the last page of
    // the last tab neither branch runs and the position stays.
    if (sayfa_ + 1 < int(sekmeler[sekme_].sayfalar.size())) {
        ++sayfa_;
    } else if (sekme_ + 1 < int(sekmeler.size())) {
        ++sekme_;
        sayfa_ = 0;
    }
    Goster();
}

void GaleriYonetimi::Geri() {
    if (sekmeler.empty()) return;
    if (sayfa_ > 0) {
        --sayfa_;
    } else if (sekme_ > 0) {
        --sekme_;
        // Lands on the last page of the earlier tab; max keeps the page at 0 when that tab has
        // none.
        sayfa_ = std::max(0, int(sekmeler[sekme_].sayfalar.size()) - 1);
    }
    Goster();
}

void GaleriYonetimi::SekmeAc(int index) {
    // An index out of range is ignored and the current page stays, so sekme_ remains a valid index
    // for Goster.
    if (index < 0 || index >= int(sekmeler.size())) return;
    sekme_ = index;
    sayfa_ = 0;
    Goster();
}

void GaleriYonetimi::SesCal(const std::string& clip) {
    if (!galeriSesi) return;
    // One clip at a time, so each can be heard alone.
    galeriSesi->stop();
    galeriSesi->playOneShot(AudioClip::load(clip));
}

void GaleriYonetimi::Sustur() {
    if (galeriSesi) galeriSesi->stop();
}

void GaleriYonetimi::ResimBuyut(const std::string& picture) {
    if (!buyukResim) return;
    // At its own size, where the outline is the kit's 5 px, unless that is larger than the screen.
    Vec2 own = ownSize(picture);
    // Stands in for a size that couldn't be read and also keeps the divisions below away from
    // zero.
    if (own.x <= 0 || own.y <= 0) own = {900, 900};
    // The 1 means pictures are shrunk but never enlarged: 1200 x 1720 gives min(1, 1.5, 0.5) = 0.5
    // and is shown at 600 x 860.
    float k = std::min({1.f, 1800.f / own.x, 860.f / own.y});
    Vec2 shown{own.x * k, own.y * k};
    if (auto* box = buyukResim->child("buyukResim/kutu")) box->get<UiRect>()->size = {shown.x + 24, shown.y + 24};
    if (auto* pic = buyukResim->child("buyukResim/resim")) {
        pic->get<UiRect>()->size = shown;
        pic->get<Image>()->picture = Sprite{picture};
    }
    if (auto* caption = buyukResim->child("buyukResim/ad")) {
        char size[64];
        // Adding 0.5 before the cut to int rounds to the nearest percent. The example above reads
        // "(1200x1720, 50%)".
        std::snprintf(size, sizeof size, "  (%gx%g, %d%%)", own.x, own.y, int(k * 100 + 0.5f));
        caption->get<Text>()->text = picture + size;
    }
    buyukResim->show();
}

void GaleriYonetimi::BuyukResmiKapat() {
    if (buyukResim) buyukResim->hide();
}

// Brings the screen in line with sekme_ and sayfa_. Paging methods change those two and then call
// this, so any new way of moving has to do the same.
void GaleriYonetimi::Goster() {
    for (int i = 0; i < int(sekmeler.size()); ++i) {
        auto& s = sekmeler[i];
        for (int p = 0; p < int(s.sayfalar.size()); ++p) s.sayfalar[p]->setActive(i == sekme_ && p == sayfa_);
        if (auto* img = s.dugme ? s.dugme->get<Image>() : nullptr) img->color = i == sekme_ ? kSeciliSekme : kSekme;
    }
    if (sekmeler.empty()) return;
    const auto& s = sekmeler[sekme_];
    // Counts an empty tab as one page, so its caption reads 1 / 1 and the test for the last page
    // still holds.
    int pages = std::max<int>(1, int(s.sayfalar.size()));
    if (sayfaYazisi)
        if (auto* t = sayfaYazisi->get<Text>())
            t->text = s.ad + "  ·  sayfa " + std::to_string(sayfa_ + 1) + " / " + std::to_string(pages);
    bool first = sekme_ == 0 && sayfa_ == 0;
    bool last = sekme_ + 1 == int(sekmeler.size()) && sayfa_ + 1 >= pages;
    if (geriDugmesi)
        if (auto* b = geriDugmesi->get<Button>()) b->interactable = !first;
    if (ileriDugmesi)
        if (auto* b = ileriDugmesi->get<Button>()) b->interactable = !last;
}
