#pragma once

#include "service/CardChannelMessages.h"

#include <QObject>
#include <QString>
#include <QVariant>

class CardStorageArea;
class QWebEnginePage;

// The five script channels of a card page, and the one its storage (CardPageShims) writes through. Each is a page
// global (AlertChannel, QZPlayWordChannel, QZCheckWordChannel, ImageChannel, QZCardChannel) with postMessage(text), put
// in place when every document is created, so it works on every page the view shows; messages sent before the channel
// to the application is open wait in the page. Every message is checked (CardChannelMessages) before it reaches a
// handler: the alert becomes a toast, the other four are signals for the view's host.
class CardChannels : public QObject
{
    Q_OBJECT
public:
    explicit CardChannels(QObject* parent = nullptr);

    // Registers the channels on `page` (before its first document).
    void attach(QWebEnginePage* page);

    // The folder that image names must stay inside.
    void setUserFolder(const QString& folder) { m_userFolder = folder; }
    // The view's session area, which the page's sessionStorage changes (the local one is the collection's).
    void setSessionStorage(CardStorageArea* session) { m_session = session; }
    // What a page had not yet sent of its storage changes, as its storage hands it over (an object with
    // a change for "session" and one for "local"), checked as the channel checks them.
    void takeStorageChanges(const QVariant& pending);

    // Called by the page's channel globals; public for the page, not for C++ callers.
    Q_INVOKABLE void postMessage(const QString& channel, const QVariant& payload);
    // Called by the page's storage with each change it makes.
    Q_INVOKABLE void storageChanged(const QVariant& change);

Q_SIGNALS:
    void playWordRequested(const QString& word);
    void checkWordRequested(const QString& word);
    void imageClicked(const CardChannelMessages::ImageClick& click);
    void cardLinkClicked(const CardChannelMessages::CardLink& link);

private:
    QString m_userFolder;
    CardStorageArea* m_session = nullptr;
};
