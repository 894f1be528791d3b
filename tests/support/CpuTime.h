#pragma once

#include <sys/resource.h>
#include <time.h>

// CPU time, which a busy machine does not stretch the way it stretches wall time: a bound on it tells
// linear work from quadratic work, or a refusal from a timeout, however many processes share the cores.
namespace CpuTime {

inline long long msOf(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// The calling thread's.
inline long long threadMs()
{
    return msOf(CLOCK_THREAD_CPUTIME_ID);
}

// Every thread of this process (an in-process service's workers included).
inline long long processMs()
{
    return msOf(CLOCK_PROCESS_CPUTIME_ID);
}

// This process's, and its children's once they have ended and been waited for.
inline long long withChildrenMs()
{
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto ms = [](const timeval& t) { return (long long)t.tv_sec * 1000 + t.tv_usec / 1000; };
    return processMs() + ms(children.ru_utime) + ms(children.ru_stime);
}

} // namespace CpuTime
