/*
 * Holds JSON to 64 levels of nesting, both when text is parsed and when a document is stored. A
 * table of texts goes through two parseJson overloads, a fixture test stores one document a level
 * over the bound and one exactly at it through the owner of the col row, and a last test searches
 * the source folders for parser calls that go round parseJson. Writing is bounded too because a
 * document stored too deep could not be read back.
 */
#include "CollectionFixture.h"
#include "NestedJson.h"
#include "common/Json.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct DepthCase
{
    const char* name;
    std::string text;
    bool parses;
};

void PrintTo(const DepthCase& c, std::ostream* os)
{
    *os << c.name;
}

class JsonDepthText : public testing::TestWithParam<DepthCase>
{
};

TEST_P(JsonDepthText, TextDeeperThanTheBoundIsRefusedBeforeParsing)
{
    const DepthCase& c = GetParam();
    EXPECT_EQ(!parseJson(c.text).is_discarded(), c.parses);
    EXPECT_EQ(!parseJson(QByteArray::fromStdString(c.text)).is_discarded(), c.parses);
}

// Each level is an object with one member, around a 1 in the middle: depth 2 gives {"k":{"k":1}}.
std::string nestedObjects(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{\"k\":";
    return text + "1" + std::string(size_t(depth), '}');
}

const std::string kManyBrackets(1000, '[');

// Depth counts the brackets open at the same time. 33 arrays around 32 objects make 65 and are
// refused; two siblings of 63 inside one array reach just 64. Brackets inside a string add
// nothing, so the scan must know where strings end: an escaped quote leaves the string open, while
// an escaped backslash lets the next quote close it, and the 64 arrays after it plus the outer one
// make 65.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonDepthText,
    testing::Values(DepthCase{"arrays64", nestedArrays(64), true}, DepthCase{"arrays65", nestedArrays(65), false},
                    DepthCase{"objects64", nestedObjects(64), true}, DepthCase{"objects65", nestedObjects(65), false},
                    DepthCase{"objectsInArrays65", nestedArrays(33, nestedObjects(32)), false},
                    DepthCase{"siblingsDoNotAddUp", "[" + nestedArrays(63) + "," + nestedArrays(63) + "]", true},
                    DepthCase{"bracketsInsideAString", nestedArrays(63, "\"" + kManyBrackets + "\""), true},
                    DepthCase{"escapedQuoteKeepsTheStringOpen", nestedArrays(63, "\"\\\"" + kManyBrackets + "\""),
                              true},
                    DepthCase{"escapedBackslashClosesTheString", "[\"\\\\\"," + nestedArrays(64) + "]", false},
                    DepthCase{"closersBeforeOpenersBuyNoDepth", "]]]]" + nestedArrays(65), false},
                    DepthCase{"hundredThousandDeep", nestedArrays(100000), false},
                    DepthCase{"hundredThousandDeepAndUnclosed", std::string(100000, '['), false}),
    [](const auto& info) { return std::string(info.param.name); });

class JsonDepthStored : public CollectionFixture
{
};

TEST_F(JsonDepthStored, ADocumentTheNextReadWouldRefuseIsNeverWritten)
{
    // Reads the stored text with SQL, so the comparison does not depend on what the owner holds in
    // memory.
    auto storedModels = [&] {
        return db->rawQuery(QStringLiteral("SELECT models FROM col"))->first().value(QStringLiteral("models"));
    };
    const QVariant before = storedModels();
    Json deep = parseJson(nestedArrays(62));
    ASSERT_FALSE(deep.is_discarded());
    auto tooDeep = owner->modify({QStringLiteral("models")},
                                 [&](ColDocuments& docs) -> Expected<void> {
                                     // 1 (models) + 1 (the entry) + 62 + 1 (the member's array) = 65
                                     docs.doc(QStringLiteral("models"))["9"] = Json{{"x", Json::array({deep})}};
                                     // The callback itself succeeds, so the refusal has to come
                                     // from modify.
                                     return success();
                                 },
                                 {});
    EXPECT_FALSE(tooDeep.ok());
    EXPECT_EQ(storedModels(), before);

    auto atTheBound = owner->modify({QStringLiteral("models")},
                                    [&](ColDocuments& docs) -> Expected<void> {
                                        // Without the array around deep the sum is 1 + 1 + 62 = 64
                                        // levels, the deepest that still passes.
                                        docs.doc(QStringLiteral("models"))["9"] = Json{{"x", deep}};
                                        return success();
                                    },
                                    {});
    EXPECT_TRUE(atTheBound.ok());
    auto row = owner->reload();
    ASSERT_TRUE(row.ok());
    EXPECT_TRUE(ColRowOwner::decode(*row, QStringLiteral("models")).ok());
}

// Outside text reaches the JSON library only through parseJson, which holds the bound, or in a file that
// measures the text's depth first (the streamed pull reads its rows past the document builder).
TEST(JsonDepthSources, NoOtherCodeParsesJsonText)
{
    QStringList offenders;
    for (const char* folder : {"src", "server"}) {
        QDirIterator it(QStringLiteral(MORVANE_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("/common/Json.cpp"))) continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray text = file.readAll();
            // A file with a depth check of its own is skipped whole, whatever parser calls it
            // holds.
            if (text.contains("jsonTextWithinDepth(")) continue;
            for (const char* call : {"json::parse(", "Json::parse(", "::from_cbor(", "::from_msgpack(", "::sax_parse("})
                if (text.contains(call)) offenders.append(path + QLatin1String(": ") + QLatin1String(call));
        }
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join('\n').toStdString();
}

} // namespace
