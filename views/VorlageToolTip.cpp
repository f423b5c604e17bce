// The template view's tool tips: the weights tables over the hint animations and the group loads, and the
// texts of the tool areas the painter left.
#include "views/VorlageToolTip.h"

#include "views/CGewichtsTip.h"

#include "draw2d/CDIBAuflieger.h"
#include "model/document/CQOR1Doc.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CAuflieger.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/Schwenkradius.h"
#include "ui/RegionalVersion.h"

#include <QString>
#include <QToolTip>
#include <QWidget>

bool VorlageToolTip::Zeige(const SVorlageErgebnis& erg, const std::array<QRect, 4>& anim, CQOR1Doc* pDoc,
                           QWidget* viewport, QPoint pt, QPoint globalPos)
{
    using enum IPlanDrawView::AuflagerSpot;
    for (int nTool = 1; nTool <= 4; ++nTool) {
        // Tools 1 to 4 are the hint animations; the group loads beside them answer too.
        const auto it = erg.rcAuflager.find({nTool <= 2 ? kAufAnteil : kAufAnteilAnhaenger, (nTool - 1) % 2});
        QRect rc = anim[nTool - 1];
        if (!rc.contains(pt) && it != erg.rcAuflager.end())
            rc = it->second;
        if (rc.contains(pt)) {
            QToolTip::showText(globalPos, CGewichtsTip::Html(pDoc, nTool), viewport, rc);
            return true;
        }
    }
    for (const auto& [id, tool] : erg.tools) {
        // The front swing label's text is made when it is shown.
        const std::string text =
            id == CDIBAuflieger::kToolSchwenkradius ? SchwenkradiusText(pDoc) : tool.text;
        if (tool.rc.contains(pt) && !text.empty()) {
            QToolTip::showText(globalPos, QString::fromStdString(text), viewport, tool.rc);
            return true;
        }
    }
    QToolTip::hideText();
    return false;
}

std::string VorlageToolTip::SchwenkradiusText(const CQOR1Doc* pDoc)
{
    const CFahrzeug* f = pDoc ? pDoc->GetFahrzeug() : nullptr;
    if (!f || !RegionalVersion::IsDE())
        return {};
    return Schwenkradius::TipText(f->GetLFBreite(), CAuflieger::GetAufliegerMass(*f));
}

std::string VorlageToolTip::NutzbarText(const CFahrzeug& v)
{
    const double f = v.GetRandabstand(0);
    return FormatResChecked(203,
                            {(v.GetNutzlastKurve().GetNutzbarVon() - f) * 1000.0,
                             (v.GetNutzlastKurve().GetNutzbarBis() - f) * 1000.0, v.GetQorMasse() * 1000.0});
}
