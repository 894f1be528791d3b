#pragma once

#include "common/Expected.h"
#include "common/Json.h"

#include <QHash>

#include <optional>

class ColDocuments;
class IdAllocator;
class OpenedPackage;

// Merges a package's deck tree, options groups and note types into the documents of the col row, and
// keeps where each package deck and note type landed for the rows that follow.
class PackageDocumentMerge
{
public:
    // Which card ordinals a note type can show: one per template, or any for a cloze type.
    struct TypeShape
    {
        bool cloze = false;
        qint64 templates = 0;
        bool shows(qint64 ord) const { return ord >= 0 && (cloze || ord < templates); }
    };

    // With `findCoverDeck`, the merge also names the deck that takes the store's cover.
    PackageDocumentMerge(const OpenedPackage& package, bool findCoverDeck)
        : m_package(package), m_findCoverDeck(findCoverDeck)
    {
    }

    Expected<void> merge(ColDocuments& docs, IdAllocator& ids);

    // Whole-number learning steps: a fraction cut towards zero, anything but a number 0.
    static Json wholeSteps(const Json& steps);

    // Package deck id → local deck id.
    const QHash<qint64, qint64>& deckMap() const { return m_deckMap; }
    // Package note type id → local note type id.
    const QHash<qint64, qint64>& modelMap() const { return m_modelMap; }
    // The shapes of every note type of the merged documents, by local id.
    const QHash<qint64, TypeShape>& shapes() const { return m_shapes; }
    int decksAdded() const { return m_decksAdded; }
    std::optional<qint64> coverDeckId() const { return m_coverDeckId; }

private:
    const OpenedPackage& m_package;
    bool m_findCoverDeck = false;
    QHash<qint64, qint64> m_deckMap;
    QHash<qint64, qint64> m_modelMap;
    QHash<qint64, TypeShape> m_shapes;
    int m_decksAdded = 0;
    std::optional<qint64> m_coverDeckId;
};
