// One edit of a document: the marks, the recalculation, the views told and the caption, in one place.
#include "model/document/DokumentBearbeitung.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/plan/CQOR.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"

#include <algorithm>

DokumentBearbeitung::DokumentBearbeitung(CQOR1Doc& doc) : m_doc(doc) {}

DokumentBearbeitung::~DokumentBearbeitung()
{
    Schliesse();
}

void DokumentBearbeitung::Melde(CFahrzeug& f, Nachrechnung e, bool bMarkiert)
{
    for (Gemeldet& g : m_gemeldet)
        if (g.pFahrzeug == &f) {
            g.eNachrechnung = std::max(g.eNachrechnung, e);
            g.bMarkiert = g.bMarkiert || bMarkiert;
            return;
        }
    m_gemeldet.push_back({&f, e, bMarkiert});
}

void DokumentBearbeitung::Geaendert(CFahrzeug& f, Nachrechnung e)
{
    Melde(f, e, false);
}

void DokumentBearbeitung::Markiere(CFahrzeug& f, Nachrechnung e)
{
    Melde(f, e, true);
}

bool DokumentBearbeitung::Schliesse()
{
    if (m_bGeschlossen)
        return false;
    m_bGeschlossen = true;
    // The marks first, from the records as the edit left them; the recalculation below changes none of
    // what the file keeps.
    Nachrechnung eNachrechnung = Nachrechnung::kKeine;
    std::vector<CFahrzeug*> ladungenBewegt;
    bool bGeaendert = false;
    for (CFahrzeug* v : {m_doc.GetFirstFahrzeug(), m_doc.GetAnhaenger()}) {
        if (!v)
            continue;
        const auto it = std::find_if(m_gemeldet.begin(), m_gemeldet.end(),
                                     [v](const Gemeldet& g) { return g.pFahrzeug == v; });
        const bool bMarkiert = it != m_gemeldet.end() && it->bMarkiert;
        if (!bMarkiert && !m_doc.WeichtVomStandAb(v))
            continue;
        bGeaendert = true;
        // A change nobody named is worked out as a change of the vehicle.
        const Nachrechnung e = it != m_gemeldet.end() ? it->eNachrechnung : Nachrechnung::kFahrzeug;
        eNachrechnung = std::max(eNachrechnung, e);
        CQOR* q = v->GetQor();
        if (e == Nachrechnung::kLadungen && q && v->GetArt() != FahrzeugArt::kSattelzugmaschine) {
            q->m_bModified = 1;
            ladungenBewegt.push_back(v);
        } else {
            v->m_bModified = 1;
        }
    }
    if (!bGeaendert) {
        if (m_bAnsicht)
            m_doc.RedrawViews();
        return false;
    }
    switch (eNachrechnung) {
    case Nachrechnung::kKeine:
        break;
    case Nachrechnung::kLadungen:
        // The curve the recalculation builds is the vehicle's: its chart need not be rebuilt for loads.
        for (CFahrzeug* v : ladungenBewegt) {
            v->SetLadungBewegt();
            v->GetQor()->UpdateSchwerpunkt();
        }
        m_doc.OnLadungChanged(true);
        break;
    case Nachrechnung::kFahrzeug:
        if (DocumentHost* pHost = m_doc.GetHost())
            pHost->UpdateAllViews(UpdateHinweis::kBearbeitet, false);
        m_doc.OnFahrzeugChanged(true);
        break;
    }
    m_doc.MerkeBearbeitungsStand();
    m_doc.RedrawViews();
    m_doc.UpdateFrameTitle();
    return true;
}
