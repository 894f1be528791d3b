/*
 * Stores a table's values in one flat list, row after row, with all text bytes in one shared
 * string, and turns a stored value back into JSON on request.
 */
#include "PulledRows.h"

Json PulledRows::json(const Value& value) const
{
    switch (value.kind) {
    case Kind::Integer:
        return Json(value.integer);
    case Kind::Real:
        return Json(value.real);
    case Kind::Text:
        return Json(std::string(text(value)));
    case Kind::Null:
        break;
    }
    return Json();
}

void PulledRows::clear()
{
    m_values.clear();
    m_texts.clear();
}

void PulledRows::addNull()
{
    m_values.emplace_back();
}

void PulledRows::addInteger(qint64 value)
{
    Value& added = m_values.emplace_back();
    added.kind = Kind::Integer;
    added.integer = value;
}

void PulledRows::addReal(double value)
{
    Value& added = m_values.emplace_back();
    added.kind = Kind::Real;
    added.real = value;
}

void PulledRows::addText(std::string_view value)
{
    Value& added = m_values.emplace_back();
    added.kind = Kind::Text;
    // Taken before the append, so it is where this text starts: after "ab", the text "cde" gets
    // offset 2 and size 3.
    added.offset = m_texts.size();
    added.size = std::uint32_t(value.size());
    m_texts.append(value);
}
