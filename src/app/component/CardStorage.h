#pragma once

#include "service/CardStorageArea.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class QTimer;

// The collection's local area, read from its file when first asked for and written back shortly after a
// change (several changes at once). The file lives in "card_storage" of the user files folder, which
// no media list, sync or card address reaches, and goes with the rest of that folder when local data
// is cleared.
class CardLocalStorage : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kFolderName = "card_storage";

    static CardLocalStorage& instance();
    ~CardLocalStorage() override;

    // The area of the collection of the current home (read again when the home changed).
    CardStorageArea& area();
    // The area changed: its file is written soon.
    void changed();
    // The area's items as JSON (kept until the next change).
    QByteArray json();
    // Writes what is pending and forgets the area, so that the next use reads the file again (a quit).
    void release();
    // The folder's files were deleted: the area is forgotten without being written.
    void forget();

private:
    explicit CardLocalStorage(QObject* parent);
    static QString filePath();
    void load(const QString& path);
    void save();

    QString m_path;
    std::optional<CardStorageArea> m_area;
    QByteArray m_json;
    bool m_jsonValid = false;
    QTimer* m_save;
};
