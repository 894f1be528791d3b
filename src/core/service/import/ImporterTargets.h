#pragma once

#include "common/Json.h"

#include <QString>

#include <optional>

// The deck and the note type that the text and spreadsheet importers write into, as their deck row and
// template row choose them, over the cached `decks` and `models` documents (stored order). A visit
// starts with no deck and the first note type.
class ImporterTargets
{
public:
    ImporterTargets(Json decks, Json models);

    const std::optional<Json>& deck() const { return m_deck; }
    const std::optional<Json>& model() const { return m_model; }

    // The deck row's tap: the first deck becomes the chosen one when none is, and stays when the
    // picker is left without a choice. The id the picker opens with (0 without any deck).
    qint64 deckRowTapped();
    // The template row's tap: the id the picker opens with (the first note type put in place first).
    qint64 modelRowTapped();
    void chooseDeck(Json deck) { m_deck = std::move(deck); }
    void chooseModel(Json model) { m_model = std::move(model); }

    // Every deck entry and every note type, in stored order (what the pickers list).
    Json deckList() const;

    // The chosen deck's last name part; "" while none is chosen (the row then shows its prompt).
    QString deckText() const;
    // The chosen note type's name; "" while none is chosen.
    QString modelName() const;
    // `prefix` (the translated "字段有"), a full-width colon, then the field names joined by ",".
    QString fieldsText(const QString& prefix) const;

private:
    Json m_decks;
    Json m_models;
    std::optional<Json> m_deck;
    std::optional<Json> m_model;
};
