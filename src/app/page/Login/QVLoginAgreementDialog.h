#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The card that asks for consent to the user agreement and the privacy policy: 288 × 400, the title,
// the notice in a scrolling area, the links and the buttons "拒绝" and "同意". Its texts are shown as
// they are, untranslated.
class QVLoginAgreementDialog : public QWidget
{
    Q_OBJECT
public:
    explicit QVLoginAgreementDialog(const QString& notice, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QLabel* noticeLabel() const { return m_notice; }
    QPushButton* refuseButton() const { return m_refuse; }
    QPushButton* agreeButton() const { return m_agree; }
    QLabel* linksLabel() const { return m_links; }

Q_SIGNALS:
    // "同意": emitted after the dialog has closed.
    void agreed();
    void privacyTapped();
    void agreementTapped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void closeRoute();

    QLabel* m_title;
    QLabel* m_notice;
    QLabel* m_links;
    QPushButton* m_refuse;
    QPushButton* m_agree;
};
