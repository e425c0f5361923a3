/*
 * Exercises the Prefs key-value store from typed reads to damaged files and failed writes. The
 * disk tests mostly write through one store and then open a second one on the same temporary
 * folder, so the second can only know what reached the file. Where a SIGKILL or a lowered file
 * size limit is needed, the work runs in a forked child, which keeps the test runner itself
 * unharmed, and the result comes back as a wait status. Captured stderr is counted in lines, to
 * hold the store to one message per trouble.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>

#include "PlatformTestUtil.h"

using engine::Prefs;
using platform_test::TempDir;
namespace fs = std::filesystem;

namespace {

// Full paths of the stores moved aside in this folder. The "-wal" and "-shm" companions are
// skipped, so one damaged store counts once even if its side files moved with it.
std::vector<std::string> corruptCopies(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (n.rfind("prefs.sqlite.corrupt-", 0) == 0 && n.find("-wal") == std::string::npos &&
            n.find("-shm") == std::string::npos)
            out.push_back(e.path().string());
    }
    return out;
}

// A child process writes and dies; returns its wait status.
template <class F>
int inChild(F&& body) {
    pid_t pid = fork();
    if (pid == 0) {
        body();
        // _exit skips exit handlers and static destructors, so the child never carries on with the
        // parent's remaining tests or flushes its copied output buffers.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // This is the raw status: callers must go through WIFEXITED or WIFSIGNALED before they take an
    // exit code or signal from it.
    return status;
}

}  // namespace

TEST(Prefs, MissingKeysReadAsEmptyOrTheFallback) {
    Prefs p;
    p.openInMemory();
    EXPECT_FALSE(p.has("yok"));
    EXPECT_EQ(p.typeOf("yok"), Prefs::Type::None);
    EXPECT_EQ(p.getString("yok"), "");
    EXPECT_EQ(p.getInt("yok"), 0);
    EXPECT_EQ(p.getFloat("yok"), 0.f);
    EXPECT_EQ(p.getString("yok", "x"), "x");
    EXPECT_EQ(p.getInt("yok", 7), 7);
    EXPECT_EQ(p.getFloat("yok", 0.25f), 0.25f);
}

// How a value of one type reads through the getters of the others.
TEST(Prefs, ValuesReadThroughEveryGetter) {
    struct Case {
        const char* what;
        std::function<void(Prefs&)> set;
        Prefs::Type type;
        std::string asString;
        int asInt;
        float asFloat;
    };
    // A float is rounded for getInt, not cut off: 2.6 reads as 3 and 0.5 as 1. Text that is no
    // number reads as 0, and so does an empty string.
    const Case cases[] = {
        {"int", [](Prefs& p) { p.setInt("k", 7); }, Prefs::Type::Int, "7", 7, 7.f},
        {"negative int", [](Prefs& p) { p.setInt("k", -3); }, Prefs::Type::Int, "-3", -3, -3.f},
        {"float rounds to int", [](Prefs& p) { p.setFloat("k", 2.6f); }, Prefs::Type::Float, "2.6", 3, 2.6f},
        {"half float", [](Prefs& p) { p.setFloat("k", 0.5f); }, Prefs::Type::Float, "0.5", 1, 0.5f},
        {"numeric string", [](Prefs& p) { p.setString("k", "12"); }, Prefs::Type::String, "12", 12, 12.f},
        {"decimal string", [](Prefs& p) { p.setString("k", "1.25"); }, Prefs::Type::String, "1.25", 1, 1.25f},
        {"word", [](Prefs& p) { p.setString("k", "Anlatıldı"); }, Prefs::Type::String, "Anlatıldı", 0, 0.f},
        {"empty string", [](Prefs& p) { p.setString("k", ""); }, Prefs::Type::String, "", 0, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs p;
        // A new in-memory store for each case, so the key "k" never carries a value or type over
        // from the case before.
        p.openInMemory();
        c.set(p);
        EXPECT_TRUE(p.has("k"));
        EXPECT_EQ(p.typeOf("k"), c.type);
        // The fallback separates a stored empty string from a missing key: the "empty string" case
        // must give "" here, not "fallback".
        EXPECT_EQ(p.getString("k", "fallback"), c.asString);
        EXPECT_EQ(p.getInt("k"), c.asInt);
        EXPECT_FLOAT_EQ(p.getFloat("k"), c.asFloat);
    }
}

TEST(Prefs, TurkishKeysAndValuesSurviveReopening) {
    TempDir dir;
    {
        Prefs p;
        ASSERT_TRUE(p.open(dir.path));
        EXPECT_TRUE(p.persistent());
        p.setString("GeriTuşuBilgi", "AnaEkran");
        p.setInt("JÜPİTER", 4);
        p.setString("JÜPİTEROyunlar", "BirKereYildizVerildi");
        p.setFloat("OyunMüzikSesSeviyesi", 0.35f);
        p.setString("GezegenİçiAnlatım", "Anlatıldı");
        p.setInt("ığüşöçİ", 1);
        p.setInt("JUPITER", 9);   // differs from "JÜPİTER" only in the Turkish letters
        p.setInt("GeriTuşuBilgi2", 5);
        p.setString("GeriTuşuBilgi2", "yazı");   // a later set may change the type
    }
    Prefs q;
    ASSERT_TRUE(q.open(dir.path));
    EXPECT_EQ(q.getString("GeriTuşuBilgi"), "AnaEkran");
    EXPECT_EQ(q.getInt("JÜPİTER"), 4);
    EXPECT_EQ(q.typeOf("JÜPİTER"), Prefs::Type::Int);
    EXPECT_EQ(q.getInt("JUPITER"), 9);
    EXPECT_EQ(q.getString("JÜPİTEROyunlar"), "BirKereYildizVerildi");
    EXPECT_EQ(q.typeOf("OyunMüzikSesSeviyesi"), Prefs::Type::Float);
    EXPECT_FLOAT_EQ(q.getFloat("OyunMüzikSesSeviyesi"), 0.35f);
    EXPECT_EQ(q.getString("GezegenİçiAnlatım"), "Anlatıldı");
    EXPECT_EQ(q.getInt("ığüşöçİ"), 1);
    EXPECT_EQ(q.typeOf("GeriTuşuBilgi2"), Prefs::Type::String);
    EXPECT_EQ(q.getString("GeriTuşuBilgi2"), "yazı");
    auto keys = q.keys();
    // Nine sets leave eight keys: "GeriTuşuBilgi2" was set twice, while "JUPITER" and "JÜPİTER"
    // stay apart.
    EXPECT_EQ(keys.size(), 8u);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "JÜPİTER"), keys.end());
}

TEST(Prefs, KeysThatLookLikeSqlAreJustKeys) {
    TempDir dir;
    // Pasted into a statement, the quote would end the literal and the rest would drop the table.
    // Reading "other" back as well shows that the table still stands.
    const std::string nasty = "x'); DROP TABLE prefs; --";
    {
        Prefs p;
        ASSERT_TRUE(p.open(dir.path));
        p.setString(nasty, "it's \"quoted\"");
        p.setInt("other", 1);
    }
    Prefs q;
    ASSERT_TRUE(q.open(dir.path));
    EXPECT_EQ(q.getString(nasty), "it's \"quoted\"");
    EXPECT_EQ(q.getInt("other"), 1);
}

TEST(Prefs, RemoveAndClearReachTheFile) {
    TempDir dir;
    {
        Prefs p;
        ASSERT_TRUE(p.open(dir.path));
        p.setInt("MARS", 2);
        p.setInt("AY", 1);
        p.setString("GeriTuşuBilgi", "Oyun");
        p.remove("MARS");
        // Removing a key that was never set must do no harm to the others.
        p.remove("hiç-olmayan");
        EXPECT_FALSE(p.has("MARS"));
    }
    {
        Prefs p;
        ASSERT_TRUE(p.open(dir.path));
        EXPECT_FALSE(p.has("MARS"));
        EXPECT_EQ(p.getInt("AY"), 1);
        p.clear();
        EXPECT_TRUE(p.keys().empty());
        p.setInt("yeni", 3);   // the store still works after a clear
    }
    Prefs q;
    ASSERT_TRUE(q.open(dir.path));
    // Comparing the whole list proves two things at once: the clear erased "AY" from the file, and
    // the set after it was written.
    EXPECT_EQ(q.keys(), std::vector<std::string>{"yeni"});
}

TEST(Prefs, ASetIsOnDiskWhenItReturns) {
    TempDir dir;
    {
        Prefs p;
        ASSERT_TRUE(p.open(dir.path));
        p.setInt("önce", 1);
    }
    // The child sets and is killed at once: no close, no exit handlers, no checkpoint.
    int status = inChild([&] {
        Prefs p;
        // An exit code here makes the WIFSIGNALED check below fail, and its message prints the 3.
        if (!p.open(dir.path)) _exit(3);
        p.setString("GeriTuşuBilgi", "PofitoAnlatıyor");
        p.setInt("MARS", 5);
        p.setFloat("scaleX", -1.f);
        // SIGKILL cannot be caught, so the destructor of p never runs and only what the setters
        // themselves wrote can be found later. This covers the death of the process, not a power
        // cut, because the system still holds the written pages.
        kill(getpid(), SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    Prefs q;
    ASSERT_TRUE(q.open(dir.path));
    EXPECT_EQ(q.getInt("önce"), 1);
    EXPECT_EQ(q.getString("GeriTuşuBilgi"), "PofitoAnlatıyor");
    EXPECT_EQ(q.getInt("MARS"), 5);
    EXPECT_FLOAT_EQ(q.getFloat("scaleX"), -1.f);
}

TEST(Prefs, AMissingDataFolderIsCreatedWithItsParents) {
    TempDir dir;
    std::string deep = dir / "a/b/c";
    Prefs p;
    ASSERT_TRUE(p.open(deep));
    p.setInt("k", 1);
    EXPECT_TRUE(fs::exists(deep + "/prefs.sqlite"));
}

TEST(Prefs, ACorruptStoreIsMovedAsideAndAFreshOneStarts) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The torn header is the 16-byte SQLite signature, its closing zero included, plus 4080 filler
    // bytes: 4096 in all. The explicit length 16 is needed because std::string would otherwise
    // stop at the zero.
    const Case cases[] = {
        {"garbage", std::string("\x13\x37 this is not a database at all \xff\xfe") + std::string(5000, 'z')},
        {"torn header", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a')},
        {"an empty file of another program", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        platform_test::writeFile(dir / "prefs.sqlite", c.bytes);
        Prefs p;
        bool opened = false;
        std::string err = platform_test::captureStderr([&] { opened = p.open(dir.path); });
        ASSERT_TRUE(opened);
        EXPECT_TRUE(p.persistent());
        EXPECT_TRUE(p.keys().empty());
        EXPECT_EQ(platform_test::countLines(err), 1) << err;
        auto copies = corruptCopies(dir.path);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(platform_test::readFile(copies[0]), c.bytes);   // kept as it was

        p.setString("GeriTuşuBilgi", "AnaEkran");
        // Opened while p is still open, so the value must be readable without waiting for p to
        // close.
        Prefs q;
        ASSERT_TRUE(q.open(dir.path));
        EXPECT_EQ(q.getString("GeriTuşuBilgi"), "AnaEkran");
        EXPECT_EQ(corruptCopies(dir.path).size(), 1u);   // a sound store is left alone
    }
}

TEST(Prefs, ADatabaseOfAnotherShapeIsMovedAside) {
    TempDir dir;
    {
        // An older or foreign table under our name.
        Prefs p;
        ASSERT_TRUE(p.open(dir.path));
        p.setInt("k", 1);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
        // The file stays a sound SQLite database and only the columns of its table differ, so an
        // integrity check of the file alone would not notice.
        sqlite3_exec(db, "DROP TABLE prefs; CREATE TABLE prefs(a, b);", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    Prefs q;
    bool opened = false;
    platform_test::captureStderr([&] { opened = q.open(dir.path); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(corruptCopies(dir.path).size(), 1u);
    q.setInt("k", 2);
    EXPECT_EQ(q.getInt("k"), 2);
}

TEST(Prefs, AFolderThatCannotBeWrittenKeepsValuesInMemory) {
    TempDir dir;
    // A folder made read-only stops everyone but root; a path under a regular file stops root too.
    std::string target = dir / "locked";
    fs::create_directory(target);
    ::chmod(target.c_str(), 0500);
    {
        // Root ignores the mode bits, so the test tries to create a file instead of trusting
        // chmod. If that works, the target becomes a path below a regular file, where no folder
        // can be made by anyone.
        std::string probe = target + "/probe";
        int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            platform_test::writeFile(dir / "plainfile", "x");
            target = dir / "plainfile/sub";
        }
    }
    Prefs p;
    // Starts as true, so the check below passes only if open really returned false.
    bool opened = true;
    std::string err = platform_test::captureStderr([&] { opened = p.open(target); });
    EXPECT_FALSE(opened);
    EXPECT_FALSE(p.persistent());
    EXPECT_EQ(platform_test::countLines(err), 1) << err;
    p.setString("GeriTuşuBilgi", "Oyun");
    p.setInt("MARS", 2);
    EXPECT_EQ(p.getString("GeriTuşuBilgi"), "Oyun");
    EXPECT_EQ(p.getInt("MARS"), 2);
    p.remove("MARS");
    EXPECT_FALSE(p.has("MARS"));
}

TEST(Prefs, AWriteThatFailsLaterKeepsTheValueInMemory) {
    TempDir dir;
    {
        Prefs p;
        ASSERT_TRUE(p.open(dir.path));
        p.setInt("önce", 1);
    }
    // The child may not grow any file past a small limit: a big value cannot be written,
    // as on a full disk.
    int status = inChild([&] {
        // By default SIGXFSZ kills the process at the limit; ignored, it lets the write fail with
        // an error the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        Prefs p;
        if (!p.open(dir.path)) _exit(10);
        // Set after the open, so that only later writes are hit. The limit is 65536 bytes and the
        // big value 262144, four times as much.
        rlimit lim{1 << 16, 1 << 16};
        setrlimit(RLIMIT_FSIZE, &lim);
        std::string big(1 << 18, 'y');
        std::string err = platform_test::captureStderr([&] {
            p.setString("büyük", big);
            p.setInt("sonra", 2);
        });
        if (p.getString("büyük") != big) _exit(11);
        if (p.getInt("sonra") != 2) _exit(12);
        if (p.persistent()) _exit(13);
        // Two sets ran after the limit fell, yet only one line may be printed. Each check has its
        // own exit code, so the status tells which one failed.
        if (platform_test::countLines(err) != 1) _exit(14);
        if (p.getInt("önce") != 1) _exit(15);
        // Leaves without destroying p, so no closing write is attempted.
        _exit(0);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    Prefs q;
    ASSERT_TRUE(q.open(dir.path));
    EXPECT_EQ(q.getInt("önce"), 1);
    EXPECT_FALSE(q.has("büyük"));
}

TEST(Prefs, TheSharedStoreWorksBeforeAnyoneOpensIt) {
    // Opened by nobody (or by the app in memory): reads and writes still work.
    engine::Prefs& p = engine::prefs();
    p.setInt("pofito-test-shared", 3);
    EXPECT_EQ(p.getInt("pofito-test-shared"), 3);
    // The shared store outlives this test, so the key is taken out again for whoever uses it next
    // in this process.
    p.remove("pofito-test-shared");
    EXPECT_FALSE(p.has("pofito-test-shared"));
}
