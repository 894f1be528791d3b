#pragma once

#include <string>

// JSON text of `depth` arrays inside one another around `inner`: "[[inner]]" for 2.
inline std::string nestedArrays(int depth, const std::string& inner = {})
{
    return std::string(size_t(depth), '[') + inner + std::string(size_t(depth), ']');
}
