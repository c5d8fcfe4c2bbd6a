// Playback timer: clamping, self-stop after a false tick, failures, and
// stopping from the user-interface thread while a callback runs.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "editor/playback/playback_timer.h"

namespace glim::editor {
namespace {

// A device whose events fire only when the test says so.
class FakeDevice : public TimerDevice {
public:
    Caps caps{10, 500};
    unsigned capsError = 0, beginError = 0;
    bool refuse = false;
    std::vector<unsigned> begun, ended, killed;
    unsigned lastDelay = 0, lastResolution = 0;
    std::map<unsigned, Callback> events;
    unsigned nextId = 100;

    unsigned GetDevCaps(Caps& c) override {
        c = caps;
        return capsError;
    }
    unsigned BeginPeriod(unsigned p) override {
        if (beginError) return beginError;
        begun.push_back(p);
        return 0;
    }
    void EndPeriod(unsigned p) override { ended.push_back(p); }
    unsigned SetEvent(unsigned delay, unsigned res, Callback cb) override {
        lastDelay = delay;
        lastResolution = res;
        if (refuse) return 0;
        events[++nextId] = std::move(cb);
        return nextId;
    }
    void KillEvent(unsigned id) override {
        killed.push_back(id);
        events.erase(id);
    }
    // Fires every live event once (a copy: an event may kill itself).
    void Fire() {
        auto copy = events;
        for (auto& [id, cb] : copy) cb();
    }
};

class RecordingClient : public PlaybackTimerClient {
public:
    bool answer = true;
    std::vector<std::string> calls;
    bool Tick() override {
        calls.push_back("tick");
        return answer;
    }
    void OnStarted() override { calls.push_back("started"); }
    void OnStopped() override { calls.push_back("stopped"); }
};

TEST(PlaybackTimer, ClampsDelayAndResolutionToTheDevice) {
    struct Case {
        unsigned delay, resolution, wantDelay, wantResolution;
    } cases[] = {{70, 21, 70, 21}, {1, 2, 10, 10}, {9000, 800, 500, 500}};
    for (const Case& k : cases) {
        FakeDevice dev;
        RecordingClient client;
        PlaybackTimer t(&client, &dev);
        unsigned err = 1;
        ASSERT_TRUE(t.Start(k.delay, &err, k.resolution));
        EXPECT_EQ(err, 0u);
        EXPECT_EQ(t.GetDelay(), k.wantDelay);
        EXPECT_EQ(t.GetResolution(), k.wantResolution);
        EXPECT_EQ(dev.lastDelay, k.wantDelay);
        EXPECT_EQ(dev.begun, std::vector<unsigned>{k.wantResolution});
    }
}

TEST(PlaybackTimer, FalseTickStopsAtTheNextEvent) {
    FakeDevice dev;
    RecordingClient client;
    client.answer = false;
    PlaybackTimer t(&client, &dev);
    ASSERT_TRUE(t.Start(70, nullptr, 21));
    EXPECT_EQ(client.calls, (std::vector<std::string>{"started"}));
    dev.Fire();
    EXPECT_TRUE(t.IsRunning());
    dev.Fire();  // stops: OnStopped, and no tick at this event
    EXPECT_FALSE(t.IsRunning());
    EXPECT_EQ(client.calls, (std::vector<std::string>{"started", "tick", "stopped"}));
    EXPECT_EQ(dev.ended, std::vector<unsigned>{21});
    EXPECT_EQ(t.GetResolution(), 0u);
    // A client answering true keeps a periodic timer.
    client.answer = true;
    client.calls.clear();
    ASSERT_TRUE(t.Start(70, nullptr, 21));
    for (int i = 0; i < 3; ++i) dev.Fire();
    EXPECT_TRUE(t.IsRunning());
    EXPECT_EQ(client.calls, (std::vector<std::string>{"started", "tick", "tick", "tick"}));
}

TEST(PlaybackTimer, StartWhileRunningStopStartAndDestroy) {
    FakeDevice dev;
    RecordingClient client;
    {
        PlaybackTimer t(&client, &dev);
        t.Stop();  // idle: nothing reaches the client
        EXPECT_TRUE(client.calls.empty());
        ASSERT_TRUE(t.Start(70, nullptr, 21));
        ASSERT_TRUE(t.Start(80, nullptr, 21));  // stops the running one first
        EXPECT_EQ(client.calls, (std::vector<std::string>{"started", "stopped", "started"}));
        EXPECT_EQ(dev.killed.size(), 1u);
        EXPECT_TRUE(t.IsValid());
    }
    // The destructor stopped the running timer.
    EXPECT_EQ(client.calls.back(), "stopped");
    EXPECT_EQ(dev.killed.size(), 2u);
    EXPECT_TRUE(dev.events.empty());
}

TEST(PlaybackTimer, FailuresLeaveItIdle) {
    struct Case {
        const char* name;
        unsigned capsError, beginError;
        bool refuse;
        unsigned wantError;
        size_t wantEnded;
    } cases[] = {
        {"device caps", 5, 0, false, 5, 0},
        {"begin period", 0, 6, false, 6, 0},
        {"event refused", 0, 0, true, kTimerErrNoCanDo, 1},
    };
    for (const Case& k : cases) {
        FakeDevice dev;
        dev.capsError = k.capsError;
        dev.beginError = k.beginError;
        dev.refuse = k.refuse;
        RecordingClient client;
        PlaybackTimer t(&client, &dev);
        unsigned err = 0;
        EXPECT_FALSE(t.Start(70, &err, 21)) << k.name;
        EXPECT_EQ(err, k.wantError) << k.name;
        EXPECT_FALSE(t.IsRunning()) << k.name;
        EXPECT_EQ(t.GetResolution(), 0u) << k.name;
        EXPECT_EQ(dev.ended.size(), k.wantEnded) << k.name;
        EXPECT_TRUE(client.calls.empty()) << k.name;
    }
}

// With the thread-based device: the document's client turns a start into one
// wait of about two periods, and a stop waits for a tick in progress.
TEST(PlaybackTimer, ThreadDeviceWaitsAndStopsSafely) {
    std::atomic<int> waiting{1};
    DocumentTimerClient docClient(&waiting);
    DocumentPlaybackTimer timer(&docClient);
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(timer.Start(10, 1));
    while (waiting && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(waiting.load(), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(19));
    EXPECT_FALSE(timer.IsRunning());

    class SlowClient : public PlaybackTimerClient {
    public:
        std::atomic<int> inTick{0}, ticks{0}, stopped{0};
        bool Tick() override {
            inTick = 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            ++ticks;
            inTick = 0;
            return true;
        }
        void OnStopped() override { ++stopped; }
    } slow;
    for (int round = 0; round < 5; ++round) {
        PlaybackTimer t(&slow);
        ASSERT_TRUE(t.Start(1, nullptr, 1));
        while (!slow.inTick) std::this_thread::yield();
        t.Stop();
        EXPECT_EQ(slow.inTick.load(), 0) << "stop returned while a tick was running";
        const int ticks = slow.ticks;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(slow.ticks.load(), ticks) << "a tick after the stop";
    }
    EXPECT_EQ(slow.stopped.load(), 5);
}

// A timer that stopped itself is destroyed at once, while its thread may still
// be finishing the stopping callback (checked under the address sanitizer).
TEST(PlaybackTimer, DestroyedRightAfterStoppingItself) {
    for (int round = 0; round < 50; ++round) {
        std::atomic<int> waiting{1};
        DocumentTimerClient client(&waiting);
        auto timer = std::make_unique<DocumentPlaybackTimer>(&client);
        ASSERT_TRUE(timer->Start(1, 1));
        while (waiting) std::this_thread::yield();
        timer.reset();
    }
}

// At the fastest speed the play loop restarts the timer without waiting for it: the restart can
// come while the timer's thread is still finishing the callback in which it stopped itself, and
// the two must not wait for each other.
TEST(PlaybackTimer, RestartWhileTheTimerIsStoppingItselfDoesNotDeadlock) {
    auto run = std::async(std::launch::async, [] {
        std::atomic<int> waiting{1};
        DocumentTimerClient client(&waiting);
        DocumentPlaybackTimer timer(&client);
        std::mt19937 rng(7);
        for (int i = 0; i < 2000; ++i) {
            timer.Stop();
            waiting = 1;
            timer.Start(1, 1);
            // Spin rather than sleep, so the restart lands anywhere in the timer's two periods.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(rng() % 3000);
            while (std::chrono::steady_clock::now() < until) {
            }
        }
        timer.Stop();
    });
    if (run.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
        // The deadlocked threads cannot be joined: report and end the program instead of hanging.
        std::fprintf(stderr, "the timer deadlocked on a restart\n");
        std::_Exit(1);
    }
}

}  // namespace
}  // namespace glim::editor
