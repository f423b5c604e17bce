// The document commands on the vehicle worked on and the template view shown, without the frame: the
// axles, the side-difference percentage, the vehicle of a combination worked on, the vehicle checks'
// enabling and a new vehicle from the sample of its kind.
#include "app/DokumentBefehle.h"

#include "model/base/ProgramFolders.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CQOR.h"
#include "model/plan/PlanEingabe.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CAuflieger.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/SNutzbareLF.h"
#include "ui/IMessageBoxService.h"
#include "views/Befehle.h"
#include "views/CQOR1View.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>

namespace {

// Export of a document never saved: the offer to save it first, and the message when that save fails.
constexpr std::uint32_t kTextExportNichtGespeichert = 61640;
constexpr std::uint32_t kTextExportSpeichernFehler = 61641;

void ZeigeAchsHinweis(CQOR1View* view)
{
    if (view)
        view->ZeigeAchsHinweis();
}

} // namespace

void DokumentBefehle::Exportiere(QWidget* parent, CQOR1Doc& doc,
                                 const std::function<void(QWidget*, CQOR1Doc*)>& exportieren)
{
    if (!exportieren)
        return;
    if (doc.GetPathName().empty()) {
        // What is exported is the file: a document never saved has none yet, so it is saved first.
        const std::string name = doc.GetTitel(false);
        const QString caption = QString::fromStdString(LoadResString(273));
        if (MessageBoxes().Show(parent, caption,
                                QString::fromStdString(FormatResChecked(kTextExportNichtGespeichert, {name})),
                                IMessageBoxService::Icon::Question,
                                IMessageBoxService::Buttons::YesNo) != IMessageBoxService::kYes)
            return;
        const CQOR1Doc::SaveResult ergebnis = doc.SaveFahrzeugDateien(false);
        if (ergebnis == CQOR1Doc::kFehler)
            MessageBoxes().Show(parent, caption,
                                QString::fromStdString(FormatResChecked(kTextExportSpeichernFehler, {name})),
                                IMessageBoxService::Icon::Error, IMessageBoxService::Buttons::Ok);
        // Declined or left by the planner: nothing more to say.
        if (ergebnis != CQOR1Doc::kGespeichert || doc.GetPathName().empty())
            return;
    }
    exportieren(parent, &doc);
}

bool DokumentBefehle::IstFahrzeugBefehlFrei(const CQOR1Doc* doc, unsigned id)
{
    const CFahrzeug* pVorn = doc ? doc->GetFirstFahrzeug() : nullptr;
    if (!pVorn)
        return false;
    const CFahrzeug* pAnhaenger = doc->GetAnhaenger();
    switch (id) {
    case Befehle::kCmdKupplungsPruefung: // the coupling check: a combination whose vehicles carry the status
                                         // flag
        return !doc->m_bEinzelFahrzeug &&
               (pVorn->GetStatusFlag() || (pAnhaenger && pAnhaenger->GetStatusFlag()));
    case Befehle::kCmdMotorfahrzeugVorn: // a motor vehicle in front, not of the sub-type
        return (pVorn->GetArt() == FahrzeugArt::kZugmaschine ||
                pVorn->GetArt() == FahrzeugArt::kSattelzugmaschine) &&
               pVorn->GetFahrzeugTyp() != FahrzeugArt::kZugmaschineUntertyp;
    case Befehle::kCmdAnhaengerBearbeitet:
    case Befehle::kCmdAnhaengerBearbeitetHinweis: // the trailer is the vehicle worked on
        return pAnhaenger && doc->GetAktivFahrzeug(false) == pAnhaenger;
    case Befehle::kCmdAnhaengerGeaendert: // a trailer with changes or a flagged plan
        return pAnhaenger && (CQOR1Doc::IsFahrzeugModified(pAnhaenger) ||
                              (pAnhaenger->GetQor() && pAnhaenger->GetQor()->m_bStatusFlag != 0));
    default: // a document is open
        return true;
    }
}

void DokumentBefehle::AktivIndexZustand(const CQOR1Doc* doc, bool bZugfahrzeug, bool* pEnable, int* pCheck)
{
    *pEnable = false;
    *pCheck = 0;
    if (!doc || !doc->GetFahrzeug() || !doc->GetAktivPlan())
        return;
    if (doc->GetAnhaenger()) {
        *pEnable = true;
        const CFahrzeug* v = doc->GetAktivFahrzeug(false);
        const bool bMotor = v && v->IsMotorfahrzeug();
        *pCheck = bMotor == bZugfahrzeug ? 1 : 0;
        return;
    }
    // A single vehicle: its own button checked and enabled, the other one off.
    const bool bMotor = doc->GetFahrzeug()->IsMotorfahrzeug();
    *pEnable = bMotor == bZugfahrzeug;
    *pCheck = *pEnable ? 1 : 0;
}

bool DokumentBefehle::WechsleAktivIndex(CQOR1Doc* doc, int nIndex)
{
    if (!doc || !doc->GetAnhaenger())
        return false;
    // Only a switch to the other vehicle of the combination.
    const int nFrom =
        nIndex == CQOR1Doc::kAktivZugfahrzeug ? CQOR1Doc::kAktivAnhaenger : CQOR1Doc::kAktivZugfahrzeug;
    if (doc->GetAktivIndex() != nFrom)
        return false;
    return doc->SetAktivIndex(nIndex, false, true);
}

int DokumentBefehle::ProzentEintrag(int nProzent)
{
    for (int i = 0; i < int(std::size(kProzente)); ++i)
        if (kProzente[i] == nProzent)
            return i + 1;
    return -1;
}

void DokumentBefehle::SetSeitenProzent(CQOR1Doc* doc, int nEntry)
{
    CFahrzeug* v = doc ? doc->GetAktivFahrzeug(false) : nullptr;
    if (!v || v->GetFahrzeugTyp() == FahrzeugArt::kSattelzugmaschine || nEntry < 1 ||
        nEntry > int(std::size(kProzente)))
        return;
    const int nProzent = kProzente[nEntry - 1];
    DokumentBearbeitung bearbeitung(*doc);
    v->m_nSeitenProzent = nProzent;
    v->CalcNutzbarerBereich();
    v->m_Diagramm.BuildCurve(0.0f);
    bearbeitung.Geaendert(*v, Nachrechnung::kFahrzeug);
}

void DokumentBefehle::FuegeAchseHinzu(CQOR1Doc* doc, bool bVorlageGezeigt, CQOR1View* view)
{
    CFahrzeug* v = doc ? doc->GetAktivFahrzeug(false) : nullptr;
    if (!v || !bVorlageGezeigt || !v->CanAddAchse())
        return;
    {
        DokumentBearbeitung bearbeitung(*doc);
        if (!v->AddAchse())
            return;
        if (view)
            view->ClearSelection(false);
        bearbeitung.Geaendert(*v, Nachrechnung::kFahrzeug);
    }
    ZeigeAchsHinweis(view);
}

bool DokumentBefehle::KannAchseEntfernen(CQOR1View* view)
{
    const CFahrzeug* v = view ? view->GetAchsFahrzeug() : nullptr;
    return v && view->IsAchseSelected() && v->CanRemoveAchse(view->GetHitAchse());
}

void DokumentBefehle::EntferneAchse(CQOR1Doc* doc, CQOR1View* view)
{
    CFahrzeug* v = view ? view->GetAchsFahrzeug() : nullptr;
    if (!v || !doc)
        return;
    {
        DokumentBearbeitung bearbeitung(*doc);
        if (!v->RemoveAchse(view->GetHitAchse()))
            return;
        view->ClearSelection(false);
        bearbeitung.Geaendert(*v, Nachrechnung::kFahrzeug);
    }
    view->viewport()->update();
    ZeigeAchsHinweis(view);
}

void DokumentBefehle::SchalteAchsGruppe(CQOR1Doc* doc, CQOR1View* view)
{
    CFahrzeug* v = view ? view->GetAchsFahrzeug() : nullptr;
    const int nAchse = view && view->IsAchseSelected() ? view->GetHitAchse() : -1;
    if (!v || !doc)
        return;
    {
        DokumentBearbeitung bearbeitung(*doc);
        if (!v->SchalteAchsGruppe(nAchse))
            return;
        bearbeitung.Geaendert(*v, Nachrechnung::kFahrzeug);
    }
    view->viewport()->update();
}

QString DokumentBefehle::BeispielDatei(const DocumentServices::NeuChoice& choice)
{
    static const char* const kSamples[] = {"LKW.qor", "GDA.qor", "SDA.qor", "SAH.qor", "SZM.qor", "KEP.qor"};
    if (choice.nArt < FahrzeugArt::kZugmaschine || choice.nArt > FahrzeugArt::kZugmaschineUntertyp)
        return QString();
    QString file = QString::fromLatin1(kSamples[choice.nArt]);
    if (choice.nArt == FahrzeugArt::kAnhaenger && choice.nVariante != 1)
        file = QStringLiteral("GDA_2.qor");
    if (choice.nArt == FahrzeugArt::kAuflieger && choice.nVariante != 1)
        file = QStringLiteral("SAH_2.qor");
    return file;
}

QString DokumentBefehle::BeispielPfad(const QString& programmOrdner,
                                      const DocumentServices::NeuChoice& choice)
{
    const QString file = BeispielDatei(choice);
    return file.isEmpty() ? QString()
                          : programmOrdner + QLatin1Char('/') + QString::fromUtf8(SamplesFolderName()) +
                                QStringLiteral("/Vehicles/") + file;
}

std::optional<double> DokumentBefehle::BeispielBreiteMm(const QString& pfad)
{
    if (pfad.isEmpty())
        return std::nullopt;
    const std::unique_ptr<CFahrzeug> f =
        LoadFahrzeugFromFile(std::filesystem::path(pfad.toStdString()), 0, nullptr, nullptr, false, nullptr);
    if (!f)
        return std::nullopt;
    return std::round(static_cast<double>(f->GetLFBreite()) * 1000.0);
}

QString DokumentBefehle::NeuerName(const DocumentServices::NeuChoice& choice)
{
    static const quint32 kNamen[] = {174, 178, 177, 176, 175, 172};
    QString name = choice.name.trimmed();
    if (name.isEmpty())
        name = QString::fromStdString(LoadResString(kNamen[choice.nArt]));
    return name;
}

bool DokumentBefehle::IstMotorfahrzeugArt(int nArt)
{
    return nArt == FahrzeugArt::kZugmaschine || nArt == FahrzeugArt::kSattelzugmaschine ||
           nArt == FahrzeugArt::kZugmaschineUntertyp;
}

void DokumentBefehle::RichteNeuesFahrzeugEin(CFahrzeug& f, const DocumentServices::NeuChoice& choice,
                                             const QString& name)
{
    f.m_strName = name.toStdString();
    // The width typed before anything that depends on it: the margins, the usable area and the curves
    // are calculated from it when the document takes the vehicle.
    if (choice.dLFBreite > 0.0 && choice.nArt != FahrzeugArt::kSattelzugmaschine) {
        const CQOR* plan = f.GetQor();
        PlanSetLadeflaechenBreiteUngeklemmt(f, choice.dLFBreite,
                                            plan ? CPlanAnzeigeLeser(*plan).GetRasterSeite() : 0);
    }
    if (auto* pAuflieger = dynamic_cast<CAuflieger*>(&f))
        pAuflieger->m_dAufliegerMass = choice.dAufliegerMass;
    // The usable-area form's figures: the margins (none on a semi-trailer tractor, which has no form),
    // the grid counts and the unusable lengths.
    const bool bMitForm = choice.nArt != FahrzeugArt::kSattelzugmaschine;
    SNutzbareLF lf = f.m_NutzLF;
    for (int i = 0; i < 4; ++i) {
        lf.m_dRand[i] = bMitForm ? choice.dRand[i] : 0.0;
        if (bMitForm) {
            lf.m_nRaster[i] = choice.nRaster[i];
            lf.m_fWert[i] = choice.fWert[i];
        }
    }
    f.SetNutzbareLF(lf);
}

void DokumentBefehle::UebernimmNeuesFahrzeug(CQOR1Doc& doc, std::unique_ptr<CFahrzeug> pFahrzeug)
{
    doc.SetFahrzeug(pFahrzeug.release());
    doc.GetFahrzeug()->CalcNutzbarerBereich();
    doc.OnDocumentOpened();
    {
        // A vehicle no file holds yet: a change to be saved under a name the planner gives.
        DokumentBearbeitung bearbeitung(doc);
        bearbeitung.Markiere(*doc.GetFahrzeug(), Nachrechnung::kKeine);
    }
    doc.SetAktivIndex(CQOR1Doc::kAktivAnhaenger, true, true);
    doc.UpdateFrameTitle();
}
