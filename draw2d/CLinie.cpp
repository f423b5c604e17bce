// One horizontal dimension line with arrowheads and its millimetre label.
#include "draw2d/CLinie.h"

#include "draw2d/IPlanDrawView.h"
#include "draw2d/PixelZahl.h"

#include <QFontMetrics>
#include <QPainter>

// Draws the arrowhead strokes 25 x zoom long, reaching 8 x zoom to each side. The label is
// measured with the painter's current font, and save/restore keeps the pen change from reaching
// the caller.
void CLinie::Draw(QPainter& painter, const QPoint& from, const QPoint& to, const QString& text, double dZoom,
                  bool bOutside, IPlanDrawView* pView, int nLabelId, bool bMelden)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    int a = PixelZahl(25 * dZoom);
    const int h = PixelZahl(8 * dZoom);
    const QFontMetrics fm(painter.font());
    const int w = fm.horizontalAdvance(text), hText = fm.height();
    // A line is short when its span is no wider than the label plus 40 %. PixelZahl cuts -0.4w
    // towards zero, so for w = 50 the bound is 50 + 20 = 70 pixels.
    const bool bKurz = to.x() - from.x() <= w - PixelZahl(w * -0.4);
    // A short line drawn outside gets its heads flipped to point inwards, with 50 x zoom tails
    // beyond the ends in place of the shaft.
    const bool bAussen = bKurz && bOutside;
    if (bAussen)
        a = -a;
    painter.drawLine(from, QPoint(from.x() + a, from.y() + h));
    painter.drawLine(from, QPoint(from.x() + a, from.y() - h));
    painter.drawLine(to, QPoint(to.x() - a, to.y() + h));
    painter.drawLine(to, QPoint(to.x() - a, to.y() - h));
    if (bAussen) {
        painter.drawLine(from.x() + a, from.y(), from.x() + a - PixelZahl(50 * dZoom), from.y());
        painter.drawLine(to.x() - a, to.y(), to.x() - a + PixelZahl(50 * dZoom), to.y());
    } else {
        painter.drawLine(from, to);
    }
    int left = 0;
    // Ids 3 to 12 always centre the label on the span, even when the line is short; other short
    // lines put the label right of the end point.
    if (!bKurz || (nLabelId >= 3 && nLabelId <= 12)) {
        left = from.x() + (to.x() - from.x()) / 2 + 1 - w / 2;
    } else if (!bOutside) {
        left = to.x() + PixelZahl(20 * dZoom);
    } else if (pView && pView->IsBildExport()) {
        left = to.x() + 1;
    } else {
        left = to.x() + PixelZahl(40 * dZoom) - 1;
    }
    int top = 0;
    if (bKurz && nLabelId == 3)
        top = from.y() + 2;
    else if (nLabelId >= 4 && nLabelId <= 12)
        top = from.y() - hText;
    else
        top = from.y() - PixelZahl(hText * 0.5) - 1;
    const QRect rc(left, top, w, hText);
    // An opaque background interrupts the shaft.
    painter.fillRect(rc, Qt::white);
    painter.drawText(rc, Qt::AlignLeft | Qt::AlignTop, text);
    // Both reports map the rectangle through the world transform, so the view receives device
    // coordinates.
    if (pView)
        pView->AddTextRect(painter.worldTransform().mapRect(rc));
    if (pView && bMelden)
        pView->SetLabelRect(nLabelId, painter.worldTransform().mapRect(rc));
    painter.restore();
}
