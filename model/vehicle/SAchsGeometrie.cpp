// The geometry of a vehicle's axle groups: taking over and merging the records, positions and means.
#include "model/vehicle/SAchsGeometrie.h"

#include <algorithm>
#include <iterator>

double SAchsGeometrie::Uebernimm(const SAchse* pAchsen, const int* pFlags, int n)
{
    nAchsanzahl = n;
    double dLeer = 0.0;
    std::fill(std::begin(dZulLast), std::end(dZulLast), 0.0);
    std::fill(std::begin(dLeerlast), std::end(dLeerlast), 0.0);
    std::fill(std::begin(dAbstand), std::end(dAbstand), 0.0);
    // Only the first n records are copied. dAbstand[0] stays 0 because record 0 has no record
    // before it, and every entry from n on stays 0, which the merge below reads as the gap after
    // the last record.
    for (int i = n - 1; i >= 0; --i) {
        dZulLast[i] = pAchsen[i].dZulLast;
        dLeerlast[i] = pAchsen[i].dLeerlast;
        if (i >= 1)
            dAbstand[i] = pAchsen[i].dAbstand;
        dLeer += dLeerlast[i];
    }

    // Records of the front group, by the largest gap between records.
    const int nVorn = VorderGruppenAnzahl(dAbstand + 1, n);
    // bVorderGruppe marks records 0 to nVorn - 1. For example, gaps 3.0 and 1.3 over three records
    // give nVorn 1, so only record 0 is in the front group.
    for (int i = 0; i < MAX_ACHSEN; ++i)
        bVorderGruppe[i] = i < nVorn ? 1 : 0;
    SetPositionenRel(0);
    // With k = 0, dAchsPos[j - 1] holds record j's distance from record 0. Record 0 therefore adds
    // no moment, and its load counts only in dLeer.
    double dMoment = 0.0;
    for (int j = 1; j < n; ++j)
        dMoment += dAchsPos[j - 1] * dLeerlast[j];
    dLeerSchwerpunktRel = dMoment / dLeer;

    // Merge: a flagged record gives no axle of its own; its gap joins the next one.
    std::fill(std::begin(dMergeLeerlast), std::end(dMergeLeerlast), 0.0);
    std::fill(std::begin(dMergeZulLast), std::end(dMergeZulLast), 0.0);
    std::fill(std::begin(dMergeAbstand), std::end(dMergeAbstand), 0.0);
    nMergeAnzahl = 0;
    if (n > 0) {
        dMergeLeerlast[0] = dLeerlast[0];
        dMergeZulLast[0] = dZulLast[0];
        nMergeAnzahl = 1;
        // The first record always gives merged axle 0, and dLauf gathers the gap up to the next
        // unflagged record. For example, with gaps 1.3, 1.3 and 4.0 and record 1 flagged, record 2
        // becomes merged axle 1 at 2.6, and record 1's loads take no part in the merged loads.
        double dLauf = n > 1 ? dAbstand[1] : 0.0;
        for (int i = 1; i < n; ++i) {
            const double dNaechster = i + 1 < MAX_ACHSEN ? dAbstand[i + 1] : 0.0;
            if (pFlags[i] == 0) {
                dMergeLeerlast[nMergeAnzahl] = dLeerlast[i];
                dMergeZulLast[nMergeAnzahl] = dZulLast[i];
                dMergeAbstand[nMergeAnzahl] = dLauf;
                ++nMergeAnzahl;
                dLauf = dNaechster;
            } else {
                dLauf += dNaechster;
            }
        }
    }
    return dLeer;
}

void SAchsGeometrie::SetPositionenRel(int k)
{
    if (k < 0 || k >= MAX_ACHSEN)
        return;
    int e = 0;
    for (int j = 0; j < MAX_ACHSEN; ++j) {
        // Record k is skipped, so entries before k belong to records j and later entries shift
        // down by one. Records before k get negative positions.
        if (j == k)
            continue;
        double d = 0.0;
        if (j < k)
            for (int i = j + 1; i <= k; ++i)
                d -= dAbstand[i];
        else
            for (int i = k + 1; i <= j; ++i)
                d += dAbstand[i];
        dAchsPos[e++] = d;
    }
    // The loop fills only MAX_ACHSEN - 1 entries, so the last entry is set here.
    dAchsPos[MAX_ACHSEN - 1] = 0.0;
}

void SAchsGeometrie::MergePositionen(double x0, double* pPos) const
{
    double x = x0;
    for (int i = 0; i < nMergeAnzahl; ++i) {
        // dMergeAbstand[0] is never read; each later axle adds its gap to the position of the one
        // before.
        if (i > 0)
            x += dMergeAbstand[i];
        pPos[i] = x;
    }
}

int SAchsGeometrie::VorderGruppenAnzahl(const double* pAbstand, int nAchsen)
{
    // With one or two axles, n / 2 puts an axle in the front group only when there are two.
    if (nAchsen < 3)
        return nAchsen / 2;
    int nGroesster = 0;
    bool bAlleGleich = true;
    // pAbstand[0] is the first gap, and the strict > keeps the first of several equal largest
    // gaps.
    for (int i = 1; i < nAchsen - 1; ++i) {
        if (pAbstand[i] != pAbstand[0])
            bAlleGleich = false;
        if (pAbstand[i] > pAbstand[nGroesster])
            nGroesster = i;
    }
    if (bAlleGleich)
        return nAchsen / 2;
    return nGroesster + 1;
}

double SAchsGeometrie::GewichtetesMittel(const double* pPos, const double* pGewicht, int nVon, int nBis,
                                         double* pSumme)
{
    double dSumme = 0.0, dMoment = 0.0;
    for (int i = nVon; i < nBis; ++i) {
        dSumme += pGewicht[i];
        dMoment += pGewicht[i] * pPos[i];
    }
    if (pSumme)
        *pSumme = dSumme;
    // An empty range still reports a zero sum before it returns 0.
    if (nBis <= nVon)
        return 0.0;
    // For example, positions 0 and 1.3 with weights 6 and 10 give 13 / 16 = 0.8125. With both
    // weights 0, they give the plain mean 0.65.
    if (dSumme == 0.0) {
        double d = 0.0;
        for (int i = nVon; i < nBis; ++i)
            d += pPos[i];
        return d / (nBis - nVon);
    }
    return dMoment / dSumme;
}
