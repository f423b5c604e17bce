// The kept picture of the plan's layers under the moving loads: its key and the copy onto a frame.
#include "views/PlanGrundbild.h"

#include "model/plan/tagLGINFO.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

namespace {

// The bounding rectangle of the pixels that are not white.
QRect NichtWeiss(const QImage& bild)
{
    const int w = bild.width(), h = bild.height();
    int links = w, rechts = -1, oben = h, unten = -1;
    for (int y = 0; y < h; ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(bild.constScanLine(y));
        int x0 = 0;
        while (x0 < w && (zeile[x0] & 0xFFFFFFu) == 0xFFFFFFu)
            ++x0;
        if (x0 == w)
            continue;
        int x1 = w - 1;
        while ((zeile[x1] & 0xFFFFFFu) == 0xFFFFFFu)
            --x1;
        links = std::min(links, x0);
        rechts = std::max(rechts, x1);
        oben = std::min(oben, y);
        unten = y;
    }
    return rechts < 0 ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

// Every value of a load that its drawing reads, read in place: the one list by which a load is kept and
// compared with what was kept.
auto LadungsWerte(const tagLGINFO& lg)
{
    return std::tuple<const double&, const double&, const double&, const double&, const double&,
                      const double&, const double&, const int&, const int&, int, const int&,
                      const std::string&>(lg.m_dPosX, lg.m_dPosY, lg.m_dLaenge, lg.m_dBreite, lg.m_dMasse,
                                          lg.m_dSPLaenge, lg.m_dSPBreite, lg.m_nDrehung, lg.m_nTyp,
                                          lg.GetLeId(), lg.m_nNummer, lg.m_strName);
}

template <class Ladung> auto LadungsWerte(Ladung& s)
{
    return std::tie(s.x, s.y, s.l, s.b, s.t, s.spl, s.spb, s.nDrehung, s.nTyp, s.nLe, s.nNummer, s.name);
}

} // namespace

PlanGrundbild::SLadung PlanGrundbild::Stand(const tagLGINFO& lg, const QRect& rc, int k)
{
    SLadung s;
    s.rc = rc;
    s.k = k;
    s.pLg = &lg;
    LadungsWerte(s) = LadungsWerte(lg);
    return s;
}

bool PlanGrundbild::Gleich(const SLadung& s, const tagLGINFO& lg, int k)
{
    return s.pLg == &lg && s.k == k && LadungsWerte(s) == LadungsWerte(lg);
}

bool PlanGrundbild::Passt(const SLage& lage, bool bLadungenGleich) const
{
    return m_bGueltig && bLadungenGleich && lage == m_lage;
}

void PlanGrundbild::Setze(const SLage& lage, std::vector<SLadung> ladungen, QImage bild)
{
    m_lage = lage;
    m_ladungen = std::move(ladungen);
    // Only the drawn part is kept: the rest is the white the frame starts with.
    m_rcInhalt = NichtWeiss(bild);
    m_bild = m_rcInhalt.isEmpty() ? QImage() : bild.copy(m_rcInhalt);
    m_bGueltig = true;
    // Never 0, which stands for no picture.
    if (++m_nNummer == 0)
        ++m_nNummer;
}

void PlanGrundbild::Zeichne(QPainter& p) const
{
    if (!m_bGueltig || m_rcInhalt.isEmpty())
        return;
    p.save();
    p.resetTransform();
    p.drawImage(m_rcInhalt.topLeft(), m_bild);
    p.restore();
}

void PlanGrundbild::Verwirf()
{
    m_bGueltig = false;
    m_ladungen.clear();
    m_bild = QImage();
    m_rcInhalt = QRect();
}
