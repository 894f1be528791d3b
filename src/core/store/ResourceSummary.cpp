/*
 * Turns loosely typed JSON fields into display values; price goes through text first, so numbers
 * and strings share one parser.
 */
#include "ResourceSummary.h"

#include "common/MoneyUtil.h"

#include <algorithm>
#include <cmath>

namespace ResourceSummary {

QString text(const Json& value)
{
    if (value.is_null() || value.is_discarded()) return {};
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

Price price(const Json& value)
{
    const QString raw = text(value);
    const std::optional<int64_t> hundredths = MoneyUtil::parseHundredths(raw.toStdString());
    // Not an amount: the raw text is shown and free stays false.
    if (!hundredths) return {false, raw};
    return {*hundredths == 0, QString::fromStdString(MoneyUtil::formatHundredths(*hundredths))};
}

int filledStars(const Json& score)
{
    double value = 0;
    if (score.is_number()) {
        value = score.get<double>();
    } else if (score.is_string()) {
        bool ok = false;
        value = QString::fromStdString(score.get<std::string>()).trimmed().toDouble(&ok);
        if (!ok) value = 0;
    }
    // Texts such as "nan" or "inf" can parse as doubles, so they are stopped before the conversion
    // to int. A score of "4.7" gives 4, 7 gives 5 and -1 gives 0.
    if (!std::isfinite(value) || value < 0) return 0;
    return std::min(5, int(std::floor(value)));
}

} // namespace ResourceSummary
