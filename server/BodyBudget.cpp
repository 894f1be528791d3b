/*
 * Keeps two running totals under one mutex, the bytes held overall and by account. Hold::take
 * raises both or neither, and the Hold's destructor lowers them by what it took.
 */
#include "BodyBudget.h"

#include "RequestBody.h"
#include "ServiceConfig.h"
#include "ServiceDispatcher.h"

#include <algorithm>

BodyBudget::BodyBudget(Sizes sizes) : m_bytes(sizes.bytes), m_accountShare(sizes.accountShare) {}

BodyBudget::Sizes BodyBudget::sizesFor(const ServiceConfig& config)
{
    Sizes sizes;
    const int64_t deckList = std::min(kDeckListBodyBytes, config.maxBodyBytes);
    sizes.accountShare = std::max(config.maxBodyBytes * kChangeSetBodyWeight, deckList * kJsonBodyWeight);
    sizes.bytes = 2 * sizes.accountShare;
    // A budget set by hand keeps one account to half of it, whatever that leaves the largest body.
    if (config.bodyBudgetBytes > 0) {
        sizes.bytes = config.bodyBudgetBytes;
        // With a budget of 100 and a computed share of 80, the share becomes 50.
        sizes.accountShare = std::min(sizes.accountShare, sizes.bytes / 2);
    }
    return sizes;
}

int64_t BodyBudget::held() const
{
    std::lock_guard lock(m_mutex);
    return m_held;
}

int64_t BodyBudget::heldBy(int64_t account) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_heldBy.find(account);
    return it == m_heldBy.end() ? 0 : it->second;
}

BodyBudget::Hold::~Hold()
{
    if (m_taken == 0) return;
    std::lock_guard lock(m_budget.m_mutex);
    m_budget.m_held -= m_taken;
    const auto it = m_budget.m_heldBy.find(m_account);
    // An entry that falls to zero is erased, so the map lists just the accounts holding bytes now.
    if (it != m_budget.m_heldBy.end() && (it->second -= m_taken) <= 0) m_budget.m_heldBy.erase(it);
}

void BodyBudget::Hold::chargeTo(int64_t account)
{
    // Switching after a take would make the destructor subtract from an account that was never
    // charged.
    if (m_taken == 0) m_account = account;
}

bool BodyBudget::Hold::take(int64_t bytes)
{
    if (bytes <= 0) return true;
    std::lock_guard lock(m_budget.m_mutex);
    int64_t& account = m_budget.m_heldBy[m_account];
    if (m_budget.m_held + bytes > m_budget.m_bytes || account + bytes > m_budget.m_accountShare) {
        // The lookup above created this entry at zero; a refused first take must not leave it
        // behind.
        if (account == 0) m_budget.m_heldBy.erase(m_account);
        return false;
    }
    m_budget.m_held += bytes;
    account += bytes;
    m_taken += bytes;
    return true;
}
