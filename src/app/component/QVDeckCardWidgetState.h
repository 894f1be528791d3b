#pragma once

#include "common/Row.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <optional>

class DbService;
class QNetworkReply;

// One card cell's data: the card row it shows, the note read for it, and the note's first picture.
// Both card cells (the grid tile and the list row) use it. The note is read by primary key when the
// state starts and again only when the row's `mod` or `id` changes.
class QVDeckCardWidgetState : public QObject
{
    Q_OBJECT
public:
    // `decodeSize`, when valid, is the size pictures are decoded at (the list cell's thumbnail).
    explicit QVDeckCardWidgetState(const Row& card, QSize decodeSize = QSize(), QObject* parent = nullptr);
    ~QVDeckCardWidgetState() override;

    // A new row from the host: the note is read again when its `mod` or `id` differs from the kept row.
    void setCard(const Row& card);
    void readNotes();

    const Row& card() const { return m_card; }
    const std::optional<Row>& note() const { return m_note; }
    // The note's fields joined by blanks, with their HTML.
    const QString& noteText() const { return m_noteText; }
    const QStringList& imageSources() const { return m_imageSources; }
    int status() const { return m_status; }
    bool favourite() const { return m_favourite; }
    // The note's sort field and text without HTML ("" without a note).
    QString title() const;
    QString plainText() const;
    QString cardInfoString() const;
    QString tagsStr() const;
    QString statusLabel() const;
    // Reads of the note so far.
    int noteReads() const { return m_noteReads; }

    // The first picture: a decoded image, or the colour of the box that stands for one that failed.
    bool hasImage() const { return !m_imageSources.isEmpty(); }
    const QImage& image() const { return m_image; }
    std::optional<QColor> imageBox() const { return m_imageBox; }
    // A data URL's picture, or a null image when its bytes do not decode.
    QImage base64Image(const QString& source) const;

Q_SIGNALS:
    void changed();

private:
    void loadImage();
    void showImage(const QImage& image, QColor failBox);
    QImage decoded(const QByteArray& bytes) const;

    Row m_card;
    std::optional<Row> m_note;
    QString m_noteText;
    QStringList m_imageSources;
    int m_status = 0;
    bool m_favourite = false;
    int m_noteReads = 0;
    QSize m_decodeSize;
    QImage m_image;
    std::optional<QColor> m_imageBox;
    // The picture's source that the shown image or the running download belongs to.
    QString m_imageSource;
    QPointer<QNetworkReply> m_reply;
};

// The list cell keeps the same data.
using QVDeckListCardWidgetState = QVDeckCardWidgetState;
