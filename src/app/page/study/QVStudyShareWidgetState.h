#pragma once

#include "common/Expected.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The share card's data: the note's texts, the chosen theme (0 to 2, 0 at every opening) and the last
// exported picture, which the next export replaces.
class QVStudyShareWidgetState : public QObject
{
    Q_OBJECT
public:
    struct Theme
    {
        const char* thumbnail;
        QColor backdrop;
        QList<QColor> gradient;
        // The gradient runs from the top left when true, else from the top right.
        bool fromTopLeft;
    };

    static constexpr const char* kAppStorePath = "/api/home/redirectToAppStore";

    QVStudyShareWidgetState(QString sortField, QString fields, QString deckLabel, QObject* parent = nullptr);
    ~QVStudyShareWidgetState() override;

    const QString& sortField() const { return m_sortField; }
    const QString& deckLabel() const { return m_deckLabel; }
    int theme() const { return m_theme; }
    void setTheme(int theme);
    QString contentString() const { return contentString(m_sortField, m_fields); }
    const QString& lastExport() const { return m_lastExport; }

    // Captures the keyed card area into "<temp>/Morvane/share", deletes the previous export, and
    // returns the new picture's path.
    Expected<QString> exportImage();

    static const QList<Theme>& themes();
    // The body text: fields one per line, without markup, without the sort field that leads it.
    static QString contentString(const QString& sortField, const QString& fields);
    // The day of `ms` as "yyyy年MM月dd日", local time.
    static QString dateText(qint64 ms);
    // What the QR code holds; nullopt without a service address.
    static std::optional<QString> qrText(const QString& serviceBaseUrl);

Q_SIGNALS:
    void themeChanged(int theme);

private:
    QString m_sortField;
    QString m_fields;
    QString m_deckLabel;
    QString m_lastExport;
    int m_theme = 0;
};
