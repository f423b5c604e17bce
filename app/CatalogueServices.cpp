// The catalogue's forms as the frame's new-vehicle and usable-load-area services.
#include "app/CatalogueServices.h"

#include "app/CQOR2App.h"
#include "app/DokumentBefehle.h"
#include "catalogue/CDlgDataOnNewFzg.h"
#include "catalogue/CDlgDsr.h"
#include "catalogue/CDlgNutzbareLF.h"
#include "catalogue/CPlanEditDialogs.h"
#include "model/document/CQOR1Doc.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "platform/ResourceModule.h"
#include "views/CGetAnsView.h"
#include "views/PlanDialogWerte.h"

#include <QSettings>

namespace {

QString AktuelleSprache()
{
    // The running application's code is preferred. Without one, the stored "Settings/lang" is
    // upper-cased, so "de" becomes "DE".
    if (const CQOR2App* app = CQOR2App::Instance())
        return app->LanguageCode();
    return QSettings().value(QStringLiteral("Settings/lang")).toString().toUpper();
}

} // namespace

void CatalogueServices::Install(DocumentServices& services, CPlanEditDialogs& dialogs, Sprache sprache)
{
    // An empty language source falls back to the default above.
    if (!sprache)
        sprache = AktuelleSprache;
    // `dialogs` is captured by reference, so it must outlive `services`. `sprache` is called on
    // each use, so a later language change still applies.
    services.newFahrzeug = [&dialogs, sprache](QWidget* parent, DocumentServices::NeuChoice& choice) {
        return NeuesFahrzeug(dialogs, sprache(), parent, choice);
    };
    services.nutzbareLF = [&dialogs](QWidget* parent, CQOR1Doc* doc) { NutzbareLF(dialogs, parent, doc); };
}

bool CatalogueServices::NeuesFahrzeug(CPlanEditDialogs& dialogs, const QString& sprache, QWidget* parent,
                                      DocumentServices::NeuChoice& choice)
{
    CDlgDataOnNewFzg daten(parent);
    const CQOR2App* app = CQOR2App::Instance();
    const QString programmOrdner = app ? app->ProgramFolder() : QString();
    // The suggestion loads the sample for the kind and variant and gives its width in whole
    // millimetres. The folder is copied in and is empty without an application.
    daten.SetBreitenVorschlag([programmOrdner](int nArt, int nVariante) {
        DocumentServices::NeuChoice beispiel;
        beispiel.nArt = nArt;
        beispiel.nVariante = nVariante;
        return DokumentBefehle::BeispielBreiteMm(DokumentBefehle::BeispielPfad(programmOrdner, beispiel));
    });
    if (dialogs.Ausfuehre(daten) != QDialog::Accepted)
        return false;
    const int art = daten.m_nArt;
    // This is reset first, so any kind other than a German-language semi-trailer always carries 0.
    choice.dAufliegerMass = 0.0;
    if (ResourceModule::IsGermanCode(sprache) && art == FahrzeugArt::kAuflieger) {
        CDlgDsr dsr(parent);
        if (dialogs.Ausfuehre(dsr) != QDialog::Accepted)
            return false;
        // The form gives millimetres and the choice holds metres, so 2500 becomes 2.5.
        choice.dAufliegerMass = dsr.m_nErgebnis / 1000.0;
    }
    // Front, side A, rear, side B: the same margin on both sides.
    double rand[4] = {0.25, 0.15, 0.05, 0.15};
    // A semi-trailer tractor gets zero margins and no usable-area form, so its grid counts and
    // values stay as passed in.
    if (art == FahrzeugArt::kSattelzugmaschine) {
        for (double& d : rand)
            d = 0.0;
    } else {
        const bool transporter = art == FahrzeugArt::kZugmaschineUntertyp;
        // A transporter keeps a margin only on side A (0.1 m), and its form shows the first field
        // locked and without info.
        if (transporter) {
            rand[0] = 0.0;
            rand[1] = 0.1;
            rand[2] = 0.0;
            rand[3] = 0.0;
        }
        CDlgNutzbareLF lf(parent);
        for (std::size_t i = 0; i < 4; ++i) {
            lf.m_Werte.dLaengen[i] = rand[i];
            // The form starts from the grid counts and values already in `choice`.
            lf.m_Werte.nRaster[i] = choice.nRaster[i];
            lf.m_Werte.fWerte[i] = choice.fWert[i];
        }
        lf.m_bErsteGesperrt = transporter;
        lf.m_bOhneInfo = transporter;
        if (dialogs.Ausfuehre(lf) != QDialog::Accepted)
            return false;
        // Every figure of the form goes to the new vehicle.
        for (std::size_t i = 0; i < 4; ++i) {
            rand[i] = lf.m_Werte.dLaengen[i];
            choice.nRaster[i] = lf.m_Werte.nRaster[i];
            choice.fWert[i] = lf.m_Werte.fWerte[i];
        }
    }
    // Kind, variant, name and width are written only once every form has been accepted. A cancel
    // earlier returns false with only `dAufliegerMass` changed.
    choice.nArt = art;
    choice.nVariante = daten.m_nVariante;
    choice.name = daten.m_strName;
    choice.dLFBreite = daten.m_dBreite;
    for (std::size_t i = 0; i < 4; ++i)
        choice.dRand[i] = rand[i];
    return true;
}

void CatalogueServices::NutzbareLF(CPlanEditDialogs& dialogs, QWidget* parent, CQOR1Doc* doc)
{
    CFahrzeug* f = doc ? doc->GetAktivFahrzeug(true) : nullptr;
    // With no vehicle, or a semi-trailer tractor, there is no form to show.
    if (!f || f->GetArt() == FahrzeugArt::kSattelzugmaschine)
        return;
    // The form shows the stored usable area, as the views' forms do.
    IPlanDialogs::NutzbareLFValues werte = PlanDialogWerte::NutzbareLF(*f);
    CDlgNutzbareLF lf(parent);
    for (std::size_t i = 0; i < 4; ++i) {
        lf.m_Werte.dLaengen[i] = werte.dLaengen[i];
        lf.m_Werte.nRaster[i] = werte.nWerte[i];
        lf.m_Werte.fWerte[i] = werte.fWerte[i];
        lf.m_bFreigegeben[i] = werte.bFreigegeben[i];
    }
    lf.m_pAktivFahrzeug = doc->GetAktivFahrzeug(false);
    if (dialogs.Ausfuehre(lf) != QDialog::Accepted)
        return;
    // Only lengths, grid counts and values are read back; the enabled flags stay as loaded.
    for (std::size_t i = 0; i < 4; ++i) {
        werte.dLaengen[i] = lf.m_Werte.dLaengen[i];
        werte.nWerte[i] = lf.m_Werte.nRaster[i];
        werte.fWerte[i] = lf.m_Werte.fWerte[i];
    }
    // The edited figures go to the vehicle through the last dialog shown. A cancel above leaves
    // the document unchanged.
    PlanDialogWerte::UebernimmNutzbareLF(*doc, *f, werte, dialogs.GetLastDlg());
}
