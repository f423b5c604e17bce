// Binding a form's number field to the description of its figure.
#include "catalogue/FigurFeld.h"

#include "ui/CEditLast.h"
#include "ui/FieldRange.h"

#include <QVariant>

#include <algorithm>

namespace {

// The field's properties that keep its figure, its border and the unit's factor.
constexpr char kFigur[] = "qorFigur";
constexpr char kRand[] = "qorFigurRand";
constexpr char kFaktor[] = "qorFigurFaktor";

} // namespace

WertBereich FeldBereich(const FeldBindung& bindung)
{
    // With no vehicle given, the description's range is scaled into the field's unit: 0 to 40
    // tonnes with dFaktor 1000 becomes 0 to 40000.
    const WertBereich b = BeschreibeFigur(bindung.eFigur, nullptr, bindung.eRand).bereich;
    return {b.dMin * bindung.dFaktor, b.dMax * bindung.dFaktor};
}

void BindeFeld(QLineEdit& feld, const FeldBindung& bindung, std::optional<WertBereich> grenzen)
{
    WertBereich b = FeldBereich(bindung);
    if (grenzen) {
        b.dMin = std::max(b.dMin, grenzen->dMin);
        // dMax is held at or above the raised dMin, so the range never inverts: figure 0..40000
        // with limits 50000..60000 gives 50000..50000.
        b.dMax = std::max(b.dMin, std::min(b.dMax, grenzen->dMax));
    }
    if (auto* edit = qobject_cast<CEditLast*>(&feld))
        edit->SetRange(b);
    else
        SetFieldRange(&feld, ToNumberRange(b));
    feld.setProperty(kFigur, static_cast<int>(bindung.eFigur));
    feld.setProperty(kRand, static_cast<int>(bindung.eRand));
    feld.setProperty(kFaktor, bindung.dFaktor);
}

std::optional<FeldBindung> GebundeneFigur(const QWidget& feld)
{
    const QVariant figur = feld.property(kFigur);
    // Only the figure property is tested, because BindeFeld always sets all three together.
    if (!figur.isValid())
        return std::nullopt;
    return FeldBindung{static_cast<Figur>(figur.toInt()), static_cast<Rand>(feld.property(kRand).toInt()),
                       feld.property(kFaktor).toDouble()};
}
