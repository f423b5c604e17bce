// One edit of a document: the marks, the recalculation, the views told and the caption, in one place.
#include "model/document/DokumentBearbeitung.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/plan/CQOR.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"

#include <algorithm>
#include <cstdint>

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

void DokumentBearbeitung::RechneNach(Nachrechnung e, const std::vector<CFahrzeug*>& ladungenBewegt,
                                     const std::vector<CFahrzeug*>& geaendert)
{
    switch (e) {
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
        // An edit of the vehicle may have moved its loads (a narrowed load area): the recalculation
        // takes their centre of gravity as they stand now.
        for (CFahrzeug* v : geaendert)
            if (CQOR* q = v->GetQor())
                q->UpdateSchwerpunkt();
        if (DocumentHost* pHost = m_doc.GetHost())
            pHost->UpdateAllViews(UpdateHinweis::kBearbeitet, false);
        m_doc.OnFahrzeugChanged(true);
        break;
    }
}

void DokumentBearbeitung::Zwischenstand()
{
    if (m_bGeschlossen)
        return;
    m_bZwischenstand = true;
    ZeigeZwischenstand();
}

void DokumentBearbeitung::ZeigeZwischenstand()
{
    Nachrechnung e = Nachrechnung::kKeine;
    for (const Gemeldet& g : m_gemeldet)
        e = std::max(e, g.eNachrechnung);
    // A step's loads stand where the step shows them (a drag's centre of gravity is where they are going):
    // the plan's centre of gravity is taken as it is.
    RechneNach(e, {}, {});
    m_doc.RedrawViews();
}

bool DokumentBearbeitung::Schliesse()
{
    if (m_bGeschlossen)
        return false;
    m_bGeschlossen = true;
    // The marks first, from the records as the edit left them; the recalculation below changes none of
    // what the file keeps, so the records made to compare are noted as they are.
    Nachrechnung eNachrechnung = Nachrechnung::kKeine;
    std::vector<CFahrzeug*> ladungenBewegt;
    std::vector<CFahrzeug*> geaendert;
    std::vector<CQOR1Doc::BearbeitungsStand> neu;
    for (CFahrzeug* v : {m_doc.GetFirstFahrzeug(), m_doc.GetAnhaenger()}) {
        if (!v)
            continue;
        const auto it = std::find_if(m_gemeldet.begin(), m_gemeldet.end(),
                                     [v](const Gemeldet& g) { return g.pFahrzeug == v; });
        const bool bMarkiert = it != m_gemeldet.end() && it->bMarkiert;
        std::vector<std::uint8_t> record;
        if (!bMarkiert && !m_doc.WeichtVomStandAb(v, &record))
            continue;
        geaendert.push_back(v);
        if (!record.empty())
            neu.push_back({v, std::move(record)});
        // A change nobody named is worked out as a change of the vehicle.
        const Nachrechnung e = it != m_gemeldet.end() ? it->eNachrechnung : Nachrechnung::kFahrzeug;
        eNachrechnung = std::max(eNachrechnung, e);
        CQOR* q = v->GetQor();
        if (e == Nachrechnung::kLadungen && q && v->GetArt() != FahrzeugArt::kSattelzugmaschine) {
            q->SetModified(MarkenSchluessel(), true);
            ladungenBewegt.push_back(v);
        } else {
            v->SetModified(MarkenSchluessel(), true);
        }
    }
    if (geaendert.empty()) {
        if (m_bZwischenstand) {
            // The steps showed figures the file does not keep: they are worked out from it again.
            ZeigeZwischenstand();
        } else if (m_bAnsicht) {
            m_doc.RedrawViews();
        }
        return false;
    }
    RechneNach(eNachrechnung, ladungenBewegt, geaendert);
    // A vehicle marked without comparing gives its record now; one that did not change keeps its own.
    for (CFahrzeug* v : geaendert)
        if (std::none_of(neu.begin(), neu.end(), [v](const auto& s) { return s.pFahrzeug == v; }))
            neu.push_back({v, FahrzeugRecordBytes(v)});
    m_doc.MerkeBearbeitungsStand(std::move(neu));
    m_doc.RedrawViews();
    m_doc.UpdateFrameTitle();
    return true;
}
