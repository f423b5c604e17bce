// The loading ramp's block: its geometry, drawing, turning by the corner marks and the drags onto the plan.
#include "catalogue/CLaderampe3.h"

#include "catalogue/CHlbAdapter.h"
#include "model/plan/CPlanPlatzierung.h"
#include "model/plan/CQOR.h"
#include "model/plan/SLadungVorlage.h"
#include "model/plan/SchwerpunktVersatz.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CLadeflaechenPlatzierung.h"
#include "views/IRampenView.h"

#include "draw2d/BeschriftungsPlatz.h"
#include "draw2d/FontTable.h"
#include "draw2d/ViewCursors.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr COLORREF kWeiss = 0x00FFFFFF;

} // namespace

// --- geometry -------------------------------------------------------------------------------------

void CLaderampe3::SetDrehung(int nGrad)
{
    // The double modulo keeps any input, negative too, within 0..359, since % keeps the sign of a
    // negative operand: -90 gives -90, then 270, then 270. The repaint shows the block at its new
    // rotation.
    m_nDrehung = ((nGrad % 360) + 360) % 360;
    update();
}

int CLaderampe3::Gedreht(int nDrehung, int nVon, int nNach)
{
    // Each quadrant step adds 90 degrees and the result is normalised like SetDrehung's. From
    // rotation 0, quadrant 0 to 1 gives 90. From 270, quadrant 3 to 0 gives 270 - 270 = 0, the
    // same as one clockwise step past 360.
    return (((nDrehung + (nNach - nVon) * 90) % 360) + 360) % 360;
}

int CLaderampe3::Viertel(QPoint pt, QPoint mitte)
{
    // The comparisons are strict, so a point on the centre lines counts as right and as above. y
    // grows downwards, so "below" means a larger y.
    const bool bLinks = pt.x() < mitte.x();
    const bool bUnten = pt.y() > mitte.y();
    if (bLinks)
        return bUnten ? 3 : 0;
    return bUnten ? 2 : 1;
}

// A form-fit item (m_nArt 5 or more) has the fixed 30 by 45 pixel size. A load unit's size is its
// length and width at the current rotation, scaled by the view. The block is centred across the
// ramp with its top at kBlockOben: a ramp from x 0 that is 400 wide and a block 100 wide give left
// 150.
QRect CLaderampe3::GetBlockRect() const
{
    if (!m_pEintrag || !m_pView)
        return QRect();
    const QRect ramp = GetRampenRect();
    const tagItemData& item = m_pEintrag->item;
    int w = kFsmBreite, h = kFsmHoehe;
    if (item.m_nArt < 5) {
        w = m_pView->RampenPixel(item.GetLaengeGedreht(m_nDrehung));
        h = m_pView->RampenPixel(item.GetBreiteGedreht(m_nDrehung));
    }
    return QRect(ramp.left() + (ramp.width() - w) / 2, kBlockOben, w, h);
}

// Without a block, or for a form-fit item, this gives a null point.
QPoint CLaderampe3::GetSchwerpunktPunkt() const
{
    const QRect rc = GetBlockRect();
    if (rc.isEmpty() || m_pEintrag->item.m_nArt >= 5)
        return QPoint();
    // The load the plan makes of the entry when it is dropped, and its centre of gravity as the plan
    // counts it at the block's rotation: the mark on the ramp lies where the plan shows it.
    const std::unique_ptr<tagLGINFO> lg =
        CPlanPlatzierung::NeueLadung(Vorlage(), m_nDrehung, m_pEintrag->item.m_dMasse);
    // The offsets come in metres from the block's top-left corner and are scaled to ramp pixels
    // with the view's factor.
    double x = 0, y = 0;
    GetSchwerpunktVersatz(*lg, m_nDrehung, &x, &y);
    return rc.topLeft() + QPoint(m_pView->RampenPixel(x), m_pView->RampenPixel(y));
}

QPolygon CLaderampe3::GetFrontDreieck() const
{
    const QRect rc = GetBlockRect();
    if (rc.isEmpty() || m_pEintrag->item.m_nArt >= 5)
        return QPolygon();
    // r and b are left+width and top+height, one pixel past QRect's own right() and bottom().
    const int l = rc.left(), t = rc.top(), r = rc.left() + rc.width(), b = rc.top() + rc.height();
    const int mx = l + rc.width() / 2, my = t + rc.height() / 2;
    const int d = kDreieck, h = kDreieck / 2;
    // The triangle's apex lies on the middle of the front edge and it reaches kDreieck (8) pixels
    // inwards with a base of 8. The front is left for 0 and for any other value, top for 90, right
    // for 180 and bottom for 270.
    switch (m_nDrehung) {
    case 90:
        return QPolygon({QPoint(mx, t), QPoint(mx - h, t + d), QPoint(mx + h, t + d)});
    case 180:
        return QPolygon({QPoint(r, my), QPoint(r - d, my - h), QPoint(r - d, my + h)});
    case 270:
        return QPolygon({QPoint(mx, b), QPoint(mx - h, b - d), QPoint(mx + h, b - d)});
    default:
        return QPolygon({QPoint(l, my), QPoint(l + d, my - h), QPoint(l + d, my + h)});
    }
}

QRect CLaderampe3::GetMarke(int nEcke) const
{
    const QRect rc = GetBlockRect().adjusted(-1, -1, 1, 1);
    if (rc.isEmpty())
        return QRect();
    // Each square is kMarke (10) pixels and sits diagonally outside one corner of the rectangle
    // grown by one pixel. The corner numbers match the quadrant numbers Viertel returns, so Hover
    // can take the pressed corner as the starting quadrant.
    const int l = rc.left() - kMarke, r = rc.right() + 1, t = rc.top() - kMarke, b = rc.bottom() + 1;
    switch (nEcke) {
    case 0:
        return QRect(l, t, kMarke, kMarke);
    case 1:
        return QRect(r, t, kMarke, kMarke);
    case 2:
        return QRect(r, b, kMarke, kMarke);
    case 3:
        return QRect(l, b, kMarke, kMarke);
    default:
        return QRect();
    }
}

int CLaderampe3::MarkeBei(QPoint pt) const
{
    // Checked in corner order, so the first mark that holds the point wins.
    for (int i = 0; i < 4; ++i)
        if (GetMarke(i).contains(pt))
            return i;
    return -1;
}

// --- painting -------------------------------------------------------------------------------------

QImage CLaderampe3::Bild()
{
    // The image starts white, so the parts Zeichne leaves out stay white. paintEvent draws the
    // whole image on every paint, whatever region was exposed.
    QImage bild(size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    Zeichne(p);
    return bild;
}

void CLaderampe3::paintEvent(QPaintEvent* /*e*/)
{
    const QImage bild = Bild();
    QPainter p(this);
    p.drawImage(0, 0, bild);
}

void CLaderampe3::Zeichne(QPainter& p)
{
    // The ramp: outline, hatching, the end pictures.
    const QRect ramp = GetRampenRect();
    // Nothing of the ramp is drawn while the layout has given it no area.
    if (ramp.width() > 0 && ramp.height() > 0) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        // The rectangle shrinks by one because QPainter draws an outline one pixel wider and
        // higher than the rectangle.
        p.drawRect(ramp.adjusted(0, 0, -1, -1));
        if (!m_muster.isNull())
            p.fillRect(ramp.adjusted(1, 1, -1, -1), QBrush(m_muster));
        if (m_bmEnde.IsLoaded()) {
            const int w = m_bmEnde.GetWidth();
            // The end picture is stretched to the ramp's height and drawn flush with the ramp's
            // left and right edges.
            m_bmEnde.StretchDraw(p, ramp.left(), 0, w, ramp.height(), 0x00CC0020, 3);
            m_bmEnde.StretchDraw(p, ramp.left() + ramp.width() - w, 0, w, ramp.height(), 0x00CC0020, 3);
        }
    }
    // The block of the selected item while it is not dragged.
    const QRect rc = GetBlockRect();
    // During either drag the resting block is left out and only the drag outline shows. The marks
    // are filled black while pressed.
    if (!rc.isEmpty() && !m_bLeZiehen && !m_bFsmZiehen) {
        ZeichneBlock(p, rc);
        if (m_bMarken) {
            p.setPen(Qt::black);
            p.setBrush(m_bMarkenGedrueckt ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            for (int i = 0; i < 4; ++i)
                p.drawRect(GetMarke(i).adjusted(0, 0, -1, -1));
        }
    }
    // The outline of a block dragged on the ramp.
    if (m_bLeZiehen && !m_bAnView && !m_rcZiehen.isEmpty()) {
        p.save();
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_rcZiehen.adjusted(0, 0, -1, -1));
        p.restore();
    }
    // The form-fit outline has no m_bAnView condition and follows the pointer until the drag ends;
    // its parts outside the ramp are clipped by the image.
    if (m_bFsmZiehen && !m_rcZiehen.isEmpty()) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(m_rcZiehen.adjusted(0, 0, -1, -1)), kFsmRundung / 2, kFsmRundung / 2);
        p.restore();
    }
}

void CLaderampe3::ZeichneBlock(QPainter& p, const QRect& rc)
{
    // The entry must exist here; Zeichne calls this only when GetBlockRect is not empty, which
    // needs an entry.
    const tagItemData& item = m_pEintrag->item;
    p.save();
    p.setPen(Qt::black);
    // A form-fit block is a plain rounded rectangle with no labels, front triangle or
    // centre-of-gravity picture.
    if (item.m_nArt >= 5) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(QColor::fromRgb(kFarbeFsm));
        p.drawRoundedRect(QRectF(rc.adjusted(0, 0, -1, -1)), kFsmRundung / 2, kFsmRundung / 2);
        p.restore();
        return;
    }
    p.setBrush(QColor::fromRgb(kFarbeLadung));
    p.drawRect(rc.adjusted(0, 0, -1, -1));
    p.setBrush(Qt::black);
    p.drawPolygon(GetFrontDreieck());

    // The name along the longer side, the mass at the bottom (at the top for 270): each inside the block
    // clear of the other and of the marks, moved beside a mark in its line where one lies in its way (the
    // name shortened to the room there), as on the plan.
    std::vector<QRect> marken{GetFrontDreieck().boundingRect()};
    // Without the centre-of-gravity picture rcMarke stays null, so nothing is drawn for it at the
    // end and it blocks no label.
    QRect rcMarke;
    if (m_bmSchwerpunkt.IsLoaded()) {
        const QPoint c = GetSchwerpunktPunkt();
        const int w = m_bmSchwerpunkt.GetWidth(), h = m_bmSchwerpunkt.GetHeight();
        rcMarke = QRect(c.x() - w / 2, c.y() - h / 2, w, h);
        marken.push_back(rcMarke);
    }
    // A label may touch the block's edge line.
    auto Passt = [&rc, &marken](const QRect& t) {
        // A label passes when it is non-empty, lies within the block grown by one pixel and
        // overlaps none of the marks.
        return !t.isEmpty() && rc.adjusted(-1, -1, 1, 1).contains(t) &&
               std::none_of(marken.begin(), marken.end(), [&t](const QRect& m) { return m.intersects(t); });
    };
    const bool bSenkrecht = m_nDrehung == 90 || m_nDrehung == 270;
    p.setFont(bSenkrecht ? m_fontSenkrecht : m_fontName);
    // The room runs along the text: the block's height for a vertical name, its width otherwise,
    // less 3 pixels of margin.
    const int nLaenge = (bSenkrecht ? rc.height() : rc.width()) - 3;
    // Where the block's font has no room for three letters of the name, a smaller, narrower one may have.
    if (BeschriftungsPlatz::FitLabelToWidth(QFontMetrics(p.font()), item.m_strName, 0, nLaenge).isEmpty())
        p.setFont(FontTable::MakeFont("Arial Narrow", -std::max(9, p.font().pixelSize() - 2)));
    // fm measures whichever font is now set, the block's own or the narrower fallback.
    const QFontMetrics fm(p.font());
    QString name = BeschriftungsPlatz::FitLabelToWidth(fm, item.m_strName, 0, nLaenge);
    const int wName = fm.horizontalAdvance(name);
    // A vertical name occupies a column at the left whose height is the text width, ending one
    // pixel above the bottom so that it reads upwards. A horizontal name sits at the top-left with
    // a 3 and 1 pixel margin.
    QRect rcName = bSenkrecht ? QRect(rc.left() + 2, rc.bottom() - 1 - wName, fm.height(), wName)
                              : QRect(rc.left() + 3, rc.top() + 1, wName, fm.height());
    if (!name.isEmpty() && !Passt(rcName)) {
        // Beside the marks in its line, shortened to the room there.
        const QRect zeile = bSenkrecht ? QRect(rc.left() + 2, rc.top() + 1, fm.height(), nLaenge)
                                       : QRect(rc.left() + 3, rc.top() + 1, nLaenge, fm.height());
        // Lege looks for room in the name's line clear of the marks. The callback shortens the
        // name to the width it is offered and gives an empty pair when fewer than two characters
        // remain.
        const BeschriftungsPlatz::Text t = BeschriftungsPlatz::Lege(
            {zeile}, marken, name, wName,
            [&](int nMax) {
                // At least the name's first letter.
                const QString kurz = BeschriftungsPlatz::FitLabelToWidth(fm, item.m_strName, 0, nMax);
                return kurz.size() < 2 ? std::pair<QString, int>()
                                       : std::pair(kurz, fm.horizontalAdvance(kurz));
            },
            bSenkrecht);
        rcName = t.rc;
        name = t.text;
    }
    // A name that still does not fit gets an empty rectangle, so it neither draws nor blocks the
    // mass.
    if (name.isEmpty() || !Passt(rcName))
        rcName = QRect();
    else if (bSenkrecht) {
        p.save();
        // The origin moves to the rectangle's bottom-left, shifted right by the ascent, and the
        // turn by -90 makes the baseline run upwards along the column.
        p.translate(rcName.left() + fm.ascent(), rcName.bottom());
        p.rotate(-90);
        p.drawText(0, 0, name);
        p.restore();
    } else {
        p.drawText(rcName.left(), rcName.top() + fm.ascent(), name);
    }
    // At the right end of its line, else left of what lies there.
    const QString masse = QString::asprintf("%.0f kg", item.m_dMasse * 1000.0);
    const int yMasse = m_nDrehung == 270 ? rc.top() + 1 + fm.ascent() : rc.bottom() - 1 - fm.descent();
    const int wMasse = fm.horizontalAdvance(masse);
    // The mass is first tried flush right with a 2-pixel margin.
    QRect rcMasse(rc.right() - 2 - wMasse, yMasse - fm.ascent(), wMasse, fm.height());
    if (!Passt(rcMasse) || rcMasse.intersects(rcName)) {
        std::vector<QRect> belegt = marken;
        belegt.push_back(rcName);
        // Hinten places the text at the back end of the span from the block's left edge to 3
        // pixels before its right, clear of the marks and the name.
        rcMasse = BeschriftungsPlatz::Hinten(
            QRect(QPoint(rc.left() + 1, rcMasse.top()), QPoint(rc.right() - 3, rcMasse.bottom())), wMasse,
            belegt);
    }
    if (Passt(rcMasse) && !rcMasse.intersects(rcName))
        p.drawText(rcMasse.left(), rcMasse.top() + fm.ascent(), masse);

    // The picture is drawn last, over the labels, with its white pixels left transparent.
    if (!rcMarke.isNull())
        m_bmSchwerpunkt.DrawTransparent(p, rcMarke.left(), rcMarke.top(), rcMarke.width(), rcMarke.height(),
                                        kWeiss);
    p.restore();
}

// --- mouse ----------------------------------------------------------------------------------------

void CLaderampe3::SetCursor(int nId)
{
    // The cached id avoids reloading the same cursor on every mouse move; id 0 restores the
    // widget's default cursor.
    if (nId == m_nCursor)
        return;
    m_nCursor = nId;
    if (nId == 0)
        unsetCursor();
    else
        setCursor(ViewCursors::Load(nId));
}

QPoint CLaderampe3::Begrenze(QPoint pt, const QRect& rc)
{
    if (rc.isNull())
        return pt;
    // The max keeps each upper bound at or above the lower one, so std::clamp never gets an
    // inverted range; the bounds include right() and bottom().
    return QPoint(std::clamp(pt.x(), rc.left(), std::max(rc.left(), rc.right())),
                  std::clamp(pt.y(), rc.top(), std::max(rc.top(), rc.bottom())));
}

// This bounds the pointer, not the block. x keeps the block within the ramp's width: for a ramp
// from 0 that is 400 wide, a block 100 wide and a grip at x 30, x runs from 30 to 330. nTop lets
// the pointer rise so the block's top leaves the ramp. The bottom keeps the block on the ramp but
// at least 50 pixels below nTop.
QRect CLaderampe3::LadungsClip(int nTop) const
{
    const QRect ramp = GetRampenRect(), rc = GetBlockRect();
    const int l = ramp.left() + m_ptGriff.x();
    const int r = ramp.left() + ramp.width() - rc.width() + m_ptGriff.x();
    const int b = std::max(ramp.height() - rc.height() + m_ptGriff.y(), nTop + 50);
    return QRect(QPoint(l, nTop), QPoint(std::max(l, r), b));
}

void CLaderampe3::Hover(QPoint pt)
{
    const QRect rc = GetBlockRect();
    if (rc.isEmpty()) {
        m_bMarken = false;
        SetCursor(0);
        return;
    }
    const bool bFsm = m_pEintrag->item.m_nArt >= 5;
    const int nEcke = bFsm ? -1 : MarkeBei(pt);
    const bool bMarken = nEcke >= 0;
    if (bMarken) {
        m_nViertel = nEcke;
        // Turning is measured around this point: the block's x middle, and a quarter of height
        // plus width below the top. A block 100 wide and 60 high gives top + 40.
        m_ptDrehMitte = QPoint(rc.left() + rc.width() / 2, rc.top() + (rc.height() + rc.width()) / 4);
    }
    // The repaint happens only when the marks appear or vanish.
    if (bMarken != m_bMarken) {
        m_bMarken = bMarken;
        update();
    }
    SetCursor(rc.contains(pt) ? kCursorBlock : 0);
}

void CLaderampe3::mousePressEvent(QMouseEvent* e)
{
    // A press is ignored while a drag is running or without a view.
    if (e->button() != Qt::LeftButton || m_bLeZiehen || m_bFsmZiehen || !m_pView)
        return;
    const QPoint pt = e->position().toPoint();
    const QRect rc = GetBlockRect();
    if (rc.isEmpty())
        return;
    // The pressed marks turn the block with later moves; m_bMarken comes from the last hover.
    if (m_bMarken && MarkeBei(pt) >= 0) {
        m_bMarkenGedrueckt = true;
        SetCursor(kCursorDrehen);
        update();
        return;
    }
    if (!rc.contains(pt))
        return;
    // The grip offset stays fixed for the whole drag, so the block keeps its position under the
    // pointer.
    m_ptGriff = pt - rc.topLeft();
    if (m_pEintrag->item.m_nArt < 5) {
        m_bLeZiehen = true;
        m_bAnView = false;
        // The pointer may rise 20 pixels above the grip height, far enough for the handover in
        // ZiehenLadung.
        m_rcClip = LadungsClip(m_ptGriff.y() - 20);
        SetCursor(kCursorZiehen);
        ZiehenLadung(pt);
        return;
    }
    // A form-fit item may go anywhere over the load area of the plan.
    CFahrzeug* f = m_pView->RampenFahrzeug();
    if (!f)
        return;
    m_bFsmZiehen = true;
    m_bFsmGueltig = false;
    m_nFsmIndex = -1;
    const QRect ramp = GetRampenRect();
    const QPoint scroll = m_pView->RampenScroll(), ursprung = m_pView->RampenUrsprung();
    // The block's left edge is bounded to run from the ramp's left edge plus one across the load
    // area's length in view pixels.
    const int l = ramp.left() + 1 + (m_ptGriff.x() - kFsmBreite / 2);
    const int r = m_pView->RampenPixel(f->GetLFLaenge()) + l;
    // The top is the plan's origin less the scroll and the ramp's own y, so the pointer can reach
    // up over the load area. The bottom keeps the block on the ramp.
    const int t = ursprung.y() + (m_ptGriff.y() - 22) - scroll.y() - y();
    const int b = ramp.height() - kFsmHoehe + m_ptGriff.y();
    m_rcClip = QRect(QPoint(l, t), QPoint(std::max(l, r), std::max(t, b)));
    SetCursor(kCursorZiehen);
    ZiehenFsm(pt);
}

void CLaderampe3::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    // While a mark is held, each crossing into another quadrant turns the block by 90 degrees.
    // Gedreht already normalises, so SetDrehung is not needed.
    if (m_bMarkenGedrueckt) {
        const int q = Viertel(pt, m_ptDrehMitte);
        if (q != m_nViertel) {
            m_nDrehung = Gedreht(m_nDrehung, m_nViertel, q);
            m_nViertel = q;
            update();
        }
        return;
    }
    if (m_bLeZiehen) {
        ZiehenLadung(pt);
        return;
    }
    if (m_bFsmZiehen) {
        ZiehenFsm(pt);
        return;
    }
    Hover(pt);
}

void CLaderampe3::ZiehenLadung(QPoint ptMaus)
{
    if (CFahrzeug* pBewegt = m_pView->RampenFahrzeug())
        pBewegt->SetLadungBewegt();
    if (m_bAnView) {
        // Back into the ramp with the block's top a little above it: the ramp takes the drag back.
        QRect zurueck = LadungsClip(m_ptGriff.y() - kUebergabe);
        if (zurueck.contains(ptMaus)) {
            m_pView->RampenZurueck(ZuView(ptMaus));
            m_bAnView = false;
            m_rcClip = LadungsClip(m_ptGriff.y() - 20);
        } else {
            m_pView->RampenZiehen(ZuView(ptMaus));
            return;
        }
    }
    // On the ramp the outline follows the pointer as clamped by the clip.
    const QPoint pt = Begrenze(ptMaus, m_rcClip);
    m_rcZiehen = QRect(pt - m_ptGriff, GetBlockRect().size());
    update();
    if (pt.y() > m_ptGriff.y() - kUebergabe - 1)
        return;
    // The block's top is 4 pixels above the ramp: the plan takes it.
    m_rcClip = QRect();
    const QPoint ptView = ZuView(pt);
    m_bAnView = true;
    // When the view refuses the load, the drag stays on the ramp with its clip restored, and the
    // handover is tried again on the next move.
    if (!m_pView->RampenZiehenStart(Vorlage(), ptView, m_nDrehung, m_pEintrag->item.m_dMasse, m_ptGriff)) {
        m_bAnView = false;
        m_rcClip = LadungsClip(m_ptGriff.y() - 20);
        return;
    }
    m_pView->RampenZiehen(ptView);
}

void CLaderampe3::ZiehenFsm(QPoint ptMaus)
{
    if (CFahrzeug* pBewegt = m_pView->RampenFahrzeug())
        pBewegt->SetLadungBewegt();
    const QPoint pt = Begrenze(ptMaus, m_rcClip);
    m_rcZiehen = QRect(pt - m_ptGriff, QSize(kFsmBreite, kFsmHoehe));
    // The outline in view coordinates, which RampenFsmUmriss expects.
    const QRect umriss = m_rcZiehen.translated(pos());
    m_bFsmGueltig = m_bFsmUeberFlaeche = false;
    m_nFsmIndex = -1;
    CFahrzeug* f = m_pView->RampenFahrzeug();
    const QPoint o = m_pView->RampenUrsprung() - m_pView->RampenScroll();
    const QPoint c = umriss.topLeft() + QPoint(kFsmBreite / 2, kFsmHoehe / 2);
    // The block's centre is converted to metres from the plan's origin, after scrolling.
    const double x = m_pView->RampenMeter(c.x() - o.x()), y = m_pView->RampenMeter(c.y() - o.y());
    float fL = 0.0f, fB = 0.0f;
    // A place is searched only with a plan, a usable load area and the centre strictly inside that
    // area. An index of -1 means there is no free place.
    if (f && f->GetQor() && f->GetNutzbareLFFloat(&fL, &fB) && x > 0.0 && y > 0.0 && x < fL && y < fB) {
        m_bFsmUeberFlaeche = true;
        m_nFsmIndex =
            CLadeflaechenPlatzierung(*f).FindLgPosition(x, y, &m_dFsm[0], &m_dFsm[1], &m_dFsm[2], &m_dFsm[3]);
        m_bFsmGueltig = m_nFsmIndex != -1;
    }
    if (m_bFsmGueltig) {
        // The free place found is shown in view pixels together with the outline; otherwise only
        // the outline shows.
        const QRect platz(o.x() + m_pView->RampenPixel(m_dFsm[0]), o.y() + m_pView->RampenPixel(m_dFsm[1]),
                          m_pView->RampenPixel(m_dFsm[2]), m_pView->RampenPixel(m_dFsm[3]));
        m_pView->RampenFsmUmriss(&umriss, &platz);
    } else {
        m_pView->RampenFsmUmriss(&umriss, nullptr);
    }
    update();
}

void CLaderampe3::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint pt = e->position().toPoint();
    if (m_bMarkenGedrueckt) {
        m_bMarkenGedrueckt = false;
        Ende();
        Hover(pt);
        return;
    }
    if (m_bLeZiehen) {
        // Ende clears m_bAnView, so it is saved first to decide whether the view takes the drop.
        const bool bAnView = m_bAnView;
        Ende();
        if (bAnView)
            Abgelegt(ZuView(pt));
        return;
    }
    if (m_bFsmZiehen) {
        Ende();
        LoslassenFsm();
    }
}

void CLaderampe3::Ende()
{
    // Ende does not touch m_bMarkenGedrueckt or m_pKachel; the callers clear those themselves.
    m_bLeZiehen = m_bFsmZiehen = m_bAnView = false;
    m_rcClip = QRect();
    m_rcZiehen = QRect();
    SetCursor(0);
    update();
}

void CLaderampe3::LoslassenFsm()
{
    // The view's outline is cleared first, whatever the outcome. The flags are saved and cleared
    // so the next drag starts fresh.
    m_pView->RampenFsmUmriss(nullptr, nullptr);
    const bool bGueltig = m_bFsmGueltig, bUeberFlaeche = m_bFsmUeberFlaeche;
    m_bFsmGueltig = m_bFsmUeberFlaeche = false;
    CQOR* q = m_pView->RampenPlan();
    // Released over the load area where no place is free, the item is refused with the reason; released
    // elsewhere (back on the ramp), the drag just ends.
    if (!bGueltig && bUeberFlaeche && q)
        m_pView->RampenOhnePlatz(true);
    if (!bGueltig || !q)
        return;
    // The new form-fit load takes the free place from the last ZiehenFsm, with its centre of
    // gravity at the middle: a place 2.0 by 1.2 gives 1.0 and 0.6.
    auto p = std::make_unique<tagLGINFO>();
    p->m_nTyp = 5;
    p->m_strName = LoadResString(447);
    p->m_dPosX = m_dFsm[0];
    p->m_dPosY = m_dFsm[1];
    p->m_dLaenge = m_dFsm[2];
    p->m_dBreite = m_dFsm[3];
    p->m_dSPLaenge = m_dFsm[2] / 2.0;
    p->m_dSPBreite = m_dFsm[3] / 2.0;
    // When the edit is cancelled, the new load is freed with the unique_ptr.
    if (m_pView->RampenFsmBearbeiten(p.get()) == kFsmAbbruch)
        return;
    // Ownership of the load passes to the view.
    m_pView->RampenLegeAb(std::move(p));
    // The keys go to the plan and its new item, not to the ramp's field that had them before the drag.
    m_pView->RampenFokus();
}

void CLaderampe3::Abgelegt(QPoint ptView)
{
    m_pView->RampenLoslassen(ptView);
    // The keys go to the plan and the load dropped there (the mass key among them), not to the ramp's
    // field that had them before the drag.
    m_pView->RampenFokus();
}

// --- a tile dragged out of a strip ----------------------------------------------------------------

bool CLaderampe3::TileDragStart(const CHlbCatalogue::Entry& entry, QPoint /*global*/)
{
    // A second tile, or a tile during a ramp drag or turn, is refused.
    if (!entry || !m_pView || m_pKachel || m_bLeZiehen || m_bFsmZiehen || m_bMarkenGedrueckt)
        return false;
    const tagItemData& item = entry->item;
    // Holding the entry keeps it alive for the drag and makes KachelZiehen true.
    m_pKachel = entry;
    m_bAnView = false;
    m_rcClip = QRect();
    if (item.m_nArt >= 5) {
        // A form-fit item follows the pointer as when it leaves the ramp, held at its middle.
        m_bFsmZiehen = true;
        m_bFsmGueltig = false;
        m_nFsmIndex = -1;
        m_ptGriff = QPoint(kFsmBreite / 2, kFsmHoehe / 2);
    } else {
        // A load unit is held at the middle of its block.
        m_ptGriff = QPoint(m_pView->RampenPixel(item.GetLaengeGedreht(m_nDrehung)) / 2,
                           m_pView->RampenPixel(item.GetBreiteGedreht(m_nDrehung)) / 2);
    }
    SetCursor(kCursorZiehen);
    return true;
}

void CLaderampe3::TileDragMove(QPoint global)
{
    if (!m_pKachel || !m_pView)
        return;
    // The global point is converted to ramp coordinates, and ZuView converts them on to the
    // view's.
    const QPoint pt = mapFromGlobal(global);
    if (m_bFsmZiehen) {
        ZiehenFsm(pt);
        return;
    }
    const QPoint ptView = ZuView(pt);
    QWidget* flaeche = m_pView->RampenFlaeche();
    // Over the plan means over the shown view and not over the ramp and its band (when they show).
    const bool bUeberPlan = flaeche && flaeche->isVisible() && flaeche->rect().contains(ptView) &&
                            !(isVisible() && rect().contains(pt)) &&
                            !(m_pLeiste && m_pLeiste->isVisible() && m_pLeiste->geometry().contains(ptView));
    // Once the view has the drag, it follows the pointer, or hands the drag back when the pointer
    // leaves the plan.
    if (m_bAnView) {
        if (bUeberPlan) {
            m_pView->RampenZiehen(ptView);
        } else {
            m_pView->RampenZurueck(ptView);
            m_bAnView = false;
        }
        return;
    }
    if (!bUeberPlan)
        return;
    const tagItemData& item = m_pKachel->item;
    // On a refusal the start is tried again on the next move over the plan.
    m_bAnView = m_pView->RampenZiehenStart(VorlageAus(item), ptView, m_nDrehung, item.m_dMasse, m_ptGriff);
    if (m_bAnView)
        m_pView->RampenZiehen(ptView);
}

void CLaderampe3::TileDragEnd(QPoint global)
{
    if (!m_pKachel)
        return;
    const QPoint pt = mapFromGlobal(global);
    // The flags are saved because Ende clears them.
    const bool bFsm = m_bFsmZiehen, bAnView = m_bAnView;
    // A last form-fit step at the release point makes the place used match where the tile was
    // dropped.
    if (bFsm)
        ZiehenFsm(pt);
    // The tile is released before Ende and the drop, so KachelZiehen is already false while the
    // view places the item.
    m_pKachel.reset();
    Ende();
    if (bFsm)
        LoslassenFsm();
    else if (bAnView && m_pView)
        Abgelegt(ZuView(pt));
}
