// A new combination: a towing vehicle and a trailer chosen in two vehicle trees, its name and folder.
#include "catalogue/CDlgKombiNeu.h"

#include "catalogue/CDlgSelectFolder.h"
#include "catalogue/CFileTreeCtrlFilter.h"
#include "catalogue/FigurFeld.h"
#include "catalogue/FileTreeTemplates.h"
#include "catalogue/FolderPaths.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ControlId.h"
#include "ui/FileNameValidator.h"
#include "ui/IMessageBoxService.h"
#include "ui/NumberRefusal.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

// Text ids of the coupling-distance refusal: the field's label heads the message and the check
// text wraps the whole body as its one argument.
constexpr quint32 kTextKupplungsabstand = 61501;
constexpr quint32 kTextPruefen = 455;
constexpr int kOkButton = 668;

// Loads a resource text and converts it from std::string; every caption and message of these
// dialogs goes through it.
QString Text(quint32 id)
{
    return QString::fromStdString(LoadResString(id));
}

} // namespace

// Takes the range from the figure Figur::kKombiKupplung and reads the typed text against it. On
// success it writes `nMm` and returns an empty text, which is how OnOK tells acceptance from
// refusal. On refusal `nMm` is left as it was.
QString CDlgKombiNeu::PruefeKupplung(const QString& typed, int& nMm)
{
    const NumberRange range = ToNumberRange(FeldBereich({Figur::kKombiKupplung}));
    const NumberEntry entry = ReadNumberEntry(typed, true, range);
    if (entry.IsTaken()) {
        nMm = static_cast<int>(entry.value);
        return QString();
    }
    // Nothing typed is refused as an unreadable entry would be, with the range.
    const NumberEntry::Status why = entry.IsRefused() ? entry.status : NumberEntry::Status::kNoNumber;
    // The label is HTML-escaped because the message is shown as HTML by ShowHtml in OnOK, with the
    // refusal text under it after a line break.
    const QString body = Text(kTextKupplungsabstand).toHtmlEscaped() + QStringLiteral("<br>") +
                         NumberRefusalText(typed, why, true, range, 0);
    return QString::fromStdString(FormatChecked(LoadResString(kTextPruefen), {body.toStdString()}));
}

// Both trees are found by control id, and a missing one stays null. Every later use checks for
// that. Selecting in either tree passes only the new current item on; the previous one is ignored.
CDlgKombiNeu::CDlgKombiNeu(const VehicleFolders& folders, QWidget* parent)
    : CDlgBase(FileTreeTemplates::Registered(kTemplateId), parent), m_folders(folders)
{
    m_pZugTree = qobject_cast<CFileTreeCtrlFilter*>(ControlId::Find(this, kIdZugTree));
    m_pAnhTree = qobject_cast<CFileTreeCtrlFilter*>(ControlId::Find(this, kIdAnhTree));
    // Set before OnInitDialog, which passes it to SetTarget to show it in the folder field.
    m_strTarget = DefaultTarget();
    if (QLineEdit* name = Field(kIdName))
        SubclassFileNameEdit(name);
    // No validator: what is typed stays, and OK refuses what the field does not take.
    if (QLineEdit* integer = Field(kIdInteger)) {
        integer->setText(QString::number(kKupplungVorschlagMm));
        BindeFeld(*integer, {Figur::kKombiKupplung});
    }
    if (m_pZugTree)
        connect(m_pZugTree, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* current) { OnZugSelected(current); });
    if (m_pAnhTree)
        connect(m_pAnhTree, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* current) { OnAnhSelected(current); });
}

CDlgKombiNeu::~CDlgKombiNeu() = default;

// Ends in a slash so that OnOK can append the file name directly.
QString CDlgKombiNeu::DefaultTarget() const
{
    return FolderPaths::WithSlash(m_folders.combinations + QLatin1Char('/') + Text(640));
}

// Null when the control is absent or is not a line edit, so every caller checks the result.
QLineEdit* CDlgKombiNeu::Field(int id) const
{
    return qobject_cast<QLineEdit*>(ControlId::Find(this, id));
}

bool CDlgKombiNeu::Checked(int id) const
{
    const auto* button = qobject_cast<const QAbstractButton*>(ControlId::Find(this, id));
    return button && button->isChecked();
}

// Order matters. Truck is ticked before AnhaengerArtenSetzen reads the kind. Both trees are
// configured before they are filled. ProposeName runs last, and with both name fields still empty
// it leaves OK disabled.
bool CDlgKombiNeu::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    // The title is the second line of text 644; value(1) yields an empty title when that text has
    // no line break.
    setWindowTitle(Text(644).split(QLatin1Char('\n')).value(1));
    if (auto* truck = qobject_cast<QAbstractButton*>(ControlId::Find(this, kIdTruck)))
        truck->setChecked(true);
    AnhaengerArtenSetzen();
    ConfigureTree(m_pZugTree);
    ConfigureTree(m_pAnhTree);
    FillZugTree();
    FillAnhTree();
    SetTarget(m_strTarget);
    ProposeName();
    return true;
}

// Both trees get the same roots, patterns and watched folders, and every kind is made selectable.
// Which kinds are shown is narrowed later by ShowOnly and m_bShowArt.
void CDlgKombiNeu::ConfigureTree(CFileTreeCtrlFilter* tree)
{
    if (!tree)
        return;
    tree->SetRootFolder(m_folders.vehicles);
    tree->SetRootName(m_folders.vehicles, m_folders.ShownName(m_folders.vehicles));
    tree->AddRootFolder(m_folders.sampleVehicleRoot, true);
    tree->SetFilePatterns(QStringLiteral("*.qor;*.qov"));
    tree->SetExtensionMode(0);
    for (bool& selectable : tree->m_bSelectableArt)
        selectable = true;
    tree->AddWatchedFolder(m_folders.vehicles);
    tree->AddWatchedFolder(m_folders.sampleVehicles);
}

void CDlgKombiNeu::AnhaengerArtenSetzen()
{
    // A truck tows drawbar and rigid-drawbar trailers, a semi-trailer tractor a semi-trailer: the boxes
    // of the kinds that fit are offered ticked, the others unticked and greyed.
    const bool sattel = Checked(kIdTractor);
    // Each trailer box id is paired with whether it fits the chosen towing kind. The blocker keeps
    // the box from signalling while it is set here.
    for (const auto& [id, passt] : {std::pair{kIdDrawbar, !sattel}, std::pair{kIdRigidDrawbar, !sattel},
                                    std::pair{kIdSemiTrailer, sattel}}) {
        if (auto* box = qobject_cast<QAbstractButton*>(ControlId::Find(this, id))) {
            const QSignalBlocker blocker(box);
            box->setChecked(passt);
            box->setEnabled(passt);
        }
    }
}

// The watcher is stopped while the tree is rebuilt. Tractor shows kind 4 and truck kind 0, the
// same values FillAnhTree tests m_nZugArt against.
void CDlgKombiNeu::FillZugTree()
{
    if (!m_pZugTree)
        return;
    m_pZugTree->StopWatcher();
    m_pZugTree->ShowOnly(false, {Checked(kIdTractor) ? 4 : 0});
    m_pZugTree->Initialise();
    m_pZugTree->StartWatcher();
}

void CDlgKombiNeu::FillAnhTree(bool keepSelection)
{
    if (!m_pAnhTree)
        return;
    m_pAnhTree->StopWatcher();
    // The towing vehicle decides which trailers fit; the check boxes narrow them further.
    std::initializer_list<int> none{};
    m_pAnhTree->ShowOnly(false, none);
    // With a truck (kind 0), kinds 1 and 2 follow the drawbar and rigid-drawbar boxes. With a
    // tractor (kind 4), kind 3 follows the semi-trailer box. Any other kind, including -1 before a
    // towing vehicle is chosen, sets none of them.
    if (m_nZugArt == 0) {
        m_pAnhTree->m_bShowArt[1] = Checked(kIdDrawbar);
        m_pAnhTree->m_bShowArt[2] = Checked(kIdRigidDrawbar);
    } else if (m_nZugArt == 4) {
        m_pAnhTree->m_bShowArt[3] = Checked(kIdSemiTrailer);
    }
    // The current item is cleared with signals blocked so that OnAnhSelected is not called in
    // mid-refill; it is called once at the end instead.
    if (!keepSelection) {
        const QSignalBlocker blocker(m_pAnhTree);
        m_pAnhTree->setCurrentItem(nullptr);
    }
    // The first fill builds the tree. Later fills rebuild it keeping its state, which is what
    // keeps a still-listed trailer selected.
    if (m_pAnhTree->topLevelItemCount() == 0)
        m_pAnhTree->Initialise();
    else
        m_pAnhTree->RebuildKeepingState();
    m_pAnhTree->StartWatcher();
    // Brings m_strAnhPath and the trailer name in line with whatever is current after the refill.
    // For example, a cleared selection empties both.
    OnAnhSelected(m_pAnhTree->currentItem());
}

void CDlgKombiNeu::OnZugSelected(QTreeWidgetItem* item)
{
    const CFileTreeCtrlItemInfoMM* info = CFileTreeCtrlMM::InfoOf(item);
    const int before = m_nZugArt;
    // Only a file item counts as a towing vehicle. A folder or a null item clears the path and the
    // name field, and sets the kind to -1.
    if (info && info->m_bFileItem) {
        m_strZugPath = info->m_strFilePath;
        m_nZugArt = info->m_nFahrzeugTyp;
        if (QLineEdit* field = Field(kIdZugName))
            field->setText(QFileInfo(info->m_strFilePath).completeBaseName());
    } else {
        m_strZugPath.clear();
        m_nZugArt = -1;
        if (QLineEdit* field = Field(kIdZugName))
            field->clear();
    }
    // The trailer tree is refilled only when the kind changes, so choosing another vehicle of the
    // same kind keeps the chosen trailer.
    if (before != m_nZugArt)
        FillAnhTree();
    ProposeName();
}

void CDlgKombiNeu::OnAnhSelected(QTreeWidgetItem* item)
{
    const CFileTreeCtrlItemInfoMM* info = CFileTreeCtrlMM::InfoOf(item);
    // A trailer counts only if it is a file item of kind 1 to 3 and a towing vehicle is chosen;
    // otherwise its path and name are cleared.
    const bool trailer =
        info && info->m_bFileItem && info->m_nFahrzeugTyp >= 1 && info->m_nFahrzeugTyp <= 3 && m_nZugArt >= 0;
    m_strAnhPath = trailer ? info->m_strFilePath : QString();
    if (QLineEdit* field = Field(kIdAnhName))
        field->setText(trailer ? QFileInfo(info->m_strFilePath).completeBaseName() : QString());
    ProposeName();
}

// Overwrites whatever name was typed. For example, towing name "MAN" with no trailer gives
// Text(639) + "_MAN__", because a missing part becomes "_"; with both parts missing the name is
// cleared.
void CDlgKombiNeu::ProposeName()
{
    const QString zug = Field(kIdZugName) ? Field(kIdZugName)->text() : QString();
    const QString anh = Field(kIdAnhName) ? Field(kIdAnhName)->text() : QString();
    if (QLineEdit* name = Field(kIdName)) {
        if (zug.isEmpty() && anh.isEmpty())
            name->clear();
        else
            name->setText(Text(639) + QLatin1Char('_') + (zug.isEmpty() ? QStringLiteral("_") : zug) +
                          QLatin1Char('_') + (anh.isEmpty() ? QStringLiteral("_") : anh));
    }
    // Readiness comes from the two name fields, not the paths. It enables OK in OnUpdateCommand
    // and gates OnOK.
    m_bReady = !zug.isEmpty() && !anh.isEmpty();
}

void CDlgKombiNeu::SetTarget(const QString& folder)
{
    // A folder outside the combinations folder falls back to the default. The field shows the
    // target relative to the combinations folder, without its trailing slash.
    m_strTarget = FolderPaths::IsInside(folder, m_folders.combinations) ? FolderPaths::WithSlash(folder)
                                                                        : DefaultTarget();
    if (QLineEdit* field = Field(kIdFolder))
        field->setText(FolderPaths::WithoutSlash(FolderPaths::Relative(m_strTarget, m_folders.combinations)));
}

bool CDlgKombiNeu::ChooseFolder(QString& folder)
{
    CDlgSelectFolder dialog(CDlgSelectFolder::kKombinationen, m_folders, 454, 0, 0, this);
    // Anything but kIdOk counts as cancel and leaves `folder` untouched.
    if (dialog.exec() != kIdOk)
        return false;
    folder = dialog.Folder();
    return true;
}

bool CDlgKombiNeu::OnCommand(int id, int notifyCode, QObject* control)
{
    switch (id) {
    // Switching the towing kind drops both choices and all names and resets the kind to -1. The
    // boxes are reset before the trailer tree is refilled, so the refill reads the new boxes.
    case kIdTruck:
    case kIdTractor:
        for (int field : {kIdZugName, kIdAnhName, kIdName})
            if (QLineEdit* edit = Field(field))
                edit->clear();
        m_strZugPath.clear();
        m_strAnhPath.clear();
        m_nZugArt = -1;
        AnhaengerArtenSetzen();
        FillZugTree();
        FillAnhTree(false);
        ProposeName();
        return true;
    // Changing a trailer kind drops the chosen trailer, since it may no longer be listed.
    case kIdDrawbar:
    case kIdRigidDrawbar:
    case kIdSemiTrailer:
        if (QLineEdit* edit = Field(kIdAnhName))
            edit->clear();
        m_strAnhPath.clear();
        FillAnhTree(false);
        ProposeName();
        return true;
    // On cancel the current target stays.
    case kIdChooseFolder: {
        QString folder;
        if (ChooseFolder(folder))
            SetTarget(folder);
        return true;
    }
    default:
        return CDlgBase::OnCommand(id, notifyCode, control);
    }
}

void CDlgKombiNeu::OnUpdateCommand(CommandUpdateEvent& query)
{
    if (query.Id() == quint32(kIdOk)) {
        query.Enable(m_bReady);
        return;
    }
    CDlgBase::OnUpdateCommand(query);
}

// The checks run in order: name, existing file, coupling distance. The first failure reports,
// focuses its field and returns with the dialog still open.
void CDlgKombiNeu::OnOK()
{
    if (!m_bReady)
        return;
    auto refuse = [this](quint32 caption, const QString& text) {
        MessageBoxes().Show(this, Text(caption), text, IMessageBoxService::Icon::Error,
                            IMessageBoxService::Buttons::Ok);
    };
    QLineEdit* nameField = Field(kIdName);
    const QString name = nameField ? nameField->text().trimmed() : QString();
    // The name is trimmed first. Empty, "." and "..", or any character the file-name validator
    // forbids, is refused.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        std::any_of(name.begin(), name.end(), [](QChar c) { return FileNameValidator::IsForbidden(c); })) {
        refuse(263, Text(79) + QLatin1Char('!'));
        if (nameField) {
            nameField->setFocus();
            nameField->selectAll();
        }
        return;
    }
    const QString path = m_strTarget + name + QStringLiteral(".kmb");
    // QFileInfo::exists follows links, so a dangling link reads as absent; isSymLink refuses that
    // case too.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        // The text's "%s" is replaced by the name.
        refuse(273, Text(642).replace(QLatin1String("%s"), name));
        return;
    }
    QLineEdit* integerField = Field(kIdInteger);
    int value = 0;
    if (const QString ablehnung = PruefeKupplung(integerField ? integerField->text() : QString(), value);
        !ablehnung.isEmpty()) {
        IMessageBoxService::HtmlBox box;
        box.text = ablehnung;
        box.captionId = 263;
        box.buttons = {{kOkButton, kOkButton}};
        MessageBoxes().ShowHtml(this, box, nullptr);
        if (integerField) {
            integerField->setFocus();
            integerField->selectAll();
        }
        return;
    }
    // Results are stored only after every check has passed.
    m_nInteger = value;
    m_strNewPath = path;
    done(kIdOk);
}
