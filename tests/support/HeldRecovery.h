#pragma once

#include "service/import/JournalRecovery.h"

#include <atomic>
#include <future>
#include <memory>
#include <thread>

// Holds the start's recovery of a killed import on its own thread, before it reads anything, until
// released. Declare it after the object that owns the recovery: it lets go first when the test ends.
class HeldRecovery
{
public:
    HeldRecovery() : m_state(std::make_shared<State>())
    {
        JournalRecovery::beforeRecoveryHook() = [state = m_state] {
            state->thread = std::this_thread::get_id();
            state->entered = true;
            state->released.wait();
        };
    }
    ~HeldRecovery()
    {
        release();
        JournalRecovery::beforeRecoveryHook() = nullptr;
    }
    HeldRecovery(const HeldRecovery&) = delete;
    HeldRecovery& operator=(const HeldRecovery&) = delete;

    bool entered() const { return m_state->entered; }
    std::thread::id thread() const { return m_state->thread; }
    void release()
    {
        if (!m_state->done.exchange(true)) m_state->promise.set_value();
    }

private:
    struct State
    {
        std::promise<void> promise;
        std::shared_future<void> released = promise.get_future().share();
        std::atomic_bool entered = false;
        std::atomic<std::thread::id> thread;
        std::atomic_bool done = false;
    };
    std::shared_ptr<State> m_state;
};
