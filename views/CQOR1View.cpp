// The template view: the paint in its steps, positions under the pointer, hot items and the updates.
#include "views/CQOR1View.h"

#include "views/PlanDialogWerte.h"

#include "views/Befehle.h"
#include "views/CHinweisAnimationen.h"
#include "views/CTabbedViewView.h"
#include "views/IFrameAnimation.h"
#include "views/IValueSlider.h"
#include "views/IViewShell.h"

#include "model/document/CQOR1Doc.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/SYs2X.h"
#include "model/vehicle/tagZLINFO.h"
#include "ui/CRibBtnContainer.h"
#include "ui/ProgramRun.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {

// Truncates toward zero rather than rounding, so 1700 pixels at zoom 0.75 give 1275 and 333 at
// zoom 0.5 give 166.
int Zoomed(double pixels, double dZoom)
{
    return static_cast<int>(pixels * dZoom);
}

// Rounds to hundredths of a metre or tonne: 1.237 becomes round(123.7) = 124, then 1.24.
double Runde2(double d)
{
    return std::round(d * 100.0) / 100.0;
}

// The strip with the help button, from the language module.
constexpr int kStreifenHilfe = 635;
// The template's logical layout at zoom 1: the scrolled area and its page, the scroll step in pixels,
// the origin line and the band of the curve labels that a load-area change repaints.
constexpr QSize kFlaeche(1700, 1400), kSeite(1000, 500), kSchritt(20, 50);
constexpr int kUrsprungY = 313;
constexpr QPoint kKurvenBandOben(250, 2725), kKurvenBandUnten(1800, 2749);

// Scales each side on its own with the same truncation, so kSeite at zoom 1.5 becomes 1500 x 750.
QSize Zoomed(QSize logisch, double dZoom)
{
    return QSize(Zoomed(logisch.width(), dZoom), Zoomed(logisch.height(), dZoom));
}

// At zoom 0.5, kKurvenBandOben becomes (125, 1362), since 2725 * 0.5 = 1362.5 is truncated.
QPoint Zoomed(QPoint logisch, double dZoom)
{
    return QPoint(Zoomed(logisch.x(), dZoom), Zoomed(logisch.y(), dZoom));
}

} // namespace

// The help button is added only when the strip's window is created. Without that window,
// GetKnopfRect and the margin notice leave the strip alone because both check HasWindow.
CQOR1View::CQOR1View(CQOR1Doc* pDoc, QWidget* parent) : CGetAnsView(pDoc, parent)
{
    // The hit test runs on every pointer move, with or without a button down.
    viewport()->setMouseTracking(true);
    m_pBtnsHilfe = new CRibBtnContainer(true, true, true);
    if (m_pBtnsHilfe->Create(kStreifenHilfe, viewport(), 0, 0, 0))
        m_pBtnsHilfe->AddButton(Befehle::kCmdAnsichtHilfe, this);
    m_pHinweise = std::make_unique<CHinweisAnimationen>(this);
}

CQOR1View::~CQOR1View() = default;

// Gives null without a document, so every caller must cope with a missing vehicle.
CFahrzeug* CQOR1View::GetAktivFahrzeugMitLF() const
{
    CQOR1Doc* pDoc = GetDocument();
    return pDoc ? pDoc->GetAktivFahrzeug(true) : nullptr;
}

// Gives the offset between the load area's left pixel edge and position zero. PixelToPosition
// subtracts it and CalcPositionInfo clamps against it. Without a vehicle it is 0.
double CQOR1View::Frontrand(const CFahrzeug* f) const
{
    return f ? f->GetRandabstand(0) : 0.0;
}

// Ignores zero, negative, NaN and infinite zooms. A valid zoom marks the fonts stale and drops the
// kept picture, so the next RenderPicture draws everything again.
void CQOR1View::SetZoom(double dZoom)
{
    if (dZoom > 0.0 && std::isfinite(dZoom)) {
        m_dZoom = dZoom;
        m_Maler.SetFontsVeraltet();
        m_BildSpeicher.Verwirf();
    }
}

// --- creation and updates ----------------------------------------------------------------------------

void CQOR1View::OnInitialUpdate()
{
    m_BildSpeicher.Verwirf();
    SetScrollSizes(Zoomed(kFlaeche, m_dZoom), Zoomed(kSeite, m_dZoom), kSchritt);
    CQOR1Doc* pDoc = GetDocument();
    m_Maler.Verbinde(pDoc, m_dZoom);
    // Unlike the scroll sizes, the origin line is a logical value and is set without zoom.
    m_Maler.Ergebnis().ptOrigin.setY(kUrsprungY);
    m_bShowDiagramm = false;
    viewport()->update();
    // The base class runs last, after the painter is connected to the document.
    CGetAnsView::OnInitialUpdate();
}

// Every hint drops the kept picture. kNeuBerechnet repaints nothing. A load-area hint while the
// vehicle is shown repaints only two rectangles and sets m_bTeilweiseAngefordert. OnDraw consumes
// that flag, and RenderPicture draws directly while it is set.
void CQOR1View::OnUpdate(CGetAnsView* /*pSender*/, UpdateHinweis eHinweis)
{
    m_BildSpeicher.Verwirf();
    if (eHinweis == UpdateHinweis::kNeuBerechnet)
        return;
    if (eHinweis == UpdateHinweis::kLadeflaeche && m_bShowFahrzeug) {
        // Only the load area and the band of the curve labels change; the next paint keeps its scale.
        m_bTeilweiseAngefordert = true;
        const QPoint scroll = GetScrollPosition();
        // The load area is kept in content coordinates, so subtracting the scroll offset turns it
        // into viewport coordinates.
        viewport()->update(Erg().rcLadeflaeche.translated(-scroll));
        viewport()->update(GetTeilBand());
        return;
    }
    viewport()->update();
}

// At zoom 1 with scroll (0, 2500), the band runs from (250, 225) to (1800, 249) in the viewport.
QRect CQOR1View::GetTeilBand() const
{
    return QRect(Zoomed(kKurvenBandOben, m_dZoom), Zoomed(kKurvenBandUnten, m_dZoom))
        .translated(-GetScrollPosition());
}

// A nonzero answer from the base class wins. For a margin notice, the help strip sits 15, 10
// pixels in, shifted back by the insets and the scroll: insets (5, 0) with scroll (0, 40) give
// (10, -30).
int CQOR1View::OnViewNotify(AnsichtMeldung eMeldung, const AnsichtWert& wert)
{
    if (const int n = CGetAnsView::OnViewNotify(eMeldung, wert))
        return n;
    if (eMeldung == AnsichtMeldung::kRaender) {
        const QPoint insets = ResolveInsets(wert.raender);
        const QPoint scroll = GetScrollPosition();
        if (m_pBtnsHilfe && m_pBtnsHilfe->HasWindow())
            m_pBtnsHilfe->SetWindowPosAndShape(15 - insets.x() - scroll.x(), 10 - insets.y() - scroll.y());
    }
    return 0;
}

void CQOR1View::OnActivateView(bool bActivate, CGetAnsView* pActivated, CGetAnsView* pDeactivated)
{
    CGetAnsView::OnActivateView(bActivate, pActivated, pDeactivated);
    m_BildSpeicher.Verwirf();
    // Only the view being activated registers itself as current and clears the axle selection.
    // Deactivation still drops the kept picture and repaints.
    if (bActivate && pActivated == this) {
        IViewShell::Of(&GetProgramRun()).SetCurrentView(this);
        m_nSelAchse = -1;
    }
    viewport()->update();
}

int CQOR1View::GetOriginX() const
{
    // With a towing pair, the drawn origin is used instead of the logical one.
    return HasTowingPair() ? Erg().ptOriginDrawn.x() : Erg().ptOrigin.x();
}

int CQOR1View::MetresToPixels(double dMetres)
{
    // Forwards to the const overload so both share one implementation. The cast picks that
    // overload instead of calling itself.
    return static_cast<const CQOR1View*>(this)->MetresToPixels(dMetres);
}

int CQOR1View::MetresToPixels(double dMetres) const
{
    return m_Maler.MetresToPixels(dMetres, m_dZoom);
}

// --- what the drawings leave behind ------------------------------------------------------------------

void CQOR1View::SetToolTip(int toolId, const QRect& rc, const std::string& text)
{
    // Keyed by the tool id, so a second call with the same id replaces the earlier area and text.
    m_Maler.Ergebnis().tools[toolId] = STool{rc, text};
}

QRect CQOR1View::GetKnopfRect() const
{
    // Printing, image export and a missing or hidden strip give an empty rectangle. The drawing
    // and the picture key then carry no button area.
    if (IsPrinting() || IsBildExport() || !m_pBtnsHilfe || !m_pBtnsHilfe->HasWindow() ||
        m_pBtnsHilfe->isHidden())
        return QRect();
    return m_pBtnsHilfe->geometry();
}

// --- positions and hot items ---------------------------------------------------------------------------

double CQOR1View::PixelToPosition(const QPoint& pt) const
{
    // Example: 50 pixels per metre, zoom 2, x 300 and load-area left 100 give 200 / 50 / 2 = 2.0
    // m. A front edge of 0.5 then leaves 1.5. A scale or zoom of zero or less gives 0.
    const double scale = m_Maler.GetKoordSys().m_nPixProMeter;
    if (scale <= 0.0 || m_dZoom <= 0.0)
        return 0.0;
    const double d = (pt.x() - Erg().rcLadeflaeche.left()) / scale / m_dZoom;
    return Runde2(d - Frontrand(GetAktivFahrzeugMitLF()));
}

int CQOR1View::CalcPositionInfo(SPositionInfo* pInfo, const QPoint& pt) const
{
    CFahrzeug* f = GetAktivFahrzeugMitLF();
    if (!pInfo || !f)
        return 0;
    const double front = Frontrand(f);
    const double len = f->GetLFLaenge();
    // (-1, -1) stands for no pointer and gives position 0. Any real point is nudged up by 0.01
    // before clamping.
    double p = pt == QPoint(-1, -1) ? 0.0 : PixelToPosition(pt) + 0.01;
    int answer = 0;
    // Clamps to the load length measured from the front edge. With front 0.5 and length 7, p = 8
    // becomes 6.5 and the answer is 1; p = -1 becomes -0.5 and the answer is -1.
    if (p < -front) {
        p = -front;
        answer = -1;
    } else if (p > len - front) {
        p = len - front;
        answer = 1;
    }
    pInfo->dPosition = p;
    CFahrzeug* pAktiv = GetDocument()->GetAktivFahrzeug(false);
    // For a semitrailer tractor, only the reported position gains the first-axle distance. The
    // curve point below still uses the unshifted p.
    if (pAktiv && pAktiv->GetArt() == FahrzeugArt::kSattelzugmaschine)
        pInfo->dPosition += pAktiv->GetAchse1Abstand();
    SYs2X punkt;
    punkt.m_dX = front + p;
    // Only a curve-point result of 1 counts as valid. The second value is never reported below
    // zero.
    if (f->CalcKurvenpunkt(&punkt) == 1) {
        pInfo->bGueltig = true;
        pInfo->dNutzlast = Runde2(punkt.m_dMaxLast);
        pInfo->dZweiterWert = std::max(0.0, Runde2(punkt.m_dMinLast));
    } else {
        pInfo->bGueltig = false;
        pInfo->dNutzlast = 0.0;
        pInfo->dZweiterWert = 0.0;
    }
    return answer;
}

int CQOR1View::CanShowPartner() const
{
    const CQOR1Doc* doc = GetDocument();
    // Answers 1 only when the document has a trailer.
    return doc != nullptr && doc->GetAnhaenger() != nullptr ? 1 : 0;
}

int CQOR1View::CanAddZL(int nKind) const
{
    const CQOR1Doc* pDoc = GetDocument();
    return pDoc && PlanDialogWerte::KannZLDazu(*pDoc, nKind) ? 1 : 0;
}

bool CQOR1View::HitHotRect(const QPoint& pt)
{
    // The hot state is cleared before testing, so a miss also forgets the previous hot item.
    m_nDrawArg = 0;
    m_rcHotItem = QRect();
    if (!m_Maler.GetDIBFahrzeug())
        return false;
    const std::vector<SGuiAchse>& achsen = m_Maler.GetDIBFahrzeug()->GetAchsen();
    for (std::size_t i = 0; i < achsen.size(); ++i)
        if (achsen[i].m_rc.adjusted(4, 4, -4, -4).contains(pt)) {
            m_nDrawArg = static_cast<int>(i) + 1;
            m_rcHotItem = achsen[i].m_rc;
            return true;
        }
    return false;
}

void CQOR1View::ShowDiagramm(bool bShow)
{
    m_bShowDiagramm = bShow;
    m_BildSpeicher.Verwirf();
    CFahrzeug* f = GetAktivFahrzeugMitLF();
    // The curve is built only when the chart is being shown and the vehicle is not a semitrailer
    // tractor.
    if (bShow && f && f->GetArt() != FahrzeugArt::kSattelzugmaschine) {
        f->GetDiagramm().BuildCurve(0.0f);
    }
    viewport()->update();
}

// --- the paint -------------------------------------------------------------------------------------------

void CQOR1View::OnDraw(QPainter& painter)
{
    // A drawing for another device (a print, an export, a measurement) leaves its places of hot items
    // and labels behind: the kept drawing no longer goes with them.
    m_BildSpeicher.Verwirf();
    // std::exchange hands the partial flag to this paint and clears it, so only one paint after a
    // load-area hint is partial.
    ZeichneGrundbild(painter, std::exchange(m_bTeilweiseAngefordert, false));
    ZeichneDazu(painter);
}

void CQOR1View::ZeichneDazu(QPainter& painter)
{
    if (Erg().nAnimAnzahl > 0)
        m_pHinweise->Draw(painter, Erg().nAnimAnzahl, Erg().rcAuflager, Scroll());
    CFahrzeug* pArbeit = GetAktivFahrzeugMitLF();
    if (!Erg().bDiagrammZeigen || !pArbeit)
        return;
    CFahrzeugDiagrammBild& diagramm = m_Maler.GetDiagrammBild();
    diagramm.Draw(*pArbeit);
    int cx = 0, cy = 0;
    // The chart is placed and its rectangle stored in the painter's result only when the bitmap
    // reports a size.
    if (diagramm.GetBitmapSize(&cx, &cy)) {
        QRect& rc = m_Maler.Ergebnis().rcDiagramm;
        rc = QRect(Erg().ptDiagramm, QSize(cx, cy));
        painter.drawImage(rc.topLeft(), diagramm.GetImage());
    }
}

CVorlageBildSpeicher::SSchluessel CQOR1View::BildSchluessel(QSize size) const
{
    const CQOR1Doc* pDoc = GetDocument();
    // Gathers the view and document state the base picture is drawn from. The key therefore
    // changes with any of them, the scroll position, zoom and document stand included.
    CVorlageBildSpeicher::SSchluessel k;
    k.size = size;
    k.scroll = GetScrollPosition();
    k.dZoom = m_dZoom;
    k.nStand = pDoc ? pDoc->GetStand() : 0;
    k.pDoc = pDoc;
    k.pFahrzeug = pDoc ? pDoc->GetFahrzeug() : nullptr;
    k.pZugfahrzeug = pDoc ? pDoc->GetZugfahrzeug() : nullptr;
    k.pEditZL = GetEditZL();
    k.pHoverZL = m_pHoverZL;
    k.nViewAktiv = GetViewAktivIndex();
    k.nDrawMode = m_nDrawMode;
    k.nDrawArg = m_nDrawArg;
    k.nSelAchse = GetSelAchse();
    k.nExportTeil = m_Druck.GetExportTeil();
    k.nPixProMeter = m_Maler.GetKoordSys().m_nPixProMeter;
    k.nPixProTonne = m_Maler.GetKoordSys().m_nPixProTonne;
    k.rcKnopf = GetKnopfRect();
    k.bShowFahrzeug = m_bShowFahrzeug;
    k.bShowBemassung = m_bShowBemassung;
    k.bShowDiagramm = m_bShowDiagramm;
    k.bActive = m_bActive;
    k.bSplitter = IsInVisibleSplitterPane();
    k.bRulerFlag = m_Druck.GetRulerFlag();
    return k;
}

QImage CQOR1View::RenderPicture(QSize size)
{
    // Sizes below 1 x 1 are raised to 1 x 1.
    size = size.expandedTo(QSize(1, 1));
    // Printing, exports and the partial paints after an odd hint draw everything, as do new fonts.
    if (!m_BildSpeicher.IstAn() || IsPrinting() || IsBildExport() || m_bTeilweiseAngefordert ||
        m_Maler.SindFontsVeraltet()) {
        m_BildSpeicher.Umgehe();
        return CGetAnsView::RenderPicture(size);
    }
    // The kept picture gets three callbacks. The base picture is always drawn whole, then the
    // overlay is drawn, and the overlay's state is reported.
    CVorlageBildSpeicher::SZeichner z;
    z.grundbild = [this](QPainter& painter) { ZeichneGrundbild(painter, false); };
    z.dazu = [this](QPainter& painter) { ZeichneDazu(painter); };
    z.stand = [this](bool bAktualisieren) { return DazuStand(bAktualisieren); };
    return m_BildSpeicher.Bild(BildSchluessel(size), z);
}

CVorlageBildSpeicher::SDazu CQOR1View::DazuStand(bool bAktualisieren)
{
    CVorlageBildSpeicher::SDazu d;
    d.bAnim = Erg().nAnimAnzahl > 0;
    d.nAnimSchritt = m_pHinweise->GetSchritt();
    CFahrzeug* pArbeit = GetAktivFahrzeugMitLF();
    // The chart is redrawn only on request, while it is shown and a vehicle exists. Its image is
    // handed over whenever it is shown.
    d.bDiagrammNeu = bAktualisieren && Erg().bDiagrammZeigen && pArbeit;
    // Brings the chart up to date.
    if (d.bDiagrammNeu)
        m_Maler.GetDiagrammBild().Draw(*pArbeit);
    if (Erg().bDiagrammZeigen)
        d.diagramm = m_Maler.GetDiagrammBild().GetImage();
    return d;
}

void CQOR1View::ZeichneGrundbild(QPainter& painter, bool bTeilweise)
{
    m_Maler.ZeichneFahrzeug(painter, Eingabe(), bTeilweise);
    // Runs after painting because the painter reports the scroll size only while drawing.
    UebernimmScrollGroesse();
}

SVorlageEingabe CQOR1View::Eingabe() const
{
    SVorlageEingabe ein;
    ein.pDoc = GetDocument();
    ein.pArbeit = GetAktivFahrzeugMitLF();
    ein.dZoom = m_dZoom;
    ein.scroll = GetScrollPosition();
    ein.bShowFahrzeug = m_bShowFahrzeug;
    ein.bShowBemassung = m_bShowBemassung;
    ein.bShowDiagramm = m_bShowDiagramm;
    ein.bBildExport = IsBildExport();
    ein.bPrinting = IsPrinting();
    ein.nExportTeil = m_Druck.GetExportTeil();
    ein.nExportWidth = m_Druck.GetExportWidth();
    ein.bVersetzt = IsInVisibleSplitterPane() && m_bActive;
    ein.nDrawMode = m_nDrawMode;
    ein.nDrawArg = m_nDrawArg;
    ein.nSelAchse = GetSelAchse();
    ein.pEditZL = GetEditZL();
    ein.rcKnopf = GetKnopfRect();
    // A window not shown has no height yet.
    ein.nSichtHoehe = isVisible() ? viewport()->height() : 0;
    ein.nViewAktiv = GetViewAktivIndex();
    ein.bKombi = HasTowingPair();
    // A single vehicle is picked only when exporting an image of a towing pair. The document then
    // fills in the rest of the input.
    ein.pEinzelFahrzeug = ein.bKombi && ein.bBildExport ? GetExportFahrzeug(ein.nExportTeil) : nullptr;
    if (CQOR1Doc* pDoc = GetDocument())
        CVorlagePainter::Erfrage(ein, *pDoc);
    return ein;
}

void CQOR1View::UebernimmScrollGroesse()
{
    const std::optional<QSize>& gross = Erg().scrollGroesse;
    // Resets the scroll sizes only when the painter reported a size that differs from the current
    // one, so ordinary paints leave scrolling untouched.
    if (gross && *gross != GetTotalSize())
        SetScrollSizes(*gross, Zoomed(kSeite, m_dZoom), kSchritt);
}

CFahrzeug* CQOR1View::GetExportFahrzeug(int /*nTeil*/) const
{
    // The part number is ignored; the active vehicle is always returned.
    return GetAktivFahrzeugMitLF();
}

// --- what printing and the report pictures draw --------------------------------------------------------

void CQOR1View::SetDruckZoom(double dZoom)
{
    // Takes the zoom as given and marks the fonts stale. Unlike SetZoom, it leaves the kept
    // picture in place.
    m_dZoom = dZoom;
    m_Maler.SetFontsVeraltet();
}

void CQOR1View::ZeichneDruck(QPainter& painter, bool bMessen)
{
    // Without measuring, the print goes through OnDraw and so consumes any pending partial flag.
    // Measuring draws the whole base picture and leaves the flag set.
    if (!bMessen) {
        OnDraw(painter);
        return;
    }
    m_BildSpeicher.Verwirf();
    ZeichneGrundbild(painter, false);
    ZeichneDazu(painter);
}
