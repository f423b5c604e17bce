// The load-unit editor: fields, presets, centre of gravity, picture frame and saving.
#include "catalogue/CDlgLadung.h"

#include "catalogue/FigurFeld.h"
#include "catalogue/QImageItemPicture.h"
#include "model/text/TextProvider.h"
#include "platform/LanguageNumbers.h"
#include "ui/ControlId.h"
#include "ui/IMessageBoxService.h"
#include "ui/ResourcePictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

#include <cmath>
#include <optional>

namespace {
QString Text(std::uint32_t id)
{
    return QString::fromStdString(LoadResString(id));
}

// The number fields in the order of LadungField.
constexpr int kFieldIds[kFieldCount] = {1041, 1015, 1043, 1018, 1042, 1016, 1019};
// Control ids of the editor's other controls, found by the object name ControlId::ObjectName
// derives from them.
constexpr int kPresetId = 1345;
constexpr int kApplyId = 1342;
constexpr int kCentredId = 1094;
constexpr int kCentreId = 731;
constexpr int kFrameId = 1346;
constexpr int kLoadId = 1343;
// The picture formats the load button offers, a fixed text of the editor.
constexpr const char* kPictureFilter =
    "Bitmapdateien (*.bmp);;JPEG (*.jpeg *.jpg *.jpe);;PNG (*.png);;GIF (*.gif);;ICO (*.ico);;"
    "Alle Bilddateien (*.bmp *.jpeg *.jpg *.jpe *.png *.gif *.ico);;Alle Dateien (*)";
constexpr int kRemoveId = 1344;
} // namespace

// m_caller is a reference that Save writes, so the caller's record must outlive the dialog.
CDlgLadung::CDlgLadung(tagItemData& item, int mode, const CatalogueFolders& folders, QWidget* parent)
    : CDlgBase(kTemplateId, parent), m_caller(item), m_work(item), m_mode(mode), m_folders(folders)
{
}

CDlgLadung::~CDlgLadung()
{
    // A field that still has the focus finishes its editing while the window goes, after this part of
    // the dialog is gone: it must not reach it then.
    for (int id : kFieldIds)
        if (QLineEdit* field = Field(id))
            disconnect(field, nullptr, this, nullptr);
}

// Finds the line edit by the object name derived from `id`; returns null when there is none.
QLineEdit* CDlgLadung::Field(int id) const
{
    return findChild<QLineEdit*>(ControlId::ObjectName(id));
}

// False when the box is missing.
bool CDlgLadung::Centred() const
{
    auto* box = findChild<QCheckBox*>(ControlId::ObjectName(kCentredId));
    return box && box->isChecked();
}

bool CDlgLadung::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    // Loaded once here for OnPaintCtrl to use when the unit has no picture.
    m_standardBild = LoadCxImageFromResource(kStandardBildId, PICTURE_FORMAT_PNG);
    // Mode 1 (new) and mode 2 (copy) each have their own title; every other mode, including edit,
    // uses text 282.
    setWindowTitle(Text(m_mode == 1 ? 478 : m_mode == 2 ? 481 : 282));
    if (QLineEdit* name = Field(kIdName)) {
        // Names become file names: no path characters and no dot.
        name->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\\\/:*?\"<>|.]*")), name));
        QString text = QString::fromStdString(m_work.m_strName);
        // A copy gets " - " and text 686 appended to its name.
        if (m_mode == 2)
            text += QStringLiteral(" - ") + Text(686);
        name->setText(text);
    }
    // The number fields keep every typed character: what is no whole number is refused by the save
    // with the numbers the field takes, never read as another number.
    if (auto* presets = findChild<QComboBox*>(ControlId::ObjectName(kPresetId))) {
        presets->addItem(Text(57), 0);
        presets->addItem(Text(59), 1);
        presets->addItem(Text(58), 2);
        presets->setCurrentIndex(-1);
    }
    // A new unit starts centred with the fields as the form has them; edit and copy fill the
    // fields from the record in LadungField order.
    if (m_mode == 1) {
        if (auto* box = findChild<QCheckBox*>(ControlId::ObjectName(kCentredId)))
            box->setChecked(true);
    } else {
        const tagItemData& r = m_work;
        SetFieldTexts({FormatLadungField(r.m_dLaenge), FormatLadungField(r.m_dBreite),
                       FormatLadungField(r.m_dHoehe), FormatLadungField(r.m_dMasse),
                       FormatLadungField(r.m_dSPLaenge), FormatLadungField(r.m_dSPBreite),
                       FormatLadungField(r.m_dSPHoehe)});
        if (QLineEdit* name = Field(kIdName)) {
            name->setFocus();
            name->selectAll();
        }
    }
    // The frame is the control OnPaintCtrl draws for kFrameId.
    SubclassCtrl(kFrameId);
    if (auto* presets = findChild<QComboBox*>(ControlId::ObjectName(kPresetId)))
        connect(presets, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
    // Leaving a size field recomputes the centre, but only while centred (see SizeFieldLeft).
    for (int i = kFieldLength; i <= kFieldHeight; ++i)
        if (QLineEdit* field = Field(kFieldIds[i]))
            connect(field, &QLineEdit::editingFinished, this, [this] { SizeFieldLeft(); });
    // A centre of gravity beyond its size stays as typed: the save refuses it with the range it takes.
    MarkRanges();
    // Each centre-of-gravity range depends on a size, so the ranges are redrawn on every size
    // change.
    for (int i = kFieldLength; i <= kFieldHeight; ++i)
        if (QLineEdit* field = Field(kFieldIds[i]))
            connect(field, &QLineEdit::textChanged, this, [this] { MarkRanges(); });
    UpdateControls();
    return true;
}

void CDlgLadung::MarkRanges()
{
    for (int i = kFieldLength; i <= kFieldCogZ; ++i) {
        QLineEdit* field = Field(kFieldIds[i]);
        if (!field)
            continue;
        const Figur eFigur = LadungFeldFigur(static_cast<LadungField>(i));
        // A centre of gravity lies within the size typed, or any size while that is no size.
        std::optional<WertBereich> grenzen;
        // Centre field i pairs with size field i - kFieldCogX. If that size is a number within its
        // own range, the bound is [0, whole part]; for example, a length of 850.9 allows 0 to 850.
        // Otherwise the figure's own range applies.
        if (i >= kFieldCogX)
            if (QLineEdit* groesse = Field(kFieldIds[i - kFieldCogX]))
                if (const NumberReading r = ReadNumberText(groesse->text());
                    r.IsNumber() && FeldBereich({LadungFeldFigur(static_cast<LadungField>(i - kFieldCogX))})
                                        .Enthaelt(r.value))
                    grenzen = WertBereich{0.0, std::trunc(r.value)};
        BindeFeld(*field, {eFigur}, grenzen);
    }
}

void CDlgLadung::UpdateControls()
{
    auto enable = [this](int id, bool on) {
        if (QWidget* w = findChild<QWidget*>(ControlId::ObjectName(id)))
            w->setEnabled(on);
    };
    auto* presets = findChild<QComboBox*>(ControlId::ObjectName(kPresetId));
    enable(kApplyId, presets && presets->currentIndex() >= 0);
    // While centred the centre-of-gravity fields and the centre button are disabled, since the
    // centre is computed.
    const bool free = !Centred();
    for (int i = kFieldCogX; i <= kFieldCogZ; ++i)
        enable(kFieldIds[i], free);
    enable(kCentreId, free);
    enable(kRemoveId, m_work.m_pBild != nullptr);
}

LadungFieldTexts CDlgLadung::FieldTexts() const
{
    LadungFieldTexts texts;
    // A missing field leaves an empty text at its index.
    for (int i = 0; i < kFieldCount; ++i)
        if (QLineEdit* field = Field(kFieldIds[i]))
            texts[static_cast<std::size_t>(i)] = field->text().toStdString();
    return texts;
}

void CDlgLadung::SetFieldTexts(const LadungFieldTexts& texts)
{
    for (int i = 0; i < kFieldCount; ++i)
        if (QLineEdit* field = Field(kFieldIds[i]))
            field->setText(QString::fromStdString(texts[static_cast<std::size_t>(i)]));
}

void CDlgLadung::ApplyPreset(int preset)
{
    LadungFieldTexts texts = FieldTexts();
    // When the preset is refused, nothing changes, m_nArt included; on success the type is stored
    // and the first field is focused.
    if (!ApplyLadungPreset(preset, Centred(), texts))
        return;
    SetFieldTexts(texts);
    m_work.m_nArt = preset;
    if (QLineEdit* first = Field(kFieldIds[0])) {
        first->setFocus();
        first->selectAll();
    }
}

void CDlgLadung::SizeFieldLeft()
{
    if (!Centred())
        return;
    LadungFieldTexts texts = FieldTexts();
    CentreLadungGravity(texts);
    SetFieldTexts(texts);
}

void CDlgLadung::SetPicture(const QImage& picture)
{
    // Marking the picture changed makes Save write it; the frame is repainted and remove is
    // enabled.
    m_work.m_pBild = std::make_unique<QImageItemPicture>(picture);
    m_pictureChanged = true;
    InvalidateCtrl(kFrameId);
    UpdateControls();
}

bool CDlgLadung::LoadPictureFile(const QString& file)
{
    QImageReader reader(file);
    // Applies orientation metadata such as EXIF rotation while reading.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        // A picture that cannot be read changes nothing and says so.
        Tell(Text(1347));
        return false;
    }
    SetPicture(image);
    // The source file is recorded only after the picture was read.
    m_work.m_strBildQuelle = file.toStdString();
    return true;
}

void CDlgLadung::RemovePicture()
{
    // Clears the picture and both file names, and marks the change so that the save reflects the
    // removal.
    m_work.m_pBild.reset();
    m_work.m_strBildDatei.clear();
    m_work.m_strBildQuelle.clear();
    m_pictureChanged = true;
    InvalidateCtrl(kFrameId);
    UpdateControls();
}

void CDlgLadung::Tell(const QString& text)
{
    // The replacement notice, when set, gets the same caption as the message box would.
    if (m_notice)
        m_notice(Text(273), text);
    else
        MessageBoxes().Show(this, Text(273), text, IMessageBoxService::Icon::Warning,
                            IMessageBoxService::Buttons::Ok);
}

bool CDlgLadung::Save()
{
    const QString name = Field(kIdName) ? Field(kIdName)->text().trimmed() : QString();
    const LadungRefusal refusal = ValidateLadung(FieldTexts(), name.toStdString(), m_work);
    // A field index of zero or more means refused; kFieldName points at the name field, any other
    // index into kFieldIds.
    if (refusal.field >= 0) {
        Tell(QString::fromStdString(refusal.text));
        QLineEdit* field = Field(refusal.field == kFieldName ? kIdName : kFieldIds[refusal.field]);
        if (field) {
            field->setFocus();
            field->selectAll();
        }
        return false;
    }
    // Pictures are written as PNG.
    const PictureWriter writer = [](const ItemPicture& picture, const std::filesystem::path& path) {
        return QImageItemPicture::Of(&picture).save(QString::fromStdString(path.string()), "PNG");
    };
    // Only edit mode (0) passes the record's path; new and copy pass an empty one.
    const LadungSaveResult result = SaveLadung(m_mode, m_work, m_mode == 0 ? m_work.m_strPfad : std::string(),
                                               m_pictureChanged, m_folders, writer);
    if (!result.saved) {
        // The failure text comes from the result's text id, with "%s" replaced by the name.
        // Without a text, the failing path is shown.
        QString text = result.textId ? Text(static_cast<std::uint32_t>(result.textId)) : QString();
        text.replace(QLatin1String("%s"), name);
        Tell(text.isEmpty() ? QString::fromStdString(result.path.string()) : text);
        return false;
    }
    // The caller's record is updated only after a successful save.
    m_caller = m_work;
    return true;
}

bool CDlgLadung::OnCommand(int id, int notifyCode, QObject* control)
{
    switch (id) {
    case kApplyId:
        if (auto* presets = findChild<QComboBox*>(ControlId::ObjectName(kPresetId));
            presets && presets->currentIndex() >= 0)
            ApplyPreset(presets->currentData().toInt());
        return true;
    case kCentreId:
    // The centre button always writes the centred values. The box writes them only when the click
    // left it checked, so unchecking keeps the values as they were.
    case kCentredId: {
        LadungFieldTexts texts = FieldTexts();
        CentreLadungGravity(texts);
        if (id == kCentreId || Centred())
            SetFieldTexts(texts);
        UpdateControls();
        return true;
    }
    case kRemoveId:
        RemovePicture();
        return true;
    case kLoadId: {
        const QString file =
            QFileDialog::getOpenFileName(this, QString(), QString(), QString::fromUtf8(kPictureFilter));
        if (!file.isEmpty())
            LoadPictureFile(file);
        return true;
    }
    case kIdSave:
        // The dialog closes only when the save succeeded.
        if (Save())
            done(kIdSave);
        return true;
    default:
        return CDlgBase::OnCommand(id, notifyCode, control);
    }
}

bool CDlgLadung::OnPaintCtrl(QWidget* ctrl, int id, QPainter& painter)
{
    if (id != kFrameId)
        return CDlgBase::OnPaintCtrl(ctrl, id, painter);
    const QRect area = ctrl->rect();
    painter.fillRect(area, Qt::white);
    const QImage picture = QImageItemPicture::Of(m_work.m_pBild.get());
    if (!picture.isNull()) {
        // The picture keeps its aspect within the frame less 4 pixels, then is centred. For
        // example, a 400×400 picture in a 200×100 frame becomes 96×96.
        const QImage fitted =
            picture.scaled(area.size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(area.center().x() - fitted.width() / 2, area.center().y() - fitted.height() / 2,
                          fitted);
    } else if (!m_standardBild.isNull()) {
        // A unit without a picture of its own shows the standard picture at its own size.
        painter.drawImage(area.center().x() - m_standardBild.width() / 2,
                          area.center().y() - m_standardBild.height() / 2, m_standardBild);
    }
    // The border is drawn last, over the picture; the -1 keeps its right and bottom edges inside
    // the control.
    painter.setPen(QColor(180, 180, 180));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    return true;
}
