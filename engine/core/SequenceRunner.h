#pragma once
// Engine side of the timed sequences: keeps the running ones and resumes them when due.
#include <memory>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class SequenceRunner {
public:
    std::shared_ptr<SequenceState> add(Sequence::Handle root, Component* owner);
    void resume(const std::shared_ptr<SequenceState>& s);
    void stop(SequenceState& s);
    void stopOwnedBy(const Component* owner);
    void tickFrame();        // game-time, frame and condition waits
    void tickEndOfFrame();   // end-of-frame waits
    void clear();
    size_t count() const;

private:
    void finish(SequenceState& s);
    void compact();
    std::vector<std::shared_ptr<SequenceState>> states_;
    int depth_ = 0;
};

SequenceRunner& sequences();

}  // namespace engine
