#include "TextFileDecoder.h"

#include "common/Log.h"

#include <QFile>
#include <QStringDecoder>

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
        // ICU marks what EUC-KR does not know with U+001A; a real 0x1A byte in the file stays itself.
        if (!bytes.contains('\x1A')) text.replace(QChar(0x1A), QChar::ReplacementCharacter);
        return text;
    }
};

QString unifiedLineEnds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Error refusal(int code)
{
    return Error{code, code == TextFileDecoder::kEmpty      ? TextFileDecoder::emptyNotice()
                       : code == TextFileDecoder::kTooLarge ? TextFileDecoder::tooLargeNotice()
                                                            : TextFileDecoder::unreadableNotice()};
}

std::optional<QString> strictUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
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

Expected<QString> decode(const QByteArray& bytes, const LegacyTextCodecs& codecs)
{
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // UTF-16 is full of NUL bytes, and the chain below would read it as GBK.
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = decoder(QByteArrayView(bytes).sliced(2));
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        text = decoder(QByteArrayView(bytes).sliced(3));
    } else if (bytes.contains('\0')) {
        return refusal(kUnreadable);
    } else if (auto utf8 = strictUtf8(bytes); utf8 && !utf8->isEmpty()) {
        text = *utf8;
    } else {
        for (auto page : {LegacyTextCodecs::Page::Gbk, LegacyTextCodecs::Page::EucJp, LegacyTextCodecs::Page::EucKr}) {
            auto decoded = codecs.decode(page, bytes);
            if (decoded && !decoded->isEmpty()) {
                text = *decoded;
                break;
            }
            qCInfo(lcApp) << "text file is not in code page" << int(page);
        }
    }
    if (text.isEmpty()) return refusal(kEmpty);
    return unifiedLineEnds(std::move(text));
}

Expected<QString> readFile(const QString& path, qint64 maxBytes, const LegacyTextCodecs& codecs)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcApp).noquote() << "text file not opened:" << file.errorString();
        return refusal(kUnreadable);
    }
    // The size is known before anything is read; a file that grows meanwhile is still cut at the cap.
    if (file.size() > maxBytes) return refusal(kTooLarge);
    // Asked for its own size first, not the cap, which the read would set aside whole; a file that grew
    // meanwhile is read on, up to the cap.
    const qint64 size = file.size();
    QByteArray bytes = file.read(size + 1);
    if (bytes.size() > size) bytes += file.read(maxBytes + 1 - bytes.size());
    if (bytes.size() > maxBytes) return refusal(kTooLarge);
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcApp).noquote() << "text file not read:" << file.errorString();
        return refusal(kUnreadable);
    }
    return decode(bytes, codecs);
}

} // namespace TextFileDecoder
