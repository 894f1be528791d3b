#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVSelectImageResourceWidgetState;
struct StockImageServices;

// The stock image sheet: a keyword search in one of eleven languages over a grid of previews; a tap
// downloads the full picture, hands its bytes to `onImage` and closes the sheet.
class QVSelectImageResourceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVSelectImageResourceWidget(std::function<void(const QByteArray&)> onImage, QWidget* parent = nullptr);
    QVSelectImageResourceWidget(std::function<void(const QByteArray&)> onImage, StockImageServices services,
                                QWidget* parent = nullptr);

    QVSelectImageResourceWidgetState* state() const { return m_state; }
    QLineEdit* keywordField() const { return m_keyword; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* chip(int index) const { return m_chips.value(index); }
    QScrollArea* scrollArea() const { return m_scroll; }
    QLabel* notice() const { return m_notice; }
    const QList<QLabel*>& cells() const { return m_cells; }
    int columns() const { return m_columns; }

    void tapCell(int index);
    void cancel();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void redraw();
    void layoutCells();

    std::function<void(const QByteArray&)> m_onImage;
    QVSelectImageResourceWidgetState* m_state;
    QLineEdit* m_keyword = nullptr;
    QPushButton* m_cancel = nullptr;
    QList<QPushButton*> m_chips;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_grid = nullptr;
    QLabel* m_notice = nullptr;
    QList<QLabel*> m_cells;
    QStringList m_shownPreviews;
    int m_columns = 2;
};
