#pragma once

#include "AppFixture.h"
#include "LocalServiceFixture.h"
#include "RecordingNotices.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"

#include <QThreadPool>

#include <memory>

// The application in Chinese over a plain root, against the local service in-process; a test signs in
// its accounts on the service and acts as one of them at a time.
class LocalServiceAppFixture : public AppFixture
{
protected:
    using SignedIn = LocalServiceFixture::SignedIn;

    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        DioManager::getInstance().setBaseUrl(service.baseUrl());
        AppState::instance().languageCode = QStringLiteral("zh");
        notices = std::make_unique<RecordingNotices>();
        root = plainRoot();
    }

    void TearDown() override
    {
        waitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
        notices.reset();
        AppFixture::TearDown();
        DioManager::getInstance().setBaseUrl(QString());
        AppState::instance().tokenString.clear();
        AppState::instance().userIdString.clear();
    }

    // The session the application sends from now on.
    void actAs(const SignedIn& who)
    {
        AppState::instance().tokenString = QString::fromStdString(who.token);
        AppState::instance().userIdString = QString::number(who.userId);
    }

    LocalServiceFixture service;
    std::unique_ptr<RecordingNotices> notices;
    QWidget* root = nullptr;
};
