#pragma once

#include "common/Json.h"

#include <QtGlobal>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rows of one table as a pull reply carries them, kept as their values' types and numbers with the
// texts in one buffer, so that a reply of many rows becomes no tree of values before its rows are bound.
class PulledRows
{
public:
    enum class Kind : std::uint8_t { Null, Integer, Real, Text };
    struct Value
    {
        Kind kind = Kind::Null;
        std::uint32_t size = 0; // of a text
        union {
            qint64 integer = 0;
            double real;
            std::uint64_t offset; // of a text in the buffer
        };
    };

    explicit PulledRows(size_t width = 0) : m_width(width) {}

    size_t width() const { return m_width; }
    size_t rows() const { return m_width ? m_values.size() / m_width : 0; }
    const Value& at(size_t row, size_t column) const { return m_values[row * m_width + column]; }
    std::string_view text(const Value& value) const
    {
        return std::string_view(m_texts).substr(value.offset, value.size);
    }
    // The value as the reply held it (an integer beyond 64 bits as a real number).
    Json json(const Value& value) const;

    // Building, row after row: every row holds `width` values.
    void clear();
    void addNull();
    void addInteger(qint64 value);
    void addReal(double value);
    void addText(std::string_view value);

private:
    size_t m_width = 0;
    std::vector<Value> m_values;
    std::string m_texts;
};
