/*
 * Turns one card row into what a cell shows: the note behind it, the texts made from that note,
 * and its first picture. Construction and a row with a new `mod` or `id` both run readNotes(),
 * which fills the derived fields and then hands over to loadImage(). A data URL or a local file is
 * decoded within that call, while a network picture arrives later and emits `changed` a second
 * time. m_imageSource and m_reply together say which download still counts, so an answer to a
 * replaced one is dropped.
 */
#include "QVDeckCardWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/StringUtil.h"
#include "common/net/DioManager.h"
#include "service/CardCellRules.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace {

// Stands in for a file or download that gave no picture; a data URL that does not decode gets
// kUndecodedBox instead.
const QColor kFailedBox(0xE0E0E0);
const QColor kUndecodedBox(0x9E9E9E);
// A picture in a note is shown small; anything larger than this is not a cell's picture.
constexpr qint64 kMaxImageBytes = 20 << 20;

bool changedRow(const Row& kept, const Row& card)
{
    const QString mod = QStringLiteral("mod");
    const QString id = QStringLiteral("id");
    return kept.value(mod) != card.value(mod) || kept.value(id) != card.value(id);
}

} // namespace

QVDeckCardWidgetState::QVDeckCardWidgetState(const Row& card, QSize decodeSize, QObject* parent)
    : QObject(parent), m_card(card), m_decodeSize(decodeSize)
{
    // The `changed` emitted in here reaches nobody, as no one can be connected yet. An owner must
    // therefore bring itself up to date once after connecting, as the list cell does by calling
    // refresh().
    readNotes();
}

QVDeckCardWidgetState::~QVDeckCardWidgetState()
{
    // Aborting finishes the reply at once; with the pointer cleared first its answer is ignored.
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) reply->abort();
}

void QVDeckCardWidgetState::setCard(const Row& card)
{
    // Compared before m_card is overwritten; afterwards both rows would be equal and the note
    // would never be read again.
    const bool reread = changedRow(m_card, card);
    m_card = card;
    if (reread)
        readNotes();
    else
        Q_EMIT changed();
}

void QVDeckCardWidgetState::readNotes()
{
    // One read by primary key on the UI thread's connection: it ends before the next row can arrive,
    // so a cell always shows the note of the row it holds.
    ++m_noteReads;
    // Cleared first, so that a missing database, a failed query or an absent note leaves the cell
    // without a note and not with the previous one.
    m_note.reset();
    DbService* db = App::exists() ? App::app().db() : nullptr;
    if (db) {
        auto row = db->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"),
                                {.whereArgs = {m_card.value(QStringLiteral("nid"))}});
        // Two layers are unwrapped: `row` itself must hold a result, and that result must hold a
        // row.
        if (row && row->has_value()) m_note = **row;
    }
    m_noteText = m_note ? CardCellRules::noteText(m_note->value(QStringLiteral("flds")).toString()) : QString();
    m_imageSources = CardCellRules::imageSources(m_noteText);
    m_status = CardCellRules::status(m_card);
    m_favourite = m_note && CardCellRules::isFavourite(m_note->value(QStringLiteral("tags")));
    // Needs m_imageSources from above and comes before the signal, so listeners never see the new
    // note beside the old note's picture.
    loadImage();
    Q_EMIT changed();
}

QString QVDeckCardWidgetState::title() const
{
    return m_note ? StringUtil::previewText(m_note->value(QStringLiteral("sfld")).toString()) : QString();
}

QString QVDeckCardWidgetState::plainText() const
{
    return StringUtil::previewText(m_noteText);
}

QString QVDeckCardWidgetState::cardInfoString() const
{
    // Both stay 0 when there is no app or no collection row owner, and `day` also when the day
    // cannot be worked out; the due text is then built from those zeros.
    qint64 day = 0;
    qint64 crt = 0;
    if (App::exists() && App::app().colRowOwner()) {
        ColRowOwner& owner = *App::app().colRowOwner();
        day = owner.ensureDayOfCycle().valueOr(0);
        if (owner.colRowCache()) crt = owner.colRowCache()->value(QStringLiteral("crt")).toLongLong();
    }
    const qint64 now = App::exists() ? App::app().clock().nowMilliseconds() : QDateTime::currentMSecsSinceEpoch();
    return CardCellRules::dueText(m_card, now, day, crt);
}

QString QVDeckCardWidgetState::tagsStr() const
{
    return m_note ? CardCellRules::tagLine(m_note->value(QStringLiteral("tags"))) : QString();
}

QString QVDeckCardWidgetState::statusLabel() const
{
    // One card's state: the lists' headings ("Усвоенные") name many cards, a tile names its own ("Усвоена").
    return t(this, CardCellRules::statusWord(m_status).toUtf8().constData(), "one card's state");
}

QImage QVDeckCardWidgetState::decoded(const QByteArray& bytes) const
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The size is set before read(), so the reader scales while decoding. The picture covers the
    // box and may overhang it: 1200 × 600 for a 300 × 200 box becomes 400 × 200. If the format
    // does not tell its size beforehand, it is decoded at full size.
    if (m_decodeSize.isValid()) {
        const QSize full = reader.size();
        if (full.isValid()) reader.setScaledSize(full.scaled(m_decodeSize, Qt::KeepAspectRatioByExpanding));
    }
    return reader.read();
}

QImage QVDeckCardWidgetState::base64Image(const QString& source) const
{
    return decoded(CardCellRules::dataBytes(source));
}

// Keeps image and box exclusive: after this call exactly one of them is set.
void QVDeckCardWidgetState::showImage(const QImage& image, QColor failBox)
{
    m_image = image;
    m_imageBox = image.isNull() ? std::optional<QColor>(failBox) : std::nullopt;
}

void QVDeckCardWidgetState::loadImage()
{
    const QString source = m_imageSources.value(0);
    // The same source is left alone while it is loading, shown or failed. An edited note with an
    // unchanged first picture thus causes no second download, and a failed picture is not tried
    // again until the source changes.
    if (source == m_imageSource && (m_reply || !m_image.isNull() || m_imageBox)) return;
    // abort() runs the finished handler below at once; it finds m_reply already null, frees the
    // reply and changes nothing.
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) reply->abort();
    m_imageSource = source;
    m_image = QImage();
    m_imageBox.reset();
    if (source.isEmpty()) return;
    using CardCellRules::SourceKind;
    switch (CardCellRules::sourceKind(source)) {
    case SourceKind::Data:
        showImage(base64Image(source), kUndecodedBox);
        return;
    case SourceKind::File: {
        const std::optional<QString> name = CardCellRules::mediaFileName(source);
        QFile file(name ? QDir(AppState::instance().userFilePath).filePath(*name) : QString());
        // The size is checked before opening. A source without a usable file name, a file over the
        // limit and one that cannot be opened all end in the failed box.
        const bool read = name && file.size() <= kMaxImageBytes && file.open(QIODevice::ReadOnly);
        showImage(read ? decoded(file.read(kMaxImageBytes)) : QImage(), kFailedBox);
        return;
    }
    case SourceKind::Network:
        break;
    }
    QNetworkReply* reply = DioManager::getInstance().plainClient().get(QNetworkRequest(QUrl(source)));
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, source] {
        // Comes before the check below, so that ignored replies are freed too.
        reply->deleteLater();
        // An answer for a picture the cell no longer shows changes nothing.
        if (reply != m_reply || source != m_imageSource) return;
        m_reply = nullptr;
        const bool ok = reply->error() == QNetworkReply::NoError;
        showImage(ok ? decoded(reply->read(kMaxImageBytes)) : QImage(), kFailedBox);
        Q_EMIT changed();
    });
}
