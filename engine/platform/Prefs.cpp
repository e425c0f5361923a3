// The preference store. SQLite in WAL mode with synchronous=FULL, so a set that has returned
// survives a killed process and a power cut. Every read is served from a cache that is filled
// from the database on open and written through on every set; only this process writes.
#include "engine/core/CharConv.h"
#include "engine/platform/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <climits>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

struct Value {
    Prefs::Type type = Prefs::Type::None;
    std::string s;
    int64_t i = 0;
    double f = 0;
};

const char* typeName(Prefs::Type t) {
    switch (t) {
        case Prefs::Type::Int: return "int";
        case Prefs::Type::Float: return "float";
        case Prefs::Type::String: return "string";
        default: return "none";
    }
}

// Whole-text number parsing; locale-independent so "0.5" reads the same everywhere.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    while (b < e && (*b == ' ' || *b == '\t')) ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
    if (b < e && *b == '+') ++b;
    auto r = engine::fromChars(b, e, out);
    return b < e && r.ec == std::errc() && r.ptr == e;
}

bool parseInt(const std::string& s, int64_t& out) { return parseNumber(s, out); }
bool parseDouble(const std::string& s, double& out) { return parseNumber(s, out) && std::isfinite(out); }

int clampToInt(double d) {
    if (!(d == d)) return 0;
    double r = std::round(d);
    if (r >= double(INT_MAX)) return INT_MAX;
    if (r <= double(INT_MIN)) return INT_MIN;
    return int(r);
}

std::string floatText(float f) {
    char buf[64];
    auto r = engine::toChars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// An SQLite URI for a read-only look at a file in a folder we may not write to.
std::string readOnlyUri(const std::string& path) {
    std::string u = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char b[4];
            std::snprintf(b, sizeof b, "%%%02X", c);
            u += b;
        } else {
            u += char(c);
        }
    }
    return u + "?mode=ro&immutable=1";
}

// What a one-byte write in the folder says. A full disk (or a quota, or a file-size limit) is
// a state that passes: the store keeps trying. Only a folder that refuses files is read-only.
enum class FolderAnswer { Writable, Full, ReadOnly };

bool noRoom(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG; }

FolderAnswer probeFolder(const std::string& dir) {
    std::string probe = dir + "/.prefs-write-test-" + std::to_string(::getpid());
    int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return noRoom(errno) ? FolderAnswer::Full : FolderAnswer::ReadOnly;
    const bool wrote = ::write(fd, "x", 1) == 1;
    const int why = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (wrote) return FolderAnswer::Writable;
    return noRoom(why) ? FolderAnswer::Full : FolderAnswer::ReadOnly;
}

// Why a store could not be opened: only a file that is not a store of ours (not a database, a
// damaged one, a table of another shape) is moved aside. Anything else (an I/O error, a full
// disk, a lock) says nothing about the file, which is kept for a later try.
enum class OpenResult { Ok, Corrupt, Unavailable };

bool isCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ||
           primary == SQLITE_SCHEMA || primary == SQLITE_ERROR || primary == SQLITE_MISMATCH ||
           primary == SQLITE_CONSTRAINT;
}

}  // namespace

struct Prefs::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    std::string path;
    std::map<std::string, Value> cache;

    // Writes not yet in the file: a key's new value, or nullopt for a removed key; a clear
    // comes before them. They stay here until a transaction with all of them commits.
    std::map<std::string, std::optional<Value>> pending;
    bool pendingClear = false;
    int batchDepth = 0;

    // The file could not be opened for a reason that may pass (no space, an I/O error): writes
    // wait in memory and the file is tried again now and then.
    bool reopenLater = false;
    bool warnedWrite = false;

    // The last good copy of the store, beside it: refreshed at the session's first commit and
    // at every commit of several changes (a star with its category, a medal with its place) or
    // of an erase-all. A damaged store is restored from it.
    std::string backupPath;
    bool backedUp = false;
    bool warnedBackup = false;

    // Open was asked for a folder (or the app has none to give): values are meant to be kept,
    // and a store that cannot keep them is something to tell.
    bool wanted = false;

    ~Impl() { closeDb(); }

    void closeDb() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_finalize(eraseAll);
        upsert = erase = eraseAll = nullptr;
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    static bool exec(sqlite3* d, const char* sql, std::string& err, int* code = nullptr) {
        char* msg = nullptr;
        int rc = sqlite3_exec(d, sql, nullptr, nullptr, &msg);
        if (rc != SQLITE_OK) {
            err = msg ? msg : sqlite3_errstr(rc);
            if (code) *code = sqlite3_extended_errcode(d);
            sqlite3_free(msg);
            return false;
        }
        return true;
    }

    static bool singleTextRow(sqlite3* d, const char* sql, std::string& out, std::string& err, int* code = nullptr) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(d, sql, -1, &st, nullptr) != SQLITE_OK) {
            err = sqlite3_errmsg(d);
            if (code) *code = sqlite3_extended_errcode(d);
            return false;
        }
        int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out = t ? reinterpret_cast<const char*>(t) : "";
        } else if (rc != SQLITE_DONE) {
            err = sqlite3_errmsg(d);
            if (code) *code = sqlite3_extended_errcode(d);
        }
        sqlite3_finalize(st);
        return rc == SQLITE_ROW;
    }

    // Reads the rows of `sql` (key, type, value) into `into`; rows read before an error stay.
    static bool loadRows(sqlite3* d, std::map<std::string, Value>& into, std::string& err, int* code = nullptr,
                         const char* sql = "SELECT key, type, value FROM prefs") {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(d, sql, -1, &st, nullptr) != SQLITE_OK) {
            err = sqlite3_errmsg(d);
            if (code) *code = sqlite3_extended_errcode(d);
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(st, 0);
            if (!k) continue;
            std::string key(reinterpret_cast<const char*>(k), size_t(sqlite3_column_bytes(st, 0)));
            const unsigned char* tt = sqlite3_column_text(st, 1);
            std::string type = tt ? reinterpret_cast<const char*>(tt) : "";
            Value v;
            int col = sqlite3_column_type(st, 2);
            if (type == "int" || (type.empty() && col == SQLITE_INTEGER)) {
                v.type = Type::Int;
                v.i = sqlite3_column_int64(st, 2);
            } else if (type == "float" || (type.empty() && col == SQLITE_FLOAT)) {
                v.type = Type::Float;
                v.f = sqlite3_column_double(st, 2);
            } else if (col != SQLITE_NULL) {
                v.type = Type::String;
                const unsigned char* s = sqlite3_column_text(st, 2);
                v.s.assign(s ? reinterpret_cast<const char*>(s) : "", size_t(sqlite3_column_bytes(st, 2)));
            } else {
                continue;
            }
            into.emplace(std::move(key), std::move(v));   // a key read twice keeps its first value
        }
        if (rc != SQLITE_DONE) {
            err = sqlite3_errmsg(d);
            if (code) *code = sqlite3_extended_errcode(d);
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    }

    // Opens the file as our store and reads it whole. Any failure leaves nothing open and says
    // whether the file itself is at fault.
    OpenResult tryOpen(const std::string& file, std::string& err) {
        // SQLite would take a short file of another program for an empty store and overwrite
        // it; anything that is there must at least begin like a database.
        std::error_code ec;
        if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0) {
            char head[16] = {};
            std::FILE* f = std::fopen(file.c_str(), "rb");
            if (!f) {
                err = std::string("cannot read it: ") + std::strerror(errno);
                return OpenResult::Unavailable;
            }
            size_t got = std::fread(head, 1, sizeof head, f);
            const bool readError = std::ferror(f) != 0;
            std::fclose(f);
            if (readError) {
                err = "cannot read it";
                return OpenResult::Unavailable;
            }
            if (got != sizeof head || std::memcmp(head, "SQLite format 3", 16) != 0) {
                err = "not a database";
                return OpenResult::Corrupt;
            }
        }
        sqlite3* d = nullptr;
        int rc = sqlite3_open_v2(file.c_str(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            err = d ? sqlite3_errmsg(d) : sqlite3_errstr(rc);
            const int code = d ? sqlite3_extended_errcode(d) : rc;
            sqlite3_close_v2(d);
            return isCorruption(code) && (code & 0xff) != SQLITE_ERROR ? OpenResult::Corrupt : OpenResult::Unavailable;
        }
        sqlite3_extended_result_codes(d, 1);
        sqlite3_busy_timeout(d, 100);
        std::string mode, check;
        std::map<std::string, Value> rows;
        int code = SQLITE_OK;
        bool ok = singleTextRow(d, "PRAGMA journal_mode=WAL", mode, err, &code) && mode == "wal" &&
                  exec(d, "PRAGMA synchronous=FULL", err, &code) &&
                  exec(d,
                       "CREATE TABLE IF NOT EXISTS prefs("
                       "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
                       err, &code) &&
                  singleTextRow(d, "PRAGMA quick_check", check, err, &code) && check == "ok" &&
                  loadRows(d, rows, err, &code);
        if (ok && (sqlite3_prepare_v2(d,
                                      "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                                      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                                      -1, &upsert, nullptr) != SQLITE_OK ||
                   sqlite3_prepare_v2(d, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr) != SQLITE_OK ||
                   sqlite3_prepare_v2(d, "DELETE FROM prefs", -1, &eraseAll, nullptr) != SQLITE_OK)) {
            err = sqlite3_errmsg(d);
            code = sqlite3_extended_errcode(d);
            ok = false;
        }
        if (!ok) {
            OpenResult why = OpenResult::Unavailable;
            if (code != SQLITE_OK) {
                why = isCorruption(code) ? OpenResult::Corrupt : OpenResult::Unavailable;
            } else if (!check.empty() && check != "ok") {
                why = OpenResult::Corrupt;   // quick_check found damage
            }
            // journal_mode answering anything but "wal" with no error: the file system cannot
            // hold the shared index; nothing wrong with the file.
            if (err.empty()) err = mode != "wal" ? "cannot use a write-ahead log" : "integrity check failed: " + check;
            for (char& c : err)   // the check's findings come a line each: the log keeps one
                if (c == '\n') c = ' ';
            db = d;
            closeDb();
            return why;
        }
        db = d;
        cache = std::move(rows);
        return OpenResult::Ok;
    }

    // Best effort: what can still be read of a store, without writing to it or beside it (a
    // folder we cannot write, a file moved aside as damaged). Reading the table from both ends
    // gets the rows on either side of a damaged page.
    static void readWhatRemains(const std::string& file, std::map<std::string, Value>& into) {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) return;
        sqlite3* d = nullptr;
        std::string uri = readOnlyUri(file), err;
        if (sqlite3_open_v2(uri.c_str(), &d, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            if (!loadRows(d, into, err))
                loadRows(d, into, err, nullptr, "SELECT key, type, value FROM prefs ORDER BY rowid DESC");
        }
        sqlite3_close_v2(d);
    }

    // The rows of a copy that SQLite finds whole; false (and nothing read) for a missing,
    // damaged or foreign one.
    static bool readGoodCopy(const std::string& file, std::map<std::string, Value>& into) {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) return false;
        sqlite3* d = nullptr;
        std::string uri = readOnlyUri(file), err, check;
        std::map<std::string, Value> rows;
        bool ok = sqlite3_open_v2(uri.c_str(), &d, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
                  singleTextRow(d, "PRAGMA quick_check", check, err) && check == "ok" && loadRows(d, rows, err);
        sqlite3_close_v2(d);
        if (ok) into = std::move(rows);
        return ok;
    }

    // SQLite's online backup into a temporary file, checked whole, then renamed over the older
    // copy: a kill or a full disk at any moment leaves the older copy or the new one, never half.
    bool writeBackup(std::string& err) {
        const std::string tmp = backupPath + ".tmp";
        auto removeTmp = [&] {
            for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::remove((tmp + suffix).c_str());
        };
        removeTmp();
        sqlite3* b = nullptr;
        bool ok = sqlite3_open_v2(tmp.c_str(), &b, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_backup* copy = sqlite3_backup_init(b, "main", db, "main");
            ok = copy && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
            ok = sqlite3_backup_finish(copy) == SQLITE_OK && ok;
            if (!ok) err = sqlite3_errmsg(b);
        } else {
            err = b ? sqlite3_errmsg(b) : "cannot create it";
        }
        // A copy with its own log would need two files to be whole; it keeps none.
        std::string mode, check;
        ok = ok && singleTextRow(b, "PRAGMA journal_mode=DELETE", mode, err) &&
             singleTextRow(b, "PRAGMA quick_check", check, err) && check == "ok";
        if (!check.empty() && check != "ok") err = "the copy failed its check: " + check;
        sqlite3_close_v2(b);
        if (ok && std::rename(tmp.c_str(), backupPath.c_str()) != 0) {
            err = std::strerror(errno);
            ok = false;
        }
        if (!ok) {
            removeTmp();
            return false;
        }
        // The rename itself survives a power cut only once the folder is on the disk.
        int dir = ::open(fs::path(backupPath).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    }

    // Moves the store (and its log files) aside; nothing is deleted.
    bool moveAside(std::string& aside) {
        auto present = [](const std::string& p) {
            std::error_code ec;
            return fs::exists(fs::symlink_status(p, ec));
        };
        std::string base = path + ".corrupt-" + timestamp();
        aside = base;
        for (int n = 2; present(aside); ++n) aside = base + "-" + std::to_string(n);
        std::error_code ec;
        fs::rename(path, aside, ec);
        if (ec && present(path)) return false;
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code e2;
            if (present(path + suffix)) fs::rename(path + suffix, aside + suffix, e2);
        }
        return true;
    }

    void bindValue(const std::string& key, const Value& v) {
        sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert, 2, typeName(v.type), -1, SQLITE_STATIC);
        switch (v.type) {
            case Type::Int: sqlite3_bind_int64(upsert, 3, v.i); break;
            case Type::Float: sqlite3_bind_double(upsert, 3, v.f); break;
            default: sqlite3_bind_text(upsert, 3, v.s.data(), int(v.s.size()), SQLITE_TRANSIENT); break;
        }
    }

    static bool step(sqlite3_stmt* st, int& rc) {
        rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE;
    }

    // Writes every pending change in one transaction: all of them reach the file, or none.
    bool commitPending(int& rc) {
        rc = SQLITE_OK;
        std::string err;
        if (!exec(db, "BEGIN IMMEDIATE", err, &rc)) return false;
        bool ok = !pendingClear || step(eraseAll, rc);
        for (auto it = pending.begin(); ok && it != pending.end(); ++it) {
            if (it->second) {
                bindValue(it->first, *it->second);
                ok = step(upsert, rc);
            } else {
                sqlite3_bind_text(erase, 1, it->first.data(), int(it->first.size()), SQLITE_TRANSIENT);
                ok = step(erase, rc);
            }
        }
        if (ok && exec(db, "COMMIT", err, &rc)) return true;
        if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK", err);
        return false;
    }

    // A file that could not be opened is tried again at each write: once space comes back,
    // what was earned meanwhile is saved. The file's rows are read again and what this run
    // changed goes over them.
    void tryReopen() {
        std::map<std::string, Value> mine = std::move(cache);
        std::string err;
        if (tryOpen(path, err) != OpenResult::Ok) {
            cache = std::move(mine);
            return;
        }
        reopenLater = false;
        // The file's rows, with this run's changes over them.
        if (pendingClear) cache.clear();
        for (auto& [k, v] : pending) {
            if (v) cache[k] = *v;
            else cache.erase(k);
        }
    }

    std::function<void(const std::string&)>* afterCommit = nullptr;

    // Everything that follows a commit that has reached the file: the last good copy, then
    // whoever watches the file. Work that must follow every commit of the store belongs here.
    void afterCommitted(bool severalChanges) {
        if (!backedUp || severalChanges) {
            backedUp = true;
            std::string err;
            if (writeBackup(err)) {
                warnedBackup = false;
            } else if (!warnedBackup) {
                warnedBackup = true;
                logLine("preferences: cannot refresh the last good copy " + backupPath + " (" + err +
                        "); the older copy stays and the next batch of changes tries again");
            }
        }
        if (afterCommit && *afterCommit) (*afterCommit)(path);
    }

    void flush() {
        if (batchDepth > 0 || (pending.empty() && !pendingClear)) return;
        if (!db && reopenLater) tryReopen();
        if (!db) {
            if (path.empty() || !reopenLater) {   // in memory by choice, or the folder is read-only
                pending.clear();
                pendingClear = false;
            }
            return;
        }
        int rc = SQLITE_OK;
        const bool severalChanges = pendingClear || pending.size() > 1;
        if (commitPending(rc)) {
            pending.clear();
            pendingClear = false;
            afterCommitted(severalChanges);
            if (warnedWrite) logLine("preferences: writing to " + path + " again");
            warnedWrite = false;
            return;
        }
        if (!warnedWrite)
            logLine("preferences: cannot write " + path + " (" + sqlite3_errstr(rc) +
                    "); keeping the values in memory and trying again at the next change");
        warnedWrite = true;
    }

    void store(const std::string& key, Value v) {
        pending[key] = v;
        cache[key] = std::move(v);
        flush();
    }

    const Value* find(const std::string& key) const {
        auto it = cache.find(key);
        return it == cache.end() ? nullptr : &it->second;
    }
};

Prefs::Prefs() : impl_(std::make_unique<Impl>()) { impl_->afterCommit = &afterCommit; }
Prefs::~Prefs() = default;

bool Prefs::open(const std::string& dataDir) {
    close();
    if (dataDir.empty()) return false;
    Impl& m = *impl_;
    m.wanted = true;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (!fs::is_directory(dataDir, ec)) {
        logLine("preferences: cannot create the folder " + dataDir + "; keeping values in memory for this run");
        return false;
    }
    m.path = (fs::path(dataDir) / "prefs.sqlite").string();
    m.backupPath = (fs::path(dataDir) / "prefs-backup.sqlite").string();
    const FolderAnswer folder = probeFolder(dataDir);
    if (folder == FolderAnswer::ReadOnly) {
        Impl::readWhatRemains(m.path, m.cache);
        logLine("preferences: cannot write to " + dataDir + "; keeping values in memory for this run");
        return false;
    }
    if (folder == FolderAnswer::Full) {
        // Room may come back while the child plays: the file is left as it is and tried again
        // at each change, as when the store cannot open for lack of room.
        Impl::readWhatRemains(m.path, m.cache);
        m.reopenLater = true;
        logLine("preferences: the disk holding " + dataDir + " is full; running from the store's " +
                std::to_string(m.cache.size()) + " values in memory and trying again at the next change");
        return false;
    }
    std::string err;
    // SQLite takes an empty file for a new store; ours always has its first page, so an empty
    // one beside a last good copy is a store that lost its contents (a crash mid-write).
    std::error_code sizeEc;
    const bool emptied = fs::is_regular_file(m.path, sizeEc) && fs::file_size(m.path, sizeEc) == 0 && !sizeEc &&
                         fs::is_regular_file(m.backupPath, sizeEc) && fs::file_size(m.backupPath, sizeEc) > 0;
    const OpenResult first = emptied ? OpenResult::Corrupt : m.tryOpen(m.path, err);
    if (emptied) err = "the file is empty";
    if (first == OpenResult::Ok) return true;
    if (first == OpenResult::Unavailable) {
        // Nothing says the file is bad (a full disk, an I/O error): it stays as it is, this run
        // starts from what can be read of it, and writes wait until the file opens again.
        Impl::readWhatRemains(m.path, m.cache);
        m.reopenLater = true;
        logLine("preferences: cannot open " + m.path + " (" + err + "); running from its " +
                std::to_string(m.cache.size()) + " values in memory and trying again at the next change");
        return false;
    }

    std::string aside;
    if (!m.moveAside(aside)) {
        Impl::readWhatRemains(m.path, m.cache);
        logLine("preferences: cannot open " + m.path + " (" + err + ") nor move it aside; keeping values in memory for this run");
        return false;
    }
    // The fresh store starts from the last good copy, with what can still be read of the
    // damaged file over it (that is newer wherever it could be read).
    std::map<std::string, Value> damaged, saved;
    Impl::readWhatRemains(aside, damaged);
    const bool fromCopy = Impl::readGoodCopy(m.backupPath, saved);
    const size_t inCopy = saved.size();
    size_t newer = 0;
    for (auto& [k, v] : damaged) {
        auto it = saved.find(k);
        newer += it == saved.end() || it->second.type != v.type || it->second.s != v.s || it->second.i != v.i ||
                 !(it->second.f == v.f);
        saved[k] = v;
    }
    std::string err2;
    if (m.tryOpen(m.path, err2) == OpenResult::Ok) {
        if (!saved.empty()) {
            Batch all(*this);
            for (auto& [k, v] : saved) m.store(k, v);
        }
        std::string what;
        if (fromCopy)
            what = "restored the " + std::to_string(inCopy) + " values of the last good copy" +
                   (newer ? " and " + std::to_string(newer) + " newer values still readable in the damaged file" : std::string());
        else
            what = "no good copy to restore; starting afresh" +
                   (saved.empty() ? std::string() : " with the " + std::to_string(saved.size()) + " values still readable in it");
        logLine("preferences: " + m.path + " could not be opened (" + err + "); moved to " + aside + ", " + what);
        return true;
    }
    m.cache = std::move(saved);
    logLine("preferences: " + m.path + " could not be opened (" + err + "), moved to " + aside +
            ", and a fresh store failed too (" + err2 + "); keeping values in memory for this run");
    return false;
}

void Prefs::openInMemory() { close(); }

void Prefs::openWithoutFolder() {
    close();
    impl_->wanted = true;
}

bool Prefs::savingFails() const { return impl_->wanted && !persistent(); }

void Prefs::close() {
    Impl& m = *impl_;
    m.batchDepth = 0;
    m.flush();   // a last try for what is still waiting
    m.closeDb();
    m.cache.clear();
    m.pending.clear();
    m.pendingClear = false;
    m.reopenLater = false;
    m.path.clear();
    m.warnedWrite = false;
    m.backupPath.clear();
    m.backedUp = false;
    m.warnedBackup = false;
    m.wanted = false;
}

bool Prefs::persistent() const {
    const Impl& m = *impl_;
    return m.db != nullptr && m.pending.empty() && !m.pendingClear;
}

bool Prefs::has(const std::string& key) const { return impl_->find(key) != nullptr; }

Prefs::Type Prefs::typeOf(const std::string& key) const {
    const Value* v = impl_->find(key);
    return v ? v->type : Type::None;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
    const Value* v = impl_->find(key);
    if (!v) return fallback;
    switch (v->type) {
        case Type::String: return v->s;
        case Type::Int: return std::to_string(v->i);
        case Type::Float: return floatText(float(v->f));
        default: return fallback;
    }
}

int Prefs::getInt(const std::string& key, int fallback) const {
    const Value* v = impl_->find(key);
    if (!v) return fallback;
    switch (v->type) {
        case Type::Int: return v->i > INT_MAX ? INT_MAX : v->i < INT_MIN ? INT_MIN : int(v->i);
        case Type::Float: return clampToInt(v->f);
        case Type::String: {
            int64_t i;
            double d;
            if (parseInt(v->s, i)) return i > INT_MAX ? INT_MAX : i < INT_MIN ? INT_MIN : int(i);
            if (parseDouble(v->s, d)) return clampToInt(d);
            return fallback;
        }
        default: return fallback;
    }
}

float Prefs::getFloat(const std::string& key, float fallback) const {
    const Value* v = impl_->find(key);
    if (!v) return fallback;
    switch (v->type) {
        case Type::Float: return float(v->f);
        case Type::Int: return float(v->i);
        case Type::String: {
            double d;
            return parseDouble(v->s, d) ? float(d) : fallback;
        }
        default: return fallback;
    }
}

void Prefs::setString(const std::string& key, const std::string& value) {
    Value v;
    v.type = Type::String;
    v.s = value;
    impl_->store(key, std::move(v));
}

void Prefs::setInt(const std::string& key, int value) {
    Value v;
    v.type = Type::Int;
    v.i = value;
    impl_->store(key, std::move(v));
}

void Prefs::setFloat(const std::string& key, float value) {
    Value v;
    v.type = Type::Float;
    v.f = value;
    impl_->store(key, std::move(v));
}

void Prefs::remove(const std::string& key) {
    Impl& m = *impl_;
    m.pending[key] = std::nullopt;
    m.cache.erase(key);
    m.flush();
}

void Prefs::clear() {
    Impl& m = *impl_;
    m.pending.clear();
    m.pendingClear = true;
    m.cache.clear();
    m.flush();
}

Prefs::Batch::Batch(Prefs& p) : p_(p) { ++p_.impl_->batchDepth; }

Prefs::Batch::~Batch() {
    // A close() inside a batch has already written (or dropped) what it held.
    if (p_.impl_->batchDepth > 0 && --p_.impl_->batchDepth == 0) p_.impl_->flush();
}

std::vector<std::string> Prefs::keys() const {
    std::vector<std::string> out;
    out.reserve(impl_->cache.size());
    for (auto& [k, v] : impl_->cache) out.push_back(k);
    return out;
}

Prefs& prefs() {
    static Prefs store;
    return store;
}

}  // namespace engine
