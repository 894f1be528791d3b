#pragma once

#include "service/WordLookup.h"

#include <QObject>
#include <QUrl>

// The word look-up sheet's data: the word, the chosen dictionary and the hosts of the four pages.
class QVCheckWordWidgetState : public QObject
{
    Q_OBJECT
public:
    QVCheckWordWidgetState(QString wordId, WordLookup::Hosts hosts, QObject* parent = nullptr);

    const QString& wordId() const { return m_wordId; }
    int selected() const { return m_selected; }
    // The chip texts, in order.
    QStringList typeList() const;
    // Chooses dictionary `index` (again, when it is chosen already) and asks for its page.
    void checkWithType(int index);
    QUrl address(int index) const { return WordLookup::address(m_hosts, index, m_wordId); }

    // The hosts as the settings give them.
    static WordLookup::Hosts configuredHosts();

Q_SIGNALS:
    void selectedChanged(int index);
    void loadRequested(const QUrl& url);

private:
    QString m_wordId;
    WordLookup::Hosts m_hosts;
    int m_selected = 0;
};
