/*
 * Throttles a merge's status texts: one passes when forced, when it is the first, or after the
 * interval.
 */
#include "PackageMergeProgress.h"

void PackageMergeProgress::status(const QString& text, double fraction, bool force)
{
    if (!due(force)) return;
    m_sinceStatus.start();
    m_emit(text, fraction);
}

bool PackageMergeProgress::due(bool force) const
{
    return force || !m_sinceStatus.isValid() || m_sinceStatus.elapsed() >= m_intervalMs;
}
