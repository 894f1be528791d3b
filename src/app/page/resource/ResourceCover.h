#pragma once

#include "common/Json.h"

#include <QImage>
#include <QWidget>

// A store cover, a square with rounded corners (76 wide unless told): the picture at the address, the packaged default
// (the deck cover unless told) when the address is null or missing, and a grey square when the picture cannot be had.
// Only http(s) addresses are fetched: a service's address never makes the application read a local file.
class ResourceCover : public QWidget
{
    Q_OBJECT
public:
    enum class Shown { Default, Loading, Picture, Failed };

    explicit ResourceCover(const Json& address, QWidget* parent = nullptr, int side = 76,
                           QString fallback = QStringLiteral("assets/images/home_coverImage.png"));

    Shown shown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shown m_shown = Shown::Default;
    QImage m_image;
    QString m_fallback;
};
