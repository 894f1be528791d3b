/*
 * Each override stores what it is given in call order or raises a counter, for a test to compare
 * afterwards.
 */
#pragma once

#include "common/Notices.h"

#include <QStringList>

// Records every notice and installs itself for its lifetime.
class RecordingNotices : public Notices
{
public:
    RecordingNotices() { Notices::install(this); }
    // Installs null, not the object that was there before, so recorders should not be nested.
    ~RecordingNotices() override { Notices::install(nullptr); }

    void toast(const QString& text) override { toasts.append(text); }
    void loadingStatus(const QString& text) override { statuses.append(text); }
    // The status joins the same list as the loadingStatus texts; the fraction goes to a list of
    // its own.
    void progress(const QString& status, double fraction) override
    {
        statuses.append(status);
        fractions.append(fraction);
    }
    void success(const QString& text) override { successes.append(text); }
    void error(const QString& text) override { errors.append(text); }
    void dismiss() override { ++dismissals; }

    QStringList toasts;
    QStringList statuses;
    QList<double> fractions;
    QStringList successes;
    QStringList errors;
    int dismissals = 0;
};
