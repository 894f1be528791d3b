/*
 * Builds the HTML of a media card's field from a file name alone; the ending decides between a
 * figure and a player, and the file is never opened.
 */
#include "MediaCardFields.h"

#include "service/CardMarkup.h"

#include <QStringList>

namespace MediaCardFields {

bool isVideo(const QString& fileName)
{
    static const QStringList endings{QStringLiteral(".mp4"), QStringLiteral(".MP4"), QStringLiteral(".MOV"),
                                     QStringLiteral(".mov"), QStringLiteral(".wmv"), QStringLiteral(".WMV"),
                                     QStringLiteral(".avi"), QStringLiteral(".AVI"), QStringLiteral(".webm"),
                                     QStringLiteral(".mkv")};
    for (const QString& ending : endings)
        if (fileName.endsWith(ending, Qt::CaseSensitive)) return true;
    return false;
}

QString imageField(const QString& fileName)
{
    return QStringLiteral("<figure class=\"image\"><img src=\"%1\"></figure> ").arg(CardMarkup::escapeHtml(fileName));
}

QString videoField(const QString& fileName)
{
    const QString name = CardMarkup::escapeHtml(fileName);
    // The heading is cut from the raw name and then escaped: "my.trip.mp4" gives "my", and ".mp4"
    // gives an empty heading.
    const QString heading = CardMarkup::escapeHtml(fileName.section(QLatin1Char('.'), 0, 0));
    // Both places are filled by one arg call, so a "%2" within the heading stays text; chained
    // calls would replace it with the file name.
    return QStringLiteral("<span style=\"font-size: 36px;\"> %1 </span>"
                          "<video controls style=\"width: 100%; height: auto;background-color: black;\"> \n"
                          "<source src=\"%2\">\n </video>")
        .arg(heading, name);
}

QString fieldFor(const QString& fileName)
{
    return isVideo(fileName) ? videoField(fileName) : imageField(fileName);
}

} // namespace MediaCardFields
