/*
 * Assembles the HTML pieces a card is rendered with: players, covers, answer inputs and hints.
 * Names pass through escapeHtml(), and through escapeJsString() before it where they stand in a
 * script string inside an attribute. soundTag() chooses between a video and an audio form by
 * isVideoName(). The text of a cover and the value of a hint are inserted as they come, so that
 * markup in them takes effect.
 */
#include "CardMarkup.h"

#include "common/Translate.h"

#include <QStringList>

#include <algorithm>

namespace CardMarkup {

QString escapeHtml(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // One pass over the source, so the '&' of an entity just written is not escaped again. Text
    // that already holds "&lt;" becomes "&amp;lt;" and shows as typed.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString escapeJsString(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\'':
            out += QLatin1String("\\'");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        // Older JavaScript counts U+2028 and U+2029 as line ends, which would break off a string
        // literal.
        case 0x2028:
            out += QLatin1String("\\u2028");
            break;
        case 0x2029:
            out += QLatin1String("\\u2029");
            break;
        case '/':
            // Only a '/' right after '<' is changed: "</script" becomes "<\/script", which no
            // longer ends a script element, while "a/b" stays. To JavaScript "\/" is the same as
            // "/".
            out += i > 0 && text.at(i - 1) == QLatin1Char('<') ? QLatin1String("\\/") : QLatin1String("/");
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool isVideoName(const QString& name)
{
    // Case as listed: "MKV" or "Mp4" are audio. No dot is required.
    static const QStringList endings = {QStringLiteral("mp4"),  QStringLiteral("MOV"),  QStringLiteral("MP4"),
                                        QStringLiteral("mov"),  QStringLiteral("mkv"),  QStringLiteral("flv"),
                                        QStringLiteral("webm"), QStringLiteral("mpeg"), QStringLiteral("wmv"),
                                        QStringLiteral("avi")};
    return std::any_of(endings.cbegin(), endings.cend(), [&](const QString& e) { return name.endsWith(e); });
}

QString soundTag(const QString& name, bool audioPlayControlEnabled)
{
    const QString src = escapeHtml(name);
    if (isVideoName(name)) {
        // The '%' of "100%" has no digit behind it, so arg() replaces "%1" alone.
        return audioPlayControlEnabled
                   ? QStringLiteral("<video src=\"%1\" controls style=\"max-width:100%; border-radius:8px;\"></video>")
                         .arg(src)
                   : QStringLiteral("<video src=\"%1\" controls></video>").arg(src);
    }
    // With "preload" set to none the browser need not load the file before it is played. The
    // source type is audio/mpeg whatever the name's ending.
    if (audioPlayControlEnabled) {
        return QStringLiteral("        <div class=\"audio-player\" style=\"margin: 8px 0;\">\n"
                              "          <audio controls preload=\"none\" style=\"width:100%;\n"
                              "          min-width:120px;\n"
                              "        min-height:40px;\n"
                              "        display:block;\n"
                              "        z-index:9999;\">\n"
                              "            <source src=\"") +
               src + QStringLiteral("\" type=\"audio/mpeg\">\n            ") +
               translated("您的内置浏览器不支持音频播放。") +
               QStringLiteral("\n"
                              "          </audio>\n"
                              "        </div>\n"
                              "      ");
    }
    // The name is read twice, so it is escaped twice in reverse order: the browser decodes the
    // attribute first, then JavaScript reads the string. "it's.mp3" becomes "it\'s.mp3" and then
    // "it\&#39;s.mp3"; playSound() gets "it's.mp3" again, the same text as the audio element's id
    // once decoded.
    return QStringLiteral("<a class=\"replaybutton\" href=\" \" onclick=\"playSound('") +
           escapeHtml(escapeJsString(name)) +
           QStringLiteral("')\"><span><svg viewBox=\"0 0 32 32\"><polygon points=\"11,25 25,16 11,7\"/>Replay</svg>"
                          "</span></a ><audio id=\"") +
           src + QStringLiteral("\" src=\"") + src + QStringLiteral("\"></audio>");
}

QString coverSpan(const QString& text)
{
    // Each click switches the inline colour. At first none is set, so the first click sets
    // 'inherit' and shows the text; the next sets a fully transparent colour and hides it again.
    return QStringLiteral(
               "<span class=\"qz-cover\"\n onclick=\"this.style.color=this.style.color=='inherit'?'rgba(0,0,0,"
               "0)':'inherit';\">\n") +
           text + QStringLiteral("\n</span>\n");
}

QString typeInput(const QString& fieldName)
{
    // The browser decodes the entities, so the element's id is "type_" and the plain field name; a
    // script looks it up by that.
    return QStringLiteral("<input\n  id=\"type_") + escapeHtml(fieldName) +
           QStringLiteral("\"\n  style=\"font-size:20px;width:80%;padding:6px;margin:10px 0;\"\n/>\n");
}

QString hint(const QString& id, const QString& fieldName, const QString& value)
{
    // `id` stands in the link's script and on the div, and must be unique in the page, or the
    // click opens another element. "return false" keeps the browser from following the link, whose
    // href is only a blank. The click hides the link itself, so the hint stays open.
    return QStringLiteral(
               "<a class=\"hint\" href=\" \" onclick=\"this.style.display='none';document.getElementById('") +
           id + QStringLiteral("').style.display='block';return false;\">\n  ") + translated("显示") +
           QLatin1Char(' ') + escapeHtml(fieldName) + QStringLiteral("\n</a >\n<div id=\"") + id +
           QStringLiteral("\" class=\"hint\" style=\"display:none;\">\n  ") + value + QStringLiteral("\n</div>\n");
}

} // namespace CardMarkup
