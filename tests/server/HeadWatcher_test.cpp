#include "HeadWatcher.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <vector>

namespace {

struct PollFailure
{
    const char* name;
    int error;
};
void PrintTo(const PollFailure& failure, std::ostream* out)
{
    *out << failure.name;
}

class HeadWatcherPollFailure : public testing::TestWithParam<PollFailure>
{
};

// A poll() that fails for good (too many descriptors, no memory) neither spins the watcher's thread nor keeps
// a connection waiting past its time: between failures the watcher pauses, and the connection still goes to
// onLate once its wait has passed.
TEST_P(HeadWatcherPollFailure, PausesBetweenFailuresAndStillHandsOnALateConnection)
{
    constexpr int kWaitMs = 300;
    std::mutex mutex;
    std::condition_variable handedOn;
    std::vector<int> late;
    std::atomic<int> polls{0};
    HeadWatcher::Handlers handlers;
    handlers.onHead = [](int sock, std::string) {
        ::close(sock);
        ADD_FAILURE() << "no head can arrive through a failing poll";
    };
    handlers.onLate = [&](int sock) {
        ::close(sock);
        std::lock_guard lock(mutex);
        late.push_back(sock);
        handedOn.notify_all();
    };
    const int error = GetParam().error;
    handlers.poll = [&polls, error](pollfd*, nfds_t, int) {
        ++polls;
        errno = error;
        return -1;
    };
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    int pollsUntilLate = 0;
    {
        HeadWatcher watcher(4, std::chrono::milliseconds(kWaitMs), 8192, handlers);
        watcher.watch(pair[0]);
        std::unique_lock lock(mutex);
        ASSERT_TRUE(handedOn.wait_for(lock, std::chrono::seconds(60), [&] { return !late.empty(); }));
        pollsUntilLate = polls;
        EXPECT_EQ(late, std::vector<int>{pair[0]});
    }
    ::close(pair[1]);
    // Spinning, it polled hundreds of thousands of times within the wait; pausing at least 10 ms each time, it
    // cannot poll more than the wait holds of them (a busy machine only makes it fewer).
    EXPECT_LE(pollsUntilLate, kWaitMs / 10 + 2);
}

INSTANTIATE_TEST_SUITE_P(Errors, HeadWatcherPollFailure,
                         testing::Values(PollFailure{"tooManyDescriptors", EINVAL}, PollFailure{"noMemory", ENOMEM}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
