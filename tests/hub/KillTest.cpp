// The game killed (kill -9, a flat battery) at any moment must leave a store that opens, in
// which every star has its category key (so no finish gives a category's star twice), every
// medal has its fifth star and its place in the order, and nothing committed earlier is gone.
//
// Two ways: in process, the store is checked as it stands after every single commit of a whole
// visit (a kill lands between two commits, so this covers every moment a kill can have); and
// the pofito binary playing the tour, killed with SIGKILL at random moments, many times over
// on one data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const char* const kKategoriler[] = {tercih::Oyunlar, tercih::BoyamaOyunu, tercih::TasToplamaOyunu,
                                    tercih::OgrenOyunu, tercih::DinleVideo, tercih::SoyleVideo};

// What a store must hold whenever a kill could have stopped the game: "" when it does.
std::string tutarsizlik(const Prefs& p) {
    std::set<int> siralar;
    int madalyalar = 0;
    for (const char* g : GezegenAdlari) {
        const std::string gezegen = g;
        int anahtarlar = 0;
        for (const char* k : kKategoriler) anahtarlar += p.has(gezegen + k);
        const int yildiz = p.getInt(gezegen, 0);
        if (yildiz != anahtarlar)
            return gezegen + " has " + std::to_string(yildiz) + " stars but " + std::to_string(anahtarlar) + " category keys";
        if (p.has(gezegen + tercih::Madalyon)) {
            ++madalyalar;
            if (yildiz != 5) return gezegen + " has a medal with " + std::to_string(yildiz) + " stars";
            siralar.insert(p.getInt(gezegen + tercih::Madalyon));
        }
    }
    const int sira = p.getInt(tercih::GezegenSiraNo, 0);
    if (sira != madalyalar) return "gezegensirano is " + std::to_string(sira) + " for " + std::to_string(madalyalar) + " medals";
    if (int(siralar.size()) != madalyalar || (!siralar.empty() && (*siralar.begin() != 0 || *siralar.rbegin() != madalyalar - 1)))
        return "the medals' places are not 0 to " + std::to_string(madalyalar - 1);
    return "";
}

// Everything `once` holds that must still be in `sonra`: stars never go down, keys and medals
// never go away.
std::string kayip(const std::map<std::string, std::string>& once, const Prefs& sonra) {
    for (const auto& [k, v] : once) {
        if (!sonra.has(k)) return k + " was committed and is gone";
        bool sayac = false;
        for (const char* g : GezegenAdlari) sayac |= k == g;
        if (sayac && sonra.getInt(k) < std::stoi(v)) return k + " went down from " + v;
    }
    return "";
}

std::map<std::string, std::string> ilerleme(const Prefs& p) {
    std::map<std::string, std::string> out;
    for (const auto& k : p.keys()) {
        bool say = k == tercih::GezegenSiraNo;
        for (const char* g : GezegenAdlari) {
            const std::string gezegen = g;
            if (k == gezegen || k == gezegen + tercih::Madalyon) say = true;
            for (const char* kat : kKategoriler) say |= k == gezegen + kat;
        }
        if (say) out[k] = p.getString(k);
    }
    return out;
}

class KillTest : public GameTest {
protected:
    engine::automation::Result degisimBitsin() {
        return waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the scene change to end");
    }
};

}  // namespace

TEST_F(KillTest, AfterEveryCommitOfAVisitTheStoreIsWhole) {
    start("Menu");
    {
        // An earlier day: Mars has four stars of four categories, the narrations were heard.
        Prefs::Batch once(prefs());
        prefs().setInt("MARS", 4);
        for (const char* k : {tercih::BoyamaOyunu, tercih::TasToplamaOyunu, tercih::OgrenOyunu, tercih::DinleVideo})
            prefs().setString(std::string("MARS") + k, tercih::BirKereYildizVerildi);
        prefs().setString(tercih::GezegenIciAnlatim, tercih::Anlatildi);
        prefs().setString(tercih::AtestenKacmaOyunuAnlatim, tercih::Anlatildi);
        prefs().setInt(tercih::GirisElYardim, 1);
    }
    const fs::path kopya = fs::path(dataDir) / "kopya";
    int commits = 0;
    std::string ilkSorun;
    std::map<std::string, std::string> son;
    prefs().afterCommit = [&](const std::string& dosya) {
        ++commits;
        if (!ilkSorun.empty()) return;
        // The file and its log as a kill here would leave them.
        std::error_code ec;
        fs::remove_all(kopya, ec);
        fs::create_directories(kopya);
        fs::copy_file(dosya, kopya / "prefs.sqlite");
        if (fs::exists(dosya + "-wal")) fs::copy_file(dosya + "-wal", kopya / "prefs.sqlite-wal");
        Prefs p;
        if (!p.open(kopya.string())) {
            ilkSorun = "commit " + std::to_string(commits) + ": the store does not open";
            return;
        }
        std::string s = tutarsizlik(p);
        if (s.empty()) s = kayip(son, p);
        if (!s.empty()) ilkSorun = "commit " + std::to_string(commits) + ": " + s;
        son = ilerleme(p);
    };

    wait(1);
    ASSERT_OK(drag("Pofito", "MARS", 1.0));
    ASSERT_OK(waitScene("GezegenIci", 10));
    ASSERT_OK(waitPref("GeriTuşuBilgi", "GezegenEkran", 5));
    ASSERT_OK(degisimBitsin());
    ASSERT_OK(click("OyunlarPaneliniAc"));
    wait(0.6);
    ASSERT_OK(click("OyunuAc:AtestenKacmaOyunu"));
    ASSERT_OK(waitScene("AtestenKacmaOyunu", 10));
    ASSERT_OK(waitPref("GeriTuşuBilgi", "Oyun", 5));
    auto* oyun = World::findComponent<AtestenKacmaOyunu>();
    ASSERT_NE(oyun, nullptr);
    oyun->dist = oyun->mesafe - 20 * oyun->hiz;   // the last stretch of the flight
    ASSERT_OK(waitPref("GeriTuşuBilgi", "BitişEkranı", 5));
    ASSERT_OK(waitActive("Evet", 2));
    wait(0.5);
    ASSERT_OK(click("Evet"));
    ASSERT_OK(waitScene("GezegenIci", 10));
    ASSERT_OK(waitScene("Menu", 60));   // the fifth star, the medal and its film, then the menu
    wait(1);
    prefs().afterCommit = nullptr;

    EXPECT_EQ(ilkSorun, "");
    EXPECT_GT(commits, 8);
    EXPECT_OK(expectPref("MARS", "5"));
    EXPECT_OK(expectPref("MARSMadalyon", "0"));
    EXPECT_OK(expectPref("gezegensirano", "1"));
}

// A kill between the fifth star (written by the mini-game) and its medal (written by the hub as
// the star arrives) leaves five stars and no medal; the next visit to the planet gives it, and
// the menu flies it in.
TEST_F(KillTest, FiveStarsWithoutTheirMedalGetItAtTheNextVisit) {
    start("Menu");
    {
        Prefs::Batch once(prefs());
        prefs().setInt("VENÜS", 5);
        for (const char* k : {tercih::Oyunlar, tercih::BoyamaOyunu, tercih::TasToplamaOyunu, tercih::OgrenOyunu, tercih::DinleVideo})
            prefs().setString(std::string("VENÜS") + k, tercih::BirKereYildizVerildi);
        prefs().setInt("AYMadalyon", 0);   // an earlier medal holds place 0
        prefs().setInt(tercih::GezegenSiraNo, 1);
        prefs().setString(tercih::GezegenIciAnlatim, tercih::Anlatildi);
    }
    wait(0.5);
    ASSERT_OK(setPlanet("VENÜS"));
    ASSERT_OK(loadScene("GezegenIci"));
    ASSERT_OK(waitScene("GezegenIci", 10));
    ASSERT_OK(degisimBitsin());
    EXPECT_OK(expectPref("VENÜSMadalyon", "1"));
    EXPECT_OK(expectPref(tercih::GezegenSiraNo, "2"));
    back();
    ASSERT_OK(waitScene("Menu", 10));
    auto* y = OyunYonetimi::Bul();
    ASSERT_NE(y, nullptr);
    ASSERT_OK(waitUntil([&] { return !y->madalyaaldi; }, 10, "the medal to fly to its slot"));
    // A later visit gives nothing more.
    ASSERT_OK(setPlanet("VENÜS"));
    ASSERT_OK(loadScene("GezegenIci"));
    ASSERT_OK(waitScene("GezegenIci", 10));
    ASSERT_OK(degisimBitsin());
    EXPECT_OK(expectPref(tercih::GezegenSiraNo, "2"));
    EXPECT_FALSE(y->madalyaaldi);
}

namespace {

// The tour of one planet: its hub, the learn game played to its end, back to the hub, where a
// fifth star brings the medal and its film, and on to the menu. Every step waits for what the
// game shows (the glow on the button to touch next, the finish panel), never for a stretch of
// luck: a tour that is not killed wins on every seed, so the test fails only on the store.
std::string tur(const std::string& gezegen) {
    std::string s = "wait 0.3\n"
                    "set-planet " + gezegen + "\n"
                    "load-scene GezegenIci\n"
                    "wait-scene GezegenIci 10\n"
                    "wait-pref GeriTuşuBilgi GezegenEkran 40\n"
                    "wait 2\n"   // the change's overlay takes touches until it has faded out
                    "click OyunlarPaneliniAc\n"
                    "wait 0.6\n"
                    "click OyunuAc:OgrenOyunuYonetim\n"
                    "wait-scene OgrenOyunuYonetim 10\n"
                    "wait 2\n";
    for (int i = 1; i <= 4; ++i)   // each fact lights the next button once it has been read
        s += "wait-active efekt" + std::to_string(i) + " 60\ntap DugmeTiklandi:" + std::to_string(i) + "\n";
    return s + "wait-pref GeriTuşuBilgi BitişEkranı 60\n"
               "wait 1.5\n"
               "click Evet\n"
               "wait-scene GezegenIci 10\n"
               "wait 12\n"
               "back\n"
               "wait-scene Menu 60\n";
}

struct Calisma {
    pid_t pid = -1;
    int run(const std::vector<std::string>& args, const std::string& errFile) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        return rc;
    }
    // Exit code, or 128 + signal.
    int wait() {
        int st = 0;
        waitpid(pid, &st, 0);
        return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }
};

}  // namespace

// The tour steers itself to its end: with the narrations already heard (play starts at once)
// and on seeds where a game of chance could take minutes, an unkilled tour gives the star and
// the medal every time.
TEST(KillTour, AnUnkilledTourWinsOnAnySeed) {
    const fs::path dir = fs::temp_directory_path() / ("pofito-tour-" + std::to_string(::getpid()));
    for (int seed : {15, 35, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        fs::remove_all(dir);
        const std::string veri = (dir / "veri").string();
        fs::create_directories(veri);
        {
            Prefs p;
            ASSERT_TRUE(p.open(veri));
            Prefs::Batch once(p);
            p.setInt("VENÜS", 4);
            for (const char* k : {tercih::Oyunlar, tercih::BoyamaOyunu, tercih::TasToplamaOyunu, tercih::DinleVideo})
                p.setString(std::string("VENÜS") + k, tercih::BirKereYildizVerildi);
            for (const char* k : {tercih::GezegenIciAnlatim, tercih::OgrenOyunuAnlatim, tercih::AtestenKacmaOyunuAnlatim})
                p.setString(k, tercih::Anlatildi);
        }
        std::ofstream(dir / "tur.txt") << tur("VENÜS");
        Calisma c;
        ASSERT_EQ(c.run({POFITO_BINARY, "--headless", "--data-dir", veri, "--script", (dir / "tur.txt").string(), "--seed",
                         std::to_string(seed)},
                        (dir / "err.txt").string()),
                  0);
        const int rc = c.wait();
        std::ifstream e(dir / "err.txt");
        EXPECT_EQ(rc, 0) << std::string(std::istreambuf_iterator<char>(e), {});
        Prefs p;
        ASSERT_TRUE(p.open(veri));
        EXPECT_EQ(p.getInt("VENÜS"), 5);
        EXPECT_TRUE(p.has(std::string("VENÜS") + tercih::Madalyon));
    }
    fs::remove_all(dir);
}

// POFITO_KILL_CYCLES sets how many kills (default 12); the last tour then runs to its end.
TEST(KillTour, KilledAtRandomMomentsLosesNothingAndGivesNoStarTwice) {
    const fs::path dir = fs::temp_directory_path() / ("pofito-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string veri = (dir / "veri").string();
    fs::create_directories(veri);
    int cycles = 12;
    if (const char* e = std::getenv("POFITO_KILL_CYCLES")) cycles = std::max(1, std::atoi(e));
    const std::vector<std::string> gezegenler = {"MARS", "VENÜS", "GÜNEŞ"};   // every planet offers the learn game
    // The last tour, not killed, visits a planet no kill has touched.
    auto gezegenOf = [&](int i) { return i == cycles ? std::string("MERKÜR") : gezegenler[size_t(i) % gezegenler.size()]; };

    std::mt19937 rng(20261223);
    std::map<std::string, std::string> onceki;
    double turSuresi = 0;   // seconds of a whole tour, measured by the first one
    int olduruldu = 0;
    for (int i = 0; i <= cycles; ++i) {
        const std::string gezegen = gezegenOf(i);
        SCOPED_TRACE("tour " + std::to_string(i) + " on " + gezegen);
        {
            // A planet that has four stars of the four categories other than learning, as after
            // earlier days.
            Prefs p;
            ASSERT_TRUE(p.open(veri));
            if (!p.has(gezegen)) {
                Prefs::Batch once(p);
                p.setInt(gezegen, 4);
                for (const char* k : {tercih::Oyunlar, tercih::BoyamaOyunu, tercih::TasToplamaOyunu, tercih::DinleVideo})
                    p.setString(gezegen + k, tercih::BirKereYildizVerildi);
            }
            onceki = ilerleme(p);
        }
        const fs::path script = dir / "tur.txt";
        std::ofstream(script) << tur(gezegen);
        Calisma c;
        ASSERT_EQ(c.run({POFITO_BINARY, "--headless", "--data-dir", veri, "--script", script.string(),
                         "--seed", std::to_string(i + 1)},
                        (dir / "err.txt").string()),
                  0);
        const auto basla = std::chrono::steady_clock::now();
        const bool oldur = i > 0 && i < cycles;
        if (oldur) {
            std::uniform_real_distribution<double> an(0.0, turSuresi);
            std::this_thread::sleep_for(std::chrono::duration<double>(an(rng)));
            if (::kill(c.pid, SIGKILL) == 0) ++olduruldu;
        }
        const int rc = c.wait();
        if (i == 0) turSuresi = std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
        if (!oldur) {
            std::ifstream e(dir / "err.txt");
            EXPECT_EQ(rc, 0) << "a tour that was not killed runs to its end: " << std::string(std::istreambuf_iterator<char>(e), {});
        }

        for (auto& e : fs::directory_iterator(veri))
            ASSERT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << "the store was moved aside";
        Prefs p;
        ASSERT_TRUE(p.open(veri));
        EXPECT_EQ(tutarsizlik(p), "");
        EXPECT_EQ(kayip(onceki, p), "");
    }
    EXPECT_GE(olduruldu, cycles - 1);
    {
        Prefs p;
        ASSERT_TRUE(p.open(veri));
        // The last tour was not killed: its planet got its fifth star and its medal.
        const std::string son = gezegenOf(cycles);
        EXPECT_EQ(p.getInt(son), 5);
        EXPECT_TRUE(p.has(son + tercih::Madalyon));
    }
    fs::remove_all(dir);
}
