// The figures of the loading plan's sliders.
#include "views/PlanReglerFigur.h"

#include "views/ISliderFactory.h"
#include "views/ReglerArt.h"

// The range comes from the figure's description; only the width and a load's mass are divided by
// 1000, so a description range of 0 to 2550 for the width becomes 0 to 2.55, while the load's
// place keeps its numbers unchanged.
WertBereich PlanReglerBereich(const FigurAmFahrzeug& figur)
{
    const FigurBeschreibung b = BeschreibeFigur(figur.eFigur, figur.pFahrzeug, figur.stelle);
    // The width is described in millimetres and a load's mass in kilograms.
    const bool bTausendstel =
        figur.eFigur == Figur::kLadeflaecheBreite || figur.eFigur == Figur::kLadungMasse;
    const double k = bTausendstel ? 1000.0 : 1.0;
    return {b.bereich.dMin / k, b.bereich.dMax / k};
}

std::optional<FigurAmFahrzeug> PlanReglerFigur(int nKind, const PlanReglerOrt& ort)
{
    // Without a vehicle there is nothing to describe, so no kind gets a figure.
    if (!ort.pFahrzeug)
        return std::nullopt;
    const FigurStelle stelle{.pLadung = ort.pLadung, .nRasterSeite = ort.nRasterSeite};
    switch (nKind) {
    case ReglerArt::kLadungX:
        return FigurAmFahrzeug{Figur::kLadungLageX, ort.pFahrzeug, stelle};
    case ReglerArt::kLadungY:
        return FigurAmFahrzeug{Figur::kLadungLageY, ort.pFahrzeug, stelle};
    case ReglerArt::kLFBreite:
        // The width belongs to the vehicle alone, so it gets an empty place instead of the load
        // and grid side that the other three kinds carry.
        return FigurAmFahrzeug{Figur::kLadeflaecheBreite, ort.pFahrzeug, {}};
    case ReglerArt::kLadungMasse:
        return FigurAmFahrzeug{Figur::kLadungMasse, ort.pFahrzeug, stelle};
    default:
        return std::nullopt;
    }
}

std::unique_ptr<IValueSlider> OeffnePlanRegler(const ProgramRun& run, int nKind, double dWert,
                                               const PlanReglerOrt& ort, QPoint anker, QWidget* pOwner)
{
    // The figure decides the range; a kind with no figure opens no slider, and the factory may
    // also yield none, which returns null as well.
    const std::optional<FigurAmFahrzeug> figur = PlanReglerFigur(nKind, ort);
    if (!figur)
        return nullptr;
    const WertBereich b = PlanReglerBereich(*figur);
    std::unique_ptr<IValueSlider> regler =
        ISliderFactory::Of(&run).Create(nKind, dWert, b.dMin, b.dMax, anker, pOwner, true);
    // A field typed into: Return applies the value and closes it.
    if (regler)
        regler->SetCloseOnReturn(true);
    return regler;
}
