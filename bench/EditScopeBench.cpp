// Cost of one edit of a large plan through the document's edit scope: a load moved by a millimetre,
// marked, worked out again and told (the scope compares the vehicle's file record before and after).
#include "model/document/CQOR1Doc.h"
#include "model/document/FormularBearbeitung.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A 13.6 m x 2.45 m load area holding `nLadungen` boxes of 10 x 8 cm in rows across from the front.
CFahrzeug* Beladen(int nLadungen)
{
    auto* f = new CFahrzeug;
    f->m_nArt = FahrzeugArt::kAuflieger;
    f->m_dLFLaenge = 13.6;
    f->m_fLFBreite = 2.45f;
    f->SetQor(new CQOR(f, 0, "Plan"));
    for (int i = 0; i < nLadungen; ++i) {
        auto lg = std::make_unique<tagLGINFO>();
        lg->m_strName = "Box";
        lg->m_dLaenge = 0.1;
        lg->m_dBreite = 0.08;
        lg->m_dHoehe = 0.5;
        lg->m_dSPLaenge = 0.05;
        lg->m_dSPBreite = 0.04;
        lg->m_dSPHoehe = 0.25;
        lg->m_dMasse = lg->m_dSPMasse = 0.005;
        lg->m_dPosX = 0.1 * (i / 30);
        lg->m_dPosY = 0.08 * (i % 30);
        f->GetQor()->AddLgInfo(std::move(lg), false);
    }
    f->GetQor()->UpdateSchwerpunkt();
    return f;
}

} // namespace

static void BM_EinBearbeitungsSchritt(benchmark::State& state)
{
    CQOR1Doc doc;
    CFahrzeug* f = Beladen(static_cast<int>(state.range(0)));
    doc.SetFahrzeug(f);
    doc.OnDocumentOpened();
    tagLGINFO* lg = f->GetQor()->GetLgInfos().front();
    double d = 0.001;
    for (auto _ : state) {
        lg->m_dPosX += d;
        d = -d;
        benchmark::DoNotOptimize(MeldeBearbeitet(doc, *f, Nachrechnung::kLadungen));
    }
}
BENCHMARK(BM_EinBearbeitungsSchritt)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);
