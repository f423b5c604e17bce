// A const vehicle, plan or load unit hands out its parts read-only; only the writable owner hands them
// out writable. The types hold it, so a painter that reads through const pointers cannot write the model;
// and only the document's edit scope and its save write a vehicle's or a plan's mark.
#include "model/base/MarkenSchluessel.h"
#include "model/plan/CAnschlagpunkt.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/sLg.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/BlockierungsSuche.h"
#include "model/vehicle/CAnhaenger.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CLadeflaechenPlatzierung.h"
#include "model/vehicle/CZugmaschine.h"
#include "model/vehicle/CZurrmittel.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/FahrzeugArt.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace {

template <class T> constexpr bool kNurLesend = std::is_const_v<std::remove_pointer_t<T>>;

// What an accessor answers for a const (true) or a writable (false) owner.
template <class Owner, bool bConst> using Von = std::conditional_t<bConst, const Owner&, Owner&>;
template <bool bConst> using PlanVon = decltype(std::declval<Von<CFahrzeug, bConst>>().GetQor());
template <bool bConst> using FahrzeugVon = decltype(std::declval<Von<CQOR, bConst>>().GetFahrzeug());
template <bool bConst> using AktuelleVon = decltype(std::declval<Von<CQOR, bConst>>().GetAktuell());
template <bool bConst> using LadungVon = decltype(*std::declval<Von<CQOR, bConst>>().GetLgInfos().begin());
template <bool bConst>
using EinheitVon = decltype(*std::declval<Von<CQOR, bConst>>().GetLadeeinheiten().begin());
template <bool bConst> using AktiveVon = decltype(std::declval<Von<CQOR, bConst>>().GetAktiveLadeeinheit());
template <bool bConst> using GesuchteVon = decltype(std::declval<Von<CQOR, bConst>>().FindLadeeinheit(1));
template <bool bConst>
using NachNameVon = decltype(std::declval<Von<CQOR, bConst>>().FindLgInfoByName(std::string(), 1));
template <bool bConst> using FsmVon = decltype(std::declval<Von<CQOR, bConst>>().FindFsmByNummer(1));
template <bool bConst>
using AuswahlVon = decltype(std::declval<Von<CQOR, bConst>>().GetFirstSelectedLgInfo());
template <bool bConst>
using EckeVon = decltype(std::declval<Von<CLadeeinheit, bConst>>().GetAnschlagpunkt(0));
template <bool bConst>
using PunktVon = decltype(std::declval<Von<CLadeeinheit, bConst>>().GetZurrpunkt(0, 0));
template <bool bConst>
using EckPunktVon = decltype(std::declval<Von<CAnschlagpunkt, bConst>>().GetZurrpunkt(0));
template <bool bConst>
using MitgliedVon =
    decltype(std::declval<Von<CLadeeinheit, bConst>>().GetNextLadung(std::declval<std::size_t&>()));

template <bool bConst> using PartnerVon = decltype(std::declval<Von<CFahrzeug, bConst>>().GetPartner());
template <bool bConst>
using DokAnhaengerVon = decltype(std::declval<Von<CFahrzeug, bConst>>().GetDokAnhaenger());
template <bool bConst>
using DokZugfahrzeugVon = decltype(std::declval<Von<CFahrzeug, bConst>>().GetDokZugfahrzeug());
template <bool bConst>
using ZurrpunktVon = decltype(*std::declval<Von<CFahrzeug, bConst>>().GetZurrpunktListe().begin());
template <bool bConst>
using BenutztVon = decltype(*std::declval<Von<CFahrzeug, bConst>>().GetZurrmittelBenutzt().begin());
template <bool bConst>
using KatalogVon = decltype(*std::declval<Von<CFahrzeug, bConst>>().GetZurrmittelKatalog().begin());
template <bool bConst>
using SchieneVon = decltype(*std::declval<Von<CFahrzeug, bConst>>().GetZurrschienen().begin());
template <bool bConst>
using GefundenVon =
    decltype(std::declval<Von<CFahrzeug, bConst>>().FindZurrpunkt(std::declval<const CZurrpunkt&>(), 0.0));
template <bool bConst>
using PunktSchieneVon = decltype(std::declval<Von<CZurrpunkt, bConst>>().GetZurrschiene());

template <template <bool> class Zugriff> constexpr bool kConstNurLesend()
{
    return kNurLesend<Zugriff<true>> && !kNurLesend<Zugriff<false>>;
}

static_assert(kConstNurLesend<PlanVon>());
static_assert(kConstNurLesend<FahrzeugVon>());
static_assert(kConstNurLesend<AktuelleVon>());
static_assert(kConstNurLesend<LadungVon>());
static_assert(kConstNurLesend<EinheitVon>());
static_assert(kConstNurLesend<AktiveVon>());
static_assert(kConstNurLesend<GesuchteVon>());
static_assert(kConstNurLesend<NachNameVon>());
static_assert(kConstNurLesend<FsmVon>());
static_assert(kConstNurLesend<AuswahlVon>());
static_assert(kConstNurLesend<EckeVon>());
static_assert(kConstNurLesend<PunktVon>());
static_assert(kConstNurLesend<EckPunktVon>());
static_assert(kConstNurLesend<MitgliedVon>());
static_assert(kConstNurLesend<PartnerVon>());
static_assert(kConstNurLesend<DokAnhaengerVon>());
static_assert(kConstNurLesend<DokZugfahrzeugVon>());
static_assert(kConstNurLesend<ZurrpunktVon>());
static_assert(kConstNurLesend<BenutztVon>());
static_assert(kConstNurLesend<KatalogVon>());
static_assert(kConstNurLesend<SchieneVon>());
static_assert(kConstNurLesend<GefundenVon>());
static_assert(kConstNurLesend<PunktSchieneVon>());

// The vehicle's pointer fields are its own: its plan, its partner and its cab picture are reached only
// through the accessors, which a const vehicle answers read-only.
template <class F>
concept QorOffen = requires(F& f)
{
    f.m_pQor;
};
template <class F>
concept PartnerOffen = requires(F& f)
{
    f.m_pPartner;
};
template <class F>
concept FahrerhausBildOffen = requires(F& f)
{
    f.m_pFahrerhausBild;
};
static_assert(!QorOffen<const CFahrzeug> && !QorOffen<CFahrzeug>);
static_assert(!PartnerOffen<const CFahrzeug> && !PartnerOffen<CFahrzeug>);
static_assert(!FahrerhausBildOffen<const CFahrzeug> && !FahrerhausBildOffen<CFahrzeug>);
static_assert(kNurLesend<decltype(std::declval<const CFahrzeug&>().GetFahrerhausBild())>);

// The marks of an edit are written only by the document's edit scope and its save: outside them neither
// the field (assigned, exchanged, bound to a reference) nor the setter, whose key nobody else can make.
template <class T>
concept MarkeOffen = requires(T& t)
{
    t.m_bModified;
};
template <class T, class Schluessel>
concept MarkeSetzbar = requires(T& t)
{
    t.SetModified(Schluessel(), true);
};
template <class T>
concept MitSchluesselSetzbar = requires(T& t, MarkenSchluessel k)
{
    t.SetModified(k, true);
};
static_assert(!MarkeOffen<CFahrzeug> && !MarkeOffen<CQOR>);
static_assert(!MarkeSetzbar<CFahrzeug, MarkenSchluessel> && !MarkeSetzbar<CQOR, MarkenSchluessel>);
static_assert(MitSchluesselSetzbar<CFahrzeug> && MitSchluesselSetzbar<CQOR>);
static_assert(!std::is_default_constructible_v<MarkenSchluessel>);
static_assert(std::is_same_v<decltype(std::declval<const CFahrzeug&>().IsModified()), bool>);
static_assert(std::is_same_v<decltype(std::declval<const CQOR&>().IsModified()), bool>);

// The placer marks the loads it collects and hands them out writable: it takes a writable vehicle only,
// and so does the blocking search, whose records keep the items it finds.
static_assert(!std::is_constructible_v<CLadeflaechenPlatzierung, const CFahrzeug&>);
static_assert(std::is_constructible_v<CLadeflaechenPlatzierung, CFahrzeug&>);
static_assert(
    !std::is_invocable_v<decltype(&BlockierungsSuche::FindBlocking), const BlockierungsSuche::Rechteck&,
                         double, double, const std::array<int, 4>&, const CFahrzeug*,
                         const BlockierungsSuche::Blockierwert&, std::array<sFSParam, 4>&>);

// The loads link to a unit only from a writable plan, since the unit keeps them writable; a const unit
// hands its member loads out read-only.
static_assert(!std::is_invocable_v<decltype(&CLadeeinheit::VerbindeLadungen), CLadeeinheit&, const CQOR*>);
static_assert(std::is_same_v<decltype(std::declval<const CLadeeinheit&>().GetLadungen()),
                             std::vector<const tagLGINFO*>>);

tagLGINFO* Ladung(CQOR& q, const char* name, int nNr, bool bAusgewaehlt)
{
    auto p = std::make_unique<tagLGINFO>();
    p->m_strName = name;
    p->m_nNummer = nNr;
    p->m_bSelected = bAusgewaehlt ? 1 : 0;
    tagLGINFO* roh = p.get();
    q.AddLgInfo(std::move(p), false);
    return roh;
}

} // namespace

// Both overloads find the same object: the const one hands it out read-only, nothing else differs.
TEST(ReadOnlyAccessTest, ConstAndWritableOwnersAnswerTheSameObjects)
{
    CZugmaschine f;
    f.SetQor(new CQOR(&f, 0, "Plan"));
    CQOR& q = *f.GetQor();
    tagLGINFO* a = Ladung(q, "Box", 1, false);
    tagLGINFO* b = Ladung(q, "Crate", 1, true);
    auto neu = std::make_unique<CLadeeinheit>(3);
    neu->AddLadung(a->m_strName.c_str(), a->m_nNummer, a);
    neu->AddLadung(b->m_strName.c_str(), b->m_nNummer, b);
    CLadeeinheit* le = q.InsertLadeeinheit(std::move(neu), 0);
    le->VerbindeLadungen(&q);
    CZurrpunkt zp;
    le->SetZurrpunkt(2, 0, &zp);
    q.m_nAktiveLadeeinheit = 3;

    const CFahrzeug& fc = f;
    const CQOR& qc = q;
    const CLadeeinheit& lc = *le;
    EXPECT_EQ(fc.GetQor(), f.GetQor());
    EXPECT_EQ(qc.GetFahrzeug(), &f);
    EXPECT_EQ(qc.GetAktiveLadeeinheit(), le);
    EXPECT_EQ(q.GetAktiveLadeeinheit(), le);
    EXPECT_EQ(qc.FindLadeeinheit(3), q.FindLadeeinheit(3));
    EXPECT_EQ(qc.FindLadeeinheit(0), nullptr);
    EXPECT_EQ(q.FindLadeeinheit(4), nullptr);
    EXPECT_EQ(qc.FindLgInfoByName(b->m_strName, b->m_nNummer), b);
    EXPECT_EQ(q.FindLgInfoByName(b->m_strName, b->m_nNummer), b);
    EXPECT_EQ(qc.GetFirstSelectedLgInfo(), b);
    EXPECT_EQ(q.GetFirstSelectedLgInfo(), b);
    EXPECT_EQ(qc.FindFsmByNummer(1), q.FindFsmByNummer(1));
    EXPECT_EQ(lc.GetAnschlagpunkt(2), le->GetAnschlagpunkt(2));
    ASSERT_NE(lc.GetZurrpunkt(2, 0), nullptr);
    EXPECT_EQ(lc.GetZurrpunkt(2, 0), le->GetZurrpunkt(2, 0));
    EXPECT_EQ(lc.GetZurrpunkt(2, 1), nullptr);
    EXPECT_EQ(lc.GetAnschlagpunkt(4), nullptr);
    std::size_t posC = 0, posW = 0;
    for (const tagLGINFO* erwartet : {a, b}) {
        EXPECT_EQ(lc.GetNextLadung(posC), erwartet);
        EXPECT_EQ(le->GetNextLadung(posW), erwartet);
    }
    EXPECT_EQ(lc.GetNextLadung(posC), nullptr);
    EXPECT_EQ(posC, posW);
}

// A vehicle's partner and lashing equipment: the const overloads find what the writable ones find.
TEST(ReadOnlyAccessTest, AConstVehicleAnswersItsOwnPartnerAndLashingEquipment)
{
    CZugmaschine zug;
    CAnhaenger anh;
    zug.m_nArt = FahrzeugArt::kZugmaschine;
    anh.m_nArt = FahrzeugArt::kAnhaenger;
    CFahrzeug::Koppeln(zug, anh);
    auto punkt = std::make_unique<CZurrpunkt>(0);
    punkt->m_dAbstandLaengs = 1.5;
    CZurrpunkt* p = punkt.get();
    anh.m_Zurrpunkte.push_back(std::move(punkt));
    anh.m_Zurrschienen.push_back(std::make_unique<CZurrschiene>());
    CZurrschiene* schiene = anh.m_Zurrschienen.back().get();
    p->SetZurrschiene(schiene);
    anh.m_ZurrmittelBenutzt.push_back(std::make_unique<CZurrmittel>());
    anh.m_ZurrmittelKatalog.push_back(std::make_unique<CZurrmittel>());

    const CFahrzeug& zc = zug;
    const CFahrzeug& ac = anh;
    const CZurrpunkt& pc = *p;
    EXPECT_EQ(zc.GetPartner(), &anh);
    EXPECT_EQ(ac.GetPartner(), &zug);
    EXPECT_EQ(zc.GetDokAnhaenger(), zug.GetDokAnhaenger());
    EXPECT_EQ(zc.GetDokAnhaenger(), &anh);
    EXPECT_EQ(ac.GetDokZugfahrzeug(), anh.GetDokZugfahrzeug());
    EXPECT_EQ(ac.GetDokZugfahrzeug(), &zug);
    EXPECT_EQ(ac.GetDokAnhaenger(), nullptr);
    EXPECT_EQ(zc.GetDokZugfahrzeug(), nullptr);
    EXPECT_EQ(ac.GetZurrpunktListe().front(), anh.GetZurrpunktListe().front());
    EXPECT_EQ(ac.GetZurrschienen().front(), schiene);
    EXPECT_EQ(ac.GetZurrmittelBenutzt().front(), anh.GetZurrmittelBenutzt().front());
    EXPECT_EQ(ac.GetZurrmittelKatalog().front(), anh.GetZurrmittelKatalog().front());
    CZurrpunkt gesucht(*p);
    gesucht.m_dAbstandLaengs += 0.004;
    EXPECT_EQ(ac.FindZurrpunkt(gesucht, 0.005), p);
    EXPECT_EQ(anh.FindZurrpunkt(gesucht, 0.005), p);
    EXPECT_EQ(ac.FindZurrpunkt(gesucht, 0.001), nullptr);
    EXPECT_EQ(pc.GetZurrschiene(), schiene);
    anh.Entkoppeln();
}
