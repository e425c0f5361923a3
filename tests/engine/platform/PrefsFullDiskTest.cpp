// The store on a disk that has no room, a store that comes back, a damaged store, and writes
// that must land together. The child processes below are refused file growth past a small size
// (RLIMIT_FSIZE), which is what a nearly full disk does to SQLite: the shared index of the
// write-ahead log cannot be made and no log page can be appended.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "DoluDisk.h"
#include "PlatformTestUtil.h"
#include "engine/platform/Prefs.h"

using engine::Prefs;
using platform_test::asideCount;
using platform_test::TempDir;
using platform_test::doluDiskte;
using platform_test::yariBitmisGezegen;
using platform_test::yerAc;
namespace fs = std::filesystem;

namespace {

}  // namespace

TEST(PrefsFullDisk, AStoreThatCannotOpenForLackOfRoomIsKeptAndCatchesUpWhenRoomReturns) {
    TempDir dir;
    yariBitmisGezegen(dir.path);
    int rc = doluDiskte(4096, [&] {
        Prefs p;
        if (p.open(dir.path)) return 1;                       // no room for the log's index
        if (p.persistent()) return 2;
        if (p.getInt("MARS") != 4) return 3;                  // this run starts from the file's values
        if (p.getInt("gezegensirano") != 1) return 4;
        {
            Prefs::Batch birlikte(p);
            p.setInt("MARS", 5);
            p.setString("MARSTaşToplamaOyunu", "BirKereYildizVerildi");
        }
        p.setInt("MARSMadalyon", 1);
        if (p.persistent()) return 5;
        if (p.getInt("MARS") != 5) return 6;                  // the run goes on from memory
        yerAc();
        p.setString("GeriTuşuBilgi", "GezegenEkran");         // the next write finds room
        if (!p.persistent()) return 7;
        return 0;
    });
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(asideCount(dir.path), 0) << "a healthy store was moved aside";
    Prefs q;
    ASSERT_TRUE(q.open(dir.path));
    EXPECT_EQ(q.getInt("MARS"), 5);
    EXPECT_EQ(q.getString("MARSOyunlar"), "BirKereYildizVerildi");
    EXPECT_EQ(q.getString("MARSTaşToplamaOyunu"), "BirKereYildizVerildi");
    EXPECT_EQ(q.getInt("MARSMadalyon"), 1);
    EXPECT_EQ(q.getInt("AYMadalyon"), 0);
    EXPECT_EQ(q.getString("GeriTuşuBilgi"), "GezegenEkran");
}

TEST(PrefsFullDisk, ARunThatNeverGetsRoomLeavesTheFileAsItWas) {
    TempDir dir;
    yariBitmisGezegen(dir.path);
    int rc = doluDiskte(4096, [&] {
        Prefs p;
        p.open(dir.path);
        p.setInt("MARS", 5);
        p.clear();                 // even an erase-all waits, and never reaches the file
        p.setInt("AY", 1);
        return p.getInt("AY") == 1 && !p.has("MARS") ? 0 : 1;
    });
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(asideCount(dir.path), 0);
    Prefs q;
    ASSERT_TRUE(q.open(dir.path));
    EXPECT_EQ(q.getInt("MARS"), 4);
    EXPECT_EQ(q.getInt("gezegensirano"), 1);
    EXPECT_FALSE(q.has("AY"));
}

TEST(PrefsFullDisk, AWriteThatFailsIsWrittenAgainWithTheNextOne) {
    TempDir dir;
    yariBitmisGezegen(dir.path);
    int rc = doluDiskte(RLIM_INFINITY, [&] {
        Prefs p;
        if (!p.open(dir.path)) return 1;
        // The disk fills up while the game runs.
        rlimit lim{rlim_t(fs::file_size(dir / "prefs.sqlite-wal")), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &lim);
        p.setInt("MARS", 5);                                  // fails: stays in memory
        p.remove("AYMadalyon");
        if (p.persistent() || p.getInt("MARS") != 5 || p.has("AYMadalyon")) return 2;
        yerAc();
        p.setInt("VENÜS", 1);
        return p.persistent() ? 0 : 3;
    });
    ASSERT_EQ(rc, 0);
    Prefs q;
    ASSERT_TRUE(q.open(dir.path));
    EXPECT_EQ(q.getInt("MARS"), 5);
    EXPECT_EQ(q.getInt("VENÜS"), 1);
    EXPECT_FALSE(q.has("AYMadalyon"));
}

TEST(PrefsBatch, AKillInsideABatchWritesNoneOfItAndAfterItAll) {
    TempDir dir;
    yariBitmisGezegen(dir.path);
    for (bool killInside : {true, false}) {
        SCOPED_TRACE(killInside ? "killed inside the batch" : "killed after it");
        pid_t pid = fork();
        if (pid == 0) {
            Prefs p;
            if (!p.open(dir.path)) _exit(1);
            {
                Prefs::Batch birlikte(p);
                p.setInt("MARS", p.getInt("MARS") + 1);
                if (killInside) raise(SIGKILL);
                p.setString("MARSBoyamaOyunu", "BirKereYildizVerildi");
            }
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        Prefs q;
        ASSERT_TRUE(q.open(dir.path));
        EXPECT_EQ(q.getInt("MARS"), killInside ? 4 : 5);
        EXPECT_EQ(q.has("MARSBoyamaOyunu"), !killInside);
    }
}

TEST(PrefsBatch, NestedBatchesCommitWhenTheOuterOneCloses) {
    TempDir dir;
    Prefs p;
    ASSERT_TRUE(p.open(dir.path));
    {
        Prefs::Batch dis(p);
        p.setInt("a", 1);
        {
            Prefs::Batch ic(p);
            p.setInt("b", 2);
        }
        EXPECT_EQ(p.getInt("b"), 2);        // read at once
        EXPECT_FALSE(p.persistent());       // not yet in the file
        Prefs other;                        // what another run would find now
        ASSERT_TRUE(other.open(dir.path));
        EXPECT_FALSE(other.has("a"));
        EXPECT_FALSE(other.has("b"));
    }
    EXPECT_TRUE(p.persistent());
    Prefs q;
    ASSERT_TRUE(q.open(dir.path));
    EXPECT_EQ(q.getInt("a"), 1);
    EXPECT_EQ(q.getInt("b"), 2);
}

// A store damaged in the middle: moved aside as it was, and the fresh store starts with every
// row that can still be read from either side of the damage.
TEST(PrefsDamaged, AMovedAsideStoreGivesWhatCanStillBeRead) {
    TempDir dir;
    const int n = 400;
    auto value = [](int i) { return "değer-" + std::to_string(i) + "-" + std::string(150, char('a' + i % 26)); };
    {
        Prefs p;
        ASSERT_TRUE(p.open(dir.path));
        Prefs::Batch hepsi(p);
        for (int i = 0; i < n; ++i) p.setString("anahtar" + std::to_string(1000 + i), value(i));
    }
    const std::string file = dir / "prefs.sqlite";
    ASSERT_FALSE(fs::exists(file + "-wal") && fs::file_size(file + "-wal") > 0) << "the log was not folded in";
    std::string bytes = platform_test::readFile(file);
    ASSERT_GT(bytes.size(), 20u * 4096u);
    const size_t page = 4096, bad = (bytes.size() / page / 2) * page;   // a page in the middle
    for (size_t i = bad; i < bad + page; ++i) bytes[i] = char(0xA5);
    platform_test::writeFile(file, bytes);
    fs::remove(dir / "prefs-backup.sqlite");   // no last good copy: only the damaged file speaks

    Prefs p;
    bool opened = false;
    std::string err = platform_test::captureStderr([&] { opened = p.open(dir.path); });
    ASSERT_TRUE(opened) << err;
    EXPECT_EQ(asideCount(dir.path), 1);
    const auto keys = p.keys();
    EXPECT_GT(int(keys.size()), n / 2) << err;
    EXPECT_LT(int(keys.size()), n) << "the damaged page held no rows?";
    for (const auto& k : keys) EXPECT_EQ(p.getString(k), value(std::stoi(k.substr(7)) - 1000)) << k;
    Prefs q;   // and they are in the new file
    ASSERT_TRUE(q.open(dir.path));
    EXPECT_EQ(q.keys().size(), keys.size());
}
