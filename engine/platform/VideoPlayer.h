#pragma once
// Video players built on libmpv, drawing into a Picture (RGBA) that the UI's image drawer
// shows; `picture()->version` rises with every new frame. Both are components, so a scene
// object carries the player and the scene's manager points at it.
//
// Desktop: mpv decodes on its own threads and plays the sound through its own audio output;
// its events and the software rendering of a new frame are handled on the main thread, once
// per frame, by the platform system (updateVideoPlayers), and nothing there waits on mpv.
// Headless: no decoding and no sound; the players are simulated on the game clock.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Picture.h"

namespace engine {

// A clip of the app (the medal film), by asset path.
//   prepare(): desktop: mpv loads the file paused; prepared once it is loaded.
//              headless: prepared one frame later, when the file exists.
//   play():    plays from the start until the end of the file (headless: for the clip's real
//              length in game time). Asked before it is prepared, it starts once prepared.
// A missing or unreadable file, or no video library, never becomes prepared and says so once
// on stderr; cannotPlay() then tells the caller not to wait for it.
class VideoPlayer : public Comp<VideoPlayer> {
public:
    VideoPlayer();
    VideoPlayer(const VideoPlayer& other);   // copies the clip, not the playback
    VideoPlayer& operator=(const VideoPlayer&) = delete;
    ~VideoPlayer() override;

    void setClip(const std::string& relativePath);
    const std::string& clip() const;
    void prepare();
    bool isPrepared() const;
    bool cannotPlay() const;                 // known not to come (since the last prepare())
    void play();
    bool isPlaying() const;
    void stop();
    PicturePtr picture() const;
    double duration() const;                 // seconds; 0 until known

    struct Impl;
private:
    std::unique_ptr<Impl> impl_;
};

// Online videos by address (mpv's own stream and ytdl support). state() tells how far a video
// has come: Loading from play() until its first picture, then Playing; Failed when it cannot
// be had (a wrong address, a removed video, no player or no video library, at once); Ended at
// its end. A server that never
// answers keeps it Loading: how long to wait is the caller's choice. Headless: no network is
// touched; the device's simulated stream answer decides (plays after 0.5 s of game time, fails
// after 1 s, or never answers), and an address that is not http(s) fails like a wrong one.
class StreamingVideoPlayer : public Comp<StreamingVideoPlayer> {
public:
    enum class State { Idle, Loading, Playing, Failed, Ended };

    StreamingVideoPlayer();
    StreamingVideoPlayer(const StreamingVideoPlayer& other);   // copies the address only
    StreamingVideoPlayer& operator=(const StreamingVideoPlayer&) = delete;
    ~StreamingVideoPlayer() override;

    void setAddress(const std::string& url);
    const std::string& address() const;
    void play();                              // plays address(); an empty address plays nothing
    void stop();
    void clearPicture();                      // blank, so no frame of an earlier video shows
    bool isPlaying() const;                   // Loading or Playing
    State state() const;
    PicturePtr picture() const;
    int playCount() const;                    // how many times play() started a video (for tests)

    struct Impl;
private:
    std::unique_ptr<Impl> impl_;
};

// The video library (libmpv) is optional: without it no video plays, and the players say so at
// once. POFITO_NO_VIDEO_LIBRARY=1 makes it count as absent (to try a machine without it), as
// setVideoLibraryBlocked(true) does for a test; the headless simulation honours both.
bool videoLibraryAvailable();
void setVideoLibraryBlocked(bool absent);

// Engine side: handles mpv events and new frames of every live player, and advances the
// headless simulation. Called once per frame by the platform system, after input.
void updateVideoPlayers();
// Engine side: waits until the mpv cores of removed players have shut down (app shutdown).
void finishVideoShutdowns();

}  // namespace engine
