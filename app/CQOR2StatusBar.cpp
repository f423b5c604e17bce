// The main window's status bar.
#include "app/CQOR2StatusBar.h"

#include "model/document/CQOR1Doc.h"
#include "model/plan/CQOR.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/Grenzwert.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// Passes one number to resource text `id`. The callers multiply masses by 1000 before passing
// them.
QString Format(std::uint32_t id, double value)
{
    return QString::fromStdString(FormatResChecked(id, {value}));
}

QString Format(std::uint32_t id, const std::string& prefix)
{
    return QString::fromStdString(FormatResChecked(id, {prefix}));
}

// The relative luminance of an sRGB colour, on which contrast ratios are defined.
double Luminance(const QColor& c)
{
    // Turns one sRGB channel in 0..1 into linear light: a straight line up to 0.04045, a 2.4 power
    // above it. For example, 0.5 becomes about 0.214.
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so white gives luminance 1 and black gives 0.
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The message's dark blue.
const QColor kMessageBlue(0x36, 0x5f, 0x91);
// The least contrast at which a message reads on its background.
constexpr double kReadableContrast = 4.5;

} // namespace

double CQOR2StatusBar::Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The ratio is the same whichever colour comes first, and it runs from 1 to 21. Black against
    // white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor CQOR2StatusBar::TextColour(const QColor& background)
{
    // An invalid or fully transparent background has no colour to measure against, so the message
    // keeps its blue. It also keeps the blue when the blue reaches 4.5 against the background.
    if (!background.isValid() || background.alpha() == 0 ||
        Contrast(kMessageBlue, background) >= kReadableContrast)
        return kMessageBlue;
    const QColor black(Qt::black), white(Qt::white);
    // Otherwise the text becomes whichever of black or white contrasts more with the background; a
    // tie goes to black.
    return Contrast(black, background) >= Contrast(white, background) ? black : white;
}

// The three labels are children of the bar, so Qt deletes them with it.
CQOR2StatusBar::CQOR2StatusBar(QWidget* parent)
    : QStatusBar(parent), m_mass(new QLabel(this)), m_load(new QLabel(this)), m_state(new QLabel(this))
{
    setObjectName(QStringLiteral("statusBar"));
    // Each label's object name is built from the same id that Pane() accepts for it.
    m_mass->setObjectName(QStringLiteral("id_%1").arg(kMassPane));
    m_load->setObjectName(QStringLiteral("id_%1").arg(kLoadPane));
    m_state->setObjectName(QStringLiteral("id_%1").arg(kStatePane));
    m_state->setTextFormat(Qt::RichText);
    m_state->setAlignment(Qt::AlignCenter);
    m_state->setMinimumWidth(420);
    // Without auto-fill, the Window colour that SetStateMarkup puts in the palette would not be
    // painted.
    m_state->setAutoFillBackground(true);
    m_mass->setMinimumWidth(180);
    m_load->setMinimumWidth(140);
    addWidget(m_mass);
    // The load pane takes the spare width; the permanent state pane stays at the right edge.
    addWidget(m_load, 1);
    addPermanentWidget(m_state);
    setSizeGripEnabled(false);
    setStyleSheet(QStringLiteral("QStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #DCE7F5, stop:1 #C8D8ED); color: #15428B; }"
                                 "QStatusBar::item { border: none; }"
                                 "QLabel { color: #15428B; padding: 1px 6px; }"));
    ShowState(QString());
    connect(&m_timer, &QTimer::timeout, this, &CQOR2StatusBar::OnTimer);
    // The timer drives OnTimer, which does the blinking and any repaint that is still due.
    m_timer.start(kBlinkPeriodMs);
}

QLabel* CQOR2StatusBar::Pane(int id) const
{
    switch (id) {
    case kMassPane:
        return m_mass;
    case kLoadPane:
        return m_load;
    case kStatePane:
        return m_state;
    default:
        return nullptr;
    }
}

// Mode 0 is the normal refresh, and it is skipped while the message is suspended.
void CQOR2StatusBar::UpdatePanes()
{
    UpdateMassPane();
    UpdateLoadPane();
    BuildStateMessage(0);
}

void CQOR2StatusBar::UpdateMassPane()
{
    CQOR1Doc* doc = Document();
    QString text;
    if (doc && doc->GetFahrzeug()) {
        // When there is a towing vehicle, text 42 shows its total mass computed with `true`;
        // otherwise text 43 shows the vehicle's own mass.
        if (CFahrzeug* towing = doc->GetZugfahrzeug())
            text = Format(42, towing->GetGesamtmasse(true) * 1000.0);
        else
            text = Format(43, doc->GetFahrzeug()->GetGesamtmasse(false) * 1000.0);
    }
    m_mass->setText(text);
}

void CQOR2StatusBar::UpdateLoadPane()
{
    CQOR1Doc* doc = Document();
    QString text;
    if (CFahrzeug* vehicle = doc ? doc->GetFahrzeug() : nullptr) {
        double mass = vehicle->GetQor() ? vehicle->GetQor()->GetMasse() : 0.0;
        const CFahrzeug* partner = vehicle->GetPartner();
        // The partner's load is added unless the partner is a semitrailer tractor.
        if (partner && partner->GetQor() && partner->GetArt() != FahrzeugArt::kSattelzugmaschine)
            mass += partner->GetQor()->GetMasse();
        text = Format(40, mass * 1000.0);
    }
    m_load->setText(text);
}

void CQOR2StatusBar::SetStateMarkup(const QString& text)
{
    m_strShown = text;
    // The text is HTML-escaped, so any markup inside a resource text shows as written.
    m_state->setText(QStringLiteral("<div align=\"center\"><b><span style=\"color:%1\">%2</span></b></div>")
                         .arg(TextColour(m_colour).name(), text.toHtmlEscaped()));
    QPalette palette = m_state->palette();
    // The background is cleared only for empty text outside blinking. The blink's hidden phase
    // keeps the coloured block and hides just the text.
    palette.setColor(QPalette::Window, text.isEmpty() && !m_bBlink ? QColor(Qt::transparent) : m_colour);
    m_state->setPalette(palette);
}

void CQOR2StatusBar::ShowState(const QString& text)
{
    SetStateMarkup(text);
}

void CQOR2StatusBar::BuildStateMessage(int mode)
{
    // Mode 3 suspends and mode 2 resumes; neither one rebuilds the message. Mode 1 rebuilds even
    // while suspended.
    if (mode == 2 || mode == 3) {
        m_bSuspended = mode == 3;
        return;
    }
    if (m_bSuspended && mode == 0)
        return;
    // The old text is kept so that an unchanged, blank result does not repaint.
    const QString before = m_strText;
    m_bBlink = false;
    m_bAlarm = false;
    m_strText.clear();
    CQOR1Doc* doc = Document();
    CFahrzeug* vehicle = doc ? doc->GetAktivFahrzeug(false) : nullptr;
    if (!vehicle) {
        if (before != m_strText)
            ShowState(m_strText);
        return;
    }
    const int bits = vehicle->CheckGrenzwerte(false);
    m_nBits = bits;
    CFahrzeug* front = doc->GetFirstFahrzeug();
    CFahrzeug* trailer = doc->GetAnhaenger();
    std::string prefix;
    // The side percentage comes from the front vehicle, or from the trailer when the limit is
    // broken at the trailer.
    int percent = front ? front->m_nSeitenProzent : vehicle->m_nSeitenProzent;
    bool overload = false;
    double limit = 0.0;
    // With a trailer, the prefix names the part that breaks the limit, and the towing vehicle is
    // checked first. The front vehicle's total mass is compared with its GetAchse9Leerlast value.
    if (trailer) {
        if (bits & Grenzwert::kBeimZugfahrzeug) {
            prefix = LoadResString(44) + " ";
        } else if (bits & Grenzwert::kBeimAnhaenger) {
            prefix = LoadResString(45) + " ";
            percent = trailer->m_nSeitenProzent;
        }
        limit = front->GetAchse9Leerlast();
        overload = front->GetGesamtmasse(true) > limit;
    }
    struct Rule
    {
        bool holds;
        std::uint32_t text;
        QColor colour;
        bool alarm;
    };
    // The invalid-curve rule is dropped when the active vehicle is the front semitrailer tractor
    // of a combination.
    const bool frontTractor =
        trailer && vehicle == front && front->GetArt() == FahrzeugArt::kSattelzugmaschine;
    // The rules are in priority order, and the first one that holds is shown. For example, bits
    // with both kStuetzlast and kQuerSchwerpunkt show text 48 in pink, with the alarm on.
    const Rule rules[] = {
        {(bits & Grenzwert::kKurveUngueltig) != 0 && !frontTractor, 46, QColor(255, 0, 0), false},
        {overload, 320, QColor(255, 0, 128), true},
        {(bits & Grenzwert::kAchsgruppeUeberlastet) != 0, 47, QColor(255, 0, 128), true},
        {(bits & Grenzwert::kStuetzlast) != 0, 48, QColor(255, 0, 128), true},
        {(bits & Grenzwert::kSattellast) != 0, 49, QColor(255, 0, 128), true},
        {(bits & Grenzwert::kMindestanteil) != 0, 50, QColor(255, 128, 64), false},
        {(bits & Grenzwert::kGesamtgewicht) != 0, 51, QColor(243, 58, 243), true},
        {(bits & Grenzwert::kQuerSchwerpunkt) != 0, 52, QColor(245, 251, 55), false},
    };
    bool matched = false;
    for (const Rule& rule : rules) {
        if (!rule.holds)
            continue;
        // Text 320 takes the mass limit, text 52 takes the prefix and the percentage, and the
        // others take only the prefix.
        if (rule.text == 320)
            m_strText = Format(320, limit * 1000.0);
        else if (rule.text == 52)
            m_strText = QString::fromStdString(FormatResChecked(52, {prefix, percent}));
        else
            m_strText = Format(rule.text, prefix);
        m_colour = rule.colour;
        m_bBlink = true;
        m_bAlarm = rule.alarm;
        m_nStyle = kStyleMessage;
        matched = true;
        break;
    }
    // When no rule holds, text 53 shows steadily on light green.
    if (!matched) {
        m_strText = QString::fromStdString(LoadResString(53));
        m_colour = QColor(193, 250, 137);
    }
    if (mode == 1)
        m_bBlink = false;
    // An unchanged text that is still blinking is left alone, so its blink rhythm is not restarted
    // on every refresh.
    if (m_strText != before || !m_bBlink) {
        // A new text shows at once; its blinking starts from the shown phase.
        m_bShown = true;
        m_nTicks = 0;
        ShowState(m_strText);
    }
}

void CQOR2StatusBar::OnTimer()
{
    // When not blinking, a repaint happens only if the pane still shows something other than the
    // current text, such as the empty hidden phase.
    if (!m_bBlink) {
        if (m_strShown != m_strText)
            ShowState(m_strText);
        return;
    }
    ++m_nTicks;
    // The phase flips once the count passes the limit. The text therefore stays visible for 8
    // ticks and hidden for 2.
    const int limit = m_bShown ? 7 : 1;
    if (m_nTicks > limit) {
        m_nTicks = 0;
        m_bShown = !m_bShown;
        m_bRedraw = true;
    }
    if (m_bRedraw) {
        m_bRedraw = false;
        ShowState(m_bShown ? m_strText : QString());
    }
}
