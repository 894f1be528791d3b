#pragma once

#include <mutex>
#include <set>
#include <string>

// The sync sessions whose change set or note page is being staged outside the store's lock. A claim is
// taken and checked under that lock, so that a session is staged by one call at a time and its pull is
// not computed meanwhile. Keyed by the session's key hash, which no other service in the process shares.
class StagingClaims
{
public:
    static StagingClaims& shared();

    bool take(const std::string& keyHash);
    bool held(const std::string& keyHash);
    void release(const std::string& keyHash);

    // A claim of the shared set, released with its owner whatever happens.
    class Claim
    {
    public:
        Claim() = default;
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        bool take(const std::string& keyHash);

    private:
        std::string m_keyHash;
    };

private:
    std::mutex m_mutex;
    std::set<std::string> m_held;
};
