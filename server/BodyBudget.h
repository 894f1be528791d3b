#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>

struct ServiceConfig;

// The memory that request bodies hold at once, across every request: the text as it arrives and what
// its parsing makes of it. A request takes its part as its bytes arrive and gives it back when it ends;
// a request that finds no room is answered busy, and nothing more of it is read, so that many large bodies
// at once cannot take more memory than the budget. The requests of one account (and those without a valid
// token, together) may hold at most the account share, so that no one caller can take all of it.
class BodyBudget
{
public:
    // The two sizes an instance runs with: the account share admits the largest body a route may take
    // at the weight it is held at (a change set at --max-body-mb, a deck list at its cap), and the whole
    // budget twice that, so that another account can post its own largest body while one holds its share.
    struct Sizes
    {
        int64_t bytes = 0;
        int64_t accountShare = 0;
    };
    static Sizes sizesFor(const ServiceConfig& config);

    explicit BodyBudget(Sizes sizes);
    BodyBudget(const BodyBudget&) = delete;
    BodyBudget& operator=(const BodyBudget&) = delete;

    int64_t bytes() const { return m_bytes; }
    int64_t accountShare() const { return m_accountShare; }
    int64_t held() const;
    int64_t heldBy(int64_t account) const;

    // One request's part, given back when it goes.
    class Hold
    {
    public:
        explicit Hold(BodyBudget& budget) : m_budget(budget) {}
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        // The account whose share this part counts against (0: callers without a valid token); only before
        // the first take, later calls change nothing.
        void chargeTo(int64_t account);
        // Takes `bytes` more; false, taking nothing, when the budget or the account's share has no room.
        bool take(int64_t bytes);
        int64_t taken() const { return m_taken; }

    private:
        BodyBudget& m_budget;
        int64_t m_account = 0;
        int64_t m_taken = 0;
    };

private:
    const int64_t m_bytes;
    const int64_t m_accountShare;
    mutable std::mutex m_mutex;
    int64_t m_held = 0;
    std::unordered_map<int64_t, int64_t> m_heldBy;
};
