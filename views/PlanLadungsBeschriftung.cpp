// The places of a placed load's name and mass on the plan.
#include "views/PlanLadungsBeschriftung.h"

#include "draw2d/BeschriftungsPlatz.h"
#include "draw2d/FontTable.h"
#include "model/plan/tagLGINFO.h"

#include <algorithm>

PlanLadungsBeschriftung::PlanLadungsBeschriftung(LabelLayoutCache& labels, const QFont& label,
                                                 const QFont& senkrecht, const QFont& schmal)
    : m_labels(labels), m_fontLabel(label), m_fontSenkrecht(senkrecht), m_fontSchmal(schmal)
{
}

bool PlanLadungsBeschriftung::Passt(const QRect& box, const QRect& text, const std::vector<QRect>& marken)
{
    if (text.isEmpty() || !box.adjusted(-1, -1, 1, 1).contains(text))
        return false;
    return std::none_of(marken.begin(), marken.end(), [&text](const QRect& m) { return m.intersects(text); });
}

QRect PlanLadungsBeschriftung::LegeName(const QRect& rc, const tagLGINFO& lg,
                                        const std::vector<QRect>& marken, QString* pName, QFont* pFont)
{
    const bool bSenkrecht = lg.m_nDrehung == 90 || lg.m_nDrehung == 270;
    const QFont& f = bSenkrecht ? m_fontSenkrecht : m_fontLabel;
    const QRect rcName = LegeNameIn(f, rc, lg, marken, pName);
    if (pFont)
        *pFont = f;
    // Where the name has no room, or only its number, a smaller, narrower font may show it.
    const QString nummer =
        lg.m_nNummer > 0 ? QStringLiteral("%1").arg(lg.m_nNummer, 2, 10, QChar('0')) : QString();
    if (!rcName.isNull() && *pName != nummer)
        return rcName;
    const QFont klein = FontTable::MakeFont("Arial Narrow", -std::max(kKleinsteSchrift, f.pixelSize() - 2));
    QString kleinName;
    const QRect rcKlein = LegeNameIn(klein, rc, lg, marken, &kleinName);
    if (rcKlein.isNull() || (!rcName.isNull() && kleinName == nummer))
        return rcName;
    *pName = kleinName;
    if (pFont)
        *pFont = klein;
    return rcKlein;
}

QRect PlanLadungsBeschriftung::LegeNameIn(const QFont& f, const QRect& rc, const tagLGINFO& lg,
                                          const std::vector<QRect>& marken, QString* pName)
{
    const bool bSenkrecht = lg.m_nDrehung == 90 || lg.m_nDrehung == 270;
    const int left = rc.left(), top = rc.top(), bottom = rc.top() + rc.height();
    const int h = m_labels.Height(f);
    // Names, numbers and masses repeat from load to load and from paint to paint: each text is fitted
    // and measured once per font.
    const auto Lege = [&](int nAnfang, int nMax) {
        *pName = m_labels.Fitted(f, lg.m_strName, lg.m_nNummer, nMax);
        if (pName->isEmpty())
            return QRect();
        const int w = m_labels.Advance(f, *pName);
        return bSenkrecht ? QRect(left, nAnfang - w, h, w) : QRect(nAnfang, top, w, h);
    };
    const QRect rcName =
        Lege(bSenkrecht ? bottom - 2 : left + 1, (bSenkrecht ? rc.height() : rc.width()) - 3);
    if (rcName.isNull() || Passt(rc, rcName, marken))
        return rcName;
    // Beside the marks in its line: in the first room from where it starts that holds it whole, else in
    // the largest, shortened to it; where its line has none, in the lines under it (the columns right of
    // it on a box turned a quarter).
    const QRect zeile =
        bSenkrecht ? QRect(left, top + 1, h, rc.height() - 3) : QRect(left + 1, top, rc.width() - 3, h);
    std::vector<QRect> weitere;
    for (int d = h;
         (bSenkrecht ? left + d + h - 1 : top + d + h - 1) <= (bSenkrecht ? rc.right() : rc.bottom()); d += h)
        weitere.push_back(zeile.translated(bSenkrecht ? d : 0, bSenkrecht ? 0 : d));
    for (const std::vector<QRect>& zeilen : {std::vector<QRect>{zeile}, weitere}) {
        const BeschriftungsPlatz::Text t = BeschriftungsPlatz::Lege(
            zeilen, marken, *pName, bSenkrecht ? rcName.height() : rcName.width(),
            [&](int nMax) {
                const QString kurz = m_labels.Fitted(f, lg.m_strName, lg.m_nNummer, nMax);
                return std::pair(kurz, kurz.isEmpty() ? 0 : m_labels.Advance(f, kurz));
            },
            bSenkrecht);
        if (!t.rc.isNull() && Passt(rc, t.rc, marken)) {
            *pName = t.text;
            return t.rc;
        }
    }
    pName->clear();
    return QRect();
}

QRect PlanLadungsBeschriftung::LegeMasse(const QRect& rc, const tagLGINFO& lg, const QString& kg,
                                         const std::vector<QRect>& marken, const QRect& rcName)
{
    const int right = rc.left() + rc.width(), bottom = rc.top() + rc.height();
    const int cx = m_labels.Advance(m_fontSchmal, kg), cy = m_labels.Height(m_fontSchmal);
    QRect rcKg(right - 2 - cx, lg.m_nDrehung == 270 ? rc.top() - 1 : bottom - cy, cx, cy);
    if (!Passt(rc, rcKg, marken) || rcKg.intersects(rcName)) {
        // Along its line to the rightmost room that holds it whole.
        std::vector<QRect> belegt = marken;
        if (!rcName.isNull())
            belegt.push_back(rcName);
        rcKg = BeschriftungsPlatz::Hinten(QRect(rc.left() + 1, rcKg.top(), right - 2 - (rc.left() + 1), cy),
                                          cx, belegt);
    }
    return Passt(rc, rcKg, marken) && !rcKg.intersects(rcName) ? rcKg : QRect();
}

PlanLadungsBeschriftung::Beschriftung PlanLadungsBeschriftung::Lege(const QRect& rc, const tagLGINFO& lg,
                                                                    const QString& kg,
                                                                    const std::vector<QRect>& marken,
                                                                    const QRect& rcZiel)
{
    const auto lege = [&](const std::vector<QRect>& belegt) {
        Beschriftung b;
        b.kg = kg;
        b.rcName = LegeName(rc, lg, belegt, &b.name, &b.fontName);
        b.rcKg = LegeMasse(rc, lg, kg, belegt, b.rcName);
        return b;
    };
    Beschriftung ohne = lege(marken);
    if (!rcZiel.intersects(rc))
        return ohne;
    std::vector<QRect> mitZiel = marken;
    mitZiel.push_back(rcZiel);
    Beschriftung mit = lege(mitZiel);
    // Beside the target while that leaves the mass and at least half of the name.
    if (!(mit.rcKg.isNull() && !ohne.rcKg.isNull()) && mit.name.size() * 2 >= ohne.name.size())
        return mit;
    ohne.bUeberZiel = true;
    return ohne;
}
