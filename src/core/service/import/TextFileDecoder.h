#pragma once

#include "common/Expected.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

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
// The receiver of the pieces stopped the read; no notice.
constexpr int kStopped = 4;

const QString& emptyNotice();      // "文本内容为空"
const QString& tooLargeNotice();   // "文件过大，无法导入~"
const QString& unreadableNotice(); // "无法读取文件~"

// Long word lists run to hundreds of thousands of lines; the text area holds the whole file.
constexpr qint64 kDefaultMaxBytes = qint64(256) * 1024 * 1024;
// How much of the file one piece covers: a large file never sits in memory as bytes and text at once.
constexpr qint64 kDefaultPieceBytes = qint64(4) * 1024 * 1024;

// The text of a file as it is read, in pieces that end after a line feed where the file has one.
struct Pieces
{
    // The next piece of the text; false stops the read.
    std::function<bool(const QString& piece)> append;
    // What was appended so far came from an encoding that failed further on: it is dropped, and the text
    // comes again from its start in the next encoding.
    std::function<void()> restart;
    // After each piece: the bytes read in the current encoding, of the whole file's.
    std::function<void(qint64 read, qint64 total)> progress;
    qint64 pieceBytes = kDefaultPieceBytes;
};

// The decoded text of `bytes`; refused when empty or not text (NUL bytes outside UTF-16).
Expected<QString> decode(const QByteArray& bytes, const LegacyTextCodecs& codecs = LegacyTextCodecs::icu());
// The file at `path`, refused over `maxBytes` before anything is read.
Expected<QString> readFile(const QString& path, qint64 maxBytes = kDefaultMaxBytes,
                           const LegacyTextCodecs& codecs = LegacyTextCodecs::icu());
// The same text handed over piece by piece; what was appended stands only when this succeeds.
Expected<void> readFile(const QString& path, qint64 maxBytes, const Pieces& pieces,
                        const LegacyTextCodecs& codecs = LegacyTextCodecs::icu());
// The same from an open device, read from its current position.
Expected<void> read(QIODevice& device, qint64 maxBytes, const Pieces& pieces,
                    const LegacyTextCodecs& codecs = LegacyTextCodecs::icu());

} // namespace TextFileDecoder
