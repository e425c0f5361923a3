// The browser's video players, for now: no video. The medal film never becomes prepared and an
// online video fails at once, so the scenes take the paths they take on a machine without a
// player (the hub goes on without the film; the song panel says the video cannot be played).
// An HTML video element will take this file's place.
#include "engine/core/Log.h"
#include "engine/platform/VideoPlayer.h"

namespace engine {

struct VideoPlayer::Impl {
    std::string clip;
    PicturePtr pic = std::make_shared<Picture>();
    bool warned = false;
};

VideoPlayer::VideoPlayer() : impl_(std::make_unique<Impl>()) {}
VideoPlayer::VideoPlayer(const VideoPlayer& other) : Comp<VideoPlayer>(other), impl_(std::make_unique<Impl>()) {
    impl_->clip = other.impl_->clip;
}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setClip(const std::string& relativePath) { impl_->clip = relativePath; }
const std::string& VideoPlayer::clip() const { return impl_->clip; }
void VideoPlayer::prepare() {
    if (!impl_->warned) logLine("video: no video player in the browser yet; " + impl_->clip + " is not shown");
    impl_->warned = true;
}
bool VideoPlayer::isPrepared() const { return false; }
// Once asked for, the film is known not to come: nobody waits for it.
bool VideoPlayer::cannotPlay() const { return impl_->warned; }
void VideoPlayer::play() { prepare(); }
bool VideoPlayer::isPlaying() const { return false; }
void VideoPlayer::stop() {}
PicturePtr VideoPlayer::picture() const { return impl_->pic; }
double VideoPlayer::duration() const { return 0; }

struct StreamingVideoPlayer::Impl {
    std::string address;
    PicturePtr pic = std::make_shared<Picture>();
    State state = State::Idle;
    int plays = 0;
};

StreamingVideoPlayer::StreamingVideoPlayer() : impl_(std::make_unique<Impl>()) {}
StreamingVideoPlayer::StreamingVideoPlayer(const StreamingVideoPlayer& other)
    : Comp<StreamingVideoPlayer>(other), impl_(std::make_unique<Impl>()) {
    impl_->address = other.impl_->address;
}
StreamingVideoPlayer::~StreamingVideoPlayer() = default;

void StreamingVideoPlayer::setAddress(const std::string& url) { impl_->address = url; }
const std::string& StreamingVideoPlayer::address() const { return impl_->address; }
void StreamingVideoPlayer::play() {
    if (impl_->address.empty()) return;
    ++impl_->plays;
    impl_->state = State::Failed;
    logLine("video: no streaming player in the browser yet; " + impl_->address + " cannot be played");
}
void StreamingVideoPlayer::stop() { impl_->state = State::Idle; }
void StreamingVideoPlayer::clearPicture() { ++impl_->pic->version; }   // it never holds a frame
bool StreamingVideoPlayer::isPlaying() const { return false; }
StreamingVideoPlayer::State StreamingVideoPlayer::state() const { return impl_->state; }
PicturePtr StreamingVideoPlayer::picture() const { return impl_->pic; }
int StreamingVideoPlayer::playCount() const { return impl_->plays; }

void updateVideoPlayers() {}
void finishVideoShutdowns() {}

}  // namespace engine
