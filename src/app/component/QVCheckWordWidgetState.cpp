/*
 * Holds the chosen dictionary index for one word and announces each choice with its page address;
 * the index is stored before either signal, so a receiver reading selected() sees the new one.
 */
#include "QVCheckWordWidgetState.h"

#include "App.h"
#include "service/ServiceSettings.h"

QVCheckWordWidgetState::QVCheckWordWidgetState(QString wordId, WordLookup::Hosts hosts, QObject* parent)
    : QObject(parent), m_wordId(std::move(wordId)), m_hosts(std::move(hosts))
{
}

QStringList QVCheckWordWidgetState::typeList() const
{
    return WordLookup::chipTexts();
}

void QVCheckWordWidgetState::checkWithType(int index)
{
    // Clamped to the four dictionaries: -1 becomes 0 and 7 becomes 3.
    m_selected = qBound(0, index, 3);
    Q_EMIT selectedChanged(m_selected);
    Q_EMIT loadRequested(address(m_selected));
}

WordLookup::Hosts QVCheckWordWidgetState::configuredHosts()
{
    const ServiceSettings s = ServiceSettings::load(App::exists() ? App::app().sp() : nullptr);
    // Filled by position, so this order must follow the fields of Hosts.
    return {s.youdaoHost, s.haiciHost, s.bingHost, s.baiduHost};
}
