#pragma once

#include <QWidget>

class QVTabBarWidgetState;
class QAbstractButton;
class QVBoxLayout;

// The main shell of a signed-in user: the page of the current tab above a bottom bar with the four tabs
// and the raised centre button that opens the card editor. Only the current tab's page exists.
class QVTabBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVTabBarWidget(QWidget* parent = nullptr);
    ~QVTabBarWidget() override;

    QVTabBarWidgetState* state() const { return m_state; }
    QWidget* currentPage() const { return m_page; }
    // The tab items 0 to 3 and the centre button, as a tap reaches them.
    QAbstractButton* tabButton(int index) const;
    QAbstractButton* centreButton() const { return m_centre; }

    static QWidget* createPage(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class TabBar;
    class TabItem;
    void showPage(int index);
    void redrawTabs();

    QVTabBarWidgetState* m_state;
    QVBoxLayout* m_pageArea;
    QWidget* m_page = nullptr;
    // Each tab's page, made on its first visit and kept while the shell lives.
    QList<QWidget*> m_pages;
    TabBar* m_bar;
    QList<TabItem*> m_items;
    QAbstractButton* m_centre;
    QWidget* m_watchedWindow = nullptr;
    bool m_painted = false;
};
