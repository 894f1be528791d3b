#pragma once

#include "common/Expected.h"

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

// Where the main window stood when it last closed: its normal (not maximised) geometry and whether it
// was maximised, kept in "window.json" beside the preferences, so that the next start opens it there.
// The preferences are opened later than the window is shown, hence a file of its own.
class WindowPlacement
{
public:
    struct Saved
    {
        QRect normal;
        bool maximized = false;
    };

    // The file in the configuration folder; empty when there is no such folder.
    static QString defaultFile();

    explicit WindowPlacement(QString file = defaultFile());

    std::optional<Saved> read() const;
    Expected<void> write(const Saved& saved) const;

    // Where a window last at `saved` goes now: there, when enough of its top edge (the part a user grabs)
    // lies on one of `screens`; otherwise its size centred on `primary`. Either way no larger than the
    // screen it lands on and no smaller than `minimum`.
    static QRect place(const QRect& saved, const QList<QRect>& screens, const QRect& primary, const QSize& minimum);

    // Puts `window`, not yet shown, where it last was (nothing without a readable file); true when it
    // was maximised.
    bool restore(QWidget& window) const;
    // Keeps where `window` is now.
    void save(const QWidget& window) const;

private:
    QString m_file;
};
