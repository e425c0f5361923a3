#pragma once
// Every live video player of either target, so that updateVideoPlayers() drives each once a
// frame: a player's implementation enlists itself when made and leaves when it goes.
#include <algorithm>
#include <vector>

namespace engine::video {

struct LivePlayer {
    virtual ~LivePlayer() = default;
    virtual void update() = 0;
};

inline std::vector<LivePlayer*>& livePlayers() {
    static std::vector<LivePlayer*> list;
    return list;
}
inline void enlist(LivePlayer* p) { livePlayers().push_back(p); }
inline void delist(LivePlayer* p) {
    auto& l = livePlayers();
    l.erase(std::remove(l.begin(), l.end(), p), l.end());
}

// A player may be made or removed by another's update: a copy is walked, and one that has
// gone meanwhile is passed over.
inline void updateLivePlayers() {
    std::vector<LivePlayer*> now = livePlayers();
    for (LivePlayer* p : now)
        if (std::find(livePlayers().begin(), livePlayers().end(), p) != livePlayers().end()) p->update();
}

}  // namespace engine::video
