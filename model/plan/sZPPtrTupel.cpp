// Pairs of lashing points: ownership of the two points and the archive layout.
#include "model/plan/sZPPtrTupel.h"

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"

#include <algorithm>

QOR_IMPLEMENT_SERIAL(sZPPtrTupel, 2, true)

sZPPtrTupel::sZPPtrTupel(CZurrpunkt* p1, CZurrpunkt* p2, int nBesitz)
    : m_pZP1(p1), m_pZP2(p2), m_nBesitz(nBesitz)
{
}

sZPPtrTupel::~sZPPtrTupel()
{
    // Only the points that BesitztPunkt allows are deleted. A point read from a file goes with the
    // last shared pointer that holds it.
    LoeschePunkte();
}

bool sZPPtrTupel::BesitztPunkt(int i) const
{
    const CZurrpunkt* p = i == 0 ? m_pZP1 : m_pZP2;
    // A borrowed point is never deleted by the pair. That covers points set through
    // SetFremdePunkte and points read from a file, which m_Geteilt keeps alive.
    if (!p || m_bGeliehen[i])
        return false;
    if (i == 1 && p == m_pZP1)
        return false; // one object taken twice is deleted once
    // A pair owns a point only when m_nBesitz is 1 or m_nEigen is non-zero; a pair built with
    // nBesitz 0 and m_nEigen 0 deletes nothing.
    return m_nBesitz == 1 || m_nEigen != 0;
}

void sZPPtrTupel::LoeschePunkte()
{
    // Both answers are taken before anything is deleted, so the test for the same object in both
    // slots compares the pointers while they are still valid.
    const bool b1 = BesitztPunkt(0), b2 = BesitztPunkt(1);
    if (b1)
        delete m_pZP1;
    if (b2)
        delete m_pZP2;
    m_pZP1 = m_pZP2 = nullptr;
    m_bGeliehen[0] = m_bGeliehen[1] = false;
    // Resetting drops only this pair's share: a point read from a file is deleted here only when
    // no other pair shares it.
    m_Geteilt[0].reset();
    m_Geteilt[1].reset();
}

void sZPPtrTupel::SetFremdePunkte(CZurrpunkt* p1, CZurrpunkt* p2)
{
    // The points the pair owns now are released before the new ones are stored. The new ones are
    // marked borrowed, so neither LoeschePunkte nor the destructor deletes them.
    LoeschePunkte();
    m_pZP1 = p1;
    m_pZP2 = p2;
    m_bGeliehen[0] = m_bGeliehen[1] = true;
}

void sZPPtrTupel::Write(ArchiveWriter& ar) const
{
    ar.WriteInt(m_nBesitz);
    ar.WriteObject(m_pZP1);
    ar.WriteObject(m_pZP2);
    // m_nAktiv comes last, so a schema 1 record simply ends before it.
    ar.WriteInt(m_nAktiv);
}

void sZPPtrTupel::Read(ArchiveReader& ar, unsigned schema)
{
    // Reading into a pair that is already in use first gives up its old points and shares.
    LoeschePunkte();
    m_nBesitz = ar.ReadInt();
    m_pZP1 = LiesPunkt(ar, 0);
    m_pZP2 = LiesPunkt(ar, 1);
    if (schema >= 2)
        m_nAktiv = ar.ReadInt();
}

CZurrpunkt* sZPPtrTupel::LiesPunkt(ArchiveReader& ar, int i)
{
    // The position is taken before the read, so a failure points to where the reference starts.
    const std::size_t at = ar.Position();
    bool bNeu = false;
    CZurrpunkt* p = ar.ReadSharedObject<CZurrpunkt>(&bNeu);
    if (!p)
        return nullptr;
    if (bNeu) {
        // When the file names the point for the first time, this pair creates its control block;
        // later pairs reach that block through weak_from_this.
        m_Geteilt[i].reset(p);
    } else {
        // Only a point that an earlier pair read can be shared; any other point (an attachment point's,
        // say) has one owner that may go before this pair does.
        m_Geteilt[i] = p->weak_from_this().lock();
        // lock gives null when no shared pointer manages the point, which is the case this
        // refuses.
        if (!m_Geteilt[i])
            ar.Fail(ArchiveError::Kind::BadIndex, at,
                    "a lashing-point pair refers to a point that is not a lashing-point pair's");
    }
    // The point is marked borrowed because the shared pointer, not the pair, deletes it.
    m_bGeliehen[i] = true;
    return p;
}

namespace {

// The smallest figure `wert` of the points of the complete pairs; -1.0 without one.
template <class Wert> double Kleinster(const ZPPaarListe& paare, Wert wert)
{
    double dMin = -1.0;
    // bErster lets the first value replace the starting -1.0; without it, no positive value would
    // ever be below -1.0.
    bool bErster = true;
    for (const auto& t : paare) {
        // Incomplete pairs are skipped, so *p below is never a null dereference.
        if (!t->IsVollstaendig())
            continue;
        for (const CZurrpunkt* p : {t->m_pZP1, t->m_pZP2}) {
            const double v = wert(*p);
            if (bErster || v < dMin)
                dMin = v;
            bErster = false;
        }
    }
    return dMin;
}

} // namespace

double MinZurrpunktWert(const ZPPaarListe& paare, int nMode)
{
    if (nMode != 0 && nMode != 1)
        return -1.0;
    return Kleinster(
        paare, [nMode](const CZurrpunkt& p) { return nMode == 0 ? p.m_dZulKraft : p.GetSchienenDaN(); });
}

double MinZurrpunktWert2(const ZPPaarListe& paare, int nMode)
{
    if (nMode == 0)
        return Kleinster(paare, [](const CZurrpunkt& p) { return p.m_dAbstandQuer; });
    // Mode 1 looks only at the front pair, even when it is incomplete; a missing first point or
    // rail gives -1.0.
    if (nMode == 1 && !paare.empty()) {
        const sZPPtrTupel& t = *paare.front();
        if (t.m_pZP1 && t.m_pZP1->GetZurrschiene())
            return t.m_pZP1->GetZurrschiene()->m_dPosition;
    }
    return -1.0;
}

int ZaehleVollstaendigePaare(const ZPPaarListe& paare)
{
    // Null entries in the list are skipped as well as incomplete pairs.
    return static_cast<int>(
        std::count_if(paare.begin(), paare.end(), [](const auto& t) { return t && t->IsVollstaendig(); }));
}

int ZurrParameter(const int (&nParam)[3], const ZPPaarListe& paare, int* p2, int* p3, int* pCount)
{
    // Each output is optional; a null pointer is simply not written.
    if (p2)
        *p2 = nParam[1];
    if (p3)
        *p3 = nParam[2];
    if (pCount)
        *pCount = ZaehleVollstaendigePaare(paare);
    return nParam[0];
}
