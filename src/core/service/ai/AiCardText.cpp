/*
 * Turns document text into a flashcard request and the chat service's answer back into question
 * and answer pairs. The language code picks the prompt, and the same choice has to reach the
 * parser, because the prompt dictates the markers that the patterns look for. The decoded reply is
 * flattened to one string in between, and a malformed one gives an empty text or list, not an
 * error.
 */
#include "AiCardText.h"

#include <QRegularExpression>

namespace AiCardText {

bool isChinesePrompt(const QString& languageCode)
{
    // The match is exact: "zh_CN" or "ZH" gets the English prompt.
    return languageCode == QLatin1String("zh");
}

QString promptPrefix(const QString& languageCode)
{
    if (isChinesePrompt(languageCode))
        return QStringLiteral(
            "#请扮演一位文档内容整理阅读高手，您善于提取文本内容的重点和知识点。请帮我分析这段文字，提取里面的知识点，"
            "并生成问题和答案两部分。您可以生成多个问题和答案，也可以只生成一个问题和答案。"
            "这个取决于文字内容的多少和含有的知识点多少。#为了方便我制作成闪卡进行记忆和学习。"
            "请确保生成的问题紧贴我给的文本内容，并且提的问题抓住重点。#并严格按照:\n"
            " 问题：*** 答案：***的格式输出,其中***为题目或答案内容#请严格按照以上输出格式输出内容，"
            "不需要添加编号或者其他字符。#请尽量做到详细，不要漏掉任何知识点，不得漏掉内容，也不得胡编乱造。"
            "我的文本内容如下：");
    return QStringLiteral(
        "#Please act as an expert in organizing and analyzing document content. You excel at extracting key points "
        "and knowledge from text. Please help me analyze the following text and extract its key knowledge "
        "points.Generate both questions and answers based on the extracted knowledge. You may create multiple "
        "question-answer pairs or just one, depending on the length and depth of the text.#To help me create "
        "flashcards for learning and memorization, please ensure that the generated questions closely follow the "
        "given text and focus on the key points.#Strictly format the output as follows: Question:*** Answer:*** "
        "(where *** represents the question and answer content).#Please follow this format exactly without adding "
        "numbers or extra characters.#Be as detailed as possible, ensuring no key knowledge points are missed, no "
        "content is omitted, and no fabricated information is added.#If the provided text is in English, reply in "
        "English. If it is in another language, use the corresponding language.My text content is as follows: ");
}

QString replyText(const Json& reply)
{
    QString text;
    if (!reply.is_object()) return text;
    const auto choices = reply.find("choices");
    if (choices == reply.end() || !choices->is_array()) return text;
    for (const Json& choice : *choices) {
        // An entry of the wrong shape is passed over, so the remaining choices still count.
        if (!choice.is_object()) continue;
        const auto message = choice.find("message");
        if (message == choice.end() || !message->is_object()) continue;
        const auto content = message->find("content");
        // Contents are joined with no separator, and a null content adds nothing.
        if (content != message->end() && content->is_string())
            text += QString::fromStdString(content->get<std::string>());
    }
    return text;
}

// The dot stops at a newline and `$` matches at each line's end, so a question or an answer never
// spans lines, though the gap between the two may.
QList<Pair> parsePairs(const QString& text, bool chinesePrompt)
{
    // `\s` takes the Unicode spaces too: Chinese replies put U+3000 between question and answer.
    static const QRegularExpression chinese(QStringLiteral("问题：(.*?)\\s+答案：(.*?)\\s*(?=问题：|$)"),
                                            QRegularExpression::MultilineOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    // "Question:A? Answer:B Question:C? Answer:D" gives (A?, B) and (C?, D). The lookahead leaves
    // the second marker unconsumed, so the next match can begin on it. A space right after a
    // marker stays in the captured text.
    static const QRegularExpression english(
        QStringLiteral("(?:问题：|Question:)(.*?)\\s+(?:答案：|Answer:)(.*?)\\s*(?=问题：|Question:|$)"),
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<Pair> pairs;
    auto matches = (chinesePrompt ? chinese : english).globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        pairs.append({match.captured(1), match.captured(2)});
    }
    return pairs;
}

} // namespace AiCardText
