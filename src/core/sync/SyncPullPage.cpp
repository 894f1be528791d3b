/*
 * Classifies one fetched page by checks in a fixed order: transport, file, envelope, result code,
 * then the shape of its data. The kind starts as Unreadable, and each early return leaves the kind
 * reached so far.
 */
#include "SyncPullPage.h"

#include "SyncReply.h"

#include <QFile>

SyncPullPage SyncPullPage::read(bool first, const QString& file, const SyncTransfer::Fetched& fetched)
{
    SyncPullPage page;
    if (!fetched.transportOk) {
        page.why = fetched.error;
        return page;
    }
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            page.why = in.errorString();
            return page;
        }
        page.reply = parseJson(in.readAll());
    }
    const std::optional<qint64> code = SyncReply::code(page.reply);
    if (!code) {
        page.why = QStringLiteral("the reply is not the service's envelope");
        return page;
    }
    if (*code != 1) {
        page.kind = Kind::Refused;
        return page;
    }
    const Json& data = SyncReply::data(page.reply);
    // Set ahead of the shape checks, so that their early returns report Malformed; only passing
    // them gives Page.
    page.kind = Kind::Malformed;
    if (first) {
        // Any member may be null: nothing of that kind, and for notes no further page either.
        const auto notes = data.is_object() ? data.find("notes") : data.end();
        if (!data.is_object() || notes == data.end() || !(notes->is_object() || notes->is_null())) return page;
        if (notes->is_object()) page.lastId = notes->value("last_id", Json());
    } else {
        if (!data.is_object()) return page;
        // A missing "last_id" reads as null, so it also marks the last page.
        page.lastId = data.value("last_id", Json());
    }
    page.kind = Kind::Page;
    return page;
}
