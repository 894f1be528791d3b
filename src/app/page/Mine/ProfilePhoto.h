#pragma once

#include <QImage>
#include <QWidget>

// A round profile picture: the network image at an address, a packaged picture while there is none,
// and a grey disc when the address cannot be loaded.
class ProfilePhoto : public QWidget
{
    Q_OBJECT
public:
    ProfilePhoto(int diameter, QString fallbackImage, QWidget* parent = nullptr);

    // An empty address shows the packaged picture.
    void setAddress(const QString& address);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fallback;
    QString m_address;
    QImage m_image;
    bool m_loaded = false;
};
