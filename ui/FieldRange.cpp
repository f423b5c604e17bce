// The range a number field is marked with, kept as two properties of the widget.
#include "ui/FieldRange.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kRangeMin = "qorRangeMin";
constexpr const char* kRangeMax = "qorRangeMax";

} // namespace

void SetFieldRange(QWidget* field, const std::optional<NumberRange>& range)
{
    if (!field)
        return;
    field->setProperty(kRangeMin, range ? QVariant(range->first) : QVariant());
    field->setProperty(kRangeMax, range ? QVariant(range->second) : QVariant());
}

std::optional<NumberRange> FieldRange(const QWidget* field)
{
    if (!field)
        return std::nullopt;
    const QVariant lo = field->property(kRangeMin);
    const QVariant hi = field->property(kRangeMax);
    if (!lo.isValid() || !hi.isValid())
        return std::nullopt;
    return NumberRange{lo.toDouble(), hi.toDouble()};
}
