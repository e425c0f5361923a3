#pragma once
// Device services: network reachability, opening links, identity of the app and the device,
// keeping the screen awake, quitting. On the desktop they ask the system; headless (the
// default until the platform system starts, so a bare test never opens a browser) they are
// simulated and record what was asked of them.
#include <string>
#include <vector>

namespace engine {

// What a simulated online video server answers (headless): the video plays; nothing answers
// at all; or it answers that the video is not there (removed, or a wrong address).
enum class SimulatedStream { Plays, NoAnswer, Missing };

class Device {
public:
    // True when any network that leaves this machine is up (desktop: a non-loopback interface
    // that is up and running and has an IPv4 or IPv6 address).
    bool networkReachable() const;
    // Web, store ("market://") or mail ("mailto:") address. Never goes through a shell.
    void openUrl(const std::string& url);
    std::string packageId() const;          // settings "packageId", default "com.pofito.gezegenler"
    std::string deviceModel() const;        // e.g. "ThinkPad T14 Gen 3", else "Linux PC"
    std::string osNameVersion() const;      // e.g. "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64"
    void keepScreenAwake(bool on);
    bool screenKeptAwake() const { return awake_; }
    void quitApp();

    // --- simulation (headless) ---
    bool simulated() const { return simulated_; }
    void setSimulated(bool on) { simulated_ = on; }
    void setSimulatedNetwork(bool reachable) { simNetwork_ = reachable; }
    void setSimulatedStream(SimulatedStream s) { simStream_ = s; }
    SimulatedStream simulatedStream() const { return simStream_; }
    const std::vector<std::string>& openedUrls() const { return opened_; }
    void resetSimulation();                 // network on, videos play, no opened addresses, screen not held awake

private:
    bool simulated_ = true;
    bool simNetwork_ = true;
    SimulatedStream simStream_ = SimulatedStream::Plays;
    bool awake_ = false;
    std::vector<std::string> opened_;
};

Device& device();

}  // namespace engine
