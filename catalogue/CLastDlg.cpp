// The payload-at-position dialog: position field, stepping, pick mode and the payload at the position.
#include "catalogue/CLastDlg.h"

#include "model/document/CQOR1Doc.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/SYs2X.h"
#include "ui/ControlId.h"
#include "ui/DialogTemplateLoader.h"
#include "ui/FieldRange.h"
#include "ui/IMessageBoxService.h"
#include "ui/NumberRefusal.h"
#include "views/CGetAnsView.h"
#include "views/ILastDlgView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {
// The refusal message's frame, caption and button.
constexpr quint32 kTextPruefen = 455;
constexpr int kTextTitel = 273;
constexpr int kTextOk = 668;
// What a window manager's title bar takes beside the caption (icon, buttons, margins), in lines of the
// caption's font.
constexpr int kTitelleisteZeilen = 7;
} // namespace

double CLastDlg::Kuerze(double dTonnen)
{
    // A small allowance keeps 2.3 from becoming 2.29 by its binary form.
    const double d = dTonnen * 100.0;
    return std::trunc(d + (d < 0.0 ? -1e-7 : 1e-7)) / 100.0;
}

// A tool window of the view's main window: the window system keeps it above that window, so a click
// into the main window leaves it in sight, and it goes with that window.
CLastDlg::CLastDlg(CGetAnsView* pView) : QDialog(pView ? pView->window() : nullptr, Qt::Tool), m_pView(pView)
{
    QString fehler;
    DialogTemplateLoader::Load(kTemplateId, this, &fehler);
    m_nVorlageBreite = width();
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The position field keeps what is typed or pasted; a text that is no position on the load area is
    // refused with the range when it is read.
    if (QLineEdit* pos = Feld(kIdPosition))
        pos->installEventFilter(this);
    for (int id : {kIdNutzlast, kIdZweiterWert})
        if (QLineEdit* f = Feld(id))
            f->setReadOnly(true);
    if (auto* rechnen = qobject_cast<QPushButton*>(ControlId::Find(this, kIdBerechnen))) {
        rechnen->setDefault(true);
        connect(rechnen, &QAbstractButton::clicked, this, [this] {
            UpdateDataGuarded(true);
            if (m_bPositionAbgelehnt)
                return;
            UpdateFromPosition(true);
            if (QLineEdit* pos = Feld(kIdPosition)) {
                pos->setFocus();
                pos->selectAll();
            }
        });
    }
    if (auto* pick = qobject_cast<QCheckBox*>(ControlId::Find(this, kIdPickMode)))
        connect(pick, &QAbstractButton::clicked, this, [this] { TogglePickMode(nullptr); });
    if (auto* ok = qobject_cast<QAbstractButton*>(ControlId::Find(this, 1)))
        connect(ok, &QAbstractButton::clicked, this, &CLastDlg::accept);
    // The dialog never outlives its view.
    if (pView) {
        connect(pView, &QObject::destroyed, this, &QObject::deleteLater);
        // On the view's main window, not the view: keys reach the frame's controls too, outside the
        // document's window that holds the view.
        m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), pView->window(), nullptr, nullptr,
                                  Qt::WindowShortcut);
        m_pEscape->setEnabled(false);
        connect(m_pEscape, &QShortcut::activated, this, [this] {
            if (isVisible())
                close();
        });
    }
    UpdateCaption();
    UpdateDataGuarded(false);
}

CLastDlg::~CLastDlg()
{
    delete m_pEscape.data();
    // Every template view drops its pick line; the owner is repainted.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* view = dynamic_cast<ILastDlgView*>(w)) {
            view->ClearPickLine();
            w->update();
        }
}

QLineEdit* CLastDlg::Feld(int id) const
{
    return qobject_cast<QLineEdit*>(ControlId::Find(this, id));
}

void CLastDlg::ZeigeOhneAktivierung()
{
    if (m_pView) {
        QWidget* client = m_pView->viewport() ? m_pView->viewport() : m_pView.data();
        const QPoint rechtsOben = client->mapToGlobal(QPoint(client->width(), 0));
        move(rechtsOben.x() - frameGeometry().width(), rechtsOben.y());
    }
    show();
}

CFahrzeug* CLastDlg::ArbeitsFahrzeug() const
{
    CQOR1Doc* doc = m_pView ? m_pView->GetDocument() : nullptr;
    return doc ? doc->GetAktivFahrzeug(true) : nullptr;
}

bool CLastDlg::IstImDokument(const CFahrzeug* p) const
{
    CQOR1Doc* doc = m_pView ? m_pView->GetDocument() : nullptr;
    return doc && p && (p == doc->GetFirstFahrzeug() || p == doc->GetAnhaenger() || p == doc->GetFahrzeug());
}

void CLastDlg::UpdateCaption()
{
    // The vehicle whose figures the dialog shows: a pick on the other vehicle of a pair makes that one
    // the vehicle worked on, and a tractor's figures are taken on its semi-trailer's load area.
    const CFahrzeug* f = ArbeitsFahrzeug();
    setWindowTitle(QString::fromStdString(FormatResChecked(375, {f ? f->m_strName : std::string()})));
    PasseBreiteAnTitel();
    // The position field takes a place on that vehicle's load area.
    SetFieldRange(Feld(kIdPosition), PositionsBereich());
}

int CLastDlg::TitelBreite() const
{
    // Title bars draw their caption in the window's font, mostly bold.
    QFont titel = font();
    titel.setBold(true);
    const QFontMetrics metrics(titel);
    return metrics.horizontalAdvance(windowTitle()) + kTitelleisteZeilen * metrics.height();
}

void CLastDlg::PasseBreiteAnTitel()
{
    // The template's width, or wider where the caption needs it (the vehicle's name is in it), within
    // the screen; the OK button keeps its place at the right edge, and a shown dialog its right edge.
    int breite = std::max(m_nVorlageBreite, TitelBreite());
    if (const QScreen* s = screen())
        breite = std::min(breite, std::max(m_nVorlageBreite, s->availableGeometry().width()));
    const int mehr = breite - width();
    if (mehr == 0)
        return;
    if (QWidget* ok = ControlId::Find(this, 1))
        ok->move(ok->x() + mehr, ok->y());
    const int rechts = x() + width();
    resize(breite, height());
    if (isVisible())
        move(rechts - breite, y());
}

void CLastDlg::SetPosition(double dMm)
{
    m_dPosition = dMm;
    UpdateDataGuarded(false);
}

void CLastDlg::UpdateDataGuarded(bool bSave)
{
    m_bGuard = true;
    if (bSave) {
        LiesPosition();
    } else {
        m_bPositionAbgelehnt = false;
        m_strPositionGezeigt = QString::asprintf("%.0f", m_dPosition);
        if (QLineEdit* pos = Feld(kIdPosition))
            pos->setText(m_strPositionGezeigt);
        const QString keine = QString::fromStdString(LoadResString(374));
        const int ids[2] = {kIdNutzlast, kIdZweiterWert};
        for (int i = 0; i < 2; ++i)
            if (QLineEdit* f = Feld(ids[i]))
                f->setText(m_bUngueltig ? keine : QString::asprintf("%.0f", m_dErgebnis[i] * 1000.0));
    }
    m_bGuard = false;
}

double CLastDlg::Versatz(const CFahrzeug* f) const
{
    // A semi-trailer tractor measures from its coupling; every other vehicle from the load-area front.
    if (f && f->GetArt() == FahrzeugArt::kSattelzugmaschine)
        if (auto* z = dynamic_cast<const CSattelzugmaschine*>(f))
            return z->GetSattelX();
    return 0.0;
}

std::optional<std::pair<double, double>> CLastDlg::PositionsBereich() const
{
    const CFahrzeug* f = ArbeitsFahrzeug();
    if (!f)
        return std::nullopt;
    const double dVersatz = Versatz(f);
    return WholeNumberRange(-dVersatz * 1000.0, (std::max(0.0, f->GetLFLaenge()) - dVersatz) * 1000.0);
}

bool CLastDlg::LiesPosition()
{
    QLineEdit* pos = Feld(kIdPosition);
    if (!pos)
        return true;
    const QString typed = pos->text();
    if (typed == m_strPositionGezeigt) {
        m_bPositionAbgelehnt = false;
        return true;
    }
    const std::optional<std::pair<double, double>> bereich = PositionsBereich();
    SetFieldRange(pos, bereich);
    NumberEntry entry = ReadNumberEntry(typed, true, bereich);
    if (entry.status == NumberEntry::Status::kEmpty)
        entry.status = NumberEntry::Status::kNoNumber;
    m_bPositionAbgelehnt = !entry.IsTaken();
    if (entry.IsTaken()) {
        m_dPosition = entry.value;
        return true;
    }
    IMessageBoxService::HtmlBox box;
    box.text = QString::fromStdString(FormatResChecked(
        kTextPruefen, {NumberRefusalText(typed, entry.status, true, bereich, 0).toStdString()}));
    box.captionId = kTextTitel;
    box.buttons = {{kTextOk, kTextOk}};
    MessageBoxes().ShowHtml(this, box, nullptr);
    // The keys go on to this dialog, Escape among them, whichever window the message handed back to.
    activateWindow();
    pos->setText(typed);
    pos->setFocus();
    pos->selectAll();
    return false;
}

void CLastDlg::UpdateFromPosition(bool bNotify)
{
    if (!m_bGuard) {
        UpdateDataGuarded(true);
        if (m_bPositionAbgelehnt)
            return;
    }
    if (m_pGemerkt && !IstImDokument(m_pGemerkt)) {
        m_bPickMode = false;
        m_pGemerkt = nullptr;
        if (auto* pick = qobject_cast<QCheckBox*>(ControlId::Find(this, kIdPickMode)))
            pick->setChecked(false);
    }
    CFahrzeug* f = ArbeitsFahrzeug();
    if (!f) {
        m_bUngueltig = true;
        m_dErgebnis[0] = m_dErgebnis[1] = 0.0;
        UpdateDataGuarded(false);
        return;
    }
    const double dVersatz = Versatz(f);
    const double x = std::clamp(m_dPosition / 1000.0 + dVersatz, 0.0, std::max(0.0, f->GetLFLaenge()));
    SYs2X punkt;
    punkt.m_dX = x;
    if (f->CalcKurvenpunkt(&punkt) == 1) {
        m_bUngueltig = false;
        m_dErgebnis[0] = Kuerze(punkt.m_dMaxLast);
        m_dErgebnis[1] = std::max(0.0, Kuerze(punkt.m_dMinLast));
    } else {
        m_bUngueltig = true;
        m_dErgebnis[0] = m_dErgebnis[1] = 0.0;
    }
    m_dPosition = std::round((x - dVersatz) * 1000.0);
    UpdateDataGuarded(false);
    UpdateCaption();
    if (bNotify)
        if (auto* view = dynamic_cast<ILastDlgView*>(m_pView.data()))
            view->SetPickPosition(x, f, true);
}

void CLastDlg::Schritt(int nRichtung)
{
    if (!m_bGuard) {
        UpdateDataGuarded(true);
        if (m_bPositionAbgelehnt)
            return;
    }
    CFahrzeug* f = ArbeitsFahrzeug();
    const double neu = m_dPosition + (nRichtung >= 0 ? kSchrittMm : -kSchrittMm);
    const double laenge = f ? f->GetLFLaenge() * 1000.0 : 0.0;
    // A step past either end of the load area is not taken.
    if (neu < 0.0 || neu > laenge + 1e-6)
        return;
    m_dPosition = neu;
    UpdateDataGuarded(false);
    UpdateFromPosition(true);
}

void CLastDlg::NimmPickOrt(double dX)
{
    const CFahrzeug* f = ArbeitsFahrzeug();
    if (!f)
        return;
    m_dPosition = std::round((dX - Versatz(f)) * 1000.0);
    UpdateDataGuarded(false);
    UpdateFromPosition(true);
    if (m_bPickMode)
        TogglePickMode(nullptr);
}

void CLastDlg::TogglePickMode(const QPoint* pt)
{
    m_bPickMode = !m_bPickMode;
    if (m_bPickMode) {
        CQOR1Doc* doc = m_pView ? m_pView->GetDocument() : nullptr;
        m_pGemerkt = doc ? doc->GetAktivFahrzeug(false) : nullptr;
    } else {
        m_pGemerkt = nullptr;
        if (pt)
            if (auto* view = dynamic_cast<ILastDlgView*>(m_pView.data())) {
                view->ClearPickLine();
                m_pView->viewport()->update();
            }
    }
    if (auto* pick = qobject_cast<QCheckBox*>(ControlId::Find(this, kIdPickMode)))
        pick->setChecked(m_bPickMode);
}

bool CLastDlg::event(QEvent* event)
{
    switch (int(event->type())) {
    case kMsgTitel:
        UpdateCaption();
        return true;
    case kMsgEnter:
        UpdateFromPosition(true);
        return true;
    case kMsgPlus:
        Schritt(1);
        return true;
    case kMsgMinus:
        Schritt(-1);
        return true;
    case QEvent::Show:
    case QEvent::Hide:
        if (m_pEscape)
            m_pEscape->setEnabled(event->type() == QEvent::Show);
        return QDialog::event(event);
    default:
        return QDialog::event(event);
    }
}

bool CLastDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Feld(kIdPosition) && event->type() == QEvent::KeyPress) {
        // '+' and '-' step the position; every other key types as in any field.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text == QLatin1String("+") || text == QLatin1String("-")) {
            Schritt(text == QLatin1String("+") ? 1 : -1);
            return true;
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void CLastDlg::reject()
{
    // Escape and the close box end the dialog without reading the field: a text refused a moment ago
    // does not hold it, and the dialog is gone, not hidden for the template tab to show again.
    QDialog::reject();
    deleteLater();
}

void CLastDlg::accept()
{
    UpdateDataGuarded(true);
    if (m_bPositionAbgelehnt)
        return;
    QDialog::accept();
    deleteLater();
}
