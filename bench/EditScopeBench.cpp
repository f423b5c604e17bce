// Cost of one edit of a large plan through the document's edit scope: a load moved by a millimetre,
// marked, worked out again and told (the scope compares the vehicle's file record before and after).
#include "model/document/CQOR1Doc.h"
#include "model/document/FormularBearbeitung.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "tests/support/LadungBau.h"

#include <benchmark/benchmark.h>

namespace {

// A 13.6 m x 2.45 m load area holding `nLadungen` boxes of 10 x 8 cm in rows across from the front.
CFahrzeug* Beladen(int nLadungen)
{
    auto* f = new CFahrzeug;
    f->m_nArt = FahrzeugArt::kAuflieger;
    f->m_dLFLaenge = 13.6;
    f->m_fLFBreite = 2.45f;
    f->SetQor(new CQOR(f, 0, "Plan"));
    for (int i = 0; i < nLadungen; ++i)
        SetzeLadung(*f->GetQor(), "Box", 0.1 * (i / 30), 0.08 * (i % 30), 0.1, 0.08, 0.005);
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
