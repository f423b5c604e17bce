// The template view's forms and questions: the vehicle's remarks, adding, editing and deleting an
// additional item, the hint after a length was dragged.
#include "views/CVorlageDialoge.h"

#include "views/IPlanDialogs.h"
#include "views/IVorlageDialogQuelle.h"
#include "views/PlanDialogWerte.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/FormularBearbeitung.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/tagZLINFO.h"
#include "ui/IMessageBoxService.h"
#include "ui/ProgramRun.h"

#include <QWidget>

namespace {

std::string Text(std::uint32_t id)
{
    return FormatS("$S", 1, id);
}

} // namespace

void CVorlageDialoge::EditBemerkung(IVorlageDialogQuelle& v)
{
    CQOR1Doc* pDoc = v.GetDialogDokument();
    CFahrzeug* f = v.GetAktivFahrzeug();
    // Without a document or a vehicle to work on, the form is not opened at all.
    if (!pDoc || !f)
        return;
    // The form edits a copy of the text, so cancelling it leaves the vehicle's remarks untouched.
    std::string text = f->m_strBemerkung;
    bool bGeaendert = false;
    // The form opens beside the remarks link, from the link and from the command alike.
    const QRect rcLink = v.GetHotSpot(IPlanDrawView::kHotBemerkung);
    // When the remarks link has no hot spot, the anchor rectangle stays empty; otherwise the
    // link's rectangle is moved to global screen coordinates and keeps its size.
    const QRect rcAnker = rcLink.isEmpty()
                              ? QRect()
                              : QRect(v.GetDialogFlaeche()->mapToGlobal(rcLink.topLeft()), rcLink.size());
    if (!IPlanDialogs::Of(&v.GetDialogProgramRun())
             .EditBemerkungen(v.GetDialogFenster(), FormatResChecked(240, {f->m_strName}), text, bGeaendert,
                              rcAnker) ||
        !bGeaendert)
        return;
    // The surface is repainted only when BearbeiteBemerkung reports that it changed the remarks.
    if (BearbeiteBemerkung(*pDoc, *f, text))
        v.GetDialogFlaeche()->update();
}

void CVorlageDialoge::AddZL(IVorlageDialogQuelle& v)
{
    CQOR1Doc* pDoc = v.GetDialogDokument();
    CFahrzeug* f = v.GetAktivFahrzeug();
    if (!pDoc || !f)
        return;
    IPlanDialogs::ZLValues werte;
    // The form opens with kind 5 already chosen.
    werte.nArt = 5;
    if (!IPlanDialogs::Of(&v.GetDialogProgramRun()).EditZL(v.GetDialogFenster(), werte))
        return;
    // Refused: picture 816 with text 631; a kind other than the tail lift and the loading crane is added
    // with the hint picture 814 and text 632.
    const auto meldung = [&v](int nText, int nBild) {
        IMessageBoxService::HtmlBox box;
        box.textId = nText;
        box.captionId = 273;
        box.iconId = nBild;
        box.buttons.append({668, 668});
        MessageBoxes().ShowHtml(v.GetDialogFenster(), box, nullptr);
    };
    // The kind chosen in the form is checked before anything is added, so a refused kind leaves
    // the vehicle unchanged.
    if (!v.CanAddZL(werte.nArt)) {
        meldung(631, 816);
        return;
    }
    FuegeZLHinzu(*pDoc, *f, PlanDialogWerte::NeuesZL(werte));
    v.GetDialogFlaeche()->update();
    // Kinds 1 and 5 are added without a message; any other kind, for example 3, is added and then
    // shows the hint.
    if (werte.nArt != 1 && werte.nArt != 5)
        meldung(632, 814);
}

void CVorlageDialoge::EditZL(IVorlageDialogQuelle& v)
{
    CQOR1Doc* pDoc = v.GetDialogDokument();
    CFahrzeug* f = v.GetAktivFahrzeug();
    tagZLINFO* p = v.GetSelZL();
    // HasZL makes sure the selected item still belongs to the active vehicle; a selection left
    // over from another vehicle does nothing.
    if (!pDoc || !f || !p || !f->HasZL(p))
        return;
    IPlanDialogs::AddZLValues werte = PlanDialogWerte::ZLWerte(*f, *p);
    if (!IPlanDialogs::Of(&v.GetDialogProgramRun()).EditAddZL(v.GetDialogFenster(), werte))
        return;
    // Of the form's values, only the two flags are passed on to BearbeiteZL.
    if (BearbeiteZL(*pDoc, *f, *p, werte.nFlag1, werte.nFlag2))
        v.GetDialogFlaeche()->update();
}

void CVorlageDialoge::DeleteZL(IVorlageDialogQuelle& v)
{
    CQOR1Doc* pDoc = v.GetDialogDokument();
    CFahrzeug* f = v.GetAktivFahrzeug();
    tagZLINFO* p = v.GetSelZL();
    if (!pDoc || !f || !p || !f->HasZL(p))
        return;
    const int nAntwort = MessageBoxes().Show(
        v.GetDialogFenster(), QString::fromStdString(Text(239)), QString::fromStdString(Text(238)),
        IMessageBoxService::Icon::Question, IMessageBoxService::Buttons::YesNo);
    // Any answer other than Yes, including closing the box, keeps the item.
    if (nAntwort != IMessageBoxService::kYes)
        return;
    // The view forgets the item and drops its vehicle picture before LoescheZL runs, so nothing is
    // still pointing at the item once it is deleted.
    v.VergissZL(p);
    v.ResetDIBFahrzeug(); // its item records point at the item to go
    LoescheZL(*pDoc, *f, p);
    v.GetDialogFlaeche()->update();
}

void CVorlageDialoge::ZeigeLaengenHinweis(ProgramRun& run, QWidget* pParent)
{
    // Once the planner has ticked the box, the hint stays hidden for the rest of the run.
    if (run.GetAntworten().bLaengenHinweisAus)
        return;
    IMessageBoxService::HtmlBox box;
    box.textId = 204;
    box.captionId = 273;
    box.buttons.append({668, 668});
    box.checkBox = true;
    bool bAus = false;
    MessageBoxes().ShowHtml(pParent, box, &bAus);
    // The box's state is written back every time the hint is shown.
    run.GetAntworten().bLaengenHinweisAus = bAus;
}
