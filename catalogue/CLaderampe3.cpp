// The loading ramp: creation, layout, the panel's commands, the strip's notifications and the keyboard.
#include "catalogue/CLaderampe3.h"

#include "draw2d/FontTable.h"

#include "catalogue/CDlgTooltipAddMultiLg.h"
#include "catalogue/CHListbox.h"
#include "catalogue/CHlbAdapter.h"
#include "catalogue/CHlbSearchFields.h"
#include "model/plan/SLadungVorlage.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "ui/CEditLast.h"
#include "ui/CRibBtn.h"
#include "ui/CRibBtnContainer.h"
#include "ui/CommandEvent.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ControlId.h"
#include "ui/ResourcePictures.h"
#include "views/Befehle.h"
#include "views/IRampenView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

// Every ramp shares this one opener, held in a function-local static. It stays empty until
// SetEditorOeffner installs one, and while it is empty the catalogue command is disabled and does
// nothing.
CLaderampe3::EditorOeffner& Oeffner()
{
    static CLaderampe3::EditorOeffner oeffner;
    return oeffner;
}

// Turns a resource string id into the QString that the panel's labels, buttons and radio buttons
// show.
QString Text(std::uint32_t id)
{
    return QString::fromStdString(LoadResString(id));
}

// The panel's controls at their rectangles (left, top, right, bottom) before they are moved.
struct SControlRect
{
    // nId is either a control id or one of the two negative label ids below. The four numbers are
    // the edges that ControlRect converts into a QRect.
    int nId;
    int l, t, r, b;
};
// Negative ids stand for the two labels, which have no control id of their own. ControlRect still
// looks them up in the same table and switch as the controls.
constexpr int kLabelFilter = -1;
constexpr int kLabelSuche = -2;
// The right and bottom values lie one past the rectangle. For example, {8, 8, 102, 24} becomes a
// QRect from (8,8) to (101,23), which is 94 by 16 pixels.
constexpr SControlRect kRects[] = {
    {CLaderampe3::kIdLadeeinheiten, 8, 8, 102, 24},
    {CLaderampe3::kIdFsm, 8, 28, 140, 44},
    {kLabelFilter, 8, 60, 45, 78},
    {CLaderampe3::kIdFilter, 53, 54, 113, 78},
    {CLaderampe3::kIdLeeren, 116, 54, 144, 75},
    {kLabelSuche, 8, 85, 48, 102},
    {CLaderampe3::kIdSuche, 53, 83, 113, 107},
    {CLaderampe3::kIdAnsicht, 8, 115, 111, 132},
    {CLaderampe3::kIdListe, 165, 0, 710, 153},
};

// The band along the bottom of the plan's window that holds the side panel and the tile strip: it does
// not scroll with the plan, so the tiles are always in sight. Tab runs through the ramp's fixed order.
class RampenLeiste : public QWidget
{
public:
    // When a tab callback is given, it decides where Tab and Backtab go from every child of the
    // band, instead of Qt's creation-order chain.
    RampenLeiste(QWidget* parent, std::function<bool(bool)> tab) : QWidget(parent), m_tab(std::move(tab))
    {
        setObjectName(QStringLiteral("rampenLeiste"));
        setAutoFillBackground(true);
        QPalette farben = palette();
        // autoFillBackground paints the whole band in the panel colour from the palette, so
        // paintEvent only has to add the top line.
        farben.setColor(QPalette::Window, QColor::fromRgb(CLaderampe3::kFarbePanel));
        setPalette(farben);
    }

protected:
    // Qt calls this whenever focus moves by Tab inside the band. The callback answers true once it
    // has placed the focus itself.
    bool focusNextPrevChild(bool next) override
    {
        return m_tab ? m_tab(next) : QWidget::focusNextPrevChild(next);
    }
    // The background comes from the palette fill. Only a grey one-pixel line across the top edge
    // is drawn here, separating the band from the plan above it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(120, 120, 120));
        p.drawLine(0, 0, width() - 1, 0);
    }

private:
    std::function<bool(bool)> m_tab;
};

} // namespace

// True once a non-empty opener has been installed through SetEditorOeffner.
bool CLaderampe3::HasEditorOeffner()
{
    return static_cast<bool>(Oeffner());
}

// Replaces the opener for every ramp at once, because all of them read the same static.
void CLaderampe3::SetEditorOeffner(EditorOeffner oeffner)
{
    Oeffner() = std::move(oeffner);
}

// WA_OpaquePaintEvent tells Qt the ramp paints its whole area itself. Mouse tracking delivers
// moves without a pressed button. StrongFocus lets both Tab and a click give it the focus.
CLaderampe3::CLaderampe3(std::shared_ptr<CHlbCatalogue> catalogue) : m_catalogue(std::move(catalogue))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Teardown runs in a fixed order. The search fields, which were built on a reference to the
// adapter, go first. The adapter follows, and last comes the band, whose deletion also deletes
// every panel control and the strip inside it.
CLaderampe3::~CLaderampe3()
{
    // The adapter lets go of the strip before the strip goes with the band.
    m_pSuchfelder.reset();
    m_pAdapter.reset();
    delete m_pLeiste;
}

// Answers false, leaving the ramp unparented, when the owner is not an IRampenView, has no ramp
// area, or no catalogue was given. Otherwise the ramp and its band become children of the ramp
// area and stay hidden until Show.
bool CLaderampe3::Create(QWidget* pOwnerView, int nId, int nX, int nY)
{
    m_pView = dynamic_cast<IRampenView*>(pOwnerView);
    if (!m_pView || !m_pView->RampenFlaeche() || !m_catalogue)
        return false;
    m_pViewWidget = pOwnerView;
    m_nId = nId;
    m_nX = nX;
    m_nY = nY;
    // This is a height to start with; CalcExtent replaces it with the ramp's pixel height once a
    // vehicle is known.
    m_nFensterHoehe = 100;
    setParent(m_pView->RampenFlaeche());
    ControlId::Set(this, nId);
    // The band is a sibling of the ramp in the ramp area, not its child, so LegeLeiste places it
    // on its own. Its Tab callback starts from whichever widget of the window holds the focus.
    m_pLeiste = new RampenLeiste(m_pView->RampenFlaeche(),
                                 [this](bool next) { return TabWeiter(window()->focusWidget(), next); });
    m_pLeiste->hide();
    // The band keeps to the bottom of the plan's window as that changes size.
    m_pView->RampenFlaeche()->installEventFilter(this);
    resize(m_nBreite, m_nFensterHoehe);
    // The message font of the desktop at the size the panel's rectangles are made for.
    m_font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // The pixel size is fixed at 12 so that text widths match the hard-coded rectangles in kRects.
    m_font.setPixelSize(12);
    m_fontName = FontTable::MakeFont("Arial", -12);
    m_fontSenkrecht = m_fontName;
    m_muster = LoadCxImageFromResource(571, PICTURE_FORMAT_BITMAP);
    m_bmEnde.LoadBitmap(572);
    m_bmSchwerpunkt.LoadBitmap(266);
    // ErzeugeControls needs the band and m_font set above, because it parents every control to the
    // band and gives the controls this font.
    ErzeugeControls();
    hide();
    return true;
}

void CLaderampe3::ErzeugeControls()
{
    QWidget* leiste = m_pLeiste;
    m_pLadeeinheiten = new QRadioButton(Text(475), leiste);
    m_pFsm = new QRadioButton(Text(496), leiste);
    m_pLabelFilter = new QLabel(Text(508), leiste);
    m_pFilter = new QLineEdit(leiste);
    m_pLeeren = new QPushButton(QStringLiteral("x"), leiste);
    m_pLabelSuche = new QLabel(Text(457), leiste);
    m_pSuche = new CEditLast(leiste);
    m_pSuche->SetFormat(EditValue::kText);
    m_pAnsicht = new QCheckBox(Text(506), leiste);
    m_pListe = new CHListbox(leiste);
    const std::pair<QWidget*, int> ids[] = {{m_pLadeeinheiten, kIdLadeeinheiten},
                                            {m_pFsm, kIdFsm},
                                            {m_pFilter, kIdFilter},
                                            {m_pLeeren, kIdLeeren},
                                            {m_pSuche, kIdSuche},
                                            {m_pAnsicht, kIdAnsicht}};
    // Each interactive control gets its id and this ramp as event filter. eventFilter then tells
    // them apart by ControlId::Of. The labels take no keys and are left out.
    for (const auto& [w, id] : ids) {
        ControlId::Set(w, id);
        w->installEventFilter(this);
    }
    // The load-unit radio button starts checked, matching the adapter's starting category 0.
    // ListRefilled keeps the two in step from then on.
    m_pLadeeinheiten->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(m_pLadeeinheiten), static_cast<QWidget*>(m_pFsm),
                       static_cast<QWidget*>(m_pLabelFilter), static_cast<QWidget*>(m_pFilter),
                       static_cast<QWidget*>(m_pLeeren), static_cast<QWidget*>(m_pLabelSuche),
                       static_cast<QWidget*>(m_pSuche), static_cast<QWidget*>(m_pAnsicht)})
        w->setFont(m_font);
    // Clicks are routed through OnBefehl, the same path that command events and key presses take.
    connect(m_pLadeeinheiten, &QRadioButton::clicked, this, [this] { OnBefehl(kIdLadeeinheiten); });
    connect(m_pFsm, &QRadioButton::clicked, this, [this] { OnBefehl(kIdFsm); });
    connect(m_pAnsicht, &QCheckBox::clicked, this, [this] { OnBefehl(kIdAnsicht); });
    connect(m_pLeeren, &QPushButton::clicked, this, [this] { OnBefehl(kIdLeeren); });

    // The strip has to exist before the adapter attaches to it. Attach fills the strip and selects
    // its first tile, which can reach SelectionChanged here before the popup exists.
    m_pListe->Create(3, ControlRect(kIdListe), leiste, kIdListe);
    m_pAdapter = std::make_unique<CHlbAdapter>(m_catalogue);
    // The search field searches the strip, the filter field filters it, both after a pause.
    m_pSuchfelder = std::make_unique<CHlbSearchFields>(*m_pAdapter);
    m_pSuchfelder->AttachSearchEdit(m_pSuche);
    m_pSuchfelder->AttachFilterEdit(m_pFilter, nullptr);
    m_pAdapter->Attach(m_pListe, this);

    // Strip 444 lies in the band beside the radio buttons.
    m_pStreifenEditor = new CRibBtnContainer(true, true, false);
    // Create can fail. The buttons are then never added, and every later use of the strip checks
    // for null or HasWindow.
    if (m_pStreifenEditor->Create(kStreifenEditor, leiste, 0, 0, 0, QString())) {
        m_pStreifenEditor->SetNotifyWindow(this);
        m_pStreifenEditor->AddButton(Befehle::kCmdRampenKatalog, this);
        m_pStreifenEditor->SetButtonIcon(Befehle::kCmdRampenKatalog, 732);
        m_pStreifenEditor->SetButtonToolTip(Befehle::kCmdRampenKatalog, 684);
        m_pStreifenEditor->SetBackgroundBitmapColor(1, 0xEDD8C8);
        m_pStreifenEditor->SetBackgroundBitmapColor(2, 0xEDD8C8);
        // The catalogue button gets this filter so that Tab and Return pressed on it reach
        // eventFilter.
        if (CRibBtn* b = m_pStreifenEditor->FindButton(Befehle::kCmdRampenKatalog))
            b->installEventFilter(this);
    }
    m_pStreifenMehrere = new CRibBtnContainer(true, false, false);
    if (m_pStreifenMehrere->Create(kStreifenMehrere, leiste, 0, 0, 0, Text(521))) {
        // The strip stands in the band, but the ramp decides whether its button can be pressed.
        m_pStreifenMehrere->SetNotifyWindow(this);
        // The button text is computed before the popup exists. SchreibeMehrere at the end of this
        // method rewrites it from the popup.
        m_pStreifenMehrere->AddButton(Befehle::kCmdMehrereHinzufuegen, this, MehrereText());
    }

    m_pPopup = new CDlgTooltipAddMultiLg(this, this);
    m_pPopup->ShowPinButton(false);
    // The strip selected its first tile before the popup was there: it proposes that tile's mass.
    if (m_pEintrag)
        m_pPopup->SetMasse(m_pEintrag->item.m_dMasse);
    // The strip passes Tab on through the ramp's order as the panel's controls do.
    for (QWidget* w : m_pListe->findChildren<QWidget*>())
        w->installEventFilter(this);
    // Layout comes last because ControlRect and PanelBreite read the size hints of the controls
    // and the widths of both button strips.
    LayoutControls();
    SchreibeMehrere();
    AktualisiereKnoepfe();
}

// Maps a control id to its widget. The label ids, the multiple-add command and unknown ids give
// null, so TabWeiter and FokusAuf skip them.
QWidget* CLaderampe3::Control(int nId) const
{
    switch (nId) {
    case kIdListe:
        return m_pListe;
    case kIdLadeeinheiten:
        return m_pLadeeinheiten;
    case kIdFsm:
        return m_pFsm;
    case kIdFilter:
        return m_pFilter;
    case kIdLeeren:
        return m_pLeeren;
    case kIdSuche:
        return m_pSuche;
    case kIdAnsicht:
        return m_pAnsicht;
    case Befehle::kCmdRampenKatalog:
        return m_pStreifenEditor ? m_pStreifenEditor->FindButton(Befehle::kCmdRampenKatalog) : nullptr;
    default:
        return nullptr;
    }
}

QRect CLaderampe3::ControlRect(int nId) const
{
    // The panel's rectangles in the band, shifted by the first layout offset. A text wider than its
    // rectangle widens it, and what stands right of it moves on, so that no text is cut; the strip fills
    // the band right of the panel.
    const auto breit = [](const QWidget* w, int nBreite) {
        return w ? std::max(nBreite, w->sizeHint().width()) : nBreite;
    };
    // Looks the id up in kRects; an id missing from the table gives an empty QRect.
    const auto tabelle = [](int id) {
        for (const SControlRect& r : kRects)
            if (r.nId == id)
                return QRect(QPoint(r.l, r.t), QPoint(r.r - 1, r.b - 1));
        return QRect();
    };
    QRect rc = tabelle(nId);
    // The wider of the two labels sets the column where both fields start. If the texts fit in 37
    // and 40 pixels, nLabel is 40 and nFeld is 8+40+8=56, instead of the table's 53.
    const int nLabel = std::max(breit(m_pLabelFilter, 37), breit(m_pLabelSuche, 40));
    const int nFeld = 8 + nLabel + 8;
    switch (nId) {
    case kIdLadeeinheiten:
        rc.setWidth(breit(m_pLadeeinheiten, rc.width()));
        break;
    case kIdFsm:
        rc.setWidth(breit(m_pFsm, rc.width()));
        break;
    case kLabelFilter:
    case kLabelSuche:
        rc.setWidth(nLabel);
        break;
    case kIdFilter:
    case kIdSuche:
        rc.moveLeft(nFeld);
        break;
    case kIdLeeren:
        // The clear button keeps its table distance of 116-53=63 pixels from the start of the
        // filter field.
        rc.moveLeft(nFeld + 63);
        break;
    case kIdAnsicht:
        rc.setWidth(breit(m_pAnsicht, rc.width()));
        break;
    case kIdListe: {
        const int nPanel = PanelBreite();
        // The strip starts at the panel's width and runs to the band's right edge, never going
        // below zero. Example: band 1000 wide, offset 0, panel 200 gives width 1000-16-200=784.
        // After the shift by 16 it spans x 216 to 999.
        rc = QRect(nPanel, 0, std::max(0, (m_pLeiste ? m_pLeiste->width() : 0) - (16 - m_nOffsetA) - nPanel),
                   kLeistenHoehe);
        break;
    }
    default:
        break;
    }
    // Every rectangle is shifted right by 16 - m_nOffsetA. An offset of 16 therefore leaves the
    // table positions unchanged.
    return rc.translated(16 - m_nOffsetA, 0);
}

QPoint CLaderampe3::StreifenEditorPos() const
{
    // Right of the radio buttons, at the top of the panel.
    const QRect fsm = ControlRect(kIdFsm), ladung = ControlRect(kIdLadeeinheiten);
    // The strip sits 8 pixels right of the wider radio button, level with the top of the load-unit
    // button.
    return QPoint(std::max(fsm.right(), ladung.right()) + 8, ladung.top());
}

QPoint CLaderampe3::StreifenMehrerePos() const
{
    // Right of the search field and of the check box under it, below the clear button, so that none of
    // them covers another (a longer text of the check box pushes it on).
    const int nRechts = std::max(ControlRect(kIdSuche).right(), ControlRect(kIdAnsicht).right());
    // The strip sits 3 pixels right of the search field or the check box, whichever reaches
    // further, and 3 pixels below the clear button.
    return QPoint(nRechts + 1 + 2, ControlRect(kIdLeeren).bottom() + 3);
}

// Only ids other than kIdListe are asked for here, while ControlRect(kIdListe) asks for
// PanelBreite, so the two never recurse.
int CLaderampe3::PanelBreite() const
{
    // The panel reaches past its widest row, at least to where the strip began in the table.
    int nRechts = 165 - 10;
    for (int id : {int(kIdLadeeinheiten), int(kIdFsm), int(kIdLeeren), int(kIdAnsicht)})
        nRechts = std::max(nRechts, ControlRect(id).right() - (16 - m_nOffsetA));
    if (m_pStreifenEditor && m_pStreifenEditor->HasWindow())
        nRechts = std::max(nRechts, StreifenEditorPos().x() - (16 - m_nOffsetA) + m_pStreifenEditor->width());
    if (m_pStreifenMehrere && m_pStreifenMehrere->HasWindow())
        nRechts =
            std::max(nRechts, StreifenMehrerePos().x() - (16 - m_nOffsetA) + m_pStreifenMehrere->width());
    // Each right edge is taken back without the shift, and 10 pixels of margin are added. When
    // nothing reaches past 155, the panel is 165 wide, which is the strip's left edge in the
    // table.
    return nRechts + 10;
}

void CLaderampe3::LayoutControls()
{
    // LayoutControls can run before ErzeugeControls, through resize in Create, through SetOffsets
    // or through CalcExtent. The strip is made last, so its absence means the controls are not all
    // there yet.
    if (!m_pListe)
        return;
    const std::pair<QWidget*, int> ctrls[] = {{m_pLadeeinheiten, kIdLadeeinheiten},
                                              {m_pFsm, kIdFsm},
                                              {m_pLabelFilter, kLabelFilter},
                                              {m_pFilter, kIdFilter},
                                              {m_pLeeren, kIdLeeren},
                                              {m_pLabelSuche, kLabelSuche},
                                              {m_pSuche, kIdSuche},
                                              {m_pAnsicht, kIdAnsicht},
                                              {m_pListe, kIdListe}};
    for (const auto& [w, id] : ctrls)
        w->setGeometry(ControlRect(id));
    if (m_pStreifenMehrere && m_pStreifenMehrere->HasWindow())
        m_pStreifenMehrere->SetWindowPosAndShape(StreifenMehrerePos().x(), StreifenMehrerePos().y());
    if (m_pStreifenEditor && m_pStreifenEditor->HasWindow())
        m_pStreifenEditor->SetWindowPosAndShape(StreifenEditorPos().x(), StreifenEditorPos().y());
}

int CLaderampe3::VorderRandPixel() const
{
    // The vehicle model keeps no offset of the load area's front in the drawing.
    return 0;
}

QRect CLaderampe3::GetRampenRect() const
{
    // Because VorderRandPixel answers 0, the rectangle starts at m_nX with the length and height
    // that CalcExtent worked out.
    return QRect(m_nX - VorderRandPixel(), 0, m_nLaenge, m_nHoehe);
}

void CLaderampe3::SetOffsets(int nA, int nB)
{
    // Offset A shifts every panel control and the strip by 16 - A. Offset B is stored without
    // affecting the layout here.
    m_nOffsetA = nA;
    m_nOffsetB = nB;
    LayoutControls();
}

bool CLaderampe3::CalcExtent(int nX, int nY)
{
    // Passing -1 keeps the current coordinate. Without a view or a vehicle the method answers
    // false and leaves every size as it was.
    if (nX != -1)
        m_nX = nX;
    if (nY != -1)
        m_nY = nY;
    CFahrzeug* f = m_pView ? m_pView->RampenFahrzeug() : nullptr;
    if (!f)
        return false;
    // The vehicle model keeps no front margins of the load area in the drawing, so they add nothing.
    m_nLaenge = m_pView->RampenPixel(f->GetLFLaenge());
    m_nHoehe = m_pView->RampenPixel(static_cast<double>(kRampenHoehe));
    // The window reaches the ramp's right edge. For example, m_nX 40 and length 600 give a
    // rectangle with right edge 639, so the width is 640.
    m_nBreite = GetRampenRect().right() + 1;
    m_nFensterHoehe = m_nHoehe;
    // Reposition clears this flag once the new geometry has been applied.
    m_bLayoutOffen = true;
    LayoutControls();
    return true;
}

void CLaderampe3::Reposition(int nY)
{
    if (!m_pView)
        return;
    if (nY != -1)
        m_nTop = nY;
    const QPoint scroll = m_pView->RampenScroll();
    // The ramp moves against the plan's scroll position, so it stays over the same part of the
    // plan. The band, laid out afterwards by LegeLeiste, keeps to the window instead.
    setGeometry(-scroll.x(), m_nTop - scroll.y(), m_nBreite, m_nFensterHoehe);
    update();
    LegeLeiste();
    m_bLayoutOffen = false;
}

void CLaderampe3::LegeLeiste()
{
    // Along the bottom of the plan's window, as wide as it.
    const QWidget* flaeche = parentWidget();
    if (!m_pLeiste || !flaeche)
        return;
    // The band is kLeistenHoehe pixels tall and as wide as the plan's window, at its bottom edge.
    // Its controls are laid out again because the strip's width depends on the band's width.
    m_pLeiste->setGeometry(0, flaeche->height() - kLeistenHoehe, flaeche->width(), kLeistenHoehe);
    LayoutControls();
}

void CLaderampe3::Show(bool bShow)
{
    // The extent is recomputed only when showing. Without a vehicle the ramp keeps its old
    // geometry but is shown all the same.
    if (bShow && CalcExtent(-1, -1))
        Reposition(-1);
    setVisible(bShow);
    if (m_pLeiste) {
        LegeLeiste();
        m_pLeiste->setVisible(bShow);
        if (bShow)
            m_pLeiste->raise();
    }
    // Hiding the ramp also closes the multiple-add popup, so the popup never outlives its ramp on
    // screen.
    if (!bShow && m_pPopup)
        m_pPopup->hide();
}

void CLaderampe3::ResetIndices()
{
    // Minus one means that no tile of either category is remembered.
    m_nIndex = -1;
    m_nFsmIndex = -1;
}

void CLaderampe3::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayoutControls();
}

void CLaderampe3::focusInEvent(QFocusEvent* /*e*/)
{
    // The ramp passes the focus straight on to the search field, so typing starts a strip search
    // at once.
    if (m_pSuche)
        m_pSuche->setFocus(Qt::OtherFocusReason);
}

// --- selection and the strip's notifications ------------------------------------------------------

void CLaderampe3::SelectionChanged(const sHLBItemData* /*entry*/)
{
    m_nIndex = m_pListe ? m_pListe->GetCurSel() : -1;
    // An entry is taken only while the strip has a selection. Without one, the index falls back to
    // -1, so the two never disagree.
    m_pEintrag = m_nIndex >= 0 && m_pAdapter ? m_pAdapter->SelectedSharedEntry() : nullptr;
    if (!m_pEintrag)
        m_nIndex = -1;
    // Every new selection puts the tile's mass into the popup, replacing any mass typed there
    // before.
    if (m_pEintrag && m_pPopup)
        m_pPopup->SetMasse(m_pEintrag->item.m_dMasse);
    SchreibeMehrere();
    AktualisiereKnoepfe();
    update();
}

void CLaderampe3::EintragWeg()
{
    // Dropping the entry also clears both mark flags. The button text and the enabled state then
    // show that nothing is selected.
    m_pEintrag.reset();
    m_nIndex = -1;
    m_bMarken = m_bMarkenGedrueckt = false;
    SchreibeMehrere();
    AktualisiereKnoepfe();
    update();
}

void CLaderampe3::ViewModeChanged(int mode)
{
    if (m_pAnsicht)
        m_pAnsicht->setChecked(mode != 0);
}

void CLaderampe3::ListRefilled()
{
    if (!m_pAdapter)
        return;
    // Refills started by other adapters arrive here too. The radio buttons, the search text and
    // the view check box are therefore re-read from the adapter instead of being assumed.
    int nKategorie = 0;
    m_pAdapter->GetFilter(&nKategorie, nullptr);
    if (m_pLadeeinheiten) {
        m_pLadeeinheiten->setChecked(nKategorie == 0);
        m_pFsm->setChecked(nKategorie != 0);
    }
    // The field's own write, which restarts no search.
    if (m_pSuche)
        m_pSuche->SetText(std::nullopt);
    if (m_pAnsicht)
        m_pAnsicht->setChecked(m_pAdapter->ViewMode() != 0);
    // An entry deleted, edited or filtered out through any strip no longer stands on the ramp.
    if (m_pEintrag && !m_pAdapter->Shows(m_pEintrag.get()))
        EintragWeg();
}

void CLaderampe3::EntryActivated(const sHLBItemData* /*entry*/)
{
    // A posted command runs only after the strip's notification has returned, so the editor never
    // opens inside the strip's own event handling.
    QCoreApplication::postEvent(this, new CommandEvent(Befehle::kCmdRampenKatalog));
}

// --- commands -------------------------------------------------------------------------------------

bool CLaderampe3::OnBefehl(int nId)
{
    // The adapter's current category and search text are read first. The radio commands compare
    // against them, and the editor opener receives them.
    int nKategorie = 0;
    QString suche;
    if (m_pAdapter)
        m_pAdapter->GetFilter(&nKategorie, &suche);
    switch (nId) {
    case Befehle::kCmdRampenKatalog: {
        // With no opener installed, the command is consumed without effect.
        if (!Oeffner())
            return true;
        QWidget* panel[] = {m_pLadeeinheiten,  m_pFsm,   m_pLabelFilter, m_pFilter, m_pLeeren,
                            m_pLabelSuche,     m_pSuche, m_pAnsicht,     m_pListe,  m_pStreifenEditor,
                            m_pStreifenMehrere};
        // The whole panel is hidden while the editor is open, and m_bEditorOffen tells painting
        // about it.
        for (QWidget* w : panel)
            if (w)
                w->hide();
        m_bEditorOffen = true;
        update();
        // The opener can destroy this ramp before it returns. The QPointer is then null, and no
        // member is touched after that.
        QPointer<CLaderampe3> self(this);
        // The opener receives the band's bottom-left corner in screen coordinates, together with
        // the category and the search text.
        Oeffner()(this, m_pLeiste->mapToGlobal(QPoint(0, m_pLeiste->height())), nKategorie, suche);
        if (!self)
            return true;
        m_bEditorOffen = false;
        for (QWidget* w : panel)
            if (w)
                w->setVisible(true);
        update();
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    case kIdLadeeinheiten:
        // A radio command refills only when the category really changes. It clears the search and
        // selects the first tile.
        if (nKategorie != 0)
            m_pAdapter->SetFilter(0, QString(), true);
        return true;
    case kIdFsm:
        if (nKategorie == 0)
            m_pAdapter->SetFilter(1, QString(), true);
        return true;
    case kIdAnsicht:
        m_pAdapter->SetViewMode(m_pAnsicht->isChecked() ? 1 : 0);
        return true;
    case kIdLeeren:
        m_pSuchfelder->Clear();
        return true;
    case Befehle::kCmdMehrereHinzufuegen:
        // Only a selected load unit can be added several times. The strip stays hidden while the
        // popup is open, and the popup's ClosedEvent shows it again.
        if (nKategorie != 0 || !m_pEintrag)
            return true;
        if (m_pStreifenMehrere)
            m_pStreifenMehrere->hide();
        m_pPopup->ShowAtCursor(-35, 35, CDlgTooltip::kAbove);
        return true;
    default:
        return false;
    }
}

void CLaderampe3::AktualisiereKnoepfe()
{
    // UpdateCmdUI makes each strip send CommandUpdateEvents for its buttons, which event answers
    // from the category, the entry and the opener.
    for (CRibBtnContainer* s : {m_pStreifenEditor, m_pStreifenMehrere})
        if (s && s->HasWindow())
            s->UpdateCmdUI();
}

QString CLaderampe3::MehrereText() const
{
    const int nAnzahl = m_pPopup ? m_pPopup->GetAnzahl() : 1;
    if (!m_pEintrag)
        return QString::asprintf("%ix\n???", nAnzahl);
    // The popup holds the tile's mass from the selection on, and the mass last added with after that.
    const double dTonnen = m_pPopup ? m_pPopup->GetMasse() : m_pEintrag->item.m_dMasse;
    return QString::asprintf("%ix\n%.0fkg", nAnzahl, dTonnen * 1000.0);
}

void CLaderampe3::SchreibeMehrere()
{
    if (m_pStreifenMehrere && m_pStreifenMehrere->HasWindow())
        m_pStreifenMehrere->SetButtonText(Befehle::kCmdMehrereHinzufuegen, MehrereText());
}

void CLaderampe3::AnzahlGeaendert(int /*nAnzahl*/)
{
    // Every change of count in the popup rewrites the button text at once.
    SchreibeMehrere();
}

void CLaderampe3::MehrereHinzufuegen(int nAnzahl, double dTonnen)
{
    if (!m_pEintrag || !m_pView)
        return;
    // The view adds nAnzahl copies of the selected template with the given mass and the ramp's
    // current rotation. The focus then goes back to the view.
    m_pView->RampenMehrere(Vorlage(), nAnzahl, dTonnen, m_nDrehung);
    m_pView->RampenFokus();
    // The button shows the count and mass just added, however the popup closes after.
    SchreibeMehrere();
}

SLadungVorlage CLaderampe3::Vorlage() const
{
    // With nothing selected, a default-built template is returned.
    return m_pEintrag ? VorlageAus(m_pEintrag->item) : SLadungVorlage();
}

// Copies the kind, name, dimensions, centre of gravity, mass, text and picture fields field by
// field into a load template.
SLadungVorlage CLaderampe3::VorlageAus(const tagItemData& i)
{
    SLadungVorlage v;
    v.nArt = i.m_nArt;
    v.strName = i.m_strName;
    v.dLaenge = i.m_dLaenge;
    v.dBreite = i.m_dBreite;
    v.dHoehe = i.m_dHoehe;
    v.dSPLaenge = i.m_dSPLaenge;
    v.dSPBreite = i.m_dSPBreite;
    v.dSPHoehe = i.m_dSPHoehe;
    v.dMasse = i.m_dMasse;
    v.strText = i.m_strText;
    v.strBildDatei = i.m_strBildDatei;
    v.strBildQuelle = i.m_strBildQuelle;
    return v;
}

bool CLaderampe3::event(QEvent* e)
{
    // Command events run OnBefehl and are consumed, whether or not the id is known.
    if (e->type() == CommandEvent::kType) {
        OnBefehl(static_cast<int>(static_cast<CommandEvent*>(e)->Id()));
        return true;
    }
    if (e->type() == CommandUpdateEvent::EventType()) {
        auto* u = static_cast<CommandUpdateEvent*>(e);
        int nKategorie = 0;
        if (m_pAdapter)
            m_pAdapter->GetFilter(&nKategorie, nullptr);
        // The multiple-add button is enabled only for a selected load unit, and the catalogue
        // button only when an opener is installed. Other ids are consumed unchanged.
        if (u->Id() == Befehle::kCmdMehrereHinzufuegen)
            u->Enable(nKategorie == 0 && m_pEintrag != nullptr);
        else if (u->Id() == Befehle::kCmdRampenKatalog)
            u->Enable(static_cast<bool>(Oeffner()));
        return true;
    }
    // Every ClosedEvent is consumed. Only one from this ramp's own popup shows the multiple-add
    // strip again.
    if (e->type() == CDlgTooltip::ClosedEvent::kType) {
        if (static_cast<CDlgTooltip::ClosedEvent*>(e)->Panel() == m_pPopup && m_pStreifenMehrere)
            m_pStreifenMehrere->show();
        return true;
    }
    return QWidget::event(e);
}

// --- keyboard -------------------------------------------------------------------------------------

const std::vector<int>& CLaderampe3::TabReihe()
{
    // This is the fixed order that Tab follows through the strip, the panel and the catalogue
    // button, in both directions.
    static const std::vector<int> reihe = {
        kIdListe,  kIdLadeeinheiten, kIdFsm,     kIdFilter,
        kIdLeeren, kIdSuche,         kIdAnsicht, Befehle::kCmdRampenKatalog};
    return reihe;
}

void CLaderampe3::FokusAuf(int nId)
{
    if (nId == Befehle::kCmdRampenKatalog) {
        // The catalogue button lives inside the button strip, so the strip is asked to focus it.
        if (m_pStreifenEditor)
            m_pStreifenEditor->SetButtonFocus(Befehle::kCmdRampenKatalog);
        return;
    }
    if (nId == kIdListe) {
        // The strip shows the focus on its selected tile.
        m_pListe->Canvas()->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget* w = Control(nId);
    if (!w)
        return;
    w->setFocus(Qt::TabFocusReason);
    // A line edit reached by Tab has all of its text selected, so typing replaces it.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->selectAll();
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        edit->selectAll();
    }
}

bool CLaderampe3::focusNextPrevChild(bool next)
{
    return TabWeiter(window()->focusWidget(), next);
}

bool CLaderampe3::TabWeiter(QWidget* fokus, bool next)
{
    const std::vector<int>& reihe = TabReihe();
    int nAt = -1;
    for (std::size_t i = 0; i < reihe.size() && nAt < 0; ++i) {
        QWidget* w = Control(reihe[i]);
        // The focus may sit on a child of a control, such as the strip's canvas, so ancestry
        // counts as a match.
        if (w && fokus && (w == fokus || w->isAncestorOf(fokus)))
            nAt = static_cast<int>(i);
    }
    if (nAt < 0)
        return QWidget::focusNextPrevChild(next);
    const int n = static_cast<int>(reihe.size());
    for (int k = 1; k <= n; ++k) {
        // The double modulo wraps both ways. Example with 8 ids, nAt 0 and going back: (0-1)%8 is
        // -1 in C++, +8 gives 7, so the catalogue button comes next.
        const int nId = reihe[static_cast<std::size_t>(((nAt + (next ? k : -k)) % n + n) % n)];
        // Of the two radio buttons only the checked one takes the focus.
        if ((nId == kIdLadeeinheiten && !m_pLadeeinheiten->isChecked()) ||
            (nId == kIdFsm && !m_pFsm->isChecked()))
            continue;
        // A disabled editor button is passed over.
        if (QWidget* w = Control(nId); !w || !w->isEnabled())
            continue;
        FokusAuf(nId);
        return true;
    }
    // This answers true even when no control could take the focus, so Qt moves it nowhere else.
    return true;
}

bool CLaderampe3::eventFilter(QObject* watched, QEvent* e)
{
    // A resize of the ramp area places the band again. The event then goes on unfiltered.
    if (watched == parentWidget() && e->type() == QEvent::Resize) {
        LegeLeiste();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const int nId = ControlId::Of(watched);
    // Up or Down on either radio button checks the other one, focuses it and runs its command,
    // which switches the strip's category.
    if ((watched == m_pLadeeinheiten || watched == m_pFsm) &&
        (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
        QRadioButton* andere = watched == m_pLadeeinheiten ? m_pFsm : m_pLadeeinheiten;
        andere->setChecked(true);
        static_cast<QRadioButton*>(watched)->setChecked(false);
        andere->setFocus(Qt::TabFocusReason);
        OnBefehl(ControlId::Of(andere));
        return true;
    }
    // The panel and the strip lie in the band, outside the ramp, so their Tab comes here.
    auto* w = qobject_cast<QWidget*>(watched);
    // Tab with Ctrl or Alt is left to Qt. Plain Tab and Backtab from anything inside the band
    // follow the ramp's order, and Shift+Tab counts as backward.
    if (w && m_pLeiste && m_pLeiste->isAncestorOf(w) &&
        (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return TabWeiter(static_cast<QWidget*>(watched),
                         k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
    // Return or Enter on the catalogue button or the clear button runs its command, just as a
    // click does.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        (nId == Befehle::kCmdRampenKatalog || nId == kIdLeeren)) {
        OnBefehl(nId);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
