#include "TextFileDecoder.h"

#include "common/Log.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>

#include <memory>
#include <vector>

namespace {

class IcuTextCodecs : public LegacyTextCodecs
{
public:
    std::optional<QString> decode(Page page, const QByteArray& bytes) const override
    {
        const char* name = page == Page::Gbk ? "GBK" : page == Page::EucJp ? "EUC-JP" : "EUC-KR";
        QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
        if (!decoder.isValid()) {
            qCWarning(lcApp) << "no decoder for" << name;
            return std::nullopt;
        }
        // The decoder's error state is only known once its lazy result has been made a string.
        QString text = decoder(bytes);
        if (page != Page::EucKr) {
            if (decoder.hasError()) return std::nullopt;
            return text;
        }
        // ICU marks what EUC-KR does not know with U+001A; where the bytes hold a real 0x1A, it stays itself.
        if (!bytes.contains('\x1A')) text.replace(QChar(0x1A), QChar::ReplacementCharacter);
        return text;
    }
};

Error refusal(int code)
{
    if (code == TextFileDecoder::kStopped) return Error{code, QString()};
    return Error{code, code == TextFileDecoder::kEmpty      ? TextFileDecoder::emptyNotice()
                       : code == TextFileDecoder::kTooLarge ? TextFileDecoder::tooLargeNotice()
                                                            : TextFileDecoder::unreadableNotice()};
}

// Not a notice: the encoding of a pass cannot read the file, and the next one is tried.
constexpr int kNotThisEncoding = -1;

// One encoding tried over the whole file.
struct Encoding
{
    // The text of one piece; nullopt when the encoding cannot read it.
    std::function<std::optional<QString>(QByteArrayView piece)> decode;
    // Pieces end after a line feed, which ends a sequence in every encoding of the chain (not in UTF-16).
    bool cutAtLineFeed = true;
    bool refusesNul = true;
};

// A decoder that keeps what a piece leaves unfinished for the next one, and never refuses.
Encoding continuous(QStringConverter::Encoding encoding, bool cutAtLineFeed)
{
    auto decoder = std::make_shared<QStringDecoder>(encoding);
    return Encoding{[decoder](QByteArrayView piece) { return std::optional<QString>((*decoder)(piece)); },
                    cutAtLineFeed, false};
}

Encoding strictUtf8()
{
    return Encoding{[](QByteArrayView piece) -> std::optional<QString> {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder(piece);
        if (decoder.hasError()) return std::nullopt;
        return text;
    }};
}

Encoding legacy(const LegacyTextCodecs& codecs, LegacyTextCodecs::Page page)
{
    return Encoding{[&codecs, page](QByteArrayView piece) {
        return codecs.decode(page, QByteArray::fromRawData(piece.data(), piece.size()));
    }};
}

// "\r\n" and a lone "\r" become "\n", also where a piece ends between the two.
class LineEnds
{
public:
    QString take(QString text, bool last)
    {
        if (m_carriage) text.prepend(QLatin1Char('\r'));
        m_carriage = !last && text.endsWith(QLatin1Char('\r'));
        if (m_carriage) text.chop(1);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return text;
    }

private:
    bool m_carriage = false;
};

bool readFailed(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (!file || file->error() == QFileDevice::NoError) return false;
    qCWarning(lcApp).noquote() << "text file not read:" << file->errorString();
    return true;
}

// One encoding over the device from `start`: the count of characters appended, or why it stopped.
Expected<qint64> readIn(QIODevice& device, qint64 start, qint64 maxBytes, const Encoding& encoding,
                        const TextFileDecoder::Pieces& pieces)
{
    if (!device.seek(start)) return refusal(TextFileDecoder::kUnreadable);
    const qint64 total = device.size() - start;
    const qint64 pieceBytes = qMax<qint64>(1, pieces.pieceBytes);
    QByteArray pending;
    LineEnds lineEnds;
    qint64 read = 0;
    qint64 chars = 0;
    for (bool end = false; !end;) {
        // One byte over the cap tells a file that grew since its size was checked.
        const QByteArray block = device.read(qMin(pieceBytes, maxBytes + 1 - read));
        if (readFailed(device)) return refusal(TextFileDecoder::kUnreadable);
        end = block.isEmpty();
        read += block.size();
        if (read > maxBytes) return refusal(TextFileDecoder::kTooLarge);
        if (pending.isEmpty())
            pending = block;
        else
            pending += block;
        const qsizetype cut = end || !encoding.cutAtLineFeed ? pending.size() : pending.lastIndexOf('\n') + 1;
        if (cut > 0) {
            const QByteArrayView piece = QByteArrayView(pending).first(cut);
            if (encoding.refusesNul && piece.contains('\0')) return refusal(TextFileDecoder::kUnreadable);
            std::optional<QString> text = encoding.decode(piece);
            if (!text) return Error{kNotThisEncoding, QString()};
            const QString unified = lineEnds.take(std::move(*text), end);
            chars += unified.size();
            if (!unified.isEmpty() && !pieces.append(unified)) return refusal(TextFileDecoder::kStopped);
            if (cut == pending.size())
                pending.clear();
            else
                pending.remove(0, cut);
        }
        if (pieces.progress) pieces.progress(qMin(read, total), total);
    }
    return chars;
}

// The encodings a file is tried in, and where its text starts.
std::vector<Encoding> encodingsOf(QIODevice& device, const LegacyTextCodecs& codecs, qint64& start)
{
    const QByteArray mark = device.peek(3);
    start = device.pos();
    if (mark.startsWith("\xFF\xFE") || mark.startsWith("\xFE\xFF")) {
        // UTF-16 is full of NUL bytes, and the chain below would read it as GBK.
        start += 2;
        return {continuous(mark.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, false)};
    }
    if (mark.startsWith("\xEF\xBB\xBF")) {
        start += 3;
        return {continuous(QStringConverter::Utf8, true)};
    }
    return {strictUtf8(), legacy(codecs, LegacyTextCodecs::Page::Gbk), legacy(codecs, LegacyTextCodecs::Page::EucJp),
            legacy(codecs, LegacyTextCodecs::Page::EucKr)};
}

Expected<QString> collected(const std::function<Expected<void>(const TextFileDecoder::Pieces&)>& reader)
{
    QString text;
    TextFileDecoder::Pieces pieces;
    pieces.append = [&text](const QString& piece) {
        text += piece;
        return true;
    };
    pieces.restart = [&text] { text.clear(); };
    if (Expected<void> done = reader(pieces); !done) return done.error();
    return text;
}

} // namespace

const LegacyTextCodecs& LegacyTextCodecs::icu()
{
    static const IcuTextCodecs codecs;
    return codecs;
}

namespace TextFileDecoder {

const QString& emptyNotice()
{
    static const QString text = QStringLiteral("文本内容为空");
    return text;
}

const QString& tooLargeNotice()
{
    static const QString text = QStringLiteral("文件过大，无法导入~");
    return text;
}

const QString& unreadableNotice()
{
    static const QString text = QStringLiteral("无法读取文件~");
    return text;
}

Expected<void> read(QIODevice& device, qint64 maxBytes, const Pieces& pieces, const LegacyTextCodecs& codecs)
{
    const qint64 origin = device.pos();
    if (device.size() - origin > maxBytes) return refusal(kTooLarge);
    qint64 start = 0;
    const std::vector<Encoding> encodings = encodingsOf(device, codecs, start);
    for (const Encoding& encoding : encodings) {
        Expected<qint64> chars = readIn(device, start, maxBytes - (start - origin), encoding, pieces);
        if (chars && *chars > 0) return success();
        if (!chars && chars.error().code != kNotThisEncoding) return chars.error();
        // Part of the text may have gone out before this encoding failed on a later piece.
        if (!chars && pieces.restart) pieces.restart();
        qCInfo(lcApp) << "text file is not in encoding" << (&encoding - encodings.data());
    }
    return refusal(kEmpty);
}

Expected<void> readFile(const QString& path, qint64 maxBytes, const Pieces& pieces, const LegacyTextCodecs& codecs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp).noquote() << "text file not opened:" << file.errorString();
        return refusal(kUnreadable);
    }
    return read(file, maxBytes, pieces, codecs);
}

Expected<QString> decode(const QByteArray& bytes, const LegacyTextCodecs& codecs)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return collected([&](const Pieces& pieces) { return read(buffer, bytes.size(), pieces, codecs); });
}

Expected<QString> readFile(const QString& path, qint64 maxBytes, const LegacyTextCodecs& codecs)
{
    return collected([&](const Pieces& pieces) { return readFile(path, maxBytes, pieces, codecs); });
}

} // namespace TextFileDecoder
