// The FSM item editor: fields, placed mode, picture frame, checks and the name look-up.
#include "loadsecuring/CDlgFSM.h"

#include "catalogue/FigurFeld.h"
#include "model/plan/LoadUnitTypes.h"
#include "model/text/TextProvider.h"
#include "ui/CEditLast.h"
#include "ui/CRibBtnContainer.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ControlId.h"
#include "ui/DialogPlacement.h"
#include "ui/IButtonStrip.h"
#include "ui/IMessageBoxService.h"
#include "ui/PendingEdits.h"
#include "ui/ProgramRun.h"
#include "ui/ResourcePictures.h"
#include "ui/RibBtnStrip.h"

#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace {

// Turns the resource string of the id into a QString for titles, field formats and message boxes.
QString Text(std::uint32_t id)
{
    return QString::fromStdString(LoadResString(id));
}

// Control ids of the dialog template. Each one is turned into a widget object name through
// ControlId::ObjectName, and the same numbers arrive as command ids in OnUpdateCommand and
// OnCommand.
constexpr int kNameId = 1014;
constexpr int kLaengeId = 1041;
constexpr int kBreiteId = 1015;
constexpr int kHoeheId = 1043;
constexpr int kMasseId = 1018;
constexpr int kTextId = 1050;
constexpr int kKraftId = 1131;
constexpr int kKatZellenId = 1136;
constexpr int kKatSeiteId = 1135;
constexpr int kSeiteId = 1305;
constexpr int kKontaktId = 1306;
constexpr int kKontakt2Id = 1307;
constexpr int kZellenId = 1150;
constexpr int kBildId = 1346;
constexpr int kLadenId = 1343;
constexpr int kEntfernenId = 1344;
constexpr int kUebernehmenId = 1323;
constexpr int kInfoId = 722;

// The picture formats the load button offers, a fixed text of the editor (as in the load-unit editor).
constexpr const char* kPictureFilter =
    "Bitmapdateien (*.bmp);;JPEG (*.jpeg *.jpg *.jpe);;PNG (*.png);;GIF (*.gif);;ICO (*.ico);;"
    "Alle Bilddateien (*.bmp *.jpeg *.jpg *.jpe *.png *.gif *.ico);;Alle Dateien (*)";

// The texts of the side codes 0 to 4 in the order of the list.
constexpr int kSeitenTexte[] = {374, 427, 376, 426, 377};

// Reaches the concrete button container behind the strip interface. A strip that is not a
// RibBtnStrip gives null, and the caller then skips the default-button setup.
CRibBtnContainer* Concrete(IButtonStrip* strip)
{
    auto* face = dynamic_cast<RibBtnStrip*>(strip);
    return face ? face->Strip() : nullptr;
}

} // namespace

CDlgFSM::CDlgFSM(QWidget* parent) : CDlgBase(kTemplateId, parent) {}

// Creates an owned ProgramRun on first use when none was given through SetProgramRun. A later
// SetProgramRun only redirects m_pRun; the owned run stays alive until the dialog is destroyed.
ProgramRun& CDlgFSM::GetProgramRun()
{
    if (!m_pRun) {
        m_pEigenerLauf = std::make_unique<ProgramRun>();
        m_pRun = m_pEigenerLauf.get();
    }
    return *m_pRun;
}

// Null when the template has no such control or it is not a CEditLast, which is why every caller
// checks the result.
CEditLast* CDlgFSM::Edit(int id) const
{
    return findChild<CEditLast*>(ControlId::ObjectName(id));
}

// Takes the caller's picture as it is, without fitting it to the frame and without setting
// m_bBildGeaendert, so handing over the stored picture does not count as a change.
void CDlgFSM::SetBild(const QImage& bild, const QString& pfad)
{
    m_bild = bild;
    m_strBildPfad = pfad;
    InvalidateCtrl(kBildId);
}

// Gives a null image for a null picture or an empty box. KeepAspectRatio uses the smaller scale
// factor: a 344×130 picture in the 172×130 box scales by 0.5 to 172×65, and an 86×65 picture is
// enlarged to 172×130.
QImage CDlgFSM::FitPicture(const QImage& picture, QSize box)
{
    if (picture.isNull() || box.isEmpty())
        return {};
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool CDlgFSM::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    const FsmEditorWerte& w = m_werte;
    // The info strip is hidden outside mode 0. In mode 0 it stays, and OnUpdateCommand enables its
    // button only in placed mode.
    if (w.nModus != 0)
        if (IButtonStrip* strip = FindRibBtnContainer(kInfoId))
            strip->Window()->hide();
    // Placed mode picks its title before the mode is looked at. Modes 1 and 2 have their own
    // titles, and any other mode, 0 included, gets the last one.
    setWindowTitle(Text(w.bPlatziert ? 683 : w.nModus == 1 ? 680 : w.nModus == 2 ? 682 : 681));

    const QString fragezeichen = QStringLiteral("?");
    if (CEditLast* name = Edit(kNameId)) {
        name->SetFormat(4, std::nullopt, fragezeichen, fragezeichen);
        // These are the characters Windows refuses in file names, plus the dot; Save turns the
        // name into a file path through m_fnItemPfad.
        name->SetRefusedChars(QStringLiteral("\\/:*?\"<>|."));
    }
    for (int id : {kLaengeId, kBreiteId, kHoeheId, kMasseId}) {
        CEditLast* field = Edit(id);
        if (!field)
            continue;
        field->SetFormat(3, QStringLiteral("%.0f"), fragezeichen, fragezeichen);
        // Length and height count 0 as empty; a width of 0 is a width, only an empty width field is none.
        if (id == kLaengeId || id == kHoeheId)
            field->SetEmptyValueDouble(0.0);
        if (id == kMasseId)
            field->SetRestoreValueDouble(0.0);
    }
    const QString na = Text(559);
    if (CEditLast* kraft = Edit(kKraftId)) {
        kraft->SetFormat(1, QStringLiteral("%i daN"), na);
        kraft->SetEmptyValueInt(0);
    }
    if (CEditLast* katZellen = Edit(kKatZellenId)) {
        katZellen->SetFormat(1, Text(527), na);
        katZellen->SetEmptyValueInt(0);
    }
    if (CEditLast* katSeite = Edit(kKatSeiteId))
        katSeite->SetFormat(4, Text(526), na);
    if (CEditLast* zellen = Edit(kZellenId)) {
        zellen->SetFormat(1, QStringLiteral("%i"), na);
        zellen->SetEmptyValueInt(0);
    }
    // Each number field takes the range of the figure it edits, whole millimetres, kilograms and cells.
    for (int feld = kFsmFeldName; feld <= kFsmFeldKontakt; ++feld)
        if (const std::optional<Figur> figur = FsmFeldFigur(static_cast<FsmFeld>(feld)))
            if (auto* field = qobject_cast<CEditLast*>(FieldOf(static_cast<FsmFeld>(feld))))
                BindeFeld(*field, {*figur});
    // What the plan found is shown, never typed.
    for (int id : {kKraftId, kKatZellenId, kKatSeiteId})
        if (CEditLast* field = Edit(id))
            field->setReadOnly(true);
    // Kept for the side index set below. The five entries follow side codes 0 to 4, which is why
    // every index put into it is clamped to 0..4.
    auto* seiten = findChild<QComboBox*>(ControlId::ObjectName(kSeiteId));
    if (seiten)
        for (int textId : kSeitenTexte)
            seiten->addItem(Text(static_cast<std::uint32_t>(textId)));

    // Modes 0 and 2 and placed mode show the entry's values. Other unplaced modes, such as mode 1,
    // start from the empty template fields.
    if (w.nModus == 0 || w.nModus == 2 || w.bPlatziert) {
        if (CEditLast* name = Edit(kNameId))
            name->SetText(QString::fromStdString(w.strName));
        const std::pair<int, double> werte[] = {
            {kLaengeId, w.dLaenge}, {kBreiteId, w.dBreite}, {kHoeheId, w.dHoehe}, {kMasseId, w.dMasse}};
        for (const auto& [id, wert] : werte)
            if (CEditLast* field = Edit(id))
                field->SetDouble(wert * 1000.0);
        if (auto* text = findChild<QLineEdit*>(ControlId::ObjectName(kTextId)))
            text->setText(QString::fromStdString(w.strText));
    }
    // An out-of-range side code such as 7 shows as the last entry (index 4), and -1 shows as the
    // first.
    if (seiten)
        seiten->setCurrentIndex(std::clamp(w.nSeite, 0, 4));
    if (CEditLast* katSeite = Edit(kKatSeiteId))
        katSeite->SetText(QString::fromStdString(FormatFsmEnumText(w.nKatSeite)));
    if (w.bPlatziert) {
        if (CEditLast* zellen = Edit(kZellenId))
            zellen->SetInt(FsmStartZellen(w));
        if (CEditLast* katZellen = Edit(kKatZellenId))
            katZellen->SetInt(w.nKatZellen);
        if (CEditLast* kraft = Edit(kKraftId))
            kraft->SetInt(w.nKraft);
    }
    // Contact kinds are stored 1-based while the radio group counts from 0, so kind 1 checks the
    // first button. ReadFields hands back the 0-based index.
    int kontakt = w.nKontakt - 1;
    DDXRadioGroup(false, kKontaktId, &kontakt);

    // Shown by OnPaintCtrl whenever the entry has no picture of its own.
    m_standardBild = LoadCxImageFromResource(kStandardBildId, PICTURE_FORMAT_PNG);
    // The frame gets the same box that LoadPictureFile fits pictures into, so a loaded picture
    // fills it along at least one side.
    if (QWidget* frame = findChild<QWidget*>(ControlId::ObjectName(kBildId)))
        frame->resize(kBildBreite, kBildHoehe);
    SubclassCtrl(kBildId);
    // Mode 0 remembers the opening name so that Save can tell a rename from an unchanged name.
    if (w.nModus == 0)
        m_werte.strStartName = w.strName;

    // With an anchor, the dialog is placed beside the item on the screen that holds the anchor's
    // centre.
    if (!m_rcAnker.isEmpty())
        move(PlaceBesideAnchor(size(), m_rcAnker, AvailableScreenAt(m_rcAnker.center())));
    KickIdle();
    return true;
}

void CDlgFSM::OnRibBtnAdded(IButtonStrip* strip, int buttonId)
{
    CDlgBase::OnRibBtnAdded(strip, buttonId);
    // Only the save button gets the default role and its own text; other buttons keep the base
    // handling.
    if (buttonId != kIdSave)
        return;
    if (CRibBtnContainer* concrete = Concrete(strip)) {
        concrete->SetDefaultButton(kIdSave, this);
        concrete->SetButtonText(kIdSave, Text(75));
    }
}

void CDlgFSM::OnUpdateCommand(CommandUpdateEvent& query)
{
    const FsmEditorWerte& w = m_werte;
    const bool frei = FsmZellenWaehlbar(w); // placed and not locked
    switch (query.Id()) {
    case kNameId:
    case kLaengeId:
    case kBreiteId:
    case kHoeheId:
    case kLadenId:
    case kEntfernenId:
        // Name, sizes and the picture buttons belong to the catalogue entry and are locked in
        // placed mode.
        query.Enable(!w.bPlatziert);
        break;
    case kInfoId:
        query.Enable(w.bPlatziert);
        break;
    case kTextId:
        // The remark stays editable in placed mode, and otherwise only while the entry is not
        // locked.
        query.Enable(w.bPlatziert || !w.bGesperrt);
        break;
    case kZellenId:
        query.Enable(frei);
        break;
    case kSeiteId:
        query.Enable(FsmSeiteWaehlbar(w));
        break;
    case kKontaktId:
        // Each contact radio is enabled only while it is the stored kind, so any kind other than 1
        // or 2 enables neither.
        query.Enable(frei && w.nKontakt == 1);
        break;
    case kKontakt2Id:
        query.Enable(frei && w.nKontakt == 2);
        break;
    case kUebernehmenId: {
        CEditLast* zellen = Edit(kZellenId);
        // An empty or unreadable cells field counts as 0; without the field, the stored cells
        // count. For example, with 4 found, typing 4 disables the button, while typing 3 enables
        // it unless the contact kind is 1.
        const int gewaehlt = zellen ? zellen->GetIntOr(0) : w.nZellen;
        query.Enable(w.nKontakt != 1 && gewaehlt != w.nKatZellen);
        break;
    }
    default:
        CDlgBase::OnUpdateCommand(query);
        break;
    }
}

bool CDlgFSM::OnPaintCtrl(QWidget* ctrl, int id, QPainter& painter)
{
    if (id != kBildId)
        return CDlgBase::OnPaintCtrl(ctrl, id, painter);
    const QRect area = ctrl->rect();
    painter.fillRect(area, Qt::white);
    // The entry's picture wins, and the standard picture is used when the entry has none.
    const QImage& bild = m_bild.isNull() ? m_standardBild : m_bild;
    // Centred with a one-pixel shift. QRect's centre rounds down: in the 172×130 frame it is (85,
    // 64), so a 172×65 picture lands at x = 85 − 86 + 1 = 0 and y = 64 − 32 + 1 = 33.
    if (!bild.isNull())
        painter.drawImage(area.center().x() - bild.width() / 2 + 1, area.center().y() - bild.height() / 2 + 1,
                          bild);
    return true;
}

bool CDlgFSM::LoadPictureFile(const QString& file)
{
    QImageReader reader(file);
    // Applies the orientation stored in the file, such as EXIF rotation, before fitting.
    reader.setAutoTransform(true);
    const QImage neu = reader.read();
    // A file that does not read leaves picture, path and change flag untouched.
    if (neu.isNull()) {
        MessageBoxes().Show(this, Text(273), Text(1347), IMessageBoxService::Icon::Warning,
                            IMessageBoxService::Buttons::Ok);
        return false;
    }
    m_bild = FitPicture(neu, QSize(kBildBreite, kBildHoehe));
    m_strBildPfad = file;
    m_bBildGeaendert = true;
    InvalidateCtrl(kBildId);
    return true;
}

void CDlgFSM::RemovePicture()
{
    // Without a picture there is nothing to remove, and the change flag is not set.
    if (m_bild.isNull())
        return;
    m_bild = QImage();
    m_strBildPfad.clear();
    m_bBildGeaendert = true;
    InvalidateCtrl(kBildId);
}

void CDlgFSM::TakeCatalogueValues()
{
    if (CEditLast* zellen = Edit(kZellenId))
        zellen->SetInt(m_werte.nKatZellen);
    // A found side outside 0..4 is clamped, as when the dialog opens.
    if (auto* seiten = findChild<QComboBox*>(ControlId::ObjectName(kSeiteId)))
        seiten->setCurrentIndex(std::clamp(m_werte.nKatSeite, 0, 4));
    KickIdle();
}

FsmEingabe CDlgFSM::ReadFields()
{
    FsmEingabe e;
    if (CEditLast* name = Edit(kNameId))
        e.strName = name->GetTextOr(QString()).toStdString();
    // Gives nullopt for an empty field so the check can tell a missing value from 0. Length and
    // height count 0 as empty, while a width of 0 is read as 0.
    auto zahl = [this](int id) -> std::optional<double> {
        CEditLast* field = Edit(id);
        if (!field)
            return std::nullopt;
        bool leer = false;
        const double wert = field->GetDoubleOrEx(0.0, &leer);
        return leer ? std::nullopt : std::optional<double>(wert);
    };
    e.dLaengeMm = zahl(kLaengeId);
    e.dBreiteMm = zahl(kBreiteId);
    e.dHoeheMm = zahl(kHoeheId);
    e.dMasseKg = zahl(kMasseId);
    if (auto* text = findChild<QLineEdit*>(ControlId::ObjectName(kTextId)))
        e.strText = text->text().toStdString();
    if (auto* seiten = findChild<QComboBox*>(ControlId::ObjectName(kSeiteId)))
        e.nSeiteIndex = seiten->currentIndex();
    if (CEditLast* zellen = Edit(kZellenId))
        e.nZellen = zellen->GetIntOr(0);
    int kontakt = -1;
    DDXRadioGroup(true, kKontaktId, &kontakt);
    e.nKontaktIndex = kontakt;
    return e;
}

QWidget* CDlgFSM::FieldOf(FsmFeld feld) const
{
    static constexpr int kIds[] = {kNameId,  kLaengeId, kBreiteId, kHoeheId,
                                   kMasseId, kTextId,   kSeiteId,  kZellenId};
    // The table follows the order of the FsmFeld values; any value past its end has no field.
    if (feld < 0 || feld >= static_cast<int>(std::size(kIds)))
        return nullptr;
    return findChild<QWidget*>(ControlId::ObjectName(kIds[feld]));
}

void CDlgFSM::Refuse(FsmFeld feld, const QString& text)
{
    IMessageBoxService::HtmlBox box;
    box.text = Text(455).replace(QLatin1String("%s"), text);
    box.caption = Text(273);
    box.buttons = {{kIdOk, -1}};
    MessageBoxes().ShowHtml(this, box, nullptr);
    // Focuses the refused field and selects its text, so the next keystroke replaces it.
    if (QWidget* field = FieldOf(feld)) {
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
    }
}

bool CDlgFSM::Save()
{
    // A refused entry is told as leaving its field tells it, not as a missing value.
    if (!CommitPendingEdits(this))
        return false;
    // The check sees the committed field texts and the editor values together. The first refused
    // field stops the save, using either its own text or the text of its id.
    const FsmAblehnung ablehnung = ValidateFsm(ReadFields(), m_werte);
    if (ablehnung.feld != kFsmFeldKeines) {
        Refuse(ablehnung.feld, ablehnung.text.empty() ? Text(static_cast<std::uint32_t>(ablehnung.textId))
                                                      : QString::fromStdString(ablehnung.text));
        return false;
    }
    FsmEditorWerte& w = m_werte;
    // Only a mode 0 catalogue entry can be renamed; the flag compares against the name remembered
    // when the dialog opened.
    w.bNameGeaendert = w.nModus == 0 && !w.bPlatziert && w.strName != w.strStartName;
    // Cleared first, so the caller finds an empty path after any save that needs no new file.
    m_ergebnisPfad.clear();
    if (FsmNameZuPruefen(w) && m_fnItemPfad) {
        const std::filesystem::path pfad = m_fnItemPfad(w.strName);
        std::error_code ec;
        // With the error_code overload, a failing check reads as "does not exist", and the path is
        // taken.
        if (std::filesystem::exists(pfad, ec)) {
            MessageBoxes().Show(this, Text(273),
                                Text(679).replace(QLatin1String("%s"), QString::fromStdString(w.strName)),
                                IMessageBoxService::Icon::Error, IMessageBoxService::Buttons::Ok);
            if (QWidget* name = FieldOf(kFsmFeldName)) {
                name->setFocus(Qt::OtherFocusReason);
                if (auto* edit = qobject_cast<QLineEdit*>(name))
                    edit->selectAll();
            }
            return false;
        }
        m_ergebnisPfad = pfad;
    }
    return true;
}

void CDlgFSM::ShowInfo()
{
    IMessageBoxService::HtmlBox box;
    box.text =
        Text(526).replace(QLatin1String("%s"), QString::fromStdString(FormatFsmEnumText(m_werte.nKatSeite)));
    box.caption = Text(273);
    box.buttons = {{kIdOk, -1}};
    MessageBoxes().ShowHtml(this, box, nullptr);
}

void CDlgFSM::reject()
{
    // A reference into the run's answers, so a ticked checkbox stays in force for later dialogs of
    // the same run.
    bool& bFrageAus = GetProgramRun().GetAntworten().bFsmAbbruchFrageAus;
    if (m_werte.bPlatziert && !bFrageAus) {
        IMessageBoxService::HtmlBox box;
        box.textId = 696;
        box.captionId = 273;
        box.buttons = {{kIdOk, 697}, {kIdCancel, 453}};
        box.checkBox = true;
        bool aus = false;
        const int antwort = MessageBoxes().ShowHtml(this, box, &aus);
        // The checkbox state is stored whatever button was chosen.
        bFrageAus = aus;
        // The kIdOk answer keeps the dialog open; any other answer goes on to cancel it.
        if (antwort == kIdOk)
            return;
    }
    CDlgBase::reject();
}

bool CDlgFSM::OnCommand(int id, int notifyCode, QObject* control)
{
    switch (id) {
    case kLadenId: {
        const QString datei =
            QFileDialog::getOpenFileName(this, QString(), QString(), QString::fromUtf8(kPictureFilter));
        if (!datei.isEmpty())
            LoadPictureFile(datei);
        return true;
    }
    case kEntfernenId:
        RemovePicture();
        return true;
    case kUebernehmenId:
        TakeCatalogueValues();
        return true;
    case kInfoId:
        // Only notify code 0 acts, for both info and save.
        if (notifyCode == 0)
            ShowInfo();
        return true;
    case kIdSave:
        // The dialog ends with kIdSave only after Save allows it, so the caller reads back values
        // that passed the checks.
        if (notifyCode == 0 && Save())
            done(kIdSave);
        return true;
    default:
        return CDlgBase::OnCommand(id, notifyCode, control);
    }
}
