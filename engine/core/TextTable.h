#pragma once
// Tab-separated text tables ("key<TAB>text", one a line): the game's texts, read by the game, by
// the voice tool at build time and by the content gallery, all with the same rules:
//   - a byte-order mark at the start is skipped, Windows line ends are accepted;
//   - blank lines and lines starting with '#' are comments;
//   - a line without a tab, with an empty key, or a key seen before is reported and skipped
//     (the first line of a key wins).
// Header-only, with no engine dependency, so build tools can include it alone.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

struct TextRow {
    int line = 0;   // 1-based
    std::string key, text;
};

struct TextTable {
    std::vector<TextRow> rows;
    std::vector<std::string> problems;   // "LINE: what is wrong", one per skipped line
};

inline TextTable parseTextTable(std::string_view content) {
    TextTable t;
    std::unordered_set<std::string> seen;
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    int no = 0;
    while (!content.empty()) {
        size_t end = content.find('\n');
        std::string_view s = content.substr(0, end);
        content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
        ++no;
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        if (s.empty() || s[0] == '#') continue;
        size_t tab = s.find('\t');
        if (tab == std::string_view::npos) {
            t.problems.push_back(std::to_string(no) + ": expected key<TAB>text");
            continue;
        }
        if (tab == 0) {
            t.problems.push_back(std::to_string(no) + ": empty key");
            continue;
        }
        std::string key(s.substr(0, tab));
        if (!seen.insert(key).second) {
            t.problems.push_back(std::to_string(no) + ": key '" + key + "' appears twice");
            continue;
        }
        t.rows.push_back({no, std::move(key), std::string(s.substr(tab + 1))});
    }
    return t;
}

}  // namespace engine
