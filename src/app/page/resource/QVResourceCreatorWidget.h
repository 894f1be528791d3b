/*
 * Declares the author page, which draws what its state holds and gives access to the parts it
 * fills. The state is a child of the page and lives as long as it does.
 */
#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class QVResourceCreatorWidgetState;

// An author's page: the profile card and the author's resources by sales; a resource opens its
// detail page.
class QVResourceCreatorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVResourceCreatorWidget(int authorId, QWidget* parent = nullptr);

    QVResourceCreatorWidgetState* state() const { return m_state; }
    QWidget* profile() const { return m_profile; }
    QLabel* badge() const { return m_badge; }
    QLabel* signatureLabel() const { return m_signature; }
    // These pointers hold until the next redraw(), which deletes the rows and makes new ones.
    const QList<QWidget*>& rows() const { return m_rows; }

private:
    void redraw();
    QWidget* resourceRow(int index);

    QVResourceCreatorWidgetState* m_state;
    QWidget* m_profile = nullptr;
    // Stays for the page's life; only the cover inside it is replaced.
    QWidget* m_avatarHolder = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_badge = nullptr;
    QLabel* m_signature = nullptr;
    QLabel* m_count = nullptr;
    QVBoxLayout* m_rowColumn = nullptr;
    QList<QWidget*> m_rows;
};
