// The walk over a form's number fields: each is bound to a figure by name (BindeFeld) and takes the range
// of that figure's description, none of its own.
#pragma once

#include "catalogue/FigurFeld.h"
#include "ui/CEditLast.h"
#include "ui/FieldRange.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Walks every line edit of `form` that takes a typed number and counts it into nFelder; stops the test at
// the first one bound to no figure or with a range other than its figure's. Not walked: a text field of
// the toolkit, a plain line edit in `textFelder` (the form keeps a name or a folder in it), a combo box's
// line edit, and a read-only field (it shows what was found, nobody types into it).
inline void PruefeGebundeneFelder(const QWidget& form, const QList<const QWidget*>& textFelder, int& nFelder)
{
    for (const QLineEdit* feld : form.findChildren<QLineEdit*>()) {
        const auto* edit = qobject_cast<const CEditLast*>(feld);
        if ((edit && edit->Mode() == EditValue::kText) || (!edit && textFelder.contains(feld)) ||
            qobject_cast<const QComboBox*>(feld->parent()) || feld->isReadOnly())
            continue;
        SCOPED_TRACE(form.metaObject()->className() + std::string(" field ") +
                     feld->objectName().toStdString());
        ++nFelder;
        const std::optional<FeldBindung> bindung = GebundeneFigur(*feld);
        ASSERT_TRUE(bindung) << "a number field bound to no figure";
        const WertBereich b = FeldBereich(*bindung);
        const std::optional<NumberRange> r = FieldRange(feld);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->first, b.dMin);
        EXPECT_EQ(r->second, b.dMax);
    }
}
