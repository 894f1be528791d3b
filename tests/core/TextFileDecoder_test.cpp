/*
 * Tests turning the bytes of a text file into a string when the encoding is not known beforehand.
 * One table of cases runs twice: whole through decode(), and from a device in pieces of a few
 * bytes through read(), which must give the same text or the same error code. Further tests cover
 * a receiver that stops early and the reading of real files, with a size cap and paths that cannot
 * be read.
 */
#include "QtPrinters.h"
#include "TempHome.h"

#include "service/import/TextFileDecoder.h"

#include <QBuffer>
#include <QFile>

#include <unistd.h>

namespace {

struct TextDecodeCase
{
    // Becomes part of the gtest test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    QByteArray bytes;
    // The text, or empty with `error` set.
    QString text;
    // Zero means that decoding must succeed, so the table relies on the decoder's error codes
    // being nonzero.
    int error = 0;
};

// gtest finds this by its name and signature and prints the case name in messages instead of the
// raw bytes of the struct.
void PrintTo(const TextDecodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextFileDecoderTable : public testing::TestWithParam<TextDecodeCase>
{
};

TEST_P(TextFileDecoderTable, DecodesOrRefuses)
{
    const TextDecodeCase& c = GetParam();
    auto text = TextFileDecoder::decode(c.bytes);
    if (c.error != 0) {
        ASSERT_FALSE(text.ok()) << text.value().toStdString();
        EXPECT_EQ(text.error().code, c.error);
        return;
    }
    ASSERT_TRUE(text.ok()) << text.error().message.toStdString();
    EXPECT_EQ(*text, c.text);
}

// Takes unsigned values because 0xFF in braces would not fit a signed char, and keeps zero bytes,
// which UTF-16 needs and at which a plain string literal would be cut.
QByteArray decoderBytes(std::initializer_list<unsigned char> list)
{
    QByteArray out;
    for (unsigned char b : list)
        out.append(char(b));
    return out;
}

// Some rows worked out: C4 E3 is no UTF-8, since E3 cannot follow C4, so GBK gets its turn. In
// little-endian UTF-16, 60 4F is U+4F60, and 3D D8 00 DE is the pair D83D DE00, one emoji.
// Literals with a zero byte pass their length (7 and 9), because QByteArray would otherwise stop
// at the first zero.
const TextDecodeCase kDecodeCases[] = {
    TextDecodeCase{"utf8", QByteArray("Q**A \xE4\xBD\xA0\xE5\xA5\xBD"), QString::fromUtf8("Q**A 你好")},
    TextDecodeCase{"utf8WithMarkDropsTheMark", QByteArray("\xEF\xBB\xBFQ**A"), QStringLiteral("Q**A")},
    TextDecodeCase{"utf16LeWithMark", decoderBytes({0xFF, 0xFE, 'Q', 0, '*', 0, '*', 0, 0x60, 0x4F}),
                   QString::fromUtf8("Q**你")},
    TextDecodeCase{"utf16BeWithMark", decoderBytes({0xFE, 0xFF, 0, 'A', 0x4F, 0x60}), QString::fromUtf8("A你")},
    TextDecodeCase{"gbk", decoderBytes({0xC4, 0xE3, 0xBA, 0xC3}), QString::fromUtf8("你好")},
    // GBK cuts the last sequence; EUC-JP reads it as a breve.
    TextDecodeCase{"eucJpWhenGbkRefuses", decoderBytes({'a', 'b', 0x8F, 0xA2, 0xAF}), QString::fromUtf8("ab˘")},
    // No earlier decoder reads A1 20; EUC-KR marks the unknown byte and keeps the blank.
    TextDecodeCase{"eucKrLastWritesAReplacement", decoderBytes({0xA1, 0x20}),
                   QString(QChar::ReplacementCharacter) + ' '},
    TextDecodeCase{"crlfAndLoneCrBecomeLf", QByteArray("a\r\nb\rc\n"), QStringLiteral("a\nb\nc\n")},
    TextDecodeCase{"emptyFile", QByteArray(), QString(), TextFileDecoder::kEmpty},
    TextDecodeCase{"markOnly", QByteArray("\xEF\xBB\xBF"), QString(), TextFileDecoder::kEmpty},
    TextDecodeCase{"nulBytesAreNoText", QByteArray("PK\x03\x04\0\0\x01", 7), QString(), TextFileDecoder::kUnreadable},
    // Valid UTF-8 lines before a GBK one: what went out as UTF-8 is taken back.
    TextDecodeCase{"gbkAfterUtf8Lines", QByteArray("ab\ncd\n\xC4\xE3\xBA\xC3\n"), QString::fromUtf8("ab\ncd\n你好\n")},
    TextDecodeCase{"nulAfterTextLines", QByteArray("ab\ncd\nef\0", 9), QString(), TextFileDecoder::kUnreadable},
    TextDecodeCase{"utf16SurrogatesAndCrlf",
                   decoderBytes({0xFF, 0xFE, 'a', 0, '\r', 0, '\n', 0, 0x3D, 0xD8, 0x00, 0xDE, '\r', 0, 'b', 0}),
                   QString::fromUtf8("a\n😀\nb")},
    TextDecodeCase{"utf8MarkedAcrossPieces", QByteArray("\xEF\xBB\xBF\xF0\x9F\x98\x80\r\n\xE4\xBD\xA0"),
                   QString::fromUtf8("😀\n你")}};

INSTANTIATE_TEST_SUITE_P(Table, TextFileDecoderTable, testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same table read from a device in pieces of a few bytes: a piece may end inside a sequence, between
// "\r" and "\n", or before the byte that shows the encoding wrong.
class TextFileDecoderPieces : public testing::TestWithParam<std::tuple<TextDecodeCase, int>>
{
};

TEST_P(TextFileDecoderPieces, GiveTheTextOfTheWholeFile)
{
    const auto& [c, pieceBytes] = GetParam();
    QBuffer device;
    device.setData(c.bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    QString text;
    qint64 lastRead = -1;
    qint64 lastTotal = -1;
    TextFileDecoder::Pieces pieces;
    pieces.pieceBytes = pieceBytes;
    // Returning true asks for the next piece; the test of a stopping receiver further down returns
    // false.
    pieces.append = [&](const QString& piece) {
        text += piece;
        return true;
    };
    // Text already handed out can prove wrong. In gbkAfterUtf8Lines the first lines may arrive as
    // UTF-8 before C4 E3 is read, and decoding then starts over. A receiver that did not clear its
    // text here would keep those lines twice.
    pieces.restart = [&] { text.clear(); };
    pieces.progress = [&](qint64 read, qint64 total) {
        EXPECT_LE(total, c.bytes.size());
        EXPECT_LE(read, total);
        lastRead = read;
        lastTotal = total;
    };
    Expected<void> done = TextFileDecoder::read(device, c.bytes.size(), pieces);
    // Only the code is compared on failure, since pieces may have been delivered before the error
    // showed, as with a zero byte after good lines.
    if (c.error != 0) {
        ASSERT_FALSE(done.ok());
        EXPECT_EQ(done.error().code, c.error);
        return;
    }
    ASSERT_TRUE(done.ok()) << done.error().message.toStdString();
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(lastRead, lastTotal) << "the progress ends at the whole file";
}

// Each of the 15 cases runs with 4 piece sizes, 60 tests in all. The size is part of the name, as
// in gbk_3Bytes, because the case name alone would repeat.
INSTANTIATE_TEST_SUITE_P(Table, TextFileDecoderPieces,
                         testing::Combine(testing::ValuesIn(kDecodeCases), testing::Values(1, 2, 3, 5)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "Bytes";
                         });

TEST(TextFileDecoderPieces, AReceiverThatStopsEndsTheRead)
{
    QBuffer device;
    device.setData(QByteArray("one\ntwo\nthree\n"));
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    QStringList received;
    TextFileDecoder::Pieces pieces;
    // Four bytes hold exactly one short line: "one\n" arrives and the receiver returns true (1 <
    // 2), then "two\n" arrives and it returns false (2 < 2). The read must end there with
    // kStopped, and "three" is never delivered.
    pieces.pieceBytes = 4;
    pieces.append = [&](const QString& piece) {
        received.append(piece);
        return received.size() < 2;
    };
    Expected<void> done = TextFileDecoder::read(device, 100, pieces);
    ASSERT_FALSE(done.ok());
    EXPECT_EQ(done.error().code, TextFileDecoder::kStopped);
    EXPECT_EQ(received, (QStringList{QStringLiteral("one\n"), QStringLiteral("two\n")}));
}

class TextFileDecoderFiles : public TempHome
{
protected:
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. The file is
    // closed when the QFile goes out of scope, so the content is on disk before the caller reads
    // it.
    QString write(const QString& name, const QByteArray& content)
    {
        QFile file(pathIn(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
};

TEST_F(TextFileDecoderFiles, ReadsWithinTheCapAndRefusesWhatItCannotRead)
{
    // The cap is inclusive: 10 bytes pass a cap of 10, and the eleventh byte makes the file too
    // large.
    const QString ten = write(QStringLiteral("ten.txt"), QByteArray("0123456789"));
    auto read = TextFileDecoder::readFile(ten, 10);
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    EXPECT_EQ(*read, QStringLiteral("0123456789"));

    auto over = TextFileDecoder::readFile(write(QStringLiteral("eleven.txt"), QByteArray("0123456789A")), 10);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().code, TextFileDecoder::kTooLarge);
    EXPECT_EQ(over.error().message, QString::fromUtf8("文件过大，无法导入~"));

    // A missing file and, below, a folder give the same code, so a caller cannot tell them apart
    // by it.
    auto missing = TextFileDecoder::readFile(pathIn(QStringLiteral("missing.txt")));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code, TextFileDecoder::kUnreadable);
    EXPECT_EQ(missing.error().message, QString::fromUtf8("无法读取文件~"));

    auto folder = TextFileDecoder::readFile(homePath());
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().code, TextFileDecoder::kUnreadable);

    auto empty = TextFileDecoder::readFile(write(QStringLiteral("empty.txt"), QByteArray()));
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.error().message, QString::fromUtf8("文本内容为空"));

    // Root reads a file without read permission, so the case holds for other accounts only.
    const QString locked = write(QStringLiteral("locked.txt"), QByteArray("secret"));
    // Takes away all permissions, including the owner's, so that opening the file fails for an
    // ordinary account.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    if (geteuid() != 0) {
        auto denied = TextFileDecoder::readFile(locked);
        ASSERT_FALSE(denied.ok());
        EXPECT_EQ(denied.error().code, TextFileDecoder::kUnreadable);
    }
}

} // namespace
