#include "QtPrinters.h"
#include "TempHome.h"

#include "service/import/TextFileDecoder.h"

#include <QFile>

#include <unistd.h>

namespace {

struct TextDecodeCase
{
    const char* name;
    QByteArray bytes;
    // The text, or empty with `error` set.
    QString text;
    int error = 0;
};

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

QByteArray decoderBytes(std::initializer_list<unsigned char> list)
{
    QByteArray out;
    for (unsigned char b : list)
        out.append(char(b));
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextFileDecoderTable,
    testing::Values(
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
        TextDecodeCase{"nulBytesAreNoText", QByteArray("PK\x03\x04\0\0\x01", 7), QString(),
                       TextFileDecoder::kUnreadable}),
    [](const auto& info) { return std::string(info.param.name); });

class TextFileDecoderFiles : public TempHome
{
protected:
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
    const QString ten = write(QStringLiteral("ten.txt"), QByteArray("0123456789"));
    auto read = TextFileDecoder::readFile(ten, 10);
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    EXPECT_EQ(*read, QStringLiteral("0123456789"));

    auto over = TextFileDecoder::readFile(write(QStringLiteral("eleven.txt"), QByteArray("0123456789A")), 10);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().code, TextFileDecoder::kTooLarge);
    EXPECT_EQ(over.error().message, QString::fromUtf8("文件过大，无法导入~"));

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
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    if (geteuid() != 0) {
        auto denied = TextFileDecoder::readFile(locked);
        ASSERT_FALSE(denied.ok());
        EXPECT_EQ(denied.error().code, TextFileDecoder::kUnreadable);
    }
}

} // namespace
