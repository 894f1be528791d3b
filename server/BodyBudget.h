#pragma once

#include <atomic>
#include <cstdint>

// The memory that request bodies hold at once, across every request: the text as it arrives and what
// its parsing makes of it. A request takes its part before it reads a byte and gives it back when it
// ends; a request that finds no room is answered busy, unread, so that many large bodies at once cannot
// take more memory than the budget.
class BodyBudget
{
public:
    explicit BodyBudget(int64_t bytes) : m_bytes(bytes) {}
    BodyBudget(const BodyBudget&) = delete;
    BodyBudget& operator=(const BodyBudget&) = delete;

    int64_t bytes() const { return m_bytes; }
    int64_t held() const { return m_held.load(); }

    // One request's part, given back when it goes.
    class Hold
    {
    public:
        explicit Hold(BodyBudget& budget) : m_budget(budget) {}
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        // Takes `bytes` more; false, taking nothing, when the budget has no room for them.
        bool take(int64_t bytes);
        int64_t taken() const { return m_taken; }

    private:
        BodyBudget& m_budget;
        int64_t m_taken = 0;
    };

private:
    const int64_t m_bytes;
    std::atomic<int64_t> m_held{0};
};
