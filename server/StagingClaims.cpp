/*
 * Keeps one mutex-guarded set of key hashes for the whole process; a Claim enters a hash and its
 * destructor takes it out again.
 */
#include "StagingClaims.h"

StagingClaims& StagingClaims::shared()
{
    static StagingClaims claims;
    return claims;
}

bool StagingClaims::take(const std::string& keyHash)
{
    std::lock_guard lock(m_mutex);
    return m_held.insert(keyHash).second;
}

bool StagingClaims::held(const std::string& keyHash)
{
    std::lock_guard lock(m_mutex);
    return m_held.count(keyHash) != 0;
}

void StagingClaims::release(const std::string& keyHash)
{
    std::lock_guard lock(m_mutex);
    m_held.erase(keyHash);
}

StagingClaims::Claim::~Claim()
{
    // Set only after a successful take, so a refused Claim leaves the other holder's entry alone.
    if (!m_keyHash.empty()) shared().release(m_keyHash);
}

bool StagingClaims::Claim::take(const std::string& keyHash)
{
    if (!shared().take(keyHash)) return false;
    m_keyHash = keyHash;
    return true;
}
