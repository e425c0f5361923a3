// The players' own methods, the same on every target: each target's file (VideoPlayer.cpp,
// web/VideoPlayerWeb.cpp) defines the two Impls, which hold the state and what differs (how a
// film is loaded, played, stopped and timed; how a song is asked for), and then includes this,
// inside namespace engine.

// ---------------------------------------------------------------------------------------------
// VideoPlayer

VideoPlayer::VideoPlayer() : impl_(std::make_unique<Impl>()) {}
VideoPlayer::VideoPlayer(const VideoPlayer& other) : Comp<VideoPlayer>(other), impl_(std::make_unique<Impl>()) {
    impl_->clip = other.impl_->clip;
}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setClip(const std::string& relativePath) {
    if (relativePath == impl_->clip) return;
    impl_->stop();
    impl_->clip = relativePath;
    impl_->warned = false;
    impl_->failed = false;
}
const std::string& VideoPlayer::clip() const { return impl_->clip; }
void VideoPlayer::prepare() { impl_->prepare(); }
bool VideoPlayer::isPrepared() const { return impl_->prepared; }
bool VideoPlayer::cannotPlay() const { return impl_->failed; }

void VideoPlayer::play() {
    Impl& m = *impl_;
    if (m.playing) return;
    if (m.prepared) {
        m.startPlaying();
        return;
    }
    m.playWanted = true;
    m.prepare();
    if (!m.loading) m.playWanted = false;
}

bool VideoPlayer::isPlaying() const { return impl_->isPlaying(); }
void VideoPlayer::stop() { impl_->stop(); }
PicturePtr VideoPlayer::picture() const { return impl_->pic; }
double VideoPlayer::duration() const { return impl_->duration(); }

// ---------------------------------------------------------------------------------------------
// StreamingVideoPlayer

StreamingVideoPlayer::StreamingVideoPlayer() : impl_(std::make_unique<Impl>()) {}
StreamingVideoPlayer::StreamingVideoPlayer(const StreamingVideoPlayer& other)
    : Comp<StreamingVideoPlayer>(other), impl_(std::make_unique<Impl>()) {
    impl_->address = other.impl_->address;
}
StreamingVideoPlayer::~StreamingVideoPlayer() = default;

void StreamingVideoPlayer::setAddress(const std::string& url) { impl_->address = url; }
const std::string& StreamingVideoPlayer::address() const { return impl_->address; }
void StreamingVideoPlayer::play() { impl_->play(); }
void StreamingVideoPlayer::stop() { impl_->stop(); }

void StreamingVideoPlayer::clearPicture() {
    Picture& p = *impl_->pic;
    for (size_t i = 0; i < p.pixels.size(); ++i) p.pixels[i] = (i % 4 == 3) ? 255 : 0;
    ++p.version;
}

bool StreamingVideoPlayer::isPlaying() const {
    return impl_->state == State::Loading || impl_->state == State::Playing;
}
StreamingVideoPlayer::State StreamingVideoPlayer::state() const { return impl_->state; }
PicturePtr StreamingVideoPlayer::picture() const { return impl_->pic; }
int StreamingVideoPlayer::playCount() const { return impl_->plays; }

void updateVideoPlayers() { video::updateLivePlayers(); }
