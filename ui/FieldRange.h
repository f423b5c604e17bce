// The range a number field takes, for whoever asks a field (a check of every field of a window): an edit
// field of the toolkit marks itself with its range, a plain line edit that checks its figures itself is
// marked by its dialog.
#pragma once

#include "ui/NumberRefusal.h"

#include <optional>

class QWidget;

// Marks the field with the range it takes (none: unmarked).
void SetFieldRange(QWidget* field, const std::optional<NumberRange>& range);
// The range the field is marked with; none for an unmarked field.
std::optional<NumberRange> FieldRange(const QWidget* field);
