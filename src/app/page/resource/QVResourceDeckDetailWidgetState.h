#pragma once

#include "common/Json.h"
#include "component/ImportDialogState.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

// One published deck's details: header and figures, the catalogue tree, the favourite mark, and the
// download of its package into a scratch file that the package import then merges.
class QVResourceDeckDetailWidgetState : public QObject
{
    Q_OBJECT
public:
    struct MenuRow
    {
        QString name;
        int number = 0;
        int level = 1;
        bool expanded = false;
    };

    explicit QVResourceDeckDetailWidgetState(int resourceId, QObject* parent = nullptr);
    ~QVResourceDeckDetailWidgetState() override;

    void getDeckInfo();
    // The catalogue rows: the root, and below each open node its children, down to level 4 (never opened).
    std::vector<MenuRow> showDecksWidget() const;
    // Opens a closed name, closes an open one; nodes of one name open and close together.
    void toggleMenu(const QString& name);
    void toggleCollect();
    // Tab 2 only when the preview address is usable; true when the tab changed.
    bool chooseTab(int index);
    // The bottom button: a priced deck not bought shows the buy notice, any other downloads.
    void bottomTapped();
    void downLoadFile();
    static QImage base64Image(const QString& text);

    int resourceId() const { return m_resourceId; }
    const Json& deckInfo() const { return m_deckInfo; }
    bool isCollect() const { return m_isCollect; }
    int tabIndex() const { return m_tabIndex; }
    const Json& menuRoot() const { return m_menuRoot; }
    const QStringList& expandedNames() const { return m_expandedNames; }
    bool downloading() const { return m_downloading; }
    bool isFree() const;
    bool mayDownload() const;
    QString buttonText() const;
    QString buyNotice() const;
    QString previewUrl() const;
    QString previewTabLabel() const;
    // The scratch file of this resource's package.
    QString packagePath() const;

    // Called by the view when the import it opened for `packagePath()` has ended.
    void importDone(ImportDialogState::Outcome outcome);

Q_SIGNALS:
    void changed();
    // The package is in place: the view opens the import dialog on it.
    void importReady(const QString& packagePath);

private:
    Json field(const char* key) const;

    int m_resourceId;
    Json m_deckInfo;
    bool m_isCollect = false;
    int m_tabIndex = 0;
    Json m_menuRoot;
    QStringList m_expandedNames;
    bool m_downloading = false;
    uint64_t m_infoGeneration = 0;
};
