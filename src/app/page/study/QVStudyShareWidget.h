#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QVStudyShareWidgetState;
class ShareBodyText;

// The share sheet: the note drawn as a decorated card in one of three themes (date, title, body, deck,
// the product footer with a QR code to the app store), exported as a picture and offered for sharing.
class QVStudyShareWidget : public QWidget
{
    Q_OBJECT
public:
    QVStudyShareWidget(const QString& sfld, const QString& flds, const QString& deckName, QWidget* parent = nullptr);

    QVStudyShareWidgetState& state() const { return *m_state; }
    QPushButton* exportButton() const { return m_export; }
    QList<QPushButton*> thumbnails() const { return m_thumbnails; }
    // The exported area (under the capture key).
    QWidget* boundary() const { return m_boundary; }
    QLabel* dateLabel() const { return m_date; }
    ShareBodyText* body() const { return m_body; }
    // The QR code, or nullptr without a service address.
    QLabel* qrCode() const { return m_qr; }

    // Captures the card area and offers the picture for sharing; the sheet stays open.
    void exportImage();

private:
    void applyTheme(int theme);

    QVStudyShareWidgetState* m_state;
    QPushButton* m_export;
    QWidget* m_boundary;
    QWidget* m_card;
    QLabel* m_date;
    ShareBodyText* m_body;
    QLabel* m_qr = nullptr;
    QList<QPushButton*> m_thumbnails;
};
