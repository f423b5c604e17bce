// The payload-at-position dialog: the permissible payload for a centre-of-gravity position on the load area.
#pragma once

#include "views/CGetAnsView.h"
#include "views/ILastDlg.h"

#include <QDialog>
#include <QPointer>

#include <optional>
#include <utility>

class CFahrzeug;
class QLineEdit;
class QShortcut;

// A tool window bound to one template view, shown without activation at the top-right of the view and
// kept above the view's main window (its parent) while open. It closes when its view goes; on
// destruction every template view drops its pick line.
class CLastDlg : public QDialog, public ILastDlg
{
    Q_OBJECT

public:
    static constexpr quint32 kTemplateId = 170;
    static constexpr int kIdPosition = 1044;
    static constexpr int kIdNutzlast = 1047;
    static constexpr int kIdZweiterWert = 1045;
    static constexpr int kIdBerechnen = 1046;
    static constexpr int kIdPickMode = 1013;
    static constexpr double kSchrittMm = 100.0;
    // Messages of the view, posted as events: caption, Enter (recompute), '+' and '-'.
    static constexpr int kMsgTitel = 0x8015;
    static constexpr int kMsgEnter = 0x8016;
    static constexpr int kMsgPlus = 0x8017;
    static constexpr int kMsgMinus = 0x8018;

    // The figure as the dialog keeps it: cut to 0.01 t toward zero.
    static double Kuerze(double dTonnen);

    explicit CLastDlg(CGetAnsView* pView);
    ~CLastDlg() override;

    // Shows the dialog at the top-right of its view's client area without activating it.
    void ZeigeOhneAktivierung();

    // ILastDlg
    void UpdateFromPosition(bool bNotify) override;
    void Schritt(int nRichtung) override;
    void UpdateCaption() override;
    void TogglePickMode(const QPoint* pt) override;
    void UpdateDataGuarded(bool bSave) override;
    double GetPosition() const override { return m_dPosition; }
    void SetPosition(double dMm) override;
    bool IsPickMode() const override { return m_bPickMode; }
    void NimmPickOrt(double dX) override;
    CGetAnsView* GetOwnerView() const override { return m_pView; }
    QWidget* GetWidget() override { return this; }

    double GetNutzlast() const { return m_dErgebnis[0]; }
    double GetZweiterWert() const { return m_dErgebnis[1]; }
    bool IsUngueltig() const { return m_bUngueltig; }
    QLineEdit* Feld(int id) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void accept() override;
    void reject() override;

    // The positions the field takes (mm), as the figures are taken on the load area: from its front
    // (a semi-trailer tractor's from its coupling) to its end; none without a vehicle.
    std::optional<std::pair<double, double>> PositionsBereich() const;

private:
    CFahrzeug* ArbeitsFahrzeug() const;
    double Versatz(const CFahrzeug* f) const;
    // Reads the typed position; one that is no whole number inside PositionsBereich is refused with a
    // message naming the range, keeps its text and the position before it, and answers false.
    bool LiesPosition();
    bool IstImDokument(const CFahrzeug* p) const;
    // The width a title bar needs to show the whole caption.
    int TitelBreite() const;
    // Widens the dialog to its caption; never narrower than its template.
    void PasseBreiteAnTitel();

    QPointer<CGetAnsView> m_pView;
    int m_nVorlageBreite = 0;
    // Escape anywhere in its view's main window closes the dialog while it shows: it opens without taking
    // the keys, and the focus may be on the control that opened it.
    QPointer<QShortcut> m_pEscape;
    double m_dPosition = 0.0; // mm
    double m_dErgebnis[2] = {0.0, 0.0};
    bool m_bUngueltig = false;
    bool m_bPickMode = false;
    // Compared with the document's vehicles only, never used while it may be gone.
    const CFahrzeug* m_pGemerkt = nullptr;
    bool m_bGuard = false;
    bool m_bPositionAbgelehnt = false;
    // The position's text as the dialog last wrote it: read again, it is the position it came from
    // (which may lie beyond the load area, where the figures are taken at its end).
    QString m_strPositionGezeigt;
};
