#pragma once

#include <QElapsedTimer>
#include <QString>

#include <atomic>
#include <functional>

// The status texts and the cancel of one package merge. Texts go out at most once per interval,
// besides the forced first and last of each phase.
class PackageMergeProgress
{
public:
    using Emit = std::function<void(const QString& text, double fraction)>;

    PackageMergeProgress(Emit emit, int intervalMs, const std::atomic_bool* cancel)
        : m_emit(std::move(emit)), m_intervalMs(intervalMs), m_cancel(cancel)
    {
    }

    void status(const QString& text, double fraction, bool force);
    // A row loop asks first and builds its text only when it is shown: built for every row, the texts
    // cost a tenth of the import.
    bool due(bool force) const;
    bool cancelled() const { return m_cancel && m_cancel->load(); }

private:
    Emit m_emit;
    int m_intervalMs = 0;
    const std::atomic_bool* m_cancel = nullptr;
    QElapsedTimer m_sinceStatus;
};
