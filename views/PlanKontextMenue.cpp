// The loading plan's context menu: a popup of menu 245 with the marks and captions of the plan's state.
#include "views/PlanKontextMenue.h"

#include "views/Befehle.h"
#include "views/CQOR2View.h"
#include "views/PlanAnzeigeBefehl.h"

#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CQOR.h"
#include "model/plan/LoadUnitTypes.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "platform/MenuResource.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

using namespace Befehle;

namespace {

// Positions inside the popups of menu 245.
constexpr int kPosRasterSchritt = 3;
constexpr int kPosRaster = 8;
constexpr int kPosDrehen = 1;
// The first line of the menu of a load unit's load: why its commands are off.
constexpr std::uint32_t kTextEinheitGesperrt = 61643;

// An item the popup does not have keeps its text, with no error.
void Titel(QMenu* m, int nId, const std::string& text)
{
    if (QAction* a = MenuResource::FindAction(m, nId))
        a->setText(QString::fromStdString(text));
}

// The position counts separators too, since `actions()` lists them; null past the end or for an
// item without a submenu.
QMenu* Untermenue(QMenu* m, int nPos)
{
    const QList<QAction*> a = m->actions();
    return nPos < a.size() ? a[nPos]->menu() : nullptr;
}

// Radio marks over the items of `m`: item `nAn` marked (none for -1).
void Radio(QMenu* m, int nAn)
{
    // The group is a child of `m` and goes with it. Only plain items are counted for `nAn`: with
    // [A, separator, B, C] and `nAn` 1, B is marked.
    auto* gruppe = new QActionGroup(m);
    gruppe->setExclusive(true);
    int i = 0;
    for (QAction* a : m->actions()) {
        if (a->isSeparator() || a->menu())
            continue;
        a->setCheckable(true);
        gruppe->addAction(a);
        a->setChecked(i++ == nAn);
    }
}

} // namespace

// Popup 0 is the load area's, 1 a load below LADUNGTYP_FSM_FIRST and 2 any other load; 1 reads
// `pLg`, so it must not be null there. Null when menu 245 or the popup cannot be built; `fehler`
// is not passed on.
QMenu* PlanKontextMenue::Baue(int nPopup, const CQOR& q, const CFahrzeug& f, const tagLGINFO* pLg,
                              const SZustand& z, QWidget* parent)
{
    QString fehler;
    const std::optional<MenuResource> res = MenuResource::Load(245, &fehler);
    if (!res)
        return nullptr;
    QMenu* m = res->BuildPopup(nPopup, parent);
    if (!m)
        return nullptr;
    const CPlanAnzeigeLeser anz(q);
    if (nPopup == 1) {
        // With fewer than two selected, the captions name the load pressed on; with more, each
        // caption is for the selection, and renumbering is off.
        if (q.CountSelectedLgInfo(true) < 2) {
            Titel(m, kCmdUmnummerieren, FormatResChecked(31, {pLg->m_strName}));
            Titel(m, kCmdMasse, FormatResChecked(32, {pLg->m_dMasse * 1000.0}));
        } else {
            const auto auswahl = [](std::uint32_t nId) { return FormatS("$S: $S", 2, 33075u, nId); };
            Titel(m, kCmdKopieren, auswahl(33076));
            if (QMenu* dreh = Untermenue(m, kPosDrehen))
                dreh->setTitle(QString::fromStdString(auswahl(33077)));
            Titel(m, kCmdLoeschen, auswahl(33078));
            Titel(m, kCmdUmbenennen, auswahl(33079));
            Titel(m, kCmdMasse, auswahl(557));
            if (QAction* a = MenuResource::FindAction(m, kCmdUmnummerieren))
                a->setEnabled(false);
        }
        MenuResource::SetChecked(m, kCmdBeschriftungZeigen, z.bBeschriftung);
    }
    if (nPopup == 1 || nPopup == 2)
        MenuResource::SetChecked(m, kCmdRichtungZeigen, anz.GetRichtungZeigen());
    if (nPopup == 0) {
        MenuResource::SetChecked(m, kCmdRampenModus, z.bRampenModus);
        MenuResource::SetChecked(m, kCmdLadungenZeigen, anz.GetLadungenZeigen());
        MenuResource::SetChecked(m, kCmdSchwerpunktZeigen, anz.GetSchwerpunktZeigen());
        // The centre of gravity switch is off on a plan without loads.
        if (QAction* a = MenuResource::FindAction(m, kCmdSchwerpunktZeigen))
            a->setEnabled(!q.GetLgInfos().empty());
        MenuResource::SetChecked(m, kCmdUeberstand, f.HasUeberstand());
        MenuResource::SetChecked(m, kCmdZulBereich, anz.GetZulBereich());
        MenuResource::SetChecked(m, kCmdNurUmrisse, anz.GetNurUmrisse());
        if (QMenu* raster = Untermenue(m, kPosRaster)) {
            const bool bRaster = anz.GetRasterZeigen();
            raster->setTitle(
                QString::fromStdString(bRaster ? FormatS("$S", 1, 28u) : FormatS("$S ($S)", 2, 28u, 29u)));
            MenuResource::SetChecked(raster, kCmdRasterZeigen, bRaster);
            MenuResource::SetChecked(raster, kCmdRasterBeschriftung, anz.GetRasterBeschriftung());
            if (QMenu* seite = Untermenue(raster, 1))
                Radio(seite, anz.GetRasterSeite() == 2 ? 1 : 0);
            if (QMenu* zellen = Untermenue(raster, 2)) {
                const double x = anz.GetRasterX(), y = anz.GetRasterY();
                zellen->setTitle(QString::fromStdString(FormatResChecked(30, {x * 1000.0, y * 1000.0})));
                const auto& vorgaben = PlanAnzeigeBefehl::kRasterVorgaben;
                // Stays -1, so no item is marked, when the grid's cell size matches no preset
                // within 0.001; where several match, the last one wins.
                int nAn = -1;
                for (int i = 0; i < int(std::size(vorgaben)); ++i)
                    if (std::abs(vorgaben[i].dX - x) <= 0.001 && std::abs(vorgaben[i].dY - y) <= 0.001)
                        nAn = i;
                Radio(zellen, nAn);
            }
        }
        // The grid step: its value in the title and a radio mark on its item (any other value marks
        // the first).
        if (QMenu* schritt = Untermenue(m, kPosRasterSchritt)) {
            // Unlike the cell sizes, a step that matches no preset marks the first item rather
            // than none.
            int nAn = 0;
            for (int i = 0; i < int(std::size(CQOR2View::kRasterSchritte)); ++i)
                if (CQOR2View::kRasterSchritte[i] == q.m_nRasterSchritt)
                    nAn = i;
            schritt->setTitle(QString::fromStdString(FormatResChecked(27, {q.m_nRasterSchritt})));
            Radio(schritt, nAn);
        }
    }
    return m;
}

QMenu* PlanKontextMenue::AnPunkt(CQOR2View& view, QPoint pt)
{
    // With Ctrl held there is no menu at all.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier))
        return nullptr;
    CQOR* q = view.GetPlan();
    CFahrzeug* f = view.GetFahrzeug();
    if (!q || !f)
        return nullptr;
    tagLGINFO* pLg = nullptr;
    // Of the loads whose screen box holds the point, the last in the map's order that the view
    // still finds valid is taken.
    for (const auto& [p, gui] : view.GetGuiLg())
        if (tagLGINFO* pGueltig = gui.rc.contains(pt) ? view.Gueltig(p) : nullptr)
            pLg = pGueltig;
    int nPopup = -1;
    if (pLg) {
        // A plain load outside any unit that is not selected gets no menu.
        if (pLg->m_nTyp < LADUNGTYP_FSM_FIRST && pLg->GetLeId() == 0 && !pLg->m_bSelected)
            return nullptr;
        nPopup = pLg->m_nTyp < LADUNGTYP_FSM_FIRST ? 1 : 2;
        // The view is told the load before the menu is built, so the menu's commands act on it.
        view.SetKontext(pLg);
    } else if (view.m_treffer.rcLadeflaeche.contains(pt))
        nPopup = 0;
    else
        return nullptr;

    QMenu* m =
        PlanKontextMenue::Baue(nPopup, *q, *f, pLg, {view.m_bBeschriftungZeigen, view.m_bRampenModus}, &view);
    // Popup 1 is only chosen when `pLg` is set, so reading it here is fine.
    if (m && nPopup == 1 && pLg->GetLeId() != 0)
        SperreFuerEinheit(*m, pLg->GetLeId());
    return m;
}

void PlanKontextMenue::SperreFuerEinheit(QMenu& m, int nLeId)
{
    // What would move, change or delete the load is off; the display switches stay. The first line says
    // why.
    for (QAction* a : m.actions()) {
        // Submenus are items too, so their whole entry is switched off with them.
        const int nId = MenuResource::CommandOf(a);
        if (!a->isSeparator() && nId != kCmdRichtungZeigen && nId != kCmdBeschriftungZeigen)
            a->setEnabled(false);
    }
    // For an empty menu `erste` is null, and both the reason and its separator are added at the
    // end.
    QAction* erste = m.actions().isEmpty() ? nullptr : m.actions().front();
    auto* grund = new QAction(QString::fromStdString(FormatResChecked(kTextEinheitGesperrt, {nLeId})), &m);
    grund->setEnabled(false);
    // Both go in before the first item: the reason first, then the separator, then the old items.
    m.insertAction(erste, grund);
    m.insertSeparator(erste);
}
