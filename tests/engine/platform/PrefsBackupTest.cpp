// The store's last good copy: a damaged or emptied store comes back from it with no star lost;
// a full disk at start is waited out, not taken for a read-only folder; and the store says when
// values are not reaching the disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "DoluDisk.h"
#include "PlatformTestUtil.h"
#include "engine/platform/Prefs.h"

using engine::Prefs;
using platform_test::asideCount;
using platform_test::TempDir;
using platform_test::doluDiskte;
using platform_test::yerAc;
namespace fs = std::filesystem;

namespace {

// An earlier day's progress, won in batches as the game wins it (a star with its category key,
// a medal with its place), many narration marks beside it so the file spans many pages, and
// one single change after the last batch.
void earlierDay(const std::string& dir) {
    Prefs p;
    ASSERT_TRUE(p.open(dir));
    {
        Prefs::Batch star(p);
        p.setInt("MARS", 4);
        p.setString("MARSOyunlar", "BirKereYildizVerildi");
        p.setString("MARSBoyamaOyunu", "BirKereYildizVerildi");
        p.setString("MARSÖğrenOyunu", "BirKereYildizVerildi");
        p.setString("MARSDinleVideo", "BirKereYildizVerildi");
    }
    {
        Prefs::Batch medal(p);
        p.setInt("AYMadalyon", 0);
        p.setInt("gezegensirano", 1);
        p.setInt("AY", 5);
    }
    {
        Prefs::Batch marks(p);
        for (int i = 0; i < 300; ++i) p.setString("Anlatım-" + std::to_string(1000 + i), std::string(60, char('a' + i % 26)));
    }
    p.setString("GeriTuşuBilgi", "GezegenEkran");   // after the last batch: not in the copy
}

void expectTheDaysProgress(const Prefs& p) {
    EXPECT_EQ(p.getInt("MARS"), 4);
    for (const char* k : {"MARSOyunlar", "MARSBoyamaOyunu", "MARSÖğrenOyunu", "MARSDinleVideo"})
        EXPECT_EQ(p.getString(k), "BirKereYildizVerildi") << k;
    EXPECT_EQ(p.getInt("AY"), 5);
    EXPECT_TRUE(p.has("AYMadalyon"));
    EXPECT_EQ(p.getInt("AYMadalyon"), 0);
    EXPECT_EQ(p.getInt("gezegensirano"), 1);
    int marks = 0;
    for (int i = 0; i < 300; ++i) marks += p.has("Anlatım-" + std::to_string(1000 + i));
    EXPECT_EQ(marks, 300);
}

}  // namespace

// The four ways a store is found damaged. Each loses no star and no medal: what the last good
// copy holds comes back, and what came after it only where the damaged file still gives it.
TEST(PrefsBackup, ADamagedStoreIsRestoredFromItsLastGoodCopy) {
    struct Case {
        const char* what;
        void (*damage)(std::string& bytes);
    } cases[] = {
        {"truncated", [](std::string& b) { b.resize(b.size() / 2); }},
        {"a page zeroed", [](std::string& b) {
             const size_t page = 4096, at = (b.size() / page / 2) * page;
             for (size_t i = at; i < at + page; ++i) b[i] = 0;
         }},
        {"garbage", [](std::string& b) {
             for (size_t i = 0; i < b.size(); ++i) b[i] = char((i * 2654435761u) >> 13);
         }},
        {"zero length", [](std::string& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        earlierDay(dir.path);
        const std::string file = dir / "prefs.sqlite";
        ASSERT_FALSE(fs::exists(file + "-wal") && fs::file_size(file + "-wal") > 0) << "the log was not folded in";
        ASSERT_GT(fs::file_size(file), 8u * 4096u);
        std::string bytes = platform_test::readFile(file);
        c.damage(bytes);
        platform_test::writeFile(file, bytes);

        Prefs p;
        bool opened = false;
        std::string err = platform_test::captureStderr([&] { opened = p.open(dir.path); });
        ASSERT_TRUE(opened) << err;
        EXPECT_TRUE(p.persistent());
        EXPECT_EQ(asideCount(dir.path), 1) << "the damaged file is kept aside";
        EXPECT_EQ(platform_test::countLines(err), 1) << err;
        EXPECT_NE(err.find("restored"), std::string::npos) << err;
        expectTheDaysProgress(p);
        // For the record: what came back of the change after the copy.
        std::printf("[ damaged store: %s ] %s    the change after the last copy: %s\n", c.what, err.c_str(),
                    p.has("GeriTuşuBilgi") ? "kept (read from the damaged file)" : "lost");

        Prefs q;   // and it is all in the new file
        ASSERT_TRUE(q.open(dir.path));
        expectTheDaysProgress(q);
        EXPECT_EQ(asideCount(dir.path), 1);
    }
}

// The copy is taken only once it checks whole; a damaged copy is never restored from, and a
// copy that cannot be refreshed leaves the older one in place.
TEST(PrefsBackup, OnlyAWholeCopyIsUsedAndAFailedRefreshKeepsTheOlderOne) {
    TempDir dir;
    earlierDay(dir.path);
    const std::string copy = dir / "prefs-backup.sqlite";
    ASSERT_TRUE(fs::exists(copy));
    const std::string good = platform_test::readFile(copy);

    // The next refresh cannot write its temporary file: the older copy stays as it was.
    fs::create_directory(copy + ".tmp");
    platform_test::writeFile(copy + ".tmp/icinde", "a folder in the way");
    {
        Prefs p;
        std::string err = platform_test::captureStderr([&] {
            ASSERT_TRUE(p.open(dir.path));
            Prefs::Batch star(p);
            p.setInt("VENÜS", 1);
            p.setString("VENÜSOyunlar", "BirKereYildizVerildi");
        });
        EXPECT_NE(err.find("last good copy"), std::string::npos) << err;
        EXPECT_EQ(p.getInt("VENÜS"), 1);
    }
    EXPECT_EQ(platform_test::readFile(copy), good);
    fs::remove_all(copy + ".tmp");

    // A damaged copy beside a damaged store: a fresh start with what the store still gives.
    std::string bad = good;
    for (size_t i = 100; i < bad.size(); ++i) bad[i] = char(0x5a);
    platform_test::writeFile(copy, bad);
    platform_test::writeFile(dir / "prefs.sqlite", std::string(9000, 'z'));
    Prefs p;
    std::string err = platform_test::captureStderr([&] { ASSERT_TRUE(p.open(dir.path)); });
    EXPECT_NE(err.find("no good copy"), std::string::npos) << err;
    EXPECT_FALSE(p.has("MARS"));
}

// Emptying the store (the clean-start switch) refreshes the copy too: a later damage must not
// bring back what a grown-up chose to erase.
TEST(PrefsBackup, AClearedStoreIsNotBroughtBackByItsCopy) {
    TempDir dir;
    earlierDay(dir.path);
    {
        Prefs p;
        ASSERT_TRUE(p.open(dir.path));
        p.clear();
        p.setInt("gezegensirano", 0);
    }
    platform_test::writeFile(dir / "prefs.sqlite", "");
    Prefs p;
    platform_test::captureStderr([&] { ASSERT_TRUE(p.open(dir.path)); });
    EXPECT_FALSE(p.has("MARS"));
    EXPECT_FALSE(p.has("AYMadalyon"));
}

// 0 bytes free when the game starts: the store waits in memory and writes everything once room
// comes back, as it does with a few KiB free. A read-only folder stays read-only.
TEST(PrefsBackup, ADiskFullAtStartIsTriedAgainWhenRoomReturns) {
    for (bool storeThere : {true, false}) {
        SCOPED_TRACE(storeThere ? "a store from an earlier day" : "the first start");
        TempDir dir;
        if (storeThere) earlierDay(dir.path);
        int rc = doluDiskte(0, [&] {   // not one byte more may be written
            Prefs p;
            if (p.open(dir.path)) return 1;
            if (!p.savingFails()) return 2;
            if (storeThere && p.getInt("MARS") != 4) return 3;   // the run starts from the file's values
            {
                Prefs::Batch star(p);
                p.setInt("VENÜS", 1);
                p.setString("VENÜSOyunlar", "BirKereYildizVerildi");
            }
            if (p.persistent()) return 4;
            yerAc();
            p.setString("GeriTuşuBilgi", "Oyun");
            if (!p.persistent() || p.savingFails()) return 5;
            return 0;
        });
        ASSERT_EQ(rc, 0);
        Prefs q;
        ASSERT_TRUE(q.open(dir.path));
        EXPECT_EQ(q.getInt("VENÜS"), 1);
        EXPECT_EQ(q.getString("VENÜSOyunlar"), "BirKereYildizVerildi");
        if (storeThere) expectTheDaysProgress(q);
        EXPECT_EQ(asideCount(dir.path), 0);
    }
}

TEST(PrefsBackup, SavingFailsOnlyWhereValuesAreMeantToBeKept) {
    TempDir dir;
    Prefs p;
    EXPECT_FALSE(p.savingFails()) << "in memory by choice";
    ASSERT_TRUE(p.open(dir.path));
    p.setInt("MARS", 1);
    EXPECT_FALSE(p.savingFails());
    platform_test::writeFile(dir / "plainfile", "x");
    platform_test::captureStderr([&] { EXPECT_FALSE(p.open(dir / "plainfile/sub")); });
    p.setInt("MARS", 2);
    EXPECT_TRUE(p.savingFails()) << "a folder that cannot be made";
    p.openWithoutFolder();
    EXPECT_TRUE(p.savingFails()) << "no folder to give";
    p.openInMemory();
    EXPECT_FALSE(p.savingFails());
}
