// The FSM item editor behind the adapter's and the plan view's seams, and the browser's opening.
#include "loadsecuring/LgsFsmEditors.h"

#include "catalogue/CLaderampe3.h"
#include "catalogue/ProgramCatalogue.h"
#include "catalogue/QImageItemPicture.h"
#include "loadsecuring/CDlgEditLgsFsmExt.h"
#include "loadsecuring/CDlgFSM.h"

#include <QImageReader>

namespace {

LgsFsmEditors::Runner& RunnerSlot()
{
    // A function-local static, empty until `SetRunner` fills it, shared by every dialog run here.
    static LgsFsmEditors::Runner runner;
    return runner;
}

int Run(CDlgFSM& dialog)
{
    // A set runner replaces the modal `exec`, so the dialog can be answered without being shown.
    return RunnerSlot() ? RunnerSlot()(dialog) : dialog.exec();
}

// A picture for the frame: as it is when it fits, else fitted.
QImage ForFrame(const QImage& picture)
{
    // A picture within both bounds is kept as it is; one that exceeds either bound is fitted to
    // the frame size.
    if (picture.width() <= CDlgFSM::kBildBreite && picture.height() <= CDlgFSM::kBildHoehe)
        return picture;
    return CDlgFSM::FitPicture(picture, QSize(CDlgFSM::kBildBreite, CDlgFSM::kBildHoehe));
}

} // namespace

void LgsFsmEditors::SetRunner(Runner runner)
{
    RunnerSlot() = std::move(runner);
}

void LgsFsmEditors::Install(ProgramRun& run)
{
    CHlbAdapter::SetFsmItemEditor(&LgsFsmEditors::EditCatalogueEntry);
    // The lambda keeps the address of `run`, so `run` must outlive the hook until `Uninstall`
    // clears it.
    IPlanDialogs::SetFsmEditor([pRun = &run](QWidget* parent, IPlanDialogs::FsmValues& values) {
        return EditPlacedItem(parent, values, pRun);
    });
    // The loading ramp's command kCmdRampenKatalog: the browser at the ramp's bottom-left corner, on the
    // program's catalogue, which the ramp's strip shares.
    CLaderampe3::SetEditorOeffner([](QWidget* ramp, QPoint bottomLeft, int category, const QString& search) {
        OpenBrowserAt(ramp, ProgramCatalogue::Get(), bottomLeft, category, search);
    });
}

void LgsFsmEditors::Uninstall()
{
    CHlbAdapter::SetFsmItemEditor(nullptr);
    IPlanDialogs::SetFsmEditor(nullptr);
    CLaderampe3::SetEditorOeffner(nullptr);
}

bool LgsFsmEditors::EditCatalogueEntry(CHlbAdapter::FsmEditRequest& request)
{
    // Without an item the answer is false and no dialog opens.
    if (!request.item)
        return false;
    tagItemData& item = *request.item;
    CDlgFSM dialog(request.parent);
    FsmItemInWerte(item, dialog.m_werte);
    // The mode is set after the item's values are copied in, so the request's mode takes
    // precedence.
    dialog.m_werte.nModus = request.mode;
    dialog.m_fnItemPfad = request.itemPath;
    if (item.m_pBild)
        dialog.SetBild(ForFrame(QImageItemPicture::Of(item.m_pBild.get())),
                       QString::fromStdString(item.m_strBildQuelle));
    // Any result but save leaves the item and the request unchanged.
    if (Run(dialog) != CDlgFSM::kIdSave)
        return false;
    FsmWerteInItem(dialog.m_werte, item);
    request.newPath = dialog.m_ergebnisPfad;
    request.pictureChanged = dialog.BildGeaendert();
    // The picture is replaced only when the dialog changed it: a null picture removes it, and the
    // source path is taken in both cases.
    if (dialog.BildGeaendert()) {
        if (dialog.Bild().isNull())
            item.m_pBild.reset();
        else
            item.m_pBild = std::make_unique<QImageItemPicture>(dialog.Bild());
        item.m_strBildQuelle = dialog.BildPfad().toStdString();
    }
    return true;
}

bool LgsFsmEditors::EditPlacedItem(QWidget* parent, IPlanDialogs::FsmValues& values, ProgramRun* pRun)
{
    CDlgFSM dialog(parent);
    dialog.SetProgramRun(pRun);
    FsmEditorWerte& w = dialog.m_werte;
    // Placed items always open in mode 0.
    w.nModus = 0;
    w.bPlatziert = true;
    w.nTyp = values.nTyp;
    w.strName = values.strName;
    w.dLaenge = values.dLaenge;
    w.dBreite = values.dBreite;
    w.dHoehe = values.dHoehe;
    w.dMasse = values.dMasse;
    w.strText = values.strText;
    w.nKraft = values.nKraft;
    w.nKatSeite = values.nKatSeite;
    w.nKatKontakt = values.nKatKontakt;
    w.nKatZellen = values.nKatZellen;
    w.nSeite = values.nSeite;
    w.nKontakt = values.nKontakt;
    w.nZellen = values.nZellen;
    dialog.m_rcAnker = values.rcAnker;
    if (!values.strBild.empty()) {
        QImageReader reader(QString::fromStdString(values.strBild));
        const QImage picture = reader.read();
        // A file that cannot be read is passed over, and the dialog opens without a picture.
        if (!picture.isNull())
            dialog.SetBild(ForFrame(picture), QString::fromStdString(values.strBild));
    }
    if (Run(dialog) != CDlgFSM::kIdSave)
        return false;
    // Only name, height, mass, text, side, contact and cells go back; type, length, width, force
    // and the category fields keep their values.
    values.strName = w.strName;
    values.dHoehe = w.dHoehe;
    values.dMasse = w.dMasse;
    values.strText = w.strText;
    values.nSeite = w.nSeite;
    values.nKontakt = w.nKontakt;
    values.nZellen = w.nZellen;
    return true;
}

void LgsFsmEditors::OpenBrowser(QWidget* parent, std::shared_ptr<CHlbCatalogue> catalogue,
                                IHlbAdapterOwner* pZiehZiel)
{
    CDlgEditLgsFsmExt dialog(std::move(catalogue), parent);
    dialog.m_pZiehZiel = pZiehZiel;
    dialog.exec();
}

void LgsFsmEditors::OpenBrowserAt(QWidget* parent, std::shared_ptr<CHlbCatalogue> catalogue, QPoint start,
                                  int category, const QString& search)
{
    CDlgEditLgsFsmExt dialog(std::move(catalogue), parent);
    dialog.m_bStartWerte = true;
    dialog.m_nStartKategorie = category;
    dialog.m_strStartSuche = search;
    dialog.m_ptStart = start;
    // The parent becomes the drag target only if it implements `IHlbAdapterOwner`; otherwise the
    // target is null.
    dialog.m_pZiehZiel = dynamic_cast<IHlbAdapterOwner*>(parent);
    dialog.exec();
}
