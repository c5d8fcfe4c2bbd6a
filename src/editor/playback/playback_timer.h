#pragma once
// The periodic timer that paces preview playback. A client is called on the
// timer's own thread at each event; answering false to a tick stops the timer
// at the next event. Stopping is safe from either thread and waits for a
// callback that is running on the timer thread to finish.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace glim::editor {

inline constexpr unsigned kTimerErrNoCanDo = 97;  // the event could not be set

// The system's periodic event timer (a stand-in for the multimedia timer).
class TimerDevice {
public:
    struct Caps {
        unsigned minPeriod = 1;
        unsigned maxPeriod = 1000000;
    };
    using Callback = std::function<void()>;
    virtual ~TimerDevice() = default;
    virtual unsigned GetDevCaps(Caps& caps) = 0;        // 0 or an error code
    virtual unsigned BeginPeriod(unsigned period) = 0;  // 0 or an error code
    virtual void EndPeriod(unsigned period) = 0;
    // A periodic event every delay ms; its id, or 0 when refused.
    virtual unsigned SetEvent(unsigned delay, unsigned resolution, Callback callback) = 0;
    // Ends the event. Waits for a callback in progress, unless called from it.
    virtual void KillEvent(unsigned id) = 0;
};

// The device that runs each event on a std::thread of its own.
TimerDevice& SystemTimerDevice();

class PlaybackTimerClient {
public:
    virtual ~PlaybackTimerClient() = default;
    virtual bool Tick() = 0;     // timer thread; false stops the timer at the next event
    virtual void OnStarted() {}  // right after the event was set
    virtual void OnStopped() {}  // after the event was ended (timer or user-interface thread)
};

class PlaybackTimer {
public:
    static constexpr std::uint32_t kLiveMarker = 0xF5F5F5F5u;

    explicit PlaybackTimer(PlaybackTimerClient* client, TimerDevice* device = nullptr);
    virtual ~PlaybackTimer();
    PlaybackTimer(const PlaybackTimer&) = delete;
    PlaybackTimer& operator=(const PlaybackTimer&) = delete;

    // delay and resolution are clamped into the device's period range. True
    // when running; *error gets 0 or the device's error (97: event refused).
    bool Start(unsigned delay, unsigned* error, unsigned resolution);
    void Stop();
    bool IsRunning() const { return m_nEventId.load() != 0; }
    bool IsValid() const { return m_nMarker.load() == kLiveMarker; }
    unsigned GetDelay() const { return m_nDelay.load(); }
    unsigned GetResolution() const { return m_nResolution.load(); }

    // One event (timer thread).
    void OnTick();

private:
    void EndPeriod();

    PlaybackTimerClient* m_pClient;
    TimerDevice* m_pDevice;
    std::atomic<unsigned> m_nDelay{0};
    std::atomic<unsigned> m_nResolution{0};
    std::atomic<unsigned> m_nEventId{0};
    std::atomic<bool> m_bStopRequested{false};
    std::recursive_mutex m_Lock;
    int m_nLockDepth = 0;
    unsigned m_nRun = 0;  // starts so far; guarded by m_Lock
    std::atomic<std::uint32_t> m_nMarker{kLiveMarker};
    // Callbacks under way, so that the destructor can wait for the last one.
    std::atomic<int> m_nInCallback{0};
    std::atomic<std::thread::id> m_CallbackThread{};
};

// The document's client: answers false to every tick (so each start is one
// wait of two periods) and clears the frame-wait flag when the timer stops.
class DocumentTimerClient : public PlaybackTimerClient {
public:
    explicit DocumentTimerClient(std::atomic<int>* waitingFlag = nullptr) : m_pWaiting(waitingFlag) {}
    void SetWaitingFlag(std::atomic<int>* flag) { m_pWaiting = flag; }
    bool Tick() override { return false; }
    void OnStopped() override {
        if (m_pWaiting) m_pWaiting->store(0);
    }

private:
    std::atomic<int>* m_pWaiting;
};

// The document's timer, with the convenience start of the play routine.
class DocumentPlaybackTimer : public PlaybackTimer {
public:
    using PlaybackTimer::PlaybackTimer;
    bool Start(unsigned delay, unsigned resolution) {
        unsigned error = 0;
        return PlaybackTimer::Start(delay, &error, resolution);
    }
};

}  // namespace glim::editor
