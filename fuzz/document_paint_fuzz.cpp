// Fuzz target: any bytes as a vehicle or combination file, taken the whole way the program takes one. The
// file is opened into a document as the main window opens it (its first entry, then the partner entry the
// document couples), recalculated, and each of the three painters draws it into an offscreen picture: the
// loading plan (screen with its grid, and the export picture) of every vehicle with a plan, the template
// of the vehicle or combination, and the securing sketch. A file the reader refuses ends the input; a
// crash, a sanitizer's report or a hang (libFuzzer's timeout) is a fault.
#include "FuzzFile.h"

#include "views/CPlanPainter.h"
#include "views/CVorlagePainter.h"

#include "loadsecuring/LgSichgSkizze.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/LockedVehicleFileAccess.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CQOR.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/SchwerpunktLage.h"
#include "platform/ResourceModule.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The plan of `f` on the screen, its grid shown, and as the export picture.
void ZeichnePlan(CFahrzeug& f, const CQOR1Doc& doc)
{
    CQOR* plan = f.GetQor();
    if (!plan)
        return;
    CPlanAnzeige(*plan).SetRasterZeigen(true);
    CPlanPainter::SEingabe ein;
    ein.pFahrzeug = &f;
    ein.pPlan = plan;
    ein.pVorn = doc.GetFirstFahrzeug();
    ein.pErstes = doc.GetFirstFahrzeug();
    ein.bAnhaenger = doc.GetAnhaenger() != nullptr;
    ein.eSchwerpunkt = BeurteileSchwerpunkt(f);
    ein.fQuerAbstand = QuerAbstand(f, static_cast<float>(plan->GetMasse()));
    ein.fenster = QSize(800, 500);
    ein.nNutzbarerBereich = f.CalcNutzbarerBereich();
    CPlanPainter painter;
    {
        QImage bild(ein.fenster, QImage::Format_RGB32);
        QPainter p(&bild);
        CPlanPainter::SErgebnis erg;
        painter.Zeichne(p, ein, erg);
    }
    ein.bExport = true;
    ein.massstab = ein.massstab.MitZoom(1.0);
    CPlanPainter::SErgebnis erg;
    painter.ZeichneExport(ein, erg);
}

// The template of the document's vehicle, or of its combination.
void ZeichneVorlage(CQOR1Doc& doc)
{
    CVorlagePainter maler;
    maler.Verbinde(&doc, CVorlagePainter::kStandardZoom);
    SVorlageEingabe ein;
    ein.pDoc = &doc;
    ein.pArbeit = doc.GetAktivFahrzeug(true);
    CVorlagePainter::Erfrage(ein, doc);
    ein.bShowDiagramm = true;
    ein.bKombi = doc.GetAnhaenger() != nullptr;
    QImage bild(1000, 600, QImage::Format_RGB32);
    QPainter p(&bild);
    if (ein.bKombi)
        maler.ZeichneKombination(p, ein, false);
    else
        maler.ZeichneFahrzeug(p, ein, false);
}

// The securing sketch of `f`, its units linked to their loads first as the securing view does.
void ZeichneSkizze(CFahrzeug& f)
{
    CQOR* plan = f.GetQor();
    if (plan)
        for (CLadeeinheit* le : plan->GetLadeeinheiten())
            if (!le->HatLadungen())
                le->VerbindeLadungen(plan);
    LgSichgSkizze::Auftrag auftrag;
    auftrag.pFahrzeug = &f;
    auftrag.massstab.ptUrsprung = QPoint(60, 60);
    auftrag.antworten = LgSichgSkizze::Erfrage(
        [](LgSichgAktion, const LgSichgWert&, bool bDefault, int*) { return bDefault; }, plan);
    LgSichgSkizze skizze;
    QImage bild(1000, 500, QImage::Format_RGB32);
    QPainter p(&bild);
    LgSichgRegionen regionen;
    skizze.Zeichne(p, auftrag, regionen);
}

} // namespace

// Qt's font cache keeps an engine for each font and size a paint used (with the font libraries' data)
// until the process ends; the leak check leaves those out. The painters' own leaks are the test suites'
// to find, which run them under the leak check.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libfreetype.so\nleak:libQt6Gui.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    // The pictures and texts the painters load, from the English module built beside the targets.
    QString fehler;
    static std::unique_ptr<ResourceModule> modul =
        ResourceModule::Load(QStringLiteral("EN"), QStringLiteral(QOR_FUZZ_MODULE_DIR), &fehler);
    if (!modul)
        std::abort();
    ResourceModule::SetCurrent(modul.get());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path path = WriteFuzzFile("Fahrzeug.fzg", data, size);
    std::unique_ptr<LockedFile> datei;
    int nWert = 0;
    std::unique_ptr<CFahrzeug> f = LoadFahrzeugFromFile(path, 0, &datei, &nWert, true, nullptr);
    if (!f)
        return 0;
    CQOR1Doc doc;
    doc.Oeffne(std::move(f), std::make_unique<LockedVehicleFile>(std::move(datei)), path.string(), nWert, -1,
               false);
    doc.OnFahrzeugChanged(false);
    for (CFahrzeug* v : {doc.GetZugfahrzeug(), doc.GetAnhaenger()})
        if (v)
            ZeichnePlan(*v, doc);
    if (doc.GetAnhaenger() == nullptr && doc.GetFahrzeug())
        ZeichnePlan(*doc.GetFahrzeug(), doc);
    ZeichneVorlage(doc);
    if (CFahrzeug* v = doc.GetAktivFahrzeug(true))
        ZeichneSkizze(*v);
    return 0;
}
