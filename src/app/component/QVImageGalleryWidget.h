#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class Preferences;
class QNetworkAccessManager;
class QNetworkReply;

// The full-screen picture gallery of a card page: one page per picture, turned by a drag, the arrow
// keys or the wheel with Shift; the wheel zooms and a drag pans a zoomed picture. A picture is a local
// file or an http(s) address; while it loads a ring shows how much has arrived. A tap closes the
// gallery's route.
class QVImageGalleryWidget : public QWidget
{
    Q_OBJECT
public:
    // Pictures larger than this are not shown. A local file is decoded as it is read, at the screen's
    // size; a downloaded one is held whole first.
    static constexpr qint64 kMaxImageBytes = 256 * 1024 * 1024;
    static constexpr qint64 kMaxRemoteImageBytes = 32 * 1024 * 1024;
    static constexpr double kMaxZoom = 5.0;

    QVImageGalleryWidget(QStringList paths, int startIndex, QWidget* parent = nullptr);

    // Where the gallery opens for the tapped picture: its first position, or 0 when it is not listed.
    static int startIndex(const QStringList& paths, const QString& current);
    // The preference "clickImageFullScreenEnable": on unless stored false.
    static bool enabled(const Preferences* preferences);
    static bool isRemote(const QString& path);

    int index() const { return m_index; }
    int count() const { return int(m_pages.size()); }
    // "n/m", or nothing for a single picture.
    QString counterText() const;
    // Whether page `i` has its picture, is loading, or failed.
    enum class PageState { Waiting, Loading, Shown, Failed };
    PageState pageState(int i) const { return m_pages.at(i).state; }
    const QImage& pageImage(int i) const { return m_pages.at(i).image; }
    double zoom() const { return m_zoom; }

    void showPage(int i);

    QSize sizeHint() const override { return {100000, 100000}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Page
    {
        QString path;
        PageState state = PageState::Waiting;
        double fraction = 0;
        QImage image;
    };

    // The largest picture worth decoding: the screen in device pixels.
    QSize decodeBound() const;
    void load(int i);
    void loadLocal(int i);
    void loadRemote(int i);
    void setZoom(double zoom);
    void close();

    QList<Page> m_pages;
    int m_index = 0;
    double m_zoom = 1.0;
    QPointF m_pan;
    QPointF m_pressAt;
    QPointF m_panAtPress;
    bool m_pressed = false;
    bool m_moved = false;
    QNetworkAccessManager* m_network = nullptr;
};
