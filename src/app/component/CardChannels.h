#pragma once

#include "service/CardChannelMessages.h"

#include <QObject>
#include <QString>
#include <QVariant>

class QWebEnginePage;

// The five script channels of a card page. Each is a page global (AlertChannel, QZPlayWordChannel,
// QZCheckWordChannel, ImageChannel, QZCardChannel) with postMessage(text), put in place when every
// document is created, so it works on every page the view shows; messages sent before the channel to
// the application is open wait in the page. Every message is checked (CardChannelMessages) before it
// reaches a handler: the alert becomes a toast, the other four are signals for the view's host.
class CardChannels : public QObject
{
    Q_OBJECT
public:
    explicit CardChannels(QObject* parent = nullptr);

    // Registers the channels on `page` (before its first document).
    void attach(QWebEnginePage* page);

    // The folder that image names must stay inside.
    void setUserFolder(const QString& folder) { m_userFolder = folder; }

    // Called by the page's channel globals; public for the page, not for C++ callers.
    Q_INVOKABLE void postMessage(const QString& channel, const QVariant& payload);

Q_SIGNALS:
    void playWordRequested(const QString& word);
    void checkWordRequested(const QString& word);
    void imageClicked(const CardChannelMessages::ImageClick& click);
    void cardLinkClicked(const CardChannelMessages::CardLink& link);

private:
    QString m_userFolder;
};
