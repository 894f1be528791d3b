#pragma once

#include "common/Expected.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The legacy code pages a text file may be written in when it is not UTF-8. An interface so that a build
// without ICU can supply the Windows code pages 936, 20932 and 949 in its place.
class LegacyTextCodecs
{
public:
    enum class Page { Gbk, EucJp, EucKr };

    virtual ~LegacyTextCodecs() = default;
    // The text, or nullopt when `bytes` hold a sequence the page does not know or a sequence cut off at
    // the end. EUC-KR never refuses: an unknown sequence becomes U+FFFD.
    virtual std::optional<QString> decode(Page page, const QByteArray& bytes) const = 0;

    // Qt's decoders by name, which ICU provides.
    static const LegacyTextCodecs& icu();
};

// Reads a text file that the user picked: a byte-order mark decides its encoding; otherwise strict UTF-8,
// then GBK, EUC-JP and EUC-KR, the first that reads it. Line ends come out as "\n" alone. The file's
// size is checked before it is read.
namespace TextFileDecoder {

// Error codes; the message of each is the notice to show (to be translated).
constexpr int kEmpty = 1;
constexpr int kTooLarge = 2;
constexpr int kUnreadable = 3;

const QString& emptyNotice();      // "文本内容为空"
const QString& tooLargeNotice();   // "文件过大，无法导入~"
const QString& unreadableNotice(); // "无法读取文件~"

// Long word lists run to hundreds of thousands of lines; the text area holds the whole file.
constexpr qint64 kDefaultMaxBytes = qint64(256) * 1024 * 1024;

// The decoded text of `bytes`; refused when empty or not text (NUL bytes outside UTF-16).
Expected<QString> decode(const QByteArray& bytes, const LegacyTextCodecs& codecs = LegacyTextCodecs::icu());
// The file at `path`, refused over `maxBytes` before anything is read.
Expected<QString> readFile(const QString& path, qint64 maxBytes = kDefaultMaxBytes,
                           const LegacyTextCodecs& codecs = LegacyTextCodecs::icu());

} // namespace TextFileDecoder
