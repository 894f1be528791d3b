#pragma once

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTextBrowser>

// A store deck's introduction, HTML from the service. It runs no scripts at all (a text view, not a
// browser) and loads only pictures from http(s) addresses and "data:image" texts; any other source
// (a local file, a style sheet) is not loaded. A click on a picture reports its source.
class ResourceIntroView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit ResourceIntroView(QWidget* parent = nullptr);

    void showIntroduction(const QString& html);
    // The sources the text asked for and that were refused.
    const QStringList& refusedSources() const { return m_refused; }
    // The picture source at a point of the viewport, or "".
    QString imageAt(const QPoint& viewportPos) const;

Q_SIGNALS:
    void imageTapped(const QString& source);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_html;
    QHash<QString, QImage> m_images;
    QStringList m_refused;
};
