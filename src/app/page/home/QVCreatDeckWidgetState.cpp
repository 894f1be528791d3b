/*
 * Holds what is typed and chosen on the deck page and turns it into a stored deck. initState fills
 * the fields from an existing deck, the tap methods and uploadCover change them, and save creates
 * or renames the deck and then writes its cover and colour. A chosen photo is uploaded from a
 * scratch copy, whose path in m_pendingCopy is cleared when the request ends or the object is
 * destroyed. The changed signal asks the page to redraw; finished follows a completed save.
 */
#include "QVCreatDeckWidgetState.h"
#include "ShownText.h"

#include "App.h"
#include "HomeDeckSettings.h"
#include "common/AppState.h"
#include "common/CryptoUtil.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/TimeUtil.h"
#include "common/net/request.h"
#include "component/ShownDeckName.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "service/FileService.h"
#include "service/Preferences.h"

#include <QFile>
#include <QFileInfo>

QVCreatDeckWidgetState::QVCreatDeckWidgetState(std::optional<DecksModel> deckModel, std::function<void()> onDone,
                                               QObject* parent)
    : QObject(parent), m_model(std::move(deckModel)), m_onDone(std::move(onDone))
{
}

QVCreatDeckWidgetState::~QVCreatDeckWidgetState()
{
    // A page closed while its upload ran still leaves no scratch file behind.
    removePendingCopy();
}

// Without a model the page creates a deck and the fields keep their defaults. Otherwise cover and
// colour come from the deckSetJson mirror, an object keyed by the deck id as text, and the name
// from the deck itself. A missing or malformed entry leaves cover and colour as they were.
void QVCreatDeckWidgetState::initState()
{
    if (!m_model) return;
    // An unset list becomes an empty one; a list already there is kept.
    if (!App::selfCreatList()) App::selfCreatList() = QStringList();
    const qint64 id = DeckEntries::idOf(m_model->deckMap);
    const std::optional<QString>& mirror = AppState::instance().deckSetJson;
    if (mirror) {
        const Json object = parseJson(mirror->toStdString());
        const std::string key = std::to_string(id);
        if (object.is_object() && object.contains(key) && object[key].is_object()) {
            const Json& entry = object[key];
            const QString cover = entry.contains("cover") && entry["cover"].is_string()
                                      ? QString::fromStdString(entry["cover"].get<std::string>())
                                      : QString();
            // A cover is stored either as an address or as a number counted from 1. "3" gives
            // coverIndex 2, the reverse of what save writes, and text that is neither changes
            // nothing.
            if (cover.startsWith(QLatin1String("http"))) {
                uploadedCoverUrl = cover;
                coverIndex = kUploadedCover;
            } else if (!cover.isEmpty()) {
                bool ok = false;
                const int n = cover.toInt(&ok);
                if (ok) coverIndex = n - 1;
            }
            colorIndex = HomeDeckSettings::colorValue(entry.value("colorIndex", Json()));
        }
    }
    // The shown form of the name, which can differ from the stored one; save compares against
    // both.
    name = shownDeckName(DeckEntries::nameOf(m_model->deckMap));
}

void QVCreatDeckWidgetState::tapColor(int index)
{
    colorIndex = index;
    Q_EMIT changed();
}

void QVCreatDeckWidgetState::tapCover(int position)
{
    // uploadedCoverUrl is kept, so going back to the upload tile brings the earlier upload into
    // force again.
    coverIndex = position;
    Q_EMIT changed();
}

// Returns true when the tile was already selected, which tells the page to open the photo picker.
// The first tap just selects it and returns false.
bool QVCreatDeckWidgetState::tapUploadTile()
{
    if (coverIndex == kUploadedCover) return true;
    coverIndex = kUploadedCover;
    Q_EMIT changed();
    return false;
}

// Can be called repeatedly: the path is cleared with the file, so a later call, such as the
// destructor's, does nothing.
void QVCreatDeckWidgetState::removePendingCopy()
{
    if (m_pendingCopy.isEmpty()) return;
    QFile::remove(m_pendingCopy);
    m_pendingCopy.clear();
}

// Copies the photo to a scratch folder under a fresh name and uploads the copy. A pick made while
// an upload runs is ignored.
void QVCreatDeckWidgetState::uploadCover(const QString& path)
{
    if (uploading()) return;
    auto temp = FileService::getTempPath();
    // A failed temp path is passed on as the folder result, so the one check below covers both
    // failures.
    auto folder = temp ? FileService::ensureFolder(FileService::join(*temp, QStringLiteral("Morvane"))) : temp;
    if (!folder) {
        qCWarning(lcApp) << "cover not copied:" << folder.error().message;
        return;
    }
    // The suffix of the file's own name: a dot in a folder name is no extension.
    const QString suffix = QFileInfo(path).suffix();
    // The name is a hash of the current time plus the original suffix, so a .jpg stays a .jpg
    // while the rest of the file's name is not carried over.
    const QString copyName = CryptoUtil::generateMd5(QStringLiteral(" %1").arg(TimeUtil::nowMilliseconds())) +
                             (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    const QString copy = FileService::join(*folder, copyName);
    // QFile::copy refuses to overwrite an existing file, so a leftover of the same name has to go
    // first.
    QFile::remove(copy);
    if (!QFile::copy(path, copy)) {
        qCWarning(lcApp) << "cover not copied from" << path;
        return;
    }
    // Set only once the copy exists, and before the request starts, so both callbacks find the
    // file to remove.
    m_pendingCopy = copy;
    request::upload(
        this, QStringLiteral("image"), copy,
        [this](const Json& reply) {
            removePendingCopy();
            if (reply.value("result_code", Json()) == Json(1)) {
                const Json data = reply.value("data", Json::object());
                const Json filePath = data.is_object() ? data.value("filePath", Json()) : Json();
                // A successful reply without a text filePath leaves the earlier cover in force.
                if (filePath.is_string()) {
                    uploadedCoverUrl = QString::fromStdString(filePath.get<std::string>());
                    coverIndex = kUploadedCover;
                }
                Q_EMIT changed();
                return;
            }
            // The page stays open with what was typed and chosen.
            const Json info = reply.value("result_info", Json());
            Notices::current().error(info.is_string() ? QString::fromStdString(info.get<std::string>())
                                                      : t(this, "上传失败"));
            Q_EMIT changed();
        },
        [this] {
            // The request failed: the scratch copy goes, and the cover chosen before stays.
            removePendingCopy();
            Q_EMIT changed();
        });
}

// Creates or renames the deck, then stores its cover and colour. A failed create or rename returns
// early with a message, so neither m_onDone nor finished runs and the page stays open.
void QVCreatDeckWidgetState::save()
{
    ColRowOwner* owner = App::app().colRowOwner();
    if (!owner) return;
    DecksService decks(*owner);
    Preferences* prefs = App::app().sp();
    qint64 deckId = 0;
    if (!m_model) {
        const Result made = decks.createDecks(name, QString());
        if (!made.ok()) {
            Notices::current().error(App::changeLangeString(this, made.message()));
            return;
        }
        // A result without data gives id 0, which skips the id list and the cover and colour
        // below.
        deckId = made.data() ? made.data()->value(QStringLiteral("id")).toLongLong() : 0;
        if (deckId && prefs) {
            QStringList ids = prefs->getStringList(QStringLiteral("creatDeckIds")).value_or(QStringList());
            ids.append(QString::number(deckId));
            (void)prefs->setStringList(QStringLiteral("creatDeckIds"), ids);
        }
    } else {
        const QString oldName = DeckEntries::nameOf(m_model->deckMap);
        // The field starts with the name as shown; that name, or the stored one, is no change.
        if (name != oldName && name != shownDeckName(oldName)) {
            const Result renamed = decks.renamedecks(oldName, name);
            if (renamed.code() > 0) {
                App::app().toast(App::changeLangeString(this, renamed.message()));
                return;
            }
        }
        deckId = DeckEntries::idOf(m_model->deckMap);
    }
    if (deckId) {
        // Built-in covers are stored counted from 1, so coverIndex 2 is written as "3"; an
        // uploaded cover is written as its address.
        const QString cover = coverIndex == kUploadedCover ? uploadedCoverUrl : QString::number(coverIndex + 1);
        HomeDeckSettings::hooks().writeEntry(this, deckId, cover, QString::number(colorIndex));
    }
    // Refreshed after the new id was appended and before m_onDone, so the callback already sees
    // the updated list.
    if (prefs) {
        App::selfCreatList() = prefs->getStringList(QStringLiteral("creatDeckIds"));
        AppState::instance().deckSetJson = prefs->getString(QStringLiteral("deckSet"));
    }
    if (m_onDone) m_onDone();
    Q_EMIT finished();
}
