#pragma once
// The preference store: string, integer and float values by UTF-8 key, kept in SQLite in the
// data folder. Every set is committed before it returns, unless a Batch is open: then the
// batch's writes are committed together when it closes, so a kill never leaves half of them.
// A missing key reads as "", 0 or 0.0. A value read through another type's getter converts:
// int <-> float (a float rounds to the nearest int), numbers to and from their decimal text; a
// text that is no number reads as the fallback. A write that fails (a full disk) is kept in
// memory and written again, with everything after it, at the next write; the store says so
// once. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Prefs {
public:
    enum class Type { None, Int, Float, String };

    // Opens (or creates) <dataDir>/prefs.sqlite. Only a file that is not a store (not a
    // database, damaged, a table of another shape) is moved aside; a fresh store starts with
    // whatever could still be read from it. A file that cannot be opened for another reason (a
    // full disk, an I/O error) is left as it is: the run starts from what can be read of it, in
    // memory, and the file is tried again at later writes. A folder that cannot be written
    // keeps values in memory for this run. Each case says so in one line on stderr. True when
    // the file is open. Never throws.
    //
    // Beside the store lies its last good copy (prefs-backup.sqlite), refreshed at the first
    // commit of each open and at every commit of several changes or of a clear, and checked
    // before it replaces the older copy. A damaged or emptied store is moved aside and the new
    // one starts from that copy, with whatever the damaged file still gives over it.
    bool open(const std::string& dataDir);
    void openInMemory();
    // In memory because the app has no folder to keep values in: savingFails() says so.
    void openWithoutFolder();
    void close();                     // lets go of the file; the store is then empty, in memory
    bool persistent() const;          // open, and every write so far is in the file
    // Values are meant to be kept (open was given a folder, or there was none to give) and the
    // file does not hold them all: a full disk, a read-only folder, no folder at all.
    bool savingFails() const;

    // Writes made while a Batch lives reach the file in one transaction when the last open
    // batch closes (reads see them at once).
    //     { engine::Prefs::Batch hepsi(engine::prefs()); p.setInt(a, 1); p.setString(b, "x"); }
    class Batch {
    public:
        explicit Batch(Prefs& p);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Prefs& p_;
    };

    bool has(const std::string& key) const;
    Type typeOf(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void remove(const std::string& key);
    void clear();
    std::vector<std::string> keys() const;    // in byte order of the UTF-8 keys

    // Called right after each commit has reached the file, with the file's path: what a kill at
    // that moment would leave behind (tests copy the file there and check it). Empty: nothing.
    std::function<void(const std::string& file)> afterCommit;

    Prefs();
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The app's store: opened in AppConfig::dataDir by the platform system when the app starts;
// in memory until then (or when no data folder is given).
Prefs& prefs();

}  // namespace engine
