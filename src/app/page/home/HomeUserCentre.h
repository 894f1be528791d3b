#pragma once

#include "common/Json.h"

#include <QObject>

#include <functional>

// The home screen's user centre chain: the signed-in user's profile, then the run of study days and
// the home-page call, then the version notice a moment later. Nothing is asked while signed out; a
// failed profile call ends the chain.
class HomeUserCentre : public QObject
{
    Q_OBJECT
public:
    static constexpr int kVersionNoticeDelayMs = 2000;

    // Answers the current run of consecutive study days, on the UI thread while `context` lives.
    using StreakSource = std::function<void(QObject* context, std::function<void(int)> answer)>;
    // The review log's run, counted on a worker (0 without a collection or on a failure); tests replace it.
    static StreakSource& studyStreakSource();

    explicit HomeUserCentre(QObject* parent = nullptr);

    void getUserInfo();
    void getBanner();
    // Stores the run of study days for the screens that show it and hands it to `answer`.
    void conStudyDays(std::function<void(int)> answer);

Q_SIGNALS:
    // The profile or the home page's figures arrived.
    void changed();

private:
    void showVersionNotice(const Json& data);
};
