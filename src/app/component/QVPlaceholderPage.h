#pragma once

#include <QWidget>

class NavBackButton;
class QVBoxLayout;

// A screen whose subsystem has not arrived yet: its title and a short note, with room below for what
// the screen already offers.
class QVPlaceholderPage : public QWidget
{
    Q_OBJECT
public:
    // `title` is a key of the translation table.
    explicit QVPlaceholderPage(const QString& title, QWidget* parent = nullptr);

protected:
    QVBoxLayout* body() const { return m_body; }
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_body;
    NavBackButton* m_back;
};
