// The new-vehicle form: the kind list with its effects on the form, the width's proposal and range,
// and the checks.
#include "catalogue/CDlgDataOnNewFzg.h"

#include "catalogue/FigurFeld.h"

#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/FahrzeugArt.h"
#include "ui/CEditLast.h"
#include "ui/ControlId.h"
#include "ui/FileNameValidator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

// Sets up and checks the form for a new vehicle made from a sample. Eintraege gives the kind list,
// and Zustand turns a kind into three effects on the form: a default width, whether the width
// field is visible and whether the two variant radios are visible. OnInitDialog fills the controls
// and ends by choosing the first entry. WaehleEintrag then applies the chosen kind's effects, and
// SchlageBreiteVor refills the width from the caller's BreitenVorschlag, falling back to the
// kind's default. OnOK commits pending text, refuses through Pruefe, and only then stores the
// name, the width in metres and the variant.
const std::array<CDlgDataOnNewFzg::SEintrag, 6>& CDlgDataOnNewFzg::Eintraege()
{
    // The tractor stands before the semi-trailer in the list.
    static const std::array<SEintrag, 6> eintraege = {{
        {265, FahrzeugArt::kZugmaschine},
        {242, FahrzeugArt::kAnhaenger},
        {241, FahrzeugArt::kStarrdeichsel},
        {293, FahrzeugArt::kSattelzugmaschine},
        {243, FahrzeugArt::kAuflieger},
        {266, FahrzeugArt::kZugmaschineUntertyp},
    }};
    return eintraege;
}

CDlgDataOnNewFzg::SZustand CDlgDataOnNewFzg::Zustand(int nArt)
{
    SZustand z;
    // Only kZugmaschineUntertyp gets 2000 mm; every other kind gets 2550 mm.
    z.dBreiteVorgabe = nArt == FahrzeugArt::kZugmaschineUntertyp ? 2000.0 : 2550.0;
    // Only the semi-trailer tractor hides the width, so Pruefe ignores an empty width for it and
    // OnOK stores 0.
    z.bBreiteSichtbar = nArt != FahrzeugArt::kSattelzugmaschine;
    // The semi-trailer tractor offers variants even though its width is hidden.
    z.bVarianten = nArt == FahrzeugArt::kAnhaenger || nArt == FahrzeugArt::kSattelzugmaschine;
    return z;
}

FormAblehnung CDlgDataOnNewFzg::Pruefe(const QString& name, bool bBreiteLeer, bool bBreiteSichtbar)
{
    // A name of spaces alone counts as blank. The name is checked before the width, so only the
    // first failing check is reported.
    if (name.trimmed().isEmpty())
        return FormAblehnung{kIdName, 263, QString::fromStdString(LoadResString(262)),
                             IMessageBoxService::Icon::Warning};
    if (bBreiteSichtbar && bBreiteLeer)
        return FormAblehnung{kIdBreite, 263, QString::fromStdString(LoadResString(564)),
                             IMessageBoxService::Icon::Warning};
    // A default FormAblehnung is the "not refused" result that callers test with Abgelehnt.
    return {};
}

CDlgDataOnNewFzg::CDlgDataOnNewFzg(QWidget* parent) : CDlgBase(kTemplateId, parent) {}

CEditLast* CDlgDataOnNewFzg::BreitenFeld() const
{
    return qobject_cast<CEditLast*>(ControlId::Find(this, kIdBreite));
}

QComboBox* CDlgDataOnNewFzg::Liste() const
{
    return qobject_cast<QComboBox*>(ControlId::Find(this, kIdArten));
}

bool CDlgDataOnNewFzg::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    if (auto* name = qobject_cast<QLineEdit*>(ControlId::Find(this, kIdName))) {
        name->setText(m_strName);
        SubclassFileNameEdit(name);
    }
    if (CEditLast* breite = BreitenFeld()) {
        // Whole millimetres, digits only, and an empty field reads as 0.
        breite->SetFormat(EditValue::kDouble, QStringLiteral("%.0f"));
        breite->SetAllowedChars(CEditLast::kDigits);
        breite->SetEmptyValueDouble(0.0);
        BindeFeld(*breite, {Figur::kLadeflaecheBreite});
    }
    if (QComboBox* liste = Liste()) {
        for (const SEintrag& e : Eintraege())
            liste->addItem(QString::fromStdString(LoadResString(e.nText)), e.nArt);
        // activated comes only from the user, so the setCurrentIndex in WaehleEintrag does not
        // loop back here.
        connect(liste, &QComboBox::activated, this, [this](int index) { WaehleEintrag(index); });
    }
    if (auto* radio = qobject_cast<QRadioButton*>(ControlId::Find(this, kIdVariante1)))
        radio->setChecked(true);
    // Another variant is another sample, with a width of its own.
    if (auto* radio = qobject_cast<QRadioButton*>(ControlId::Find(this, kIdVariante2)))
        connect(radio, &QRadioButton::toggled, this, [this] { SchlageBreiteVor(); });
    // This must follow the radio setup, because it sets m_nArt and SchlageBreiteVor reads the
    // chosen variant.
    WaehleEintrag(0);
    return true;
}

void CDlgDataOnNewFzg::WaehleEintrag(int index)
{
    const auto& eintraege = Eintraege();
    // An index outside the six entries, such as -1 for no selection, changes nothing.
    if (index < 0 || index >= int(eintraege.size()))
        return;
    const SEintrag& e = eintraege[std::size_t(index)];
    if (QComboBox* liste = Liste(); liste && liste->currentIndex() != index)
        liste->setCurrentIndex(index);
    m_nArt = e.nArt;
    const SZustand z = Zustand(e.nArt);
    if (CEditLast* breite = BreitenFeld())
        breite->setVisible(z.bBreiteSichtbar);
    if (QWidget* text = ControlId::Find(this, kIdBreiteText))
        text->setEnabled(z.bBreiteSichtbar);
    // For the semi-trailer tractor the radios show while the width field hides.
    for (int id : {kIdVariante1, kIdVariante2})
        if (QWidget* radio = ControlId::Find(this, id))
            radio->setVisible(z.bVarianten);
    setWindowTitle(QString::fromStdString(FormatS("$S: $S", 2, 264u, e.nText)));
    SchlageBreiteVor();
}

int CDlgDataOnNewFzg::GewaehlteVariante() const
{
    auto* zweite = qobject_cast<QRadioButton*>(ControlId::Find(this, kIdVariante2));
    // A second radio left checked from a kind with variants counts as variant 1 once the kind has
    // none.
    return Zustand(m_nArt).bVarianten && zweite && zweite->isChecked() ? 2 : 1;
}

void CDlgDataOnNewFzg::SchlageBreiteVor()
{
    CEditLast* breite = BreitenFeld();
    if (!breite)
        return;
    // A hidden field is asked for nothing; it drops what was typed for another kind, refused or not.
    const SZustand z = Zustand(m_nArt);
    // Without a callback, or with the width hidden, the proposal falls to the kind's default.
    const std::optional<double> mm = z.bBreiteSichtbar && m_breitenVorschlag
                                         ? m_breitenVorschlag(m_nArt, GewaehlteVariante())
                                         : std::nullopt;
    // The field shows whole millimetres: it holds the figure it shows, so that taking the proposal
    // gives the sample's own width.
    const double vorschlag =
        mm && *mm >= kBreiteMinMm && *mm <= kBreiteMaxMm ? std::round(*mm) : z.dBreiteVorgabe;
    // The restore value and the shown value get the same figure.
    breite->SetRestoreValueDouble(vorschlag);
    breite->SetDouble(vorschlag);
}

void CDlgDataOnNewFzg::OnOK()
{
    auto* name = qobject_cast<QLineEdit*>(ControlId::Find(this, kIdName));
    CEditLast* breite = BreitenFeld();
    // Text typed in the focused field has not been committed yet; committing here makes IsEmpty
    // and GetDouble read it.
    if (breite && breite->hasFocus())
        breite->CommitText(false);
    const bool sichtbar = Zustand(m_nArt).bBreiteSichtbar;
    const FormAblehnung ablehnung =
        Pruefe(name ? name->text() : QString(), !breite || breite->IsEmpty(), sichtbar);
    if (ablehnung.Abgelehnt()) {
        ablehnung.Zeige(this);
        return;
    }
    m_strName = name ? name->text().trimmed() : QString();
    // Millimetres become metres: 2550 gives 2.55.
    m_dBreite = sichtbar && breite ? breite->GetDouble() / 1000.0 : 0.0;
    m_nVariante = GewaehlteVariante();
    CDlgBase::OnOK();
}
