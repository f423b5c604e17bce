// The load-securing view's texts and pictures: the report picture, the tool tips and the defect list.
#include "loadsecuring/CQORLgSicherungView.h"

#include "loadsecuring/LgSichgHtml.h"

#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "platform/BmpFile.h"
#include "ui/CDlgMsgboxHtml.h"
#include "ui/IMessageBoxService.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <algorithm>

// Maps a report sketch variant to a zoom index. Variant 1 takes the sketch's picture zoom; any
// other value is clamped into the zoom table, so with 5 steps a 9 becomes 4 and -2 becomes 0.
int CQORLgSicherungView::SkizzenZoomIndex(int nSketch)
{
    // The report's sketch (variant 1) at the zoom where pictures replace the plain drawing.
    if (nSketch == 1)
        return LgSichgSkizze::kBildZoomIndex;
    return std::clamp(nSketch, 0, static_cast<int>(kZoomStufen.size()) - 1);
}

// Draws the current vehicle's load area off-screen and writes it as a BMP to path, using the same
// OnDraw as the window with the snapshot flags set. Zoom, origin and the load-area rectangle are
// restored afterwards. Returns false when an old file cannot be removed, there is no vehicle, the
// vehicle is a semitrailer tractor, the size is out of range or writing fails.
bool CQORLgSicherungView::RenderSnapshot(int nZoomIndex, const QString& path, CFahrzeug* pFahrzeug,
                                         const LgSichgZurrStand& stand)
{
    // An old picture must not stand in for one that could not be made.
    if (QFile::exists(path) && !QFile::remove(path))
        return false;
    // Saved because OnDraw in snapshot mode overwrites the origin and the load-area rectangle, and
    // the zoom is replaced below for the picture.
    const int nAlterIndex = m_nZoomIndex;
    const double dAlterZoom = m_dZoom;
    const QPoint alterUrsprung = m_ptUrsprung;
    const QRect alteLadeflaeche = m_regionen.rcLadeflaeche;
    m_bSnapshot = true;
    m_pSnapshotFahrzeug = pFahrzeug;
    m_snapshotStand = stand;
    // The sketch only reads the plan, so units are linked to their loads before drawing.
    VerbindeEinheiten();
    // The selected point is handed to the sketch, so clearing it keeps the selection out of the
    // picture; it is not restored afterwards.
    m_pAuswahlPunkt = nullptr;
    m_nZoomIndex = std::clamp(nZoomIndex, 0, static_cast<int>(kZoomStufen.size()) - 1);
    // A zoom step of 150 gives 1.5 times kBasisZoom.
    m_dZoom = kZoomStufen[static_cast<std::size_t>(m_nZoomIndex)] * kBasisZoom / 100.0;
    bool bOk = false;
    CFahrzeug* f = GetFahrzeug();
    if (f && f->GetFahrzeugTyp() != FahrzeugArt::kSattelzugmaschine) {
        // Sized from the load area, not from the window: a long area at a large zoom stays whole.
        const int L = MetresToPixels(f->GetLFLaenge());
        const int W = MetresToPixels(f->GetLFBreite());
        const QSize groesse(L + 2 * kSnapshotRandX, W + 2 * kSnapshotRandY);
        // Each side must be positive and at most 32767 pixels; otherwise nothing is written and
        // false is returned.
        if (groesse.width() > 0 && groesse.height() > 0 && groesse.width() <= 32767 &&
            groesse.height() <= 32767) {
            QImage bild(groesse, QImage::Format_RGB888);
            bild.fill(Qt::white);
            {
                // The painter is scoped so it has finished before the image is written.
                QPainter p(&bild);
                OnDraw(p);
            }
            bOk = WriteDIBSectionToBmp(path, bild);
            if (bOk)
                m_szSnapshot = groesse;
            else
                QFile::remove(path);
        }
    }
    m_bSnapshot = false;
    m_pSnapshotFahrzeug = nullptr;
    m_snapshotStand = {};
    m_nZoomIndex = nAlterIndex;
    m_dZoom = dAlterZoom;
    m_ptUrsprung = alterUrsprung;
    m_regionen.rcLadeflaeche = alteLadeflaeche;
    // The hit regions of the picture are not the window's: the next paint rebuilds them.
    ClearHitMaps();
    viewport()->update();
    return bOk;
}

std::function<bool(const std::string&, int, CFahrzeug&, CLadeeinheit&, const SicherungsErgebnis*)>
CQORLgSicherungView::SkizzenRenderer()
{
    // The returned function can outlive the view; once the view is destroyed the guarded pointer
    // reads null and the renderer returns false instead of calling into it.
    QPointer<CQORLgSicherungView> self(this);
    return [self](const std::string& path, int nSketch, CFahrzeug& fahrzeug, CLadeeinheit& einheit,
                  const SicherungsErgebnis* pErgebnis) {
        return self && self->RenderSnapshot(SkizzenZoomIndex(nSketch), QString::fromStdString(path),
                                            &fahrzeug, {&einheit, pErgebnis});
    };
}

std::string CQORLgSicherungView::LadungenTooltip(const tagLGINFO* pGezeigt)
{
    return LgSichgHtml::LadungenTooltip(GetPlan(), pGezeigt);
}

std::string CQORLgSicherungView::EinheitTooltip(const CLadeeinheit& le)
{
    return LgSichgHtml::EinheitTooltip(le, GetPlan(), GetFahrzeug());
}

// The hit test refreshes the hover state first. A unit wins over a load, and an empty string makes
// viewportEvent hide the tip.
QString CQORLgSicherungView::ToolTipText(QPoint ptClient)
{
    HitTest(ptClient);
    if (m_hover.pEinheit && IstImPlan(m_hover.pEinheit))
        return QString::fromStdString(EinheitTooltip(*m_hover.pEinheit));
    if (m_hover.pLadung && IstImPlan(m_hover.pLadung))
        return QString::fromStdString(LadungenTooltip(m_hover.pLadung));
    return QString();
}

// A null argument falls back to the active unit. Nothing is shown without a vehicle or when the
// unit has left the plan.
void CQORLgSicherungView::ShowMaengel(CLadeeinheit* pEinheit)
{
    if (!pEinheit)
        pEinheit = GetAktiveEinheit();
    const CFahrzeug* f = GetFahrzeug();
    if (!pEinheit || !f || !IstImPlan(pEinheit))
        return;
    IMessageBoxService::HtmlBox box;
    box.text = QString::fromStdString(LgSichgHtml::MaengelText(*pEinheit, *f));
    box.captionId = 610;
    box.iconId = 820;
    box.iconKind = CDlgMsgboxHtml::kIconPng;
    box.buttons = {{668, 668}};
    MessageBoxes().ShowHtml(this, box, nullptr);
}
