// The plan painter's load units and the red frame of a load standing where no load may stand.
#include "views/PlanEinheitZeichnung.h"

#include "views/PlanBereich.h"
#include "views/PlanZonen.h"

#include "draw2d/SicherungsMarke.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/SicherungsStand.h"
#include "model/plan/tagLGINFO.h"
#include "ui/ResourcePictures.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {

// The pattern of a unit's box, the unit's mark and the mark in the corners of a unit with defects.
constexpr std::uint32_t kMusterEinheit = 675;
constexpr std::uint32_t kBildEinheit = 808;
constexpr std::uint32_t kBildMangel = 1410;

// Extent of a load along (bLaengs) or across the vehicle by its rotation; -1.0 for an unknown rotation.
double Ausdehnung(const tagLGINFO& lg, bool bLaengs)
{
    switch (lg.m_nDrehung) {
    case 0:
    case 180:
        return bLaengs ? lg.m_dLaenge : lg.m_dBreite;
    case 90:
    case 270:
        return bLaengs ? lg.m_dBreite : lg.m_dLaenge;
    default:
        return -1.0;
    }
}

} // namespace

PlanEinheitZeichnung::PlanEinheitZeichnung()
    : m_musterEinheit(LoadCxImageFromResource(kMusterEinheit, PICTURE_FORMAT_BITMAP))
{
}

void PlanEinheitZeichnung::SetFahrzeug(const CFahrzeug& f)
{
    m_erlaubt = GetErlaubteFlaeche(f);
    m_zonen = GetUnnutzbareZonen(f);
}

void PlanEinheitZeichnung::ZeichneAusserhalb(QPainter& p, const QRect& rc, const tagLGINFO& lg) const
{
    if (IstAusserhalbNutzflaeche(m_erlaubt, lg) || StehtInUnnutzbarerZone(m_zonen, lg))
        PlanZonen::ZeichneMarke(p, rc);
}

QRect PlanEinheitZeichnung::LadungRect(const PlanMassstab& m, const tagLGINFO& lg)
{
    const QPoint lo = m.Punkt(lg.m_dPosX, lg.m_dPosY);
    const int left = lo.x(), top = lo.y();
    const int right = left + m.Pixel(Ausdehnung(lg, true));
    const int bottom = top + m.Pixel(Ausdehnung(lg, false));
    // An unknown rotation gives negative extents; the box then lies over the corners as they stand.
    return PlanBereich::Ecken(std::min(left, right), std::min(top, bottom), std::max(left, right),
                              std::max(top, bottom));
}

QRect PlanEinheitZeichnung::EinheitRect(const PlanMassstab& m, const CLadeeinheit& le, int nOhne)
{
    if (le.GetId() == nOhne)
        return QRect();
    double x = 0, y = 0, l = 0, b = 0;
    le.GetRechteck(&x, &y, &l, &b);
    const QRect rc = m.Rechteck(x, y, l, b);
    return rc.width() > 0 && rc.height() > 0 ? rc : QRect();
}

PlanEinheitMarken::Karte PlanEinheitZeichnung::LegeMarken(const CQOR& plan, const CFahrzeug& f,
                                                          const PlanMassstab& m, int nOhne,
                                                          const QRect& rcZiel)
{
    PlanEinheitMarken::Karte karte;
    if (!m_bBilder && !plan.GetLadeeinheiten().empty()) {
        m_bBilder = true;
        m_bildEinheit = LoadCxImageFromResource(kBildEinheit, PICTURE_FORMAT_PNG);
        m_bildMangel = LoadCxImageFromResource(kBildMangel, PICTURE_FORMAT_PNG);
    }
    const QSize voll = m_bildEinheit.isNull() ? QSize(40, 40) : m_bildEinheit.size();
    for (const CLadeeinheit* le : plan.GetLadeeinheiten())
        if (const QRect rc = EinheitRect(m, *le, nOhne); !rc.isEmpty())
            karte[le] =
                PlanEinheitMarken::Lege(rc, GetSicherungsStand(*le, f), voll, m_bildMangel.size(), rcZiel);
    return karte;
}

void PlanEinheitZeichnung::ZeichneBoxen(QPainter& p, const CQOR& plan, const PlanMassstab& m, int nOhne) const
{
    for (const CLadeeinheit* le : plan.GetLadeeinheiten()) {
        const QRect rc = EinheitRect(m, *le, nOhne);
        if (rc.isEmpty())
            continue;
        if (le->IsLgMarkiert()) {
            p.save();
            p.setPen(QPen(QColor(0, 0, 255), 4));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rc.adjusted(0, 0, -1, -1));
            p.restore();
        }
        QImage box(rc.size(), QImage::Format_RGB32);
        box.fill(Qt::white);
        {
            QPainter bp(&box);
            bp.setPen(Qt::black);
            bp.setBrush(m_musterEinheit.isNull() ? QBrush(QColor(200, 220, 245)) : QBrush(m_musterEinheit));
            bp.drawRect(box.rect().adjusted(0, 0, -1, -1));
        }
        p.save();
        p.setOpacity(160 / 255.0);
        p.drawImage(rc.topLeft(), box);
        p.restore();
        // A member in a margin, off the load area or in an unusable zone keeps its red frame over the box,
        // as any load there has it.
        for (const tagLGINFO* lg : le->GetLadungen())
            if (lg)
                ZeichneAusserhalb(p, LadungRect(m, *lg), *lg);
    }
}

void PlanEinheitZeichnung::ZeichneMarken(QPainter& p, const CQOR& plan, const PlanEinheitMarken::Karte& karte,
                                         std::vector<QRect>& marken) const
{
    for (const CLadeeinheit* le : plan.GetLadeeinheiten()) {
        const auto it = karte.find(le);
        if (it == karte.end())
            continue;
        // A unit that stands in the plan's securing carries the mark of its verdict in the middle (the
        // tick picture only when it is secured without defects), one with defects a mark in each corner.
        // The marks are drawn whole over everything else of the plan (the see-through box, the centre of
        // gravity's target), so that their colours read as elsewhere.
        const PlanEinheitMarken::SMarken& m = it->second;
        SicherungsMarke::Zeichne(p, m.urteil, m.stand, m_bildEinheit);
        if (m.stand != SicherungsStand::kKeine && !m.urteil.isEmpty())
            marken.push_back(m.urteil);
        for (const QRect& ecke : m.ecken) {
            p.drawImage(ecke.topLeft(), m_bildMangel);
            marken.push_back(ecke);
        }
    }
}
