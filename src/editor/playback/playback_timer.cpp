#include "editor/playback/playback_timer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace glim::editor {

namespace {

class ThreadTimerDevice : public TimerDevice {
public:
    ~ThreadTimerDevice() override {
        std::vector<std::unique_ptr<Event>> all;
        {
            std::lock_guard<std::mutex> g(m_Mutex);
            for (auto& [id, ev] : m_Events) all.push_back(std::move(ev));
            m_Events.clear();
            for (auto& ev : m_Finished) all.push_back(std::move(ev));
            m_Finished.clear();
        }
        for (auto& ev : all) Halt(*ev, true);
    }

    unsigned GetDevCaps(Caps& caps) override {
        caps = Caps{};
        return 0;
    }
    unsigned BeginPeriod(unsigned) override { return 0; }
    void EndPeriod(unsigned) override {}

    unsigned SetEvent(unsigned delay, unsigned, Callback callback) override {
        JoinFinished();
        auto ev = std::make_unique<Event>();
        Event* raw = ev.get();
        unsigned id;
        {
            std::lock_guard<std::mutex> g(m_Mutex);
            id = ++m_nNextId == 0 ? ++m_nNextId : m_nNextId;
            m_Events[id] = std::move(ev);
        }
        try {
            raw->thread = std::thread([raw, delay, cb = std::move(callback)] {
                auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay);
                std::unique_lock<std::mutex> lk(raw->mutex);
                while (!raw->stop) {
                    if (raw->cv.wait_until(lk, next, [raw] { return raw->stop; })) break;
                    lk.unlock();
                    cb();
                    lk.lock();
                    next += std::chrono::milliseconds(delay);
                    const auto now = std::chrono::steady_clock::now();
                    if (next < now) next = now;  // a slow callback does not make events pile up
                }
                raw->done = true;
            });
        } catch (const std::system_error&) {
            std::lock_guard<std::mutex> g(m_Mutex);
            m_Events.erase(id);
            return 0;
        }
        return id;
    }

    void KillEvent(unsigned id) override {
        std::unique_ptr<Event> ev;
        {
            std::lock_guard<std::mutex> g(m_Mutex);
            auto it = m_Events.find(id);
            if (it == m_Events.end()) return;
            ev = std::move(it->second);
            m_Events.erase(it);
        }
        if (ev->thread.get_id() == std::this_thread::get_id()) {
            // Called from the event's own callback: it ends when the callback returns.
            Halt(*ev, false);
            std::lock_guard<std::mutex> g(m_Mutex);
            m_Finished.push_back(std::move(ev));
            return;
        }
        Halt(*ev, true);
        JoinFinished();
    }

private:
    struct Event {
        std::thread thread;
        std::mutex mutex;
        std::condition_variable cv;
        bool stop = false;
        std::atomic<bool> done{false};  // the thread has left its loop and only has to end
    };

    static void Halt(Event& ev, bool join) {
        {
            std::lock_guard<std::mutex> g(ev.mutex);
            ev.stop = true;
        }
        ev.cv.notify_all();
        if (join && ev.thread.joinable() && ev.thread.get_id() != std::this_thread::get_id()) ev.thread.join();
    }

    // Events that stopped themselves are joined later, from another thread, once their thread
    // has left its loop. One still finishing its stopping callback is left for a later call:
    // that callback may be waiting for a lock the caller holds (a timer restarted at once
    // holds its own lock while it sets the next event).
    void JoinFinished() {
        std::vector<std::unique_ptr<Event>> done;
        {
            std::lock_guard<std::mutex> g(m_Mutex);
            for (auto it = m_Finished.begin(); it != m_Finished.end();) {
                if ((*it)->thread.get_id() != std::this_thread::get_id() && (*it)->done.load()) {
                    done.push_back(std::move(*it));
                    it = m_Finished.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (auto& ev : done) Halt(*ev, true);
    }

    std::mutex m_Mutex;
    unsigned m_nNextId = 0;
    std::map<unsigned, std::unique_ptr<Event>> m_Events;
    std::vector<std::unique_ptr<Event>> m_Finished;
};

}  // namespace

TimerDevice& SystemTimerDevice() {
    static ThreadTimerDevice device;
    return device;
}

PlaybackTimer::PlaybackTimer(PlaybackTimerClient* client, TimerDevice* device)
    : m_pClient(client), m_pDevice(device ? device : &SystemTimerDevice()) {}

PlaybackTimer::~PlaybackTimer() {
    Stop();
    // A timer that stopped itself may still be finishing that callback on the
    // timer thread: wait for it before the object goes.
    if (m_CallbackThread.load() != std::this_thread::get_id())
        while (m_nInCallback.load() > 0) std::this_thread::yield();
    m_nMarker.store(0);
}

bool PlaybackTimer::Start(unsigned delay, unsigned* error, unsigned resolution) {
    if (error) *error = 0;
    Stop();
    // Held for the rest of the start: a stop finishing on the timer thread
    // must not end the period this start begins.
    std::lock_guard<std::recursive_mutex> g(m_Lock);
    ++m_nRun;
    TimerDevice::Caps caps;
    if (unsigned e = m_pDevice->GetDevCaps(caps)) {
        if (error) *error = e;
        return false;
    }
    const unsigned lo = caps.minPeriod, hi = std::max(caps.minPeriod, caps.maxPeriod);
    const unsigned res = std::clamp(resolution, lo, hi);
    m_nResolution.store(res);
    if (unsigned e = m_pDevice->BeginPeriod(res)) {
        m_nResolution.store(0);
        if (error) *error = e;
        return false;
    }
    const unsigned d = std::clamp(delay, lo, hi);
    m_nDelay.store(d);
    // The event id is stored only after OnStarted; until then a tick finds the
    // timer not running and does nothing.
    const unsigned id = m_pDevice->SetEvent(d, res, [this] {
        m_nInCallback.fetch_add(1);
        m_CallbackThread.store(std::this_thread::get_id());
        if (IsValid()) OnTick();
        m_nInCallback.fetch_sub(1);
    });
    if (id != 0) {
        if (m_pClient) m_pClient->OnStarted();
        m_nEventId.store(id);
    } else {
        EndPeriod();
        if (error) *error = kTimerErrNoCanDo;
    }
    return IsRunning();
}

void PlaybackTimer::Stop() {
    unsigned id;
    unsigned run;
    {
        std::lock_guard<std::recursive_mutex> g(m_Lock);
        ++m_nLockDepth;
        id = m_nEventId.exchange(0);
        run = m_nRun;
        --m_nLockDepth;
    }
    // The event is ended outside the lock: ending it waits for a callback in
    // progress, and that callback may itself be stopping the timer.
    if (id != 0) m_pDevice->KillEvent(id);
    std::lock_guard<std::recursive_mutex> g(m_Lock);
    ++m_nLockDepth;
    if (id != 0) {
        if (m_pClient) m_pClient->OnStopped();
        m_bStopRequested.store(false);
    }
    if (run == m_nRun) EndPeriod();  // not a period that a newer start began
    --m_nLockDepth;
}

void PlaybackTimer::EndPeriod() {
    std::lock_guard<std::recursive_mutex> g(m_Lock);
    const unsigned res = m_nResolution.exchange(0);
    if (res != 0) m_pDevice->EndPeriod(res);
    m_nDelay.store(0);
}

void PlaybackTimer::OnTick() {
    if (m_bStopRequested.load()) Stop();
    if (!m_bStopRequested.load() && IsRunning()) {
        if (m_pClient && !m_pClient->Tick()) m_bStopRequested.store(true);
    }
}

}  // namespace glim::editor
