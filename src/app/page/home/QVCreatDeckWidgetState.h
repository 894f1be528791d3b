#pragma once

#include "service/DecksModel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The data and operations of the create and edit deck page: the name, the colour label, the cover and
// the save. Choices live here until the save; an uploaded cover's address too.
class QVCreatDeckWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kNothingChosen = 10086;
    static constexpr int kUploadedCover = 100;

    QVCreatDeckWidgetState(std::optional<DecksModel> deckModel, std::function<void()> onDone,
                           QObject* parent = nullptr);
    ~QVCreatDeckWidgetState() override;

    bool isEdit() const { return m_model.has_value(); }
    const std::optional<DecksModel>& deckModel() const { return m_model; }

    QString name;
    int colorIndex = kNothingChosen;
    int coverIndex = kNothingChosen;
    QString uploadedCoverUrl;

    // Edit mode: the deck's settings and name.
    void initState();
    // Colour 1 to 7, or 0 for none.
    void tapColor(int index);
    // Built-in cover 0 to 5.
    void tapCover(int position);
    // The upload tile: the first tap selects it, a tap on the selected tile asks for a picture (true).
    bool tapUploadTile();
    // Sends a copy of the picked file (under "<temp>/Morvane/", removed afterwards) as the cover.
    void uploadCover(const QString& path);
    bool uploading() const { return !m_pendingCopy.isEmpty(); }
    // Creates or renames, then writes the settings; `finished` asks the page to close.
    void save();

Q_SIGNALS:
    void changed();
    void finished();

private:
    void removePendingCopy();

    std::optional<DecksModel> m_model;
    std::function<void()> m_onDone;
    QString m_pendingCopy;
};
