#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

class QPushButton;
class QVCheckWordWidgetState;
class QWebEnginePage;
class QWebEngineView;

// The word look-up sheet: four dictionary chips over a web view that shows the chosen dictionary's
// page for the word. A tap on the transparent margin or the free space of the chip row closes it;
// links that open a new window go to the system browser (http(s) only, on the user's action).
class QVCheckWordWidget : public QWidget
{
    Q_OBJECT
public:
    // The transparent room above the white panel.
    static constexpr int kTopMargin = 200;

    explicit QVCheckWordWidget(const QString& wordId, QWidget* parent = nullptr);

    QVCheckWordWidgetState* state() const { return m_state; }
    QWebEngineView* webView() const { return m_webView; }
    QList<QPushButton*> chips() const { return m_chips; }
    // Where a window the user opens from a page goes (the system browser unless a test says else).
    void setOpenExternal(std::function<void(const QUrl&)> open);

    // A sheet of fixed height asks for exactly that height.
    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void markChips(int selected);

    QVCheckWordWidgetState* m_state;
    QWebEngineView* m_webView;
    QList<QPushButton*> m_chips;
};
