// The store's ways back from trouble, checked in the file itself: every expectation below is
// read by a second, plain SQLite connection, not by the store that wrote it. A store that
// could not open for lack of room and opens again later, with an erase waiting; and closing
// the store, which must write whatever was still waiting in memory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>

#include "DoluDisk.h"
#include "PlatformTestUtil.h"
#include "engine/platform/Prefs.h"

using engine::Prefs;
using platform_test::doluDiskte;
using platform_test::yariBitmisGezegen;
using platform_test::TempDir;
using platform_test::yerAc;

namespace {

// The rows of the file as "type:value", by key, read by a connection of our own.
// `dokunmadan`: on a full disk, where even a reader's shared index cannot be made, the main
// file alone is read, untouched (what has been checkpointed into it; the log is left out).
using Satirlar = std::map<std::string, std::string>;
Satirlar dosyadakiler(const std::string& dir, bool dokunmadan = false) {
    Satirlar out;
    sqlite3* d = nullptr;
    const std::string file = dokunmadan ? "file:" + dir + "/prefs.sqlite?mode=ro&immutable=1" : dir + "/prefs.sqlite";
    const int bayrak = dokunmadan ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(file.c_str(), &d, bayrak, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(d);
        out["<no file>"] = "";
        return out;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(d, "SELECT key, type, CAST(value AS TEXT) FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto text = [&](int c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                return std::string(t ? reinterpret_cast<const char*>(t) : "", size_t(sqlite3_column_bytes(st, c)));
            };
            out[text(0)] = text(1) + ":" + text(2);
        }
    } else {
        out["<no table>"] = sqlite3_errmsg(d);
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(d);
    return out;
}

// What the child found on disk, handed back through a file (its exit code only says which
// check failed).
void kaydet(const std::string& path, const Satirlar& s) {
    std::string t;
    for (auto& [k, v] : s) t += k + "=" + v + "\n";
    platform_test::writeFile(path, t);
}
Satirlar oku(const std::string& path) {
    Satirlar s;
    std::string t = platform_test::readFile(path), satir;
    for (char c : t) {
        if (c != '\n') {
            satir += c;
            continue;
        }
        auto esit = satir.find('=');
        s[satir.substr(0, esit)] = satir.substr(esit + 1);
        satir.clear();
    }
    return s;
}

const Satirlar kTohum = {{"MARS", "int:4"},
                         {"MARSOyunlar", "string:BirKereYildizVerildi"},
                         {"AYMadalyon", "int:0"},
                         {"gezegensirano", "int:1"}};

}  // namespace

// The store could not open (no room); meanwhile the child's run erased a key (or everything)
// and earned more. When room comes back the next write opens the file: what was erased is gone
// from memory and from the file, and the rest of the file is kept under this run's changes.
TEST(PrefsKurtarma, AnEraseThatWaitedThroughAFailedOpenReachesTheFileWhenItOpens) {
    struct Durum {
        const char* ne;
        std::function<void(Prefs&)> bekleyen;   // done while the file could not open
        Satirlar dosyada;                       // the file once it has opened again
    } durumlar[] = {
        {"one key erased",
         [](Prefs& p) {
             p.remove("AYMadalyon");
             p.setInt("MARS", 5);
         },
         {{"MARS", "int:5"},
          {"MARSOyunlar", "string:BirKereYildizVerildi"},
          {"gezegensirano", "int:1"},
          {"VENÜS", "int:1"}}},
        {"erased and set again",
         [](Prefs& p) {
             p.remove("MARS");
             p.setInt("MARS", 2);
         },
         {{"MARS", "int:2"},
          {"MARSOyunlar", "string:BirKereYildizVerildi"},
          {"AYMadalyon", "int:0"},
          {"gezegensirano", "int:1"},
          {"VENÜS", "int:1"}}},
        {"everything erased",
         [](Prefs& p) {
             p.clear();
             p.setInt("AY", 1);
         },
         {{"AY", "int:1"}, {"VENÜS", "int:1"}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        TempDir dir;
        yariBitmisGezegen(dir.path);
        ASSERT_EQ(dosyadakiler(dir.path), kTohum);
        const std::string gorulen = dir / "seen-by-the-child";
        int rc = doluDiskte(4096, [&] {
            Prefs p;
            if (p.open(dir.path)) return 1;   // no room for the log's index
            d.bekleyen(p);
            if (dosyadakiler(dir.path, true) != kTohum) return 2;   // nothing reached the file yet
            yerAc();
            p.setInt("VENÜS", 1);             // this write finds the file again
            if (!p.persistent()) return 3;
            // What the run sees is what the file holds.
            Satirlar bellekte;
            for (const auto& k : p.keys())
                bellekte[k] = (p.typeOf(k) == Prefs::Type::Int ? "int:" : "string:") + p.getString(k);
            if (bellekte != d.dosyada) return 4;
            kaydet(gorulen, dosyadakiler(dir.path));   // while the store is still open
            return 0;
        });
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(oku(gorulen), d.dosyada) << "the file right after the reopening write";
        EXPECT_EQ(dosyadakiler(dir.path), d.dosyada) << "the file after the run";
    }
}

// Whatever still waits in memory when the store closes is written then: a batch left open, a
// write refused by a full disk, and a whole run that could not open the file, each with room
// back before the close and no write after it.
TEST(PrefsKurtarma, ClosingTheStoreWritesWhatWaitedInMemory) {
    struct Durum {
        const char* ne;
        rlim_t sinir;                          // room at the start (RLIM_INFINITY: plenty)
        bool disaridaDolar;                    // the disk fills up after the store opened
        std::function<void(Prefs&)> bekleyen;
        Satirlar dosyada;
    } durumlar[] = {
        {"a batch still open", RLIM_INFINITY, false,
         [](Prefs& p) {
             new Prefs::Batch(p);   // its owner never closes it (the store outlives it here)
             p.setInt("MARS", 5);
             p.remove("AYMadalyon");
         },
         {{"MARS", "int:5"}, {"MARSOyunlar", "string:BirKereYildizVerildi"}, {"gezegensirano", "int:1"}}},
        {"a write the full disk refused", RLIM_INFINITY, true,
         [](Prefs& p) {
             p.setInt("MARS", 5);
             p.setString("MARSTaşToplamaOyunu", "BirKereYildizVerildi");
         },
         {{"MARS", "int:5"},
          {"MARSOyunlar", "string:BirKereYildizVerildi"},
          {"MARSTaşToplamaOyunu", "string:BirKereYildizVerildi"},
          {"AYMadalyon", "int:0"},
          {"gezegensirano", "int:1"}}},
        {"a run that never opened the file", 4096, false,
         [](Prefs& p) {
             p.remove("AYMadalyon");
             p.setInt("gezegensirano", 2);
             p.setInt("MARSMadalyon", 1);
         },
         {{"MARS", "int:4"},
          {"MARSOyunlar", "string:BirKereYildizVerildi"},
          {"MARSMadalyon", "int:1"},
          {"gezegensirano", "int:2"}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        TempDir dir;
        yariBitmisGezegen(dir.path);
        const std::string gorulen = dir / "seen-by-the-child";
        int rc = doluDiskte(d.sinir, [&] {
            Prefs p;
            const bool acik = p.open(dir.path);
            if (acik != (d.sinir == RLIM_INFINITY)) return 1;
            if (d.disaridaDolar) {
                rlimit lim{rlim_t(std::filesystem::file_size(dir / "prefs.sqlite-wal")), RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &lim);
            }
            d.bekleyen(p);
            if (p.persistent()) return 2;
            if (dosyadakiler(dir.path, true) != kTohum) return 3;   // all of it still waits
            yerAc();
            p.close();
            kaydet(gorulen, dosyadakiler(dir.path));
            return 0;
        });
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(oku(gorulen), d.dosyada);
    }
}
