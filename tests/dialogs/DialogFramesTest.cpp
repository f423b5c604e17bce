// Every dialog of the program, opened in each language as the program opens it, on a screen of
// 1024 x 768: the window lies on the screen and has a title of its own, every control lies inside the
// visible area of its parent, and no control overlaps a sibling or crosses the frame of a group box.
#include "app/CAboutDlg.h"
#include "catalogue/CDlgAddZLs.h"
#include "catalogue/CDlgBemerkungenFhzg.h"
#include "catalogue/CDlgDataOnNewFzg.h"
#include "catalogue/CDlgDsr.h"
#include "catalogue/CDlgEditGewicht.h"
#include "catalogue/CDlgFileAction2.h"
#include "catalogue/CDlgFileProperties.h"
#include "catalogue/CDlgKombiNeu.h"
#include "catalogue/CDlgLadung.h"
#include "catalogue/CDlgLgRename.h"
#include "catalogue/CDlgLgUeberstand.h"
#include "catalogue/CDlgNutzbareLF.h"
#include "catalogue/CDlgSelectFolder.h"
#include "catalogue/CDlgTooltipAddMultiLg.h"
#include "catalogue/CDlgTooltipLgAusrichten.h"
#include "catalogue/CDlgZL.h"
#include "catalogue/CFileTreeCtrlFilter.h"
#include "catalogue/CLastDlg.h"
#include "catalogue/CPlanEditDialogs.h"
#include "catalogue/IAddMultiLgOwner.h"
#include "catalogue/VehicleFolders.h"
#include "loadsecuring/CDlgEditLgsFsmExt.h"
#include "loadsecuring/CDlgFSM.h"
#include "loadsecuring/CDlgZurrmittel.h"
#include "loadsecuring/CDlgZurrpunkte.h"
#include "loadsecuring/CDlgZurrschiene.h"
#include "loadsecuring/CPgLgSichgBase2.h"
#include "loadsecuring/CPshLgSichgWizard.h"
#include "model/document/CQOR1Doc.h"
#include "model/files/CHlbCatalogue.h"
#include "model/files/CatalogueFolders.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/files/tagItemData.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "platform/GlProbe.h"
#include "platform/LanguageNumbers.h"
#include "platform/ResourceModule.h"
#include "platform/ribbon/RibbonBar.h"
#include "platform/ribbon/RibbonCustomizeSheet.h"
#include "reports/CDlgAddressees.h"
#include "reports/CDlgDrucken2.h"
#include "reports/CDlgExport.h"
#include "reports/CDlgImport.h"
#include "reports/CDlgMailSettings.h"
#include "reports/CDlgSearchInbox.h"
#include "reports/CImportFileDlg.h"
#include "tests/support/ScopedLanguageModule.h"
#include "ui/CDlgHelpText.h"
#include "ui/CDlgMessageOnly.h"
#include "ui/CDlgMsgboxHtml.h"
#include "ui/CEditLast.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/DialogTemplateLoader.h"
#include "ui/FieldRange.h"
#include "ui/IMessageBoxService.h"
#include "ui/IStripFactory.h"
#include "ui/NumberRefusal.h"
#include "ui/PendingEdits.h"
#include "ui/QtMessageBoxService.h"
#include "ui/ScriptedMessageBoxService.h"
#include "view3d/AdapterCaps3D.h"
#include "view3d/CDlg3DViewSettings.h"
#include "view3d/CDlgSettings3D.h"
#include "views/CGetAnsView.h"
#include "views/IAusrichtenOwner.h"
#include "views/ILastDlgView.h"

#include "../loadsecuring/FakeLgSicherungView.h"
#include "../model/SicherungsTestSupport.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

QString Text(quint32 id)
{
    return QString::fromStdString(LoadResString(id));
}

// What a window shows wrongly, one line each.
using Faults = QStringList;

QString Name(const QWidget* w)
{
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QString text = w->property("text").toString();
    return text.isEmpty() ? name : name + QStringLiteral(" \"") + text + QLatin1Char('"');
}

QString Rect(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A group box is a frame drawn behind the controls placed on it: a control lies wholly inside its
// border and off its caption, or wholly outside it.
bool CrossesFrame(const QGroupBox* box, const QRect& control)
{
    const QRect outer = box->geometry();
    if (!outer.intersects(control))
        return false;
    const QRect inner = outer.adjusted(3, 9, -3, -3);
    const QFontMetrics metrics(box->font());
    const QRect caption(outer.x() + 9, outer.y() + 1,
                        metrics.horizontalAdvance(box->title() + QLatin1Char(' ')), metrics.height());
    return !inner.contains(control) || (!box->title().isEmpty() && caption.intersects(control));
}

// Containers whose children are placed by the program (the dialogs, their pages and panels); the
// children of Qt's own compound widgets are the style's business.
bool PlacedByProgram(const QWidget* parent)
{
    if (qobject_cast<const QDialog*>(parent))
        return true;
    const QByteArray cls = parent->metaObject()->className();
    return cls == "QWidget" || cls == "QFrame" || cls == "QGroupBox";
}

void CheckChildren(const QWidget* parent, Faults& faults)
{
    QList<const QWidget*> shown;
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        shown.append(w);
        if (!parent->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 %2 leaves its parent %3 %4")
                          .arg(Name(w), Rect(w->geometry()), Name(parent), Rect(parent->rect()));
    }
    if (PlacedByProgram(parent)) {
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                const QWidget* a = shown[i];
                const QWidget* b = shown[j];
                const auto* boxA = qobject_cast<const QGroupBox*>(a);
                const auto* boxB = qobject_cast<const QGroupBox*>(b);
                bool fault = false;
                if (boxA && boxB)
                    fault = a->geometry().intersects(b->geometry()) &&
                            !a->geometry().contains(b->geometry()) && !b->geometry().contains(a->geometry());
                else if (boxA || boxB)
                    fault = boxA ? CrossesFrame(boxA, b->geometry()) : CrossesFrame(boxB, a->geometry());
                else
                    fault = a->geometry().intersects(b->geometry());
                if (fault)
                    faults << QStringLiteral("%1 %2 overlaps %3 %4")
                                  .arg(Name(a), Rect(a->geometry()), Name(b), Rect(b->geometry()));
            }
        }
    }
    // What a scroll area shows is scrolled; its contents may be larger than its view.
    if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) &&
        parent == static_cast<const QAbstractScrollArea*>(parent->parentWidget())->viewport())
        return;
    for (const QWidget* w : shown)
        CheckChildren(w, faults);
}

// What a window manager's title bar takes beside the title: its buttons and margins.
constexpr int kTitleBarButtons = 80;

Faults CheckWindow(QWidget* window, bool titled)
{
    Faults faults;
    const QString title = window->windowTitle().trimmed();
    if (titled && (title.isEmpty() || title == QCoreApplication::applicationName() ||
                   title == QGuiApplication::applicationDisplayName() || title == QStringLiteral("QOR")))
        faults << QStringLiteral("the title \"%1\" says nothing of the window").arg(title);
    // The window manager shortens a title that does not fit beside its buttons in the middle.
    if (titled &&
        QFontMetrics(QApplication::font()).horizontalAdvance(title) + kTitleBarButtons > window->width())
        faults << QStringLiteral("the title \"%1\" does not fit the window's width %2")
                      .arg(title)
                      .arg(window->width());
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(window->frameGeometry()))
        faults << QStringLiteral("the window %1 leaves the screen %2")
                      .arg(Rect(window->frameGeometry()), Rect(screen));
    CheckChildren(window, faults);
    return faults;
}

void SavePicture(QWidget* window, const QString& name)
{
    const QString dir = QStringLiteral(QOR_TEST_ARTIFACT_DIR "/dialogs");
    QDir().mkpath(dir);
    window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A template view as far as the payload-at-position dialog needs one.
class PickView : public CGetAnsView, public ILastDlgView
{
public:
    explicit PickView(CQOR1Doc* doc) : CGetAnsView(doc) { resize(800, 500); }
    void SetPickPosition(double, CFahrzeug*, bool) override {}
    void ClearPickLine() override {}
};

class NoAddMultiOwner : public IAddMultiLgOwner
{
public:
    void AnzahlGeaendert(int) override {}
    void MehrereHinzufuegen(int, double) override {}
};

class NoAusrichtenOwner : public IAusrichtenOwner
{
public:
    int AusrichtenAbstand(int) override { return 0; }
    void Ausrichten(int, double) override {}
};

// The folders, the document and the owners the dialogs are opened with.
struct Setting
{
    QTemporaryDir dir;
    VehicleFolders folders;
    CatalogueFolders catalogue;
    std::unique_ptr<CQOR1Doc> doc;
    std::unique_ptr<PickView> view;
    QWidget owner;
    FakeLgSicherungView securingView;
    RibbonBar ribbon;
    CPlanEditDialogs planDialogs;

    CFahrzeug* Fahrzeug() const { return doc->GetAktivFahrzeug(true); }
    QString SampleFile() const
    {
        return folders.sampleVehicleRoot + QLatin1Char('/') + Text(260) + QStringLiteral(".qor");
    }
};

// Opens the dialog as the program does and answers it once it is shown, or answers null when the
// program runs it modally (RunModal then met it).
using Opener = std::function<std::unique_ptr<QWidget>(Setting&)>;

struct Row
{
    const char* name;
    Opener open;
    // Popup panels have a caption bar of their own and no window title.
    bool titled = true;
    // The window's own check of its fields, for a dialog without a default button: true when it went
    // on with what they hold. None: the default button, or a panel's one button.
    std::function<bool(QWidget*)> ownCheck = {};
};

// Runs `exec` (which shows a modal dialog) and, once the dialog is up and idle, hands it to `seen`
// and closes it.
void RunModal(const std::function<void()>& exec, const std::function<void(QWidget*)>& seen)
{
    QTimer watch;
    int ticks = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || ++ticks < 3)
            return;
        watch.stop();
        seen(dialog);
        dialog->reject();
    });
    watch.start(10);
    exec();
}

std::unique_ptr<QWidget> Shown(std::unique_ptr<QWidget> w)
{
    w->show();
    return w;
}

// OK of a dialog that has no default button (Return does not press it): true when the dialog closed.
bool PressOk(QWidget* window)
{
    CommandEvent press{quint32(CDlgBase::kIdOk)};
    QCoreApplication::sendEvent(window, &press);
    return !window->isVisible();
}

QList<Row> Rows()
{
    QList<Row> rows;
    rows.append({"about", [](Setting& s) { return Shown(std::make_unique<CAboutDlg>(&s.owner)); }});
    rows.append({"help", [](Setting& s) {
                     auto d = std::make_unique<CDlgHelpText>(&s.owner);
                     d->SetTitle(Text(633).section(QLatin1Char('\n'), 1, 1));
                     d->SetResourceId(Text(649).toUInt());
                     return Shown(std::move(d));
                 }});
    rows.append({"wait notice", [](Setting& s) {
                     auto d = std::make_unique<CDlgMessageOnly>(&s.owner);
                     d->SetMessage(Text(184));
                     return Shown(std::move(d));
                 }});
    rows.append({"message box", [](Setting& s) -> std::unique_ptr<QWidget> {
                     auto d = std::make_unique<CDlgMsgboxHtml>(&s.owner);
                     d->DoModalIds(658, 171, 668, -1);
                     return d;
                 }});
    rows.append({"securing wizard's notice", [](Setting& s) -> std::unique_ptr<QWidget> {
                     // As the wizard tells that the view cannot do what was asked while it is open.
                     IMessageBoxService::HtmlBox box;
                     box.text = Text(441);
                     box.captionId = 273;
                     box.buttons = {{668, 668}};
                     QtMessageBoxService::Instance().ShowHtml(&s.owner, box, nullptr);
                     return nullptr;
                 }});
    rows.append({"remarks", [](Setting& s) {
                     return Shown(std::make_unique<CDlgBemerkungenFhzg>(
                         Text(261), QStringLiteral("Tail lift checked"), &s.owner));
                 }});
    rows.append({"mass", [](Setting& s) { return Shown(std::make_unique<CDlgEditGewicht>(&s.owner)); }});
    rows.append({"rename", [](Setting& s) {
                     auto d = std::make_unique<CDlgLgRename>(&s.owner);
                     d->m_strName = QStringLiteral("Pallet");
                     return Shown(std::move(d));
                 }});
    rows.append({"overhang", [](Setting& s) { return Shown(std::make_unique<CDlgLgUeberstand>(&s.owner)); }});
    rows.append({"usable load area", [](Setting& s) {
                     auto d = std::make_unique<CDlgNutzbareLF>(&s.owner);
                     d->m_pAktivFahrzeug = s.Fahrzeug();
                     return Shown(std::move(d));
                 }});
    rows.append(
        {"new vehicle", [](Setting& s) { return Shown(std::make_unique<CDlgDataOnNewFzg>(&s.owner)); }});
    rows.append({"front swing", [](Setting& s) { return Shown(std::make_unique<CDlgDsr>(&s.owner)); }});
    rows.append({"equipment", [](Setting& s) { return Shown(std::make_unique<CDlgZL>(&s.owner)); }});
    rows.append({"additional items", [](Setting& s) {
                     auto d = std::make_unique<CDlgAddZLs>(&s.owner);
                     d->Vorbereiten(true);
                     return Shown(std::move(d));
                 }});
    rows.append({"file properties", [](Setting& s) {
                     return Shown(std::make_unique<CDlgFileProperties>(s.SampleFile(), &s.owner));
                 }});
    rows.append({"open", [](Setting& s) {
                     return Shown(std::make_unique<CDlgFileAction2>(CDlgFileAction2::kChoose, false,
                                                                    s.folders, &s.owner));
                 }});
    rows.append({"open combination", [](Setting& s) {
                     return Shown(std::make_unique<CDlgFileAction2>(CDlgFileAction2::kChoose, true, s.folders,
                                                                    &s.owner));
                 }});
    rows.append({"save as", [](Setting& s) {
                     return Shown(std::make_unique<CDlgFileAction2>(CDlgFileAction2::kNewName, false,
                                                                    s.folders, &s.owner));
                 }});
    // Both vehicles chosen (which names the combination): OK reads the coupling distance.
    rows.append({"new combination",
                 [](Setting& s) {
                     std::unique_ptr<QWidget> w = Shown(std::make_unique<CDlgKombiNeu>(s.folders, &s.owner));
                     auto* d = static_cast<CDlgKombiNeu*>(w.get());
                     const QString root = s.folders.sampleVehicleRoot + QLatin1Char('/');
                     EXPECT_NE(d->ZugTree()->SelectPath(root + Text(260) + QStringLiteral(".qor")), nullptr);
                     EXPECT_NE(d->AnhTree()->SelectPath(root + Text(283) + QStringLiteral(".qor")), nullptr);
                     EXPECT_TRUE(d->IsReady());
                     return w;
                 },
                 true, PressOk});
    rows.append({"combination folder", [](Setting& s) {
                     return Shown(std::make_unique<CDlgSelectFolder>(CDlgSelectFolder::kKombinationen,
                                                                     s.folders, 454, 0, 0, &s.owner));
                 }});
    rows.append({"load unit", [](Setting& s) {
                     static tagItemData item;
                     return Shown(std::make_unique<CDlgLadung>(item, 1, s.catalogue, &s.owner));
                 }});
    // The editor saves by its Save button, over the unit's own file, and stays open for the next entry.
    rows.append({"edit load unit",
                 [](Setting& s) {
                     static tagItemData item;
                     item.m_strName = "Pallet";
                     item.m_strPfad = (s.catalogue.loadUnits / "Pallet.lgs").string();
                     item.m_dLaenge = 1.2;
                     item.m_dBreite = 0.8;
                     item.m_dHoehe = 1.0;
                     item.m_dMasse = 0.5;
                     item.m_dSPLaenge = 0.6;
                     item.m_dSPBreite = 0.4;
                     item.m_dSPHoehe = 0.5;
                     return Shown(std::make_unique<CDlgLadung>(item, 0, s.catalogue, &s.owner));
                 },
                 true, [](QWidget* window) { return static_cast<CDlgLadung*>(window)->Save(); }});
    rows.append({"payload at position", [](Setting& s) -> std::unique_ptr<QWidget> {
                     s.planDialogs.ToggleLastDlg(s.view.get(), 1500.0);
                     return std::unique_ptr<QWidget>(s.planDialogs.LastDlg());
                 }});
    rows.append({"add several",
                 [](Setting& s) -> std::unique_ptr<QWidget> {
                     static NoAddMultiOwner owner;
                     auto d = std::make_unique<CDlgTooltipAddMultiLg>(&s.owner, &owner);
                     d->ShowAtCursor(0, 0, CDlgTooltip::kRightBelow);
                     return d;
                 },
                 false});
    rows.append({"align",
                 [](Setting& s) -> std::unique_ptr<QWidget> {
                     static NoAusrichtenOwner owner;
                     auto d = std::make_unique<CDlgTooltipLgAusrichten>(&s.owner, &owner);
                     d->ShowAtCursor(0, 0, CDlgTooltip::kRightBelow);
                     return d;
                 },
                 false});
    rows.append({"lashing point", [](Setting& s) {
                     auto d = std::make_unique<CDlgZurrpunkte>(&s.owner);
                     d->m_pFahrzeug = s.Fahrzeug();
                     return Shown(std::move(d));
                 }});
    rows.append({"lashing rail", [](Setting& s) {
                     auto d = std::make_unique<CDlgZurrschiene>(&s.owner);
                     d->m_pFahrzeug = s.Fahrzeug();
                     return Shown(std::move(d));
                 }});
    rows.append({"lashing devices", [](Setting& s) {
                     auto d = std::make_unique<CDlgZurrmittel>(&s.owner);
                     d->m_pFahrzeug = s.Fahrzeug();
                     return Shown(std::move(d));
                 }});
    rows.append({"form-fit item", [](Setting& s) {
                     auto d = std::make_unique<CDlgFSM>(&s.owner);
                     d->m_werte.nModus = 1;
                     return Shown(std::move(d));
                 }});
    rows.append({"catalogue", [](Setting& s) {
                     return Shown(std::make_unique<CDlgEditLgsFsmExt>(
                         std::make_shared<CHlbCatalogue>(s.catalogue), &s.owner));
                 }});
    rows.append({"securing wizard", [](Setting& s) -> std::unique_ptr<QWidget> {
                     auto wizard = std::make_unique<CPshLgSichgWizard>(403, &s.securingView, 0);
                     wizard->SetView(&s.securingView);
                     wizard->SetStartMode(0);
                     wizard->Create();
                     wizard->show();
                     return wizard;
                 }});
    rows.append({"print", [](Setting& s) {
                     return Shown(
                         std::make_unique<CDlgDrucken2>(s.doc.get(), s.Fahrzeug(), nullptr, &s.owner));
                 }});
    rows.append({"export", [](Setting& s) {
                     return Shown(std::make_unique<CDlgExport>(
                         QStringList{s.SampleFile()}, s.dir.filePath(QStringLiteral("pictures")), &s.owner));
                 }});
    rows.append({"export PDF", [](Setting& s) {
                     return Shown(std::make_unique<CDlgExport>(
                         QStringList{s.dir.filePath(QStringLiteral("plan.pdf"))}, &s.owner));
                 }});
    rows.append(
        {"addressees", [](Setting& s) {
             return Shown(std::make_unique<CDlgAddressees>(
                 QVector<MailContact>{{QStringLiteral("Dispatch"), QStringLiteral("dispatch@example.org")}},
                 &s.owner));
         }});
    rows.append({"import", [](Setting& s) {
                     return Shown(std::make_unique<CDlgImport>(s.dir.filePath(QStringLiteral("data")),
                                                               QString(), &s.owner));
                 }});
    rows.append({"import file", [](Setting& s) {
                     return Shown(
                         std::make_unique<CImportFileDlg>(s.dir.filePath(QStringLiteral("data")), &s.owner));
                 }});
    rows.append({"search inbox", [](Setting& s) {
                     return Shown(
                         std::make_unique<CDlgSearchInbox>(s.dir.filePath(QStringLiteral("mail")), &s.owner));
                 }});
    rows.append({"mail settings", [](Setting& s) {
                     return Shown(std::make_unique<CDlgMailSettings>(&s.owner, [] { return false; }));
                 }});
    rows.append({"3D settings", [](Setting& s) {
                     AdapterCaps3D caps;
                     caps.ok = true;
                     caps.adapter = QStringLiteral("Mesa");
                     caps.hardware = true;
                     caps.desktop = QSize(1024, 768);
                     caps.refresh = 60;
                     static GlSettingsRecord record;
                     return Shown(std::make_unique<CDlgSettings3D>(caps, &record, false, &s.owner));
                 }});
    rows.append({"3D view settings",
                 [](Setting& s) { return Shown(std::make_unique<CDlg3DViewSettings>(&s.owner)); }});
    rows.append({"customise", [](Setting& s) {
                     return Shown(std::make_unique<RibbonCustomizeSheet>(
                         &s.ribbon, QList<RibbonCustomizeSheet::Category>{{Text(273), {}}}, &s.owner));
                 }});
    return rows;
}

class DialogFramesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_before = ResourceModule::Current();
        m_texts = CurrentTextProvider();
    }
    void TearDown() override
    {
        ResourceModule::SetCurrent(m_before);
        SetCurrentTextProvider(m_texts);
    }

public:
    // The folders and the sample truck, in the current language.
    static void Prepare(Setting& s)
    {
        s.folders = VehicleFolders::Below(s.dir.path());
        for (const QString& folder : {s.folders.vehicles, s.folders.combinations, s.folders.sampleVehicleRoot,
                                      s.folders.loadUnits, s.folders.sampleLoadUnits})
            QDir().mkpath(folder);
        // The sample vehicles under the names start-up gives them.
        for (const auto& [file, nameId] :
             {std::pair{"LKW", 260u}, std::pair{"SZM", 268u}, std::pair{"KEP", 278u}, std::pair{"SAH", 281u},
              std::pair{"GDA", 283u}, std::pair{"SDA", 285u}})
            QFile::copy(
                QStringLiteral(QOR_SAMPLES_DIR "/Vehicles/") + QLatin1String(file) + QStringLiteral(".qor"),
                s.folders.sampleVehicleRoot + QLatin1Char('/') + Text(nameId) + QStringLiteral(".qor"));
        const std::filesystem::path root = s.dir.path().toStdString();
        s.catalogue = {root / "load units", root / "filler items", root / "Data",
                       root / "Samples" / "load units"};
        for (const std::filesystem::path& p :
             {s.catalogue.loadUnits, s.catalogue.fsmItems, s.catalogue.pictures})
            std::filesystem::create_directories(p);
        s.doc = std::make_unique<CQOR1Doc>();
        s.doc->SetFahrzeug(
            LoadFahrzeugFromFile(s.SampleFile().toStdString(), 0, nullptr, nullptr, false, nullptr)
                .release());
        s.doc->OnDocumentOpened();
        s.view = std::make_unique<PickView>(s.doc.get());
        s.owner.resize(1024, 700);
        s.owner.setWindowTitle(Text(273));
        s.owner.show();
    }

protected:
    const ResourceModule* m_before = nullptr;
    const ITextProvider* m_texts = nullptr;
};

// Opens every dialog in each language as the program does and hands each shown window to `look`.
void ForEveryDialog(const std::function<void(const QString& code, const Row& row, QWidget* window)>& look)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->geometry().size(), QSize(1024, 768));
    for (const QString& code : {QStringLiteral("EN"), QStringLiteral("DE")}) {
        SCOPED_TRACE(code.toStdString());
        const ScopedLanguageModule module(code);
        ASSERT_TRUE(module.Module());
        Setting s;
        DialogFramesTest::Prepare(s);
        ASSERT_NE(s.Fahrzeug(), nullptr);
        for (const Row& row : Rows()) {
            SCOPED_TRACE(row.name);
            bool seen = false;
            std::unique_ptr<QWidget> window;
            RunModal([&] { window = row.open(s); },
                     [&](QWidget* dialog) {
                         look(code, row, dialog);
                         seen = true;
                     });
            if (!seen && window) {
                // A window the program shows without a modal loop: looked at once its events are done.
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::processEvents();
                look(code, row, window->window());
                seen = true;
            }
            EXPECT_TRUE(seen) << "the dialog did not open";
            window.reset();
        }
    }
}

TEST_F(DialogFramesTest, EveryDialogFitsTheSmallScreenInEveryLanguage)
{
    ForEveryDialog([](const QString& code, const Row& row, QWidget* window) {
        const Faults faults = CheckWindow(window, row.titled);
        SavePicture(window, code + QLatin1Char('_') + QString::fromLatin1(row.name));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    });
}

// The texts of a window's edit fields by their names.
QMap<QString, QString> FieldTexts(const QWidget* window)
{
    QMap<QString, QString> texts;
    for (const CEditLast* e : window->findChildren<CEditLast*>())
        texts.insert(e->objectName(), e->text());
    return texts;
}

// Every number field that shows whole numbers, in every dialog and language, takes whole numbers only:
// a decimal is refused with a message saying a whole number is expected (from ... to ... where the field
// has a range), the typed text stays, the field keeps its value and no other field changes.
TEST_F(DialogFramesTest, EveryWholeNumberFieldRefusesADecimalAndChangesNothingElse)
{
    ScriptedMessageBoxService boxes;
    // The fields whose range the message must name, with the words of each language.
    const QMap<QString, QStringList> ranges = {
        {QStringLiteral("front swing/id_1362"),
         {QStringLiteral("from 0 to 500"), QStringLiteral("von 0 bis 500")}},
        {QStringLiteral("front swing/id_1363"),
         {QStringLiteral("from 0 to 250"), QStringLiteral("von 0 bis 250")}},
        {QStringLiteral("lashing devices/id_1128"),
         {QStringLiteral("from 0 to 99999"), QStringLiteral("von 0 bis 99999")}},
        {QStringLiteral("lashing devices/id_1137"),
         {QStringLiteral("from 0 to 99999"), QStringLiteral("von 0 bis 99999")}},
    };
    QStringList checked;
    ForEveryDialog([&](const QString& code, const Row& row, QWidget* window) {
        const bool de = code == QLatin1String("DE");
        for (CEditLast* field : window->findChildren<CEditLast*>()) {
            if (!field->IsWholeNumberField() || !field->isVisible() || !field->isEnabled() ||
                field->isReadOnly())
                continue;
            const QString name = QString::fromLatin1(row.name) + QLatin1Char('/') + field->objectName();
            SCOPED_TRACE(name.toStdString());
            checked << name;
            const QString typed = de ? QStringLiteral("300,5") : QStringLiteral("300.5");
            window->activateWindow();
            field->setFocus();
            QCoreApplication::processEvents();
            EXPECT_TRUE(field->hasFocus());
            // What the refusal must leave as it was, once the focus is in the field. Asking whether the
            // field is empty commits what it shows, as every getter of a dialog does: an empty field
            // takes its restore value (the new vehicle's width) or drops the number it kept while empty
            // (the rail's distance). So the value is read after that, not before.
            const bool emptyBefore = field->IsEmpty();
            const EditValue before = field->Value();
            QMap<QString, QString> others = FieldTexts(window);
            others.remove(field->objectName());
            boxes.Clear();
            field->setText(typed);
            EXPECT_FALSE(field->CommitText(CEditLast::CommitTrigger::kReturn));
            EXPECT_TRUE(field->IsRefused());
            EXPECT_EQ(field->text(), typed) << "the typed text stays for correction";
            const QString message = field->RefusalMessage();
            EXPECT_TRUE(message.contains(de ? QStringLiteral("ist keine ganze Zahl")
                                            : QStringLiteral("is not a whole number")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(de ? QStringLiteral("Geben Sie eine ganze Zahl")
                                            : QStringLiteral("Enter a whole number")))
                << message.toStdString();
            if (ranges.contains(name)) {
                EXPECT_TRUE(message.contains(ranges[name].at(de ? 1 : 0))) << message.toStdString();
            }
            EXPECT_EQ(boxes.Records().size(), 1) << "told once";
            EXPECT_TRUE(field->Value().SameAs(before)) << "the value stays as it was";
            // Leaving the refused field (as the dialogs hear it) changes no other field either.
            field->clearFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(field->text(), typed);
            QMap<QString, QString> after = FieldTexts(window);
            after.remove(field->objectName());
            EXPECT_EQ(after, others) << "a refused entry changes no other field";
            // Put back as it was for the next field.
            if (emptyBefore)
                field->SetText(std::nullopt);
            else if (before.mode == EditValue::kInt)
                field->SetInt(before.i);
            else if (before.mode == EditValue::kFloat)
                field->SetFloat(before.f);
            else
                field->SetDouble(before.d);
        }
    });
    // The fields this mends, among all.
    for (const QString& name : ranges.keys())
        EXPECT_TRUE(checked.contains(name)) << name.toStdString() << " was not found";
}

// ---------------------------------------------------------------------------------------------------
// Every number field of every dialog and wizard page, found by what it is, tried as a user tries it.

// What a user types into a number field: a decimal with point and with comma, letters, a negative,
// nothing, and a figure of 20 digits.
const QStringList& Eingaben()
{
    static const QStringList eingaben = {QStringLiteral("300.5"),
                                         QStringLiteral("300,5"),
                                         QStringLiteral("12ab"),
                                         QStringLiteral("-5"),
                                         QString(),
                                         QStringLiteral("99999999999999999999")};
    return eingaben;
}

// How a field is left: Tab, Return, or the dialog's or page's own button.
enum class Weg
{
    kTab,
    kReturn,
    kKnopf,
};

const char* WegName(Weg weg)
{
    return weg == Weg::kTab ? "Tab" : weg == Weg::kReturn ? "Return" : "button";
}

// A field takes numbers: an edit field of the toolkit that holds a number (or a text that shows one), a
// spin box, a line edit whose validator takes digits, or a line edit that shows a number.
bool IsNumberField(QWidget* w)
{
    if (!w->isVisible() || !w->isEnabled())
        return false;
    if (auto* e = qobject_cast<CEditLast*>(w)) {
        if (e->isReadOnly() || e->Mode() == EditValue::kNone)
            return false;
        return e->Mode() != EditValue::kText || ReadNumberText(e->text()).IsNumber();
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        return !spin->isReadOnly();
    auto* line = qobject_cast<QLineEdit*>(w);
    if (!line || line->isReadOnly() || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        return false;
    const QValidator* v = line->validator();
    if (qobject_cast<const QIntValidator*>(v) || qobject_cast<const QDoubleValidator*>(v))
        return true;
    if (auto* r = qobject_cast<const QRegularExpressionValidator*>(v)) {
        const QString muster = r->regularExpression().pattern();
        if (muster.contains(QLatin1String("0-9")) || muster.contains(QLatin1String("\\d")))
            return true;
    }
    return ReadNumberText(line->text()).IsNumber();
}

QList<QWidget*> NumberFields(QWidget* window)
{
    QList<QWidget*> fields;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (IsNumberField(w))
            fields.append(w);
    return fields;
}

// The widget that gets the keys, and what the field shows.
QWidget* KeyTarget(QWidget* field)
{
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        if (auto* line = spin->findChild<QLineEdit*>())
            return line;
    return field;
}

QString ShownText(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(KeyTarget(field)))
        return line->text();
    return QString();
}

// What a field keeps, to compare and to put back.
struct Kept
{
    bool empty = false;
    EditValue value;
    QString text;
    QVariant spin;
};

Kept Keep(QWidget* field)
{
    Kept k;
    if (auto* e = qobject_cast<CEditLast*>(field)) {
        k.empty = e->IsEmpty();
        k.value = e->Value();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
        k.spin = spin->property("value");
    }
    k.text = ShownText(field);
    return k;
}

bool SameKept(QWidget* field, const Kept& before)
{
    if (auto* e = qobject_cast<CEditLast*>(field))
        return e->Value().SameAs(before.value);
    if (qobject_cast<QAbstractSpinBox*>(field))
        return field->property("value") == before.spin;
    return true; // a plain line edit keeps nothing but its text, which is compared as shown
}

void PutBack(QWidget* field, const Kept& k)
{
    if (auto* e = qobject_cast<CEditLast*>(field)) {
        if (k.empty)
            e->SetText(std::nullopt);
        else if (k.value.mode == EditValue::kInt)
            e->SetInt(k.value.i);
        else if (k.value.mode == EditValue::kFloat)
            e->SetFloat(k.value.f);
        else if (k.value.mode == EditValue::kDouble)
            e->SetDouble(k.value.d);
        else
            e->SetText(k.value.s);
    } else if (qobject_cast<QAbstractSpinBox*>(field)) {
        field->setProperty("value", k.spin);
    } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setText(k.text);
    }
}

// What every other field of the window holds: the value of an edit field of the toolkit (its text
// depends on whether it has the focus: an empty field shows its empty text only without it), the text
// of any other line edit.
QMap<QString, QString> OtherTexts(QWidget* window, QWidget* field)
{
    QMap<QString, QString> texts;
    int n = 0;
    for (QLineEdit* line : window->findChildren<QLineEdit*>()) {
        if (line == KeyTarget(field))
            continue;
        const QString key = line->objectName().isEmpty() ? QString::number(n++) : line->objectName();
        if (auto* e = qobject_cast<CEditLast*>(line)) {
            const EditValue& v = e->Value();
            texts.insert(key, QStringLiteral("%1 %2 %3 %4 %5 %6")
                                  .arg(v.mode)
                                  .arg(v.i)
                                  .arg(double(v.f))
                                  .arg(v.d)
                                  .arg(v.s)
                                  .arg(e->EqualsEmptyValue()));
        } else {
            texts.insert(key, line->text());
        }
    }
    return texts;
}

// The range a refusal names ("from 0 to 99,999", "von 0 bis 99.999"), read as the interface language
// writes numbers; none when it names no range.
std::optional<NumberRange> GenannterBereich(const QString& message)
{
    static const QRegularExpression bereich(QStringLiteral(
        "(?:from|between|von|zwischen) (-?[0-9][0-9.,]*) (?:to|and|bis|und) (-?[0-9](?:[0-9.,]*[0-9])?)"));
    const QRegularExpressionMatch m = bereich.match(message);
    if (!m.hasMatch())
        return std::nullopt;
    const NumberReading von = ReadNumberText(m.captured(1));
    const NumberReading bis = ReadNumberText(m.captured(2));
    if (!von.IsNumber() || !bis.IsNumber())
        return std::nullopt;
    return NumberRange{von.value, bis.value};
}

// The range a field takes, as its own check knows it: an edit field's range, the range its dialog
// marks a plain field with, a spin box's or a validator's bounds; none for a field that takes any number.
std::optional<NumberRange> FeldBereich(QWidget* field)
{
    if (auto* e = qobject_cast<CEditLast*>(field))
        return e->Range();
    if (const std::optional<NumberRange> markiert = FieldRange(field))
        return markiert;
    if (auto* spin = qobject_cast<QSpinBox*>(field))
        return NumberRange{double(spin->minimum()), double(spin->maximum())};
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(field))
        return NumberRange{spin->minimum(), spin->maximum()};
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        if (auto* v = qobject_cast<const QIntValidator*>(line->validator()))
            return NumberRange{double(v->bottom()), double(v->top())};
        if (auto* v = qobject_cast<const QDoubleValidator*>(line->validator()))
            return NumberRange{v->bottom(), v->top()};
    }
    return std::nullopt;
}

// Entries just outside a field's range: one below its lowest figure and one above its highest.
QStringList AusserhalbDesBereichs(const NumberRange& bereich)
{
    return {QString::number(bereich.first - 1.0, 'f', 0), QString::number(bereich.second + 1.0, 'f', 0)};
}

// Swallows what Return would do beyond the field: the dialog's default button. The field commits (and
// refuses) on its own; the dialog must not close in the middle of the walk.
class DefaultButtonGuard : public QObject
{
public:
    explicit DefaultButtonGuard(QWidget* window) : m_window(window) { window->installEventFilter(this); }
    ~DefaultButtonGuard() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == CommandEvent::kType)
            return true;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

void Flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Types `typed` into the field key by key, leaves it `weg` (`knopf` presses the window's own button and
// answers whether the window went on), and checks what the user sees: every key stays in the field, and
// afterwards the field shows what was typed, or a refusal that names the range of figures the field takes
// is on the screen (`ausserhalb`: a figure outside the field's range, which must be refused naming that
// very range); a refused entry changes no stored value, the field's nor another's. Puts the field back.
// The texts of the message boxes shown since the service was cleared.
QStringList Meldungen(const ScriptedMessageBoxService& boxes)
{
    QStringList messages;
    for (const auto& r : boxes.Records())
        messages << (!r.isHtml ? r.text : r.html.text.isEmpty() ? Text(quint32(r.html.textId)) : r.html.text);
    return messages;
}

// `seitenPruefung`: what the window's button says with the field as it stands (a wizard page's own check
// of what else it holds), no refusal of the entry.
void TryEntry(QWidget* window, QWidget* field, const QString& typed, Weg weg,
              const std::function<bool()>& knopf, ScriptedMessageBoxService& boxes, bool ausserhalb,
              const QStringList& seitenPruefung)
{
    SCOPED_TRACE(std::string(WegName(weg)) + " \"" + typed.toStdString() + "\"");
    const Kept before = Keep(field);
    const QMap<QString, QString> others = OtherTexts(window, field);
    QWidget* target = KeyTarget(field);
    window->activateWindow();
    field->setFocus(Qt::TabFocusReason);
    Flush();
    if (auto* line = qobject_cast<QLineEdit*>(target))
        line->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, typed);
    EXPECT_EQ(ShownText(field), typed) << "a typed key was dropped";
    boxes.Clear();
    bool weiter = false;
    if (weg == Weg::kTab) {
        QTest::keyClick(target, Qt::Key_Tab);
    } else if (weg == Weg::kReturn) {
        DefaultButtonGuard guard(window);
        QTest::keyClick(target, Qt::Key_Return);
    } else {
        weiter = knopf();
    }
    Flush();
    QStringList messages = Meldungen(boxes);
    auto* edit = qobject_cast<CEditLast*>(field);
    // A page that keeps the wizard whatever the field holds says so again: the entry was taken.
    if (edit && !edit->IsRefused())
        messages.removeIf([&](const QString& m) { return seitenPruefung.contains(m); });
    // Refused by the field itself, or (an entry the field took) by the window's own check.
    const bool fieldRefused = edit ? edit->IsRefused() : !messages.isEmpty();
    // An edit field of the toolkit refuses as it is left; a plain field that its window checks, when the
    // window's own button reads it.
    const bool mussAbweisen = ausserhalb && (edit || weg == Weg::kKnopf);
    EXPECT_TRUE(!mussAbweisen || fieldRefused || !messages.isEmpty())
        << "a figure outside the range was taken";
    if (fieldRefused || !messages.isEmpty()) {
        EXPECT_FALSE(weiter) << "the window went on with a refused entry";
        EXPECT_FALSE(messages.isEmpty()) << "refused without a word";
        const bool gesagt = std::any_of(messages.begin(), messages.end(),
                                        [](const QString& m) { return GenannterBereich(m).has_value(); });
        EXPECT_TRUE(gesagt) << "the refusal names no range: "
                            << messages.join(QLatin1Char('|')).toStdString();
        const std::optional<NumberRange> bereich = FeldBereich(field);
        if (ausserhalb && bereich) {
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                                    [&](const QString& m) { return GenannterBereich(m) == bereich; }))
                << "the refusal names another range than the field's " << bereich->first << " to "
                << bereich->second << ": " << messages.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(ShownText(field), typed) << "the refused text stays for correction";
        if (fieldRefused) {
            EXPECT_TRUE(SameKept(field, before)) << "a refused entry changes the field's value";
            EXPECT_EQ(OtherTexts(window, field), others) << "a refused entry changes another field";
        }
    } else if (weiter) {
        // The window went on with what the field took (checked above when the field was left alone).
    } else if (weg == Weg::kTab && target->hasFocus()) {
        // Tab found nowhere else to go (the page shows no other field): the field was not left and
        // shows what was typed until it is.
        EXPECT_EQ(ShownText(field), typed);
    } else if (edit && edit->Mode() != EditValue::kText) {
        // Taken: what the field keeps is the number typed (or nothing for an empty entry), never a
        // number made of it.
        const NumberReading reading = ReadNumberText(typed);
        if (typed.isEmpty()) {
            // Taken as empty, or as the value the field stands for when emptied (its restore value).
        } else {
            ASSERT_TRUE(reading.IsNumber()) << "a text that is no number was taken";
            EXPECT_FALSE(edit->IsWholeNumberField() && reading.value != std::trunc(reading.value))
                << "a decimal was taken by a whole-number field";
            const double kept = edit->GetDouble();
            EXPECT_LE(std::fabs(kept - reading.value), 1e-6 * std::fabs(reading.value) + 1e-9)
                << "the field keeps another number: " << kept;
        }
    } else {
        EXPECT_EQ(ShownText(field), typed) << "the field does not show what was typed";
    }
    PutBack(field, before);
    Flush();
}

// What the window's button says with the lowest figure of the field's range in it: a wizard page's own
// check of what else it holds (too few lashing points for an automatic placement), none of the field's.
QStringList SeitenPruefung(QWidget* field, const std::function<bool()>& knopf,
                           ScriptedMessageBoxService& boxes)
{
    auto* edit = qobject_cast<CEditLast*>(field);
    const std::optional<NumberRange> bereich = FeldBereich(field);
    if (!edit || !bereich)
        return {};
    const Kept before = Keep(field);
    edit->setText(QString::number(bereich->first));
    edit->CommitText(false);
    boxes.Clear();
    knopf();
    Flush();
    const QStringList messages = Meldungen(boxes);
    boxes.Clear();
    PutBack(field, before);
    Flush();
    return messages;
}

// Keys a field takes as commands, not as text, named without the language: the payload position steps
// on '+' and '-' (tested with its keys in its own suite).
QString BefehlsTasten(const QString& name)
{
    return name.section(QLatin1Char('/'), 1) == QLatin1String("payload at position/id_1044")
               ? QStringLiteral("+-")
               : QString();
}

// Every number field takes a range of figures and names it when it refuses one: the common entries,
// then one figure below and one above its range.
void TryField(QWidget* window, QWidget* field, const std::function<bool()>& knopf,
              ScriptedMessageBoxService& boxes, QStringList& tried, const QString& name,
              const QStringList& seitenPruefung = {})
{
    tried << name;
    SCOPED_TRACE(name.toStdString());
    const std::optional<NumberRange> bereich = FeldBereich(field);
    EXPECT_TRUE(bereich.has_value()) << "the field has no range of figures it takes";
    const QString befehle = BefehlsTasten(name);
    QList<std::pair<QString, bool>> eingaben;
    for (const QString& typed : Eingaben())
        eingaben.append({typed, false});
    if (bereich)
        for (const QString& typed : AusserhalbDesBereichs(*bereich))
            eingaben.append({typed, true});
    for (const std::pair<QString, bool>& eingabe : eingaben) {
        const QString& typed = eingabe.first;
        const bool ausserhalb = eingabe.second;
        for (Weg weg : {Weg::kTab, Weg::kReturn, Weg::kKnopf}) {
            if (std::any_of(befehle.begin(), befehle.end(), [&](QChar c) { return typed.contains(c); }))
                continue;
            // A field the window hides or disables meanwhile (a page's settings decide) takes no keys.
            if (!field->isVisible() || !field->isEnabled() || !window->isVisible())
                return;
            TryEntry(window, field, typed, weg, knopf, boxes, ausserhalb, seitenPruefung);
        }
    }
}

// The window's own button for going on: what the dialog base runs before any of its buttons acts (a
// refused entry keeps the dialog), or a plain dialog's default button (pressed only while it cannot
// close the dialog), or the row's own check. True when the dialog went on.
bool PressOwnButton(QWidget* window, QWidget* field, const Row& row)
{
    if (row.ownCheck) {
        auto* dlg = qobject_cast<CDlgBase*>(window);
        if (dlg && !CommitPendingEdits(dlg))
            return false;
        return row.ownCheck(window);
    }
    if (auto* dlg = qobject_cast<CDlgBase*>(window)) {
        if (!CommitPendingEdits(dlg))
            return false;
        if (qobject_cast<CEditLast*>(field))
            return true;
        // A plain field is read by the dialog's own default button (a save checks it).
        IButtonStrip* strip = nullptr;
        const int id = dlg->StripFactory()->DefaultButton(dlg, &strip);
        if (id <= 0)
            return true;
        CommandEvent press{quint32(id)};
        QCoreApplication::sendEvent(dlg, &press);
        return !dlg->isVisible();
    }
    // A plain dialog's default button, or a panel's one button (the panels have no default).
    QList<QPushButton*> knoepfe;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled())
            knoepfe.append(b);
    const auto standard =
        std::find_if(knoepfe.begin(), knoepfe.end(), [](const QPushButton* b) { return b->isDefault(); });
    if (standard != knoepfe.end())
        (*standard)->click();
    else if (knoepfe.size() == 1)
        knoepfe.front()->click();
    else
        return false;
    return !window->isVisible();
}

// The template ids of a window and the pages it holds.
void CollectTemplates(QWidget* window, QSet<quint32>& ids)
{
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
        const QVariant id = w->property(DialogTemplateLoader::kTemplateIdProperty);
        if (id.isValid())
            ids.insert(id.toUInt());
    }
}

// Every page of the securing wizard, over a truck whose one pallet unit is secured, reached through the
// wizard's own flow: `look` gets each page while it is the active one. Each page is reached in a wizard
// of its own, so that a page whose own check keeps it (too few lashing points on the anchor page) does
// not hide the pages after it.
void ForEveryWizardPage(const QString& code,
                        const std::function<void(CPshLgSichgWizard*, CPgLgSichgBase2*, int)>& look)
{
    const ScopedLanguageModule module(code);
    ASSERT_TRUE(module.Module());
    QSet<int> seen;
    for (int i = 0; i < CPshLgSichgWizard::kPageCount; ++i) {
        fahrzeugtest::Sicherungsaufbau a = fahrzeugtest::BaueSicherungsaufbau();
        ASSERT_TRUE(a.pDoc);
        FakeLgSicherungView view(a.pDoc.get());
        auto wizard = std::make_unique<CPshLgSichgWizard>(403, &view, 0);
        wizard->SetView(&view);
        wizard->SetStartMode(2);
        ASSERT_TRUE(wizard->Create());
        wizard->show();
        Flush();
        wizard->GoToPage(i);
        Flush();
        const int aktiv = wizard->ActiveIndex();
        if (aktiv != i)
            continue;
        seen.insert(aktiv);
        SCOPED_TRACE((code + QStringLiteral(" wizard page %1").arg(aktiv)).toStdString());
        look(wizard.get(), wizard->GetPage(aktiv), aktiv);
    }
    EXPECT_EQ(seen.size(), CPshLgSichgWizard::kPageCount) << "a page of the wizard was not reached";
}

TEST_F(DialogFramesTest, EveryNumberFieldKeepsWhatIsTypedOrRefusesItSayingWhatItTakes)
{
    ScriptedMessageBoxService boxes;
    QStringList tried;
    ForEveryDialog([&](const QString& code, const Row& row, QWidget* window) {
        for (QWidget* field : NumberFields(window))
            TryField(
                window, field, [window, field, &row] { return PressOwnButton(window, field, row); }, boxes,
                tried,
                code + QLatin1Char('/') + QString::fromLatin1(row.name) + QLatin1Char('/') +
                    field->objectName());
    });
    for (const QString& code : {QStringLiteral("EN"), QStringLiteral("DE")}) {
        ForEveryWizardPage(code, [&](CPshLgSichgWizard* wizard, CPgLgSichgBase2* page, int index) {
            // The page's own buttons: Next, or Back from the last page; a page left is entered again.
            const int knopf = index + 1 < CPshLgSichgWizard::kPageCount ? CPshLgSichgWizard::kIdNext
                                                                        : CPshLgSichgWizard::kIdBack;
            for (QWidget* field : NumberFields(page)) {
                const QString name =
                    code + QStringLiteral("/wizard page %1/").arg(index) + field->objectName();
                const std::function<bool()> weiter = [&] {
                    CommandEvent press(quint32(knopf), 0, nullptr);
                    QCoreApplication::sendEvent(wizard, &press);
                    const bool gegangen = wizard->ActiveIndex() != index;
                    if (gegangen)
                        wizard->GoToPage(index);
                    return gegangen;
                };
                TryField(page, field, weiter, boxes, tried, name, SeitenPruefung(field, weiter, boxes));
            }
        });
    }
    // The fields of the reports that found this table's faults are among those tried.
    for (const QString& name :
         {QStringLiteral("EN/edit load unit/id_1018"), QStringLiteral("DE/edit load unit/id_1018"),
          QStringLiteral("EN/payload at position/id_1044"), QStringLiteral("EN/form-fit item/id_1018"),
          QStringLiteral("EN/wizard page 7/id_1243"), QStringLiteral("DE/wizard page 7/id_1243")})
        EXPECT_TRUE(tried.contains(name)) << name.toStdString() << " was not found";
}

// A dialog template of the language module that no row of the table opens (nor a page of the wizard)
// would escape every check of this file: each is opened, or named here with why it holds no field.
TEST_F(DialogFramesTest, EveryDialogTemplateIsOpenedByTheTable)
{
    const QMap<quint32, const char*> ohneFeld = {
        {9901, "the toolkit tests' own template"},
        {132, "the panels' plain frame: every panel of the program is filled from a template of its own"},
    };
    // The wizard's pages tell of what they cannot do in message boxes, answered here.
    ScriptedMessageBoxService boxes;
    QSet<quint32> opened;
    ForEveryDialog([&](const QString&, const Row&, QWidget* window) { CollectTemplates(window, opened); });
    ForEveryWizardPage(QStringLiteral("EN"), [&](CPshLgSichgWizard* wizard, CPgLgSichgBase2*, int) {
        CollectTemplates(wizard, opened);
    });
    const QStringList files = QDir(QStringLiteral(QOR_DIALOGS_DIR)).entryList({QStringLiteral("*.ui")});
    ASSERT_FALSE(files.isEmpty());
    QStringList missing;
    for (const QString& file : files) {
        const quint32 id = file.section(QLatin1Char('.'), 0, 0).toUInt();
        if (!opened.contains(id) && !ohneFeld.contains(id))
            missing << file;
    }
    EXPECT_TRUE(missing.isEmpty()) << "opened by no row: " << missing.join(QLatin1Char(' ')).toStdString();
}

} // namespace
