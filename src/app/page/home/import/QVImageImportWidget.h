#pragma once

#include "QVImageImportWidgetState.h"
#include "component/Route.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QVBoxLayout;
class QVImportDeckRow;

// The page "图片/视频批量制卡": pictures and videos picked one by one as tiles, or a ZIP archive of them,
// each made into one card of the chosen deck. `onDone` runs once after the page has closed; when a run
// was still going on, once it has ended.
class QVImageImportWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    explicit QVImageImportWidget(std::function<void()> onDone, QWidget* parent = nullptr);

    QVImageImportWidgetState& state() const { return *m_state; }
    QVImportDeckRow* deckRow() const { return m_deckRow; }
    QPushButton* startButton() const { return m_start; }
    QWidget* zipRow() const { return m_zipRow; }
    // The tiles shown: one per file, then the add tile.
    QList<QWidget*> tiles() const { return m_tiles; }

    void routeClosed(const QVariant& result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void redraw();
    // One tile 170 high: the add picture for "", a video's name, or the picture itself.
    QWidget* addImageWidget(const QString& path, int index);
    void imageListWidget();

    QVImageImportWidgetState* m_state;
    std::function<void()> m_onDone;
    QVImportDeckRow* m_deckRow = nullptr;
    QPushButton* m_start = nullptr;
    QWidget* m_zipRow = nullptr;
    QVBoxLayout* m_tileColumn = nullptr;
    QList<QWidget*> m_tiles;
};
