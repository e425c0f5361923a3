// The picture kit: every picture must draw with the game's own SVG loader, use only the
// palette of the style sheet, avoid what the loader silently skips, and be listed where the
// scenes look pictures up.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <cmath>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kArt = fs::path(POFITO_SOURCE_DIR) / "content" / "art";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<fs::path> allPictures() {
    std::vector<fs::path> out;
    if (!fs::exists(kArt)) return out;
    for (const auto& e : fs::recursive_directory_iterator(kArt))
        if (e.is_regular_file() && e.path().extension() == ".svg") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string rel(const fs::path& p) { return fs::relative(p, kArt).generic_string(); }

// Rasterises at `height` pixels with the loader the game draws with; counts visible pixels.
int visiblePixels(const fs::path& p, int height, int* width = nullptr) {
    SDL_RWops* rw = SDL_RWFromFile(p.string().c_str(), "rb");
    if (!rw) return -1;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, height);
    SDL_RWclose(rw);
    if (!s) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return -1;
    int count = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] > 16) ++count;
    }
    if (width) *width = rgba->w;
    SDL_FreeSurface(rgba);
    return count;
}

std::pair<double, double> ownSize(const std::string& svg) {
    std::smatch m;
    std::regex w(R"re(<svg[^>]*\swidth="([0-9.]+)")re"), h(R"re(<svg[^>]*\sheight="([0-9.]+)")re");
    double ww = std::regex_search(svg, m, w) ? std::stod(m[1]) : 0;
    double hh = std::regex_search(svg, m, h) ? std::stod(m[1]) : 0;
    return {ww, hh};
}

}  // namespace

TEST(ResimKiti, EveryPictureDrawsSomethingWithTheGameLoader) {
    auto pics = allPictures();
    ASSERT_GT(pics.size(), 300u) << "picture kit missing under " << kArt;
    for (const auto& p : pics) {
        int w = 0;
        int n = visiblePixels(p, 64, &w);
        EXPECT_GT(n, 0) << rel(p) << ": draws nothing (or cannot be read: " << SDL_GetError() << ")";
        auto [ow, oh] = ownSize(readFile(p));
        EXPECT_GT(ow, 0) << rel(p) << ": no width";
        EXPECT_GT(oh, 0) << rel(p) << ": no height";
        // the loader keeps the picture's proportions
        if (ow > 0 && oh > 0) {
            EXPECT_NEAR(w, 64.0 * ow / oh, 1.5) << rel(p);
        }
    }
}

// A gradient is drawn as a gradient by the game's loader, not as its last colour with a line of
// its first along one edge (what a bare fraction as a gradient end gives with this loader).
TEST(ResimKiti, GradientsAreDrawnAsGradients) {
    int mitGradient = 0;
    for (const auto& p : allPictures()) {
        std::string svg = readFile(p);
        if (svg.find("Gradient ") == std::string::npos) continue;
        ++mitGradient;
        const std::regex bareFraction(R"re(<(linear|radial)Gradient[^>]*\s(x1|y1|x2|y2|cx|cy|r)="[0-9.]+")re");
        EXPECT_FALSE(std::regex_search(svg, bareFraction)) << rel(p) << ": gradient ends as bare fractions";
    }
    EXPECT_GT(mitGradient, 0);
    // The scene-change curtain: dark at the top, lighter towards the bottom.
    SDL_RWops* rw = SDL_RWFromFile((kArt / "backgrounds" / "gecis_perde.svg").string().c_str(), "rb");
    ASSERT_NE(rw, nullptr);
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, 200);
    SDL_RWclose(rw);
    ASSERT_NE(s, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    ASSERT_NE(rgba, nullptr);
    auto parlaklik = [&](int y) {
        const Uint8* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * (rgba->w / 3);
        return int(px[0]) + px[1] + px[2];
    };
    const int ust = parlaklik(3), orta = parlaklik(rgba->h / 2), alt = parlaklik(rgba->h - 3);
    SDL_FreeSurface(rgba);
    EXPECT_LT(ust + 20, orta);
    EXPECT_LT(orta + 20, alt);
}

TEST(ResimKiti, UsesNothingTheLoaderSkips) {
    const std::regex skipped(R"(<(text|use|image|clipPath|mask|filter|pattern|symbol|style|foreignObject)[\s>/])");
    for (const auto& p : allPictures()) {
        std::string svg = readFile(p);
        EXPECT_FALSE(std::regex_search(svg, skipped)) << rel(p) << " uses an element the loader skips";
        // every gradient a shape points at is defined in the same picture
        std::smatch m;
        std::string rest = svg;
        const std::regex ref(R"(url\(#([A-Za-z0-9_-]+)\))");
        while (std::regex_search(rest, m, ref)) {
            EXPECT_NE(svg.find("id=\"" + m[1].str() + "\""), std::string::npos)
                << rel(p) << " points at missing gradient " << m[1];
            rest = m.suffix();
        }
    }
}

TEST(ResimKiti, EveryColourComesFromTheStyleSheetPalette) {
    std::string style = readFile(kArt / "STYLE.md");
    ASSERT_FALSE(style.empty()) << "missing " << (kArt / "STYLE.md");
    std::set<std::string> palette;
    const std::regex row(R"(\| `[a-z0-9_]+` \| `(#[0-9A-F]{6})` \|)");
    for (std::sregex_iterator it(style.begin(), style.end(), row), end; it != end; ++it) palette.insert((*it)[1]);
    ASSERT_GE(palette.size(), 20u);
    const std::regex colour(R"re((?:fill|stroke|stop-color)="(#[0-9A-Fa-f]{6})")re");
    for (const auto& p : allPictures()) {
        std::string svg = readFile(p);
        for (std::sregex_iterator it(svg.begin(), svg.end(), colour), end; it != end; ++it) {
            std::string c = (*it)[1];
            std::transform(c.begin(), c.end(), c.begin(), ::toupper);
            EXPECT_TRUE(palette.count(c)) << rel(p) << " uses " << c << ", which is not in the palette";
        }
    }
}

TEST(ResimKiti, CatalogueAndFilesAgree) {
    std::string cat = readFile(kArt / "KATALOG.md");
    ASSERT_FALSE(cat.empty());
    std::set<std::string> listed;
    const std::regex entry(R"(\| art/([a-z_A-Z0-9/]+\.svg) \|)");
    for (std::sregex_iterator it(cat.begin(), cat.end(), entry), end; it != end; ++it) listed.insert((*it)[1]);
    std::set<std::string> pieces;
    std::ifstream in(kArt / "jigsaw" / "parcalar.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') pieces.insert("jigsaw/" + line.substr(0, line.find(' ')));
    for (const auto& p : allPictures()) {
        std::string r = rel(p);
        EXPECT_TRUE(listed.count(r) || pieces.count(r)) << r << " is in no catalogue";
    }
    for (const auto& r : listed) EXPECT_TRUE(fs::exists(kArt / r)) << "catalogue names missing " << r;
    for (const auto& r : pieces) EXPECT_TRUE(fs::exists(kArt / r)) << "piece list names missing " << r;
}

// Every planet a child can enter has its picture, medal, colouring layers and both jigsaw sets.
TEST(ResimKiti, EveryPlanetHasItsWholeSet) {
    const char* planets[] = {"ay", "dunya", "gunes", "jupiter", "mars", "merkur",
                             "neptun", "pluton", "saturn", "uranus", "venus", "yildizlar"};
    for (std::string p : planets) {
        std::vector<std::string> need = {"planets/" + p + ".svg", "medals/madalyon_" + p + ".svg",
                                         "colouring/" + p + "_zemin.svg", "colouring/" + p + "_cizgi.svg",
                                         "jigsaw/" + p + "_cerceve.svg"};
        for (int i = 0; i < 5; ++i) need.push_back("jigsaw/" + p + "_5_" + std::to_string(i) + ".svg");
        for (int i = 0; i < 9; ++i) need.push_back("jigsaw/" + p + "_9_" + std::to_string(i) + ".svg");
        for (const auto& n : need) EXPECT_TRUE(fs::exists(kArt / n)) << p << ": missing " << n;
    }
}

// The cells of a set cover the assembled picture exactly once: same total area, each inside it;
// each piece's picture holds its cell (and its tabs around it).
TEST(ResimKiti, JigsawPiecesTileTheirPicture) {
    std::ifstream in(kArt / "jigsaw" / "parcalar.txt");
    ASSERT_TRUE(in) << "missing jigsaw/parcalar.txt";
    struct Set { double area = 0; int count = 0; };
    std::map<std::string, Set> sets;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string file;
        double bx, by, bw, bh, cx, cy, w, h;
        ASSERT_TRUE(ls >> file >> bx >> by >> bw >> bh >> cx >> cy >> w >> h) << line;
        std::string planet = file.substr(0, file.find('_'));
        std::string set = file.substr(0, file.rfind('_'));
        // The board is the assembled picture at the size it is drawn.
        auto [pw, ph] = ownSize(readFile(kArt / "jigsaw" / (planet + "_cerceve.svg")));
        EXPECT_LE(std::abs(cx) + w / 2, pw / 2 + 0.02) << file;
        EXPECT_LE(std::abs(cy) + h / 2, ph / 2 + 0.02) << file;
        auto [fw, fh] = ownSize(readFile(kArt / "jigsaw" / file));
        EXPECT_NEAR(fw, bw, 0.02) << file;
        EXPECT_NEAR(fh, bh, 0.02) << file;
        EXPECT_LE(bx - bw / 2, cx - w / 2 + 0.02) << file;
        EXPECT_GE(bx + bw / 2, cx + w / 2 - 0.02) << file;
        EXPECT_LE(by - bh / 2, cy - h / 2 + 0.02) << file;
        EXPECT_GE(by + bh / 2, cy + h / 2 - 0.02) << file;
        sets[set].area += w * h;
        sets[set].count++;
        sets[set + "#picture"].area = pw * ph;
    }
    int checked = 0;
    for (const auto& [name, s] : sets) {
        if (name.find('#') != std::string::npos) continue;
        double whole = sets.at(name + "#picture").area;
        EXPECT_NEAR(s.area, whole, whole * 1e-4) << name;
        EXPECT_EQ(s.count, name.back() == '5' ? 5 : 9) << name;
        ++checked;
    }
    EXPECT_EQ(checked, 24);
}

// The pieces' own outlines interlock: tabs fill blanks, so a set's outlines add up to the whole
// picture, and no piece of a set is a plain rectangle.
TEST(ResimKiti, JigsawOutlinesInterlock) {
    std::map<std::string, std::pair<double, double>> boxes;   // file -> picture box centre
    {
        std::ifstream in(kArt / "jigsaw" / "parcalar.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream ls(line);
            std::string file;
            double bx, by;
            ls >> file >> bx >> by;
            boxes[file] = {bx, by};
        }
    }
    std::ifstream in(kArt / "jigsaw" / "sekiller.txt");
    ASSERT_TRUE(in) << "missing jigsaw/sekiller.txt";
    std::map<std::string, double> area;
    int pieces = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string file;
        int n = 0;
        ASSERT_TRUE(ls >> file >> n) << line;
        ASSERT_GE(n, 12) << file << ": too few corners for a jigsaw piece";
        ASSERT_TRUE(boxes.count(file)) << file;
        std::vector<std::pair<double, double>> p(static_cast<size_t>(n));
        for (auto& q : p) ASSERT_TRUE(ls >> q.first >> q.second) << file;
        double a = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            auto [x1, y1] = p[(i + p.size() - 1) % p.size()];
            auto [x2, y2] = p[i];
            a += x1 * y2 - x2 * y1;
        }
        auto [fw, fh] = ownSize(readFile(kArt / "jigsaw" / file));
        for (auto [x, y] : p) {
            EXPECT_LE(std::abs(x), fw / 2 + 0.02) << file;
            EXPECT_LE(std::abs(y), fh / 2 + 0.02) << file;
        }
        area[file.substr(0, file.rfind('_'))] += std::abs(a) / 2;
        ++pieces;
    }
    EXPECT_EQ(pieces, 12 * 14);
    for (const auto& [set, a] : area) {
        auto [pw, ph] = ownSize(readFile(kArt / "jigsaw" / (set.substr(0, set.find('_')) + "_cerceve.svg")));
        // The outline list leaves out corners that lie almost on a line: a sliver of area at most.
        EXPECT_NEAR(a, pw * ph, pw * ph * 0.002) << set;
    }
}

// The narrator's parts are laid one over another, so they must share one size.
TEST(ResimKiti, NarratorPartsShareOneGrid) {
    const char* parts[] = {"govde", "kuyruk", "goz_acik", "goz_kapali", "dudak_0", "dudak_1", "dudak_2", "dudak_3",
                           "pofito"};
    auto first = ownSize(readFile(kArt / "pofito" / "govde.svg"));
    ASSERT_GT(first.first, 0);
    for (std::string p : parts) {
        auto s = ownSize(readFile(kArt / "pofito" / (p + ".svg")));
        EXPECT_EQ(s, first) << p;
    }
}
