// The typed edit field: filters, commit, formatting and notifications.
#include "ui/CEditLast.h"

#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "platform/LanguageNumbers.h"
#include "ui/ControlId.h"
#include "ui/EditCommitEvent.h"
#include "ui/FieldRange.h"
#include "ui/IMessageBoxService.h"
#include "ui/NotifyEvent.h"
#include "ui/NumberRefusal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// Wraps the interface language's decimal separator as a QChar. NumberAsText, FormatNumber and the
// built-in character sets all use it, so shown text and filtered keys agree.
QChar SeparatorChar()
{
    return QLatin1Char(::DecimalSeparator());
}

// The refusal message's frame, caption and button.
constexpr quint32 kTextPruefen = 455;
constexpr int kCaptionText = 273;
constexpr int kOkButton = 668;

QString DigitChars()
{
    return QStringLiteral("0123456789");
}

// A printf format taken apart: the text before and after its one conversion, and the conversion.
struct FormatParts
{
    QString before;
    QString directive; // "%" flags width precision length conversion
    QString after;
    QChar conversion;
};

QString UnescapePercent(QString text)
{
    return text.replace(QLatin1String("%%"), QLatin1String("%"));
}

// Splits a format with exactly one conversion; false for anything else (no conversion, two, '*').
bool SplitFormat(const QString& format, FormatParts* parts)
{
    // Position of the first real conversion. Finding a second one makes the split fail.
    qsizetype start = -1;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) != QLatin1Char('%'))
            continue;
        // "%%" is a literal percent and is skipped as a pair, so "%.1f %%" has exactly one
        // conversion. It splits into before "", directive "%.1f" and after " %".
        if (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('%')) {
            ++i;
            continue;
        }
        if (start >= 0)
            return false;
        start = i;
        qsizetype j = i + 1;
        // Walks the directive in printf order: flags, width, precision after a dot, then length
        // modifiers. The next character is taken as the conversion.
        while (j < format.size() && QStringLiteral("-+ #0").contains(format.at(j)))
            ++j;
        while (j < format.size() && format.at(j).isDigit())
            ++j;
        if (j < format.size() && format.at(j) == QLatin1Char('.')) {
            ++j;
            while (j < format.size() && format.at(j).isDigit())
                ++j;
        }
        while (j < format.size() && QStringLiteral("hlL").contains(format.at(j)))
            ++j;
        // A '%' whose modifiers run to the end of the format, such as "abc%.2", has no conversion
        // character, so the split fails.
        if (j >= format.size())
            return false;
        parts->conversion = format.at(j);
        parts->directive = format.mid(i, j - i + 1);
        // The text before the first conversion holds only "%%" pairs, so it can be unescaped now.
        // The text after it is unescaped once the loop has proved there is no second conversion.
        parts->before = UnescapePercent(format.left(i));
        parts->after = format.mid(j + 1);
        // Resumes the scan after the conversion character; the loop's ++i steps past it.
        i = j;
    }
    // A format without any conversion, such as "kg", does not split.
    if (start < 0)
        return false;
    parts->after = UnescapePercent(parts->after);
    return true;
}

// The directive with its length modifiers removed, so the argument type is the one we pass.
QString PlainDirective(const FormatParts& parts)
{
    // Example: "%8.3lf" chops 'f' to "%8.3l", strips 'l' to "%8.3", then appends 'f' to give
    // "%8.3f". FormatNumber passes only int, double or char*, so an 'h', 'l' or 'L' would name
    // another argument type.
    QString directive = parts.directive;
    directive.chop(1);
    while (!directive.isEmpty() && QStringLiteral("hlL").contains(directive.back()))
        directive.chop(1);
    return directive + parts.conversion;
}

// Reads a number the way the field reads typed text (ReadNumber: the language's decimal separator,
// or the other one where it cannot be a thousands separator). False for anything that is not wholly
// a finite number.
bool ReadDouble(const QString& text, double* out)
{
    // The reading itself is ReadNumberText's. Only its IsNumber verdict and its value are used
    // here.
    const NumberReading reading = ReadNumberText(text);
    if (!reading.IsNumber())
        return false;
    *out = reading.value;
    return true;
}

// Truncates toward zero; false when the result does not fit an int.
bool TruncateToInt(double value, int* out)
{
    // The bounds sit one past each limit because truncation comes later: 2147483647.9 passes and
    // truncates to INT_MAX, while 2147483648.0 fails. NaN and infinities fail too.
    if (!std::isfinite(value) || value <= double(std::numeric_limits<int>::min()) - 1.0 ||
        value >= double(std::numeric_limits<int>::max()) + 1.0)
        return false;
    *out = int(std::trunc(value));
    return true;
}

// "%f" of a number with the user's decimal separator: the text form of a number in a text field.
QString NumberAsText(double value)
{
    // "%f" always gives six decimals: 1.5 becomes "1.500000", or "1,500000" with a comma
    // separator.
    QString text = QString::asprintf("%f", value);
    const QChar sep = SeparatorChar();
    if (sep != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), sep);
    return text;
}

} // namespace

CEditLast::CEditLast(QWidget* parent) : QLineEdit(parent) {}

CEditLast::~CEditLast() = default;

int CEditLast::CtrlId() const
{
    return ControlId::Of(this);
}

void CEditLast::SetFormat(int mode, std::optional<QString> format, std::optional<QString> emptyText,
                          std::optional<QString> initialText)
{
    m_value = EditValue();
    // A mode outside kNone..kText becomes kNone, which makes a field that neither parses nor
    // notifies on commit.
    m_value.mode = (mode >= EditValue::kNone && mode <= EditValue::kText) ? mode : EditValue::kNone;
    m_marker = EditValue();
    // The marker takes the new mode so that EqualsEmptyValue compares like with like.
    m_marker.mode = m_value.mode;
    m_format.clear();
    m_prefix.clear();
    m_suffix.clear();
    if (format) {
        // "%d\n kg" gives format "%d" and suffix " kg". With three or more lines the first is the
        // prefix, the second the format, and all later lines are joined back into the suffix with
        // newlines.
        const QStringList lines = format->split(QLatin1Char('\n'));
        if (lines.size() == 1) {
            m_format = lines.at(0);
        } else if (lines.size() == 2) {
            m_format = lines.at(0);
            m_suffix = lines.at(1);
        } else {
            m_prefix = lines.at(0);
            m_format = lines.at(1);
            m_suffix = QStringList(lines.mid(2)).join(QLatin1Char('\n'));
        }
    }
    if (emptyText)
        m_emptyText = *emptyText;
    if (initialText)
        setText(*initialText);
    // A number field takes every typed character: what is not a number is refused with a message when
    // the field is committed, so nothing typed vanishes unnoticed.
    if (m_value.mode != EditValue::kNone && m_value.mode != EditValue::kText) {
        m_allowed.clear();
        m_onceOnly.clear();
    }
    // Drops any refusal made under the previous format.
    ClearRefusal();
}

void CEditLast::SetAllowedChars(const QString& set)
{
    // The control characters Backspace, Tab, Return and Esc always pass the filter.
    m_allowed = QStringLiteral("\b\t\r\x1b") + set;
}

void CEditLast::SetAllowedChars(int builtInSet)
{
    // The number sets filter nothing in a number field (its commit reads and refuses); a text field
    // keeps them as a filter.
    if (m_value.mode != EditValue::kText) {
        // An unknown set number in a text field leaves the filter as it was.
        m_allowed.clear();
        return;
    }
    if (builtInSet == kDigits)
        SetAllowedChars(DigitChars());
    else if (builtInSet == kDigitsAndSeparator)
        SetAllowedChars(DigitChars() + SeparatorChar());
}

void CEditLast::SetRefusedChars(const QString& set)
{
    m_refused = set;
}

void CEditLast::SetCharMap(const QString& from, const QString& to)
{
    m_mapFrom = from;
    m_mapTo = to;
}

void CEditLast::SetOnceOnlyChars(const QString& set)
{
    m_onceOnly = set;
}

void CEditLast::SetOnceOnlyChars(int builtInSet)
{
    // Only a text field takes this set; any other case changes nothing.
    if (builtInSet == kDecimalSeparator && m_value.mode == EditValue::kText)
        m_onceOnly = QString(SeparatorChar());
}

void CEditLast::SetBkColor(const QColor& color)
{
    m_bkColor = color;
    QPalette pal = palette();
    // An invalid colour takes Base from the parent's palette, or from the application palette when
    // there is no parent.
    if (color.isValid())
        pal.setColor(QPalette::Base, color);
    else
        pal.setColor(QPalette::Base, parentWidget() ? parentWidget()->palette().color(QPalette::Base)
                                                    : QApplication::palette().color(QPalette::Base));
    setPalette(pal);
    update();
}

void CEditLast::SetEmptyValueInt(int marker)
{
    // FromDouble truncates through a double. The int is then stored unchanged for an int field. In
    // a text field the marker becomes NumberAsText, so -1 becomes "-1.000000".
    m_marker = FromDouble(marker);
    if (m_value.mode == EditValue::kInt)
        m_marker.i = marker;
    m_markerSet = true;
    // A value already equal to the new marker now counts as empty and shows m_emptyText while
    // unfocused.
    m_empty = EqualsEmptyValue();
    RefreshText();
}

void CEditLast::SetEmptyValueFloat(float marker)
{
    m_marker = FromDouble(marker);
    m_markerSet = true;
    m_empty = EqualsEmptyValue();
    RefreshText();
}

void CEditLast::SetEmptyValueDouble(double marker)
{
    m_marker = FromDouble(marker);
    m_markerSet = true;
    m_empty = EqualsEmptyValue();
    RefreshText();
}

void CEditLast::SetEmptyValueText(std::optional<QString> marker)
{
    m_marker = EditValue();
    m_marker.mode = m_value.mode;
    // nullopt switches the marker off. No value then counts as empty by equality, and the
    // empty-state getters return 0 or an empty string.
    m_markerSet = marker.has_value();
    if (marker)
        m_marker.s = *marker;
    m_empty = EqualsEmptyValue();
    RefreshText();
}

void CEditLast::SetRestoreValueFloat(float value)
{
    // CommitText takes this value when a commit yields nothing usable but is not refused. That
    // means an empty text field, or a number entry that is neither taken nor refused.
    m_restore = FromDouble(value);
}

void CEditLast::SetRestoreValueDouble(double value)
{
    m_restore = FromDouble(value);
}

EditValue CEditLast::FromDouble(double value) const
{
    EditValue v;
    v.mode = m_value.mode;
    switch (v.mode) {
    case EditValue::kInt:
        // Truncates toward zero, so 2.9 becomes 2. A number that does not fit leaves i at
        // EditValue's default.
        TruncateToInt(value, &v.i);
        break;
    case EditValue::kFloat:
        // A double beyond float range becomes infinite as a float and is stored as 0, e.g. 1e39
        // gives 0.
        v.f = float(value);
        if (!std::isfinite(v.f))
            v.f = 0.0f;
        break;
    case EditValue::kDouble:
        v.d = std::isfinite(value) ? value : 0.0;
        break;
    case EditValue::kText:
        v.s = NumberAsText(value);
        break;
    default:
        break;
    }
    return v;
}

bool CEditLast::ToDouble(const EditValue& value, double* out) const
{
    switch (value.mode) {
    case EditValue::kInt:
        *out = value.i;
        return true;
    case EditValue::kFloat:
        *out = value.f;
        return true;
    case EditValue::kDouble:
        *out = value.d;
        return true;
    case EditValue::kText:
        // A text value counts as a number only if all of it reads as one; kNone never does.
        return ReadDouble(value.s, out);
    default:
        return false;
    }
}

bool CEditLast::EqualsEmptyValue() const
{
    if (!m_markerSet)
        return false;
    switch (m_value.mode) {
    case EditValue::kInt:
        return m_value.i == m_marker.i;
    case EditValue::kFloat:
        // The tolerance is 0.005: with marker -1, a value of -1.004 counts as empty but -1.01 does
        // not. Floats are widened before subtracting.
        return std::fabs(double(m_value.f) - double(m_marker.f)) < 0.005;
    case EditValue::kDouble:
        return std::fabs(m_value.d - m_marker.d) < 0.005;
    case EditValue::kText:
        return m_value.s == m_marker.s;
    default:
        return false;
    }
}

bool CEditLast::ParseValue(EditValue* value, int mode, const QString& text)
{
    // The return value means error. A text value can never fail and is stored exactly as given.
    if (mode == EditValue::kText) {
        value->s = text;
        return false;
    }
    double d = 0.0;
    if (!ReadDouble(text, &d))
        return true;
    switch (mode) {
    case EditValue::kInt:
        // "3.7" stores 3, while "3e10" reads as a number but does not fit an int and is an error.
        return !TruncateToInt(d, &value->i);
    case EditValue::kFloat:
        // "1e39" reads as a finite double but becomes infinite as a float, so it is an error.
        if (!std::isfinite(float(d)))
            return true;
        value->f = float(d);
        return false;
    case EditValue::kDouble:
        value->d = d;
        return false;
    default:
        return true;
    }
}

int CEditLast::ParseInt(const QString& text, bool* error)
{
    double d = 0.0;
    int i = 0;
    // Both steps must succeed: "-7.8" gives -7 with *error false, and "abc" gives 0 with *error
    // true.
    const bool ok = ReadDouble(text, &d) && TruncateToInt(d, &i);
    if (error)
        *error = !ok;
    return ok ? i : 0;
}

void CEditLast::OnTextCommitted(EditValue& newValue)
{
    if (m_value.mode == EditValue::kNone || !parentWidget())
        return;
    // The event carries a pointer to newValue, so the parent's handler may change the value before
    // the caller stores it. sendEvent is synchronous, so the pointer is only used while newValue
    // lives.
    EditCommitEvent event(CtrlId(), &newValue);
    QCoreApplication::sendEvent(parentWidget(), &event);
    // Whatever the receiver did, the value stays of the field's kind and finite.
    newValue.mode = m_value.mode;
    if (!std::isfinite(newValue.f))
        newValue.f = 0.0f;
    if (!std::isfinite(newValue.d))
        newValue.d = 0.0;
}

void CEditLast::Notify(int code, int wParam, int flagA)
{
    if (!parentWidget())
        return;
    NotifyEvent event(quint32(CtrlId()), code, this);
    event.wParam = wParam;
    event.flagA = flagA;
    QCoreApplication::sendEvent(parentWidget(), &event);
}

void CEditLast::SendChanged(const EditValue& old, bool byReturn)
{
    if (!m_notifyEnabled || !parentWidget())
        return;
    // Blocks re-entry while the parent handles the event. If the handler sets or commits the value
    // again, no nested changed notification goes out.
    m_notifyEnabled = false;
    NotifyEvent event(quint32(CtrlId()), kNotifyChanged, this);
    event.wParam = CtrlId();
    // a points to a copy on the caller's stack and b to m_value. Both are only valid during the
    // synchronous sendEvent.
    event.a = &old;
    event.b = &m_value;
    event.flag = byReturn ? 1 : 0;
    QCoreApplication::sendEvent(parentWidget(), &event);
    m_notifyEnabled = true;
}

bool CEditLast::CommitText(bool byReturn)
{
    // The bool overload maps false to leaving the field, never to a check.
    return CommitText(byReturn ? CommitTrigger::kReturn : CommitTrigger::kLeave);
}

bool CEditLast::CommitText(CommitTrigger trigger)
{
    const bool byReturn = trigger == CommitTrigger::kReturn;
    // The old value and empty state are taken before anything changes. A refusal can then restore
    // the empty state, and the notification can report the old value.
    const bool wasEmpty = m_empty;
    const EditValue old = m_value;
    m_empty = false;
    const QString typed = text();
    // Records the typed text even when the commit goes on to refuse it.
    m_lastText = typed;
    if (m_value.mode == EditValue::kText) {
        if (typed.isEmpty()) {
            // An empty text field takes the restore value's text, or else goes empty. Neither case
            // is offered to the parent through OnTextCommitted.
            if (m_restore) {
                m_value.s = m_restore->s;
            } else {
                m_empty = true;
                m_value.s.clear();
            }
        } else {
            EditValue v = m_value;
            v.s = typed;
            OnTextCommitted(v);
            m_value = v;
        }
    } else if (m_value.mode != EditValue::kNone) {
        EditValue v = m_value;
        // ReadNumberEntry applies the whole-number rule and the range. Here only IsTaken,
        // IsRefused and the kOutside status are used.
        NumberEntry entry = ReadNumberEntry(typed, IsWholeNumberField(), m_range);
        const double d = entry.value;
        if (entry.IsTaken()) {
            // A number the value's type cannot hold lies outside what the field takes too.
            if (m_value.mode == EditValue::kInt) {
                // Example: with no range, "3000000000" may be taken by the reading, yet it exceeds
                // an int. It becomes kOutside, which the check below refuses.
                if (d < double(std::numeric_limits<int>::min()) ||
                    d > double(std::numeric_limits<int>::max()))
                    entry.status = NumberEntry::Status::kOutside;
                else
                    v.i = int(d);
            } else if (m_value.mode == EditValue::kFloat) {
                v.f = float(d);
                if (!std::isfinite(v.f))
                    entry.status = NumberEntry::Status::kOutside;
            } else {
                v.d = d;
            }
        }
        if (entry.IsRefused()) {
            // Refused: the value and the empty state stay as they were, the typed text stays for
            // the user to correct, and a message says what the field takes.
            m_empty = wasEmpty;
            Refuse(typed, entry.status, trigger);
            return false;
        }
        const bool ok = entry.IsTaken();
        // Neither taken nor refused: the restore value is used, or else the numbers are zeroed and
        // the field goes empty.
        if (!ok) {
            if (m_restore) {
                m_value = *m_restore;
            } else {
                m_value.i = 0;
                m_value.f = 0.0f;
                m_value.d = 0.0;
                m_empty = true;
            }
        } else {
            OnTextCommitted(v);
            m_value = v;
        }
    }
    // Reaching this point means nothing was refused, so any earlier refusal and pending message
    // end here.
    ClearRefusal();
    // A committed value equal to the marker also counts as empty.
    if (!m_empty)
        m_empty = EqualsEmptyValue();
    RefreshText();
    // Leaving the field or a check sends nothing when both states are empty or both hold the same
    // value. Return always notifies, even if nothing changed.
    if (!byReturn) {
        if (wasEmpty && m_empty)
            return true;
        if (!wasEmpty && !m_empty && old.SameAs(m_value))
            return true;
    }
    SendChanged(old, byReturn);
    return true;
}

void CEditLast::SetRange(double min, double max, const QString& subject)
{
    // Swapped bounds are put in order, so SetRange(10, 0) takes 0 to 10.
    m_range = std::make_pair(std::min(min, max), std::max(min, max));
    m_rangeSubject = subject;
    SetFieldRange(this, m_range);
}

void CEditLast::SetRange(const WertBereich& bereich, const QString& subject)
{
    SetRange(bereich.dMin, bereich.dMax, subject);
}

void CEditLast::ClearRange()
{
    m_range.reset();
    m_rangeSubject.clear();
    SetFieldRange(this, std::nullopt);
}

int CEditLast::ShownDecimals() const
{
    // An int field never shows decimals.
    if (m_value.mode == EditValue::kInt)
        return 0;
    FormatParts parts;
    if (SplitFormat(m_format, &parts)) {
        // The count is the digits after the dot: "%8.3f" gives 3, and "%.f" gives 0 because no
        // digits follow. Counts above 9 are capped, so "%.12f" gives 9. With no precision, or a
        // format that does not split, the result is 2.
        const qsizetype dot = parts.directive.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            int n = 0;
            for (qsizetype i = dot + 1; i < parts.directive.size() && parts.directive.at(i).isDigit(); ++i)
                n = n * 10 + parts.directive.at(i).digitValue();
            return std::min(n, 9);
        }
    }
    return 2;
}

bool CEditLast::IsWholeNumberField() const
{
    const int mode = m_value.mode;
    // A float or double field with a "%.0f" format also counts as whole, just like an int field.
    return mode == EditValue::kInt ||
           ((mode == EditValue::kFloat || mode == EditValue::kDouble) && ShownDecimals() == 0);
}

QString CEditLast::RangeText() const
{
    return NumberRangeText(IsWholeNumberField(), m_range, ShownDecimals());
}

void CEditLast::Refuse(const QString& typed, NumberEntry::Status why, CommitTrigger trigger)
{
    // True when the very same text is refused twice in a row.
    const bool again = m_isRefused && m_refusedText == typed;
    m_isRefused = true;
    m_refusedText = typed;
    QString body = NumberRefusalText(typed, why, IsWholeNumberField(), m_range, ShownDecimals());
    // The subject is HTML-escaped because the body goes into an HTML message box, and "<br>"
    // separates it from the body.
    if (!m_rangeSubject.isEmpty())
        body = m_rangeSubject.toHtmlEscaped() + QStringLiteral("<br>") + body;
    // The frame text comes from the resource string, or the built-in one when that is empty.
    // FormatChecked fills its one "%s" with the body.
    const std::string pruefen = LoadResString(kTextPruefen);
    m_refusalMessage = QString::fromStdString(FormatChecked(
        pruefen.empty() ? std::string("Please check this entry:\n%s") : pruefen, {body.toStdString()}));
    // The same text refused again tells nothing more, except on Return: leaving the field for the
    // message box itself must not open another one.
    if (again && trigger != CommitTrigger::kReturn)
        return;
    // Deferred through a zero-delay timer. The QPointer sees whether the field was destroyed, and
    // ClearRefusal resets m_refusalPending, so a later commit or set cancels the message.
    if (trigger == CommitTrigger::kLeave) {
        // Told once the focus has moved on, not inside the focus change.
        m_refusalPending = true;
        QPointer<CEditLast> self(this);
        QTimer::singleShot(0, this, [self] {
            // Not for a field whose dialog was closed meanwhile.
            if (self && self->m_refusalPending && self->isVisible())
                self->ShowRefusal();
        });
        return;
    }
    // Return and checks show the message at once.
    ShowRefusal();
}

void CEditLast::ClearRefusal()
{
    m_refusalPending = false;
    m_isRefused = false;
    m_refusedText.clear();
    m_refusalMessage.clear();
}

void CEditLast::ShowRefusal()
{
    // A message shown now ends any pending one, so a queued timer call does nothing.
    m_refusalPending = false;
    if (!m_isRefused)
        return;
    // Counts each message shown, so CommitPending can tell whether its own commit already showed
    // one.
    ++m_refusalsShown;
    IMessageBoxService::HtmlBox box;
    box.text = m_refusalMessage;
    box.captionId = kCaptionText;
    box.buttons = {{kOkButton, kOkButton}};
    QPointer<CEditLast> self(this);
    MessageBoxes().ShowHtml(window(), box, nullptr);
    // self becomes null if the field was destroyed before ShowHtml returned; then no member may be
    // touched.
    if (!self)
        return;
    if (isVisible() && isEnabled()) {
        // The box had the keyboard; when it closes, the window manager may give it to another window
        // (the main window under a panel shown without activation): the field's window takes it back, so
        // that the next key replaces the refused text.
        if (QWidget* fenster = window(); fenster && !fenster->isActiveWindow())
            fenster->activateWindow();
        setFocus(Qt::OtherFocusReason);
        // Puts the refused text back if the window text changed while the box was open, then
        // selects it.
        if (text() != m_refusedText)
            setText(m_refusedText);
        selectAll();
    }
}

bool CEditLast::CommitPending()
{
    // If the commit below shows a message, the counter moves and nothing more is shown. If nothing
    // was shown, an earlier or repeated refusal is shown here, so the user sees it exactly once.
    const int shown = m_refusalsShown;
    // Only a focused field has uncommitted text; an unfocused one was committed when the user left
    // it.
    if (m_focused && m_value.mode != EditValue::kNone)
        CommitText(CommitTrigger::kCheck);
    if (m_isRefused && m_refusalsShown == shown)
        ShowRefusal();
    return !m_isRefused;
}

bool CEditLast::CheckKeptFigure()
{
    // Nothing to check for a field that is already refused (this returns false), empty, without a
    // range, or not a number field.
    if (m_isRefused || m_empty || !m_range || m_value.mode == EditValue::kNone ||
        m_value.mode == EditValue::kText)
        return !m_isRefused;
    const QString shown = text();
    const NumberEntry entry = ReadNumberEntry(shown, IsWholeNumberField(), m_range);
    // Only a figure outside the range is refused here. Any other status of the shown text passes.
    if (entry.status != NumberEntry::Status::kOutside)
        return true;
    Refuse(shown, entry.status, CommitTrigger::kCheck);
    return false;
}

void CEditLast::StoreSetValue(const EditValue& value, bool notifyChange)
{
    // Setting a value from code ends any refusal and drops its typed text.
    ClearRefusal();
    const bool wasEmpty = m_empty;
    const EditValue old = m_value;
    // A kNone field keeps no value, only the empty state.
    if (m_value.mode == EditValue::kNone) {
        m_empty = true;
    } else {
        m_value = value;
        // The field's mode wins over whatever mode the given value carries.
        m_value.mode = old.mode;
        m_empty = EqualsEmptyValue();
        // A value equal to the marker goes empty without a commit event. A number value is first
        // offered to the parent, then checked again because the parent may have turned it into the
        // marker.
        if (!m_empty) {
            if (m_value.mode != EditValue::kText)
                OnTextCommitted(m_value);
            m_empty = EqualsEmptyValue();
        }
    }
    RefreshText();
    // m_lastText takes the text now shown, not the text that was typed.
    m_lastText = text();
    // Notifies only on request, and only when the empty state or the value changed.
    if (notifyChange && (wasEmpty != m_empty || !old.SameAs(m_value)))
        SendChanged(old, false);
}

void CEditLast::SetInt(int value)
{
    EditValue v = FromDouble(value);
    // Stores the int exactly rather than through the double conversion.
    if (v.mode == EditValue::kInt)
        v.i = value;
    StoreSetValue(v, false);
}

void CEditLast::SetFloat(float value)
{
    // NaN or infinity empties the field instead of storing 0.
    if (!std::isfinite(value)) {
        SetText(std::nullopt);
        return;
    }
    // Of the three numeric setters, only this one asks StoreSetValue for a change notification.
    StoreSetValue(FromDouble(value), true);
}

void CEditLast::SetDouble(double value)
{
    if (!std::isfinite(value)) {
        SetText(std::nullopt);
        return;
    }
    StoreSetValue(FromDouble(value), false);
}

void CEditLast::SetText(std::optional<QString> text)
{
    ClearRefusal();
    if (m_value.mode == EditValue::kNone) {
        // A kNone field just shows the text, with no parsing or state.
        setText(text.value_or(QString()));
        m_lastText = QLineEdit::text();
        return;
    }
    EditValue v = m_value;
    // nullopt or unreadable text empties the field without a notification. Example: SetText("abc")
    // on a number field clears the numbers and shows the empty text. The mode is kept.
    if (!text || ParseValue(&v, m_value.mode, *text)) {
        m_empty = true;
        m_value.i = 0;
        m_value.f = 0.0f;
        m_value.d = 0.0;
        m_value.s.clear();
        RefreshText();
        m_lastText = QLineEdit::text();
        return;
    }
    StoreSetValue(v, false);
}

int CEditLast::GetInt() const
{
    int i = 0;
    double d = 0.0;
    // An empty field answers with its marker, so marker -1 gives -1. Without a marker it gives 0.
    const EditValue& v = m_empty ? m_marker : m_value;
    if (m_empty && !m_markerSet)
        return 0;
    if (v.mode == EditValue::kInt)
        return v.i;
    // Other modes are truncated toward zero, so text "12.9" gives 12. A value that is not a
    // number, or does not fit an int, gives 0.
    return ToDouble(v, &d) && TruncateToInt(d, &i) ? i : 0;
}

float CEditLast::GetFloat() const
{
    return float(GetDouble());
}

double CEditLast::GetDouble() const
{
    double d = 0.0;
    if (m_empty && !m_markerSet)
        return 0.0;
    return ToDouble(m_empty ? m_marker : m_value, &d) ? d : 0.0;
}

QString CEditLast::GetText() const
{
    if (m_empty) {
        if (!m_markerSet)
            return QString();
        // Empty with a marker: a text field returns the marker text, and a number field returns
        // the marker formatted without prefix or suffix.
        return m_value.mode == EditValue::kText ? m_marker.s : FormatNumber(m_marker);
    }
    if (m_value.mode == EditValue::kText)
        return m_value.s;
    // This getter never commits. A refused field returns its refused text, and a focused one
    // returns the shown text without prefix and suffix.
    return FormatShownText();
}

void CEditLast::CommitTyped()
{
    // Only what was typed over the value the field shows: a figure set from a stored value is kept as
    // it is, even one the field's range would refuse (a dialog's own check names it).
    if (m_focused && (m_isRefused || text() != FormatShownText()))
        CommitText(CommitTrigger::kCheck);
}

int CEditLast::GetIntOr(int ifEmpty)
{
    CommitTyped();
    // A refusal counts as empty here, so the caller gets ifEmpty instead of the stale value.
    if (m_empty || m_isRefused)
        return ifEmpty;
    if (m_value.mode == EditValue::kInt)
        return m_value.i;
    double d = 0.0;
    int i = 0;
    // ifEmpty is also the answer when the value does not convert or fit an int.
    return ToDouble(m_value, &d) && TruncateToInt(d, &i) ? i : ifEmpty;
}

float CEditLast::GetFloatOr(float ifEmpty)
{
    CommitTyped();
    if (m_empty || m_isRefused)
        return ifEmpty;
    if (m_value.mode == EditValue::kFloat)
        return m_value.f;
    double d = 0.0;
    // A double beyond float range also yields ifEmpty.
    return ToDouble(m_value, &d) && std::isfinite(float(d)) ? float(d) : ifEmpty;
}

double CEditLast::GetDoubleOr(double ifEmpty)
{
    return GetDoubleOrEx(ifEmpty, nullptr);
}

double CEditLast::GetDoubleOrEx(double ifEmpty, bool* empty)
{
    CommitTyped();
    // *empty reports the same condition that chooses ifEmpty.
    if (empty)
        *empty = m_empty || m_isRefused;
    if (m_empty || m_isRefused)
        return ifEmpty;
    double d = 0.0;
    return ToDouble(m_value, &d) ? d : ifEmpty;
}

QString CEditLast::GetTextOr(const QString& ifEmpty)
{
    CommitTyped();
    if (m_empty || m_isRefused)
        return ifEmpty;
    // A number field returns the shown text; while focused that has no prefix or suffix.
    return m_value.mode == EditValue::kText ? m_value.s : FormatShownText();
}

bool CEditLast::IsEmpty()
{
    CommitTyped();
    return m_empty || m_isRefused;
}

QString CEditLast::FormatNumber(const EditValue& value) const
{
    const int mode = value.mode;
    QString format = m_format;
    // Each mode gets its default format when none was set.
    if (format.isEmpty())
        format = mode == EditValue::kInt    ? QStringLiteral("%i")
                 : mode == EditValue::kText ? QStringLiteral("%s")
                                            : QStringLiteral("%f");
    // A format that does not fit the kind of value falls back to the default, so a wrong format can
    // never read an argument of another type.
    FormatParts parts;
    const QString intConv = QStringLiteral("diouxX");
    const QString floatConv = QStringLiteral("fFeEgG");
    // Conversions must match the kind of value: int conversions for int, 's' for text, float
    // conversions for float and double. Example: "%d" on a double field falls back to "%f".
    bool fits = SplitFormat(format, &parts);
    if (fits) {
        if (mode == EditValue::kInt)
            fits = intConv.contains(parts.conversion);
        else if (mode == EditValue::kText)
            fits = parts.conversion == QLatin1Char('s');
        else
            fits = floatConv.contains(parts.conversion);
    }
    if (!fits) {
        parts = FormatParts();
        parts.conversion = mode == EditValue::kInt    ? QLatin1Char('i')
                           : mode == EditValue::kText ? QLatin1Char('s')
                                                      : QLatin1Char('f');
        parts.directive = QStringLiteral("%") + parts.conversion;
    }
    const QByteArray directive = PlainDirective(parts).toLatin1();
    QString number;
    switch (mode) {
    case EditValue::kInt:
        number = QString::asprintf(directive.constData(), value.i);
        break;
    case EditValue::kFloat:
    case EditValue::kDouble: {
        number =
            QString::asprintf(directive.constData(), mode == EditValue::kFloat ? double(value.f) : value.d);
        const QChar sep = SeparatorChar();
        // Every '.' in the number becomes the separator, so "%e" of 1.5 shows "1,500000e+00" with
        // a comma.
        if (sep != QLatin1Char('.'))
            number.replace(QLatin1Char('.'), sep);
        break;
    }
    case EditValue::kText:
        // Qt reads a "%s" argument as UTF-8, so the text is passed in that encoding.
        number = QString::asprintf(directive.constData(), value.s.toUtf8().constData());
        break;
    default:
        break;
    }
    // The surrounding text has already had its "%%" pairs unescaped by SplitFormat.
    return parts.before + number + parts.after;
}

QString CEditLast::FormatShownText() const
{
    // A refused text stays on screen unchanged until it is corrected or replaced.
    if (m_isRefused)
        return m_refusedText;
    if (m_empty)
        return m_focused ? QString() : m_emptyText;
    const QString text = FormatNumber(m_value);
    // Prefix and suffix appear only without focus, so they never become part of the typed text or
    // get parsed.
    return m_focused ? text : m_prefix + text + m_suffix;
}

void CEditLast::RefreshText()
{
    if (m_value.mode == EditValue::kNone)
        return;
    const QString shown = FormatShownText();
    // Only a differing text is set, so an unchanged field keeps its cursor and selection.
    if (shown != text())
        setText(shown);
}

void CEditLast::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_value.mode != EditValue::kNone) {
            // Commits before the dialog sees Return, so the dialog acts on the new value.
            if (!CommitText(CommitTrigger::kReturn)) {
                // A refused entry goes no further: the dialog must not act on the old value.
                event->accept();
                return;
            }
            // Selects the committed text, so the next key replaces it.
            selectAll();
        }
        if (m_returnNotify) {
            NotifyEvent note(quint32(CtrlId()), kNotifyReturn, this);
            if (parentWidget())
                QCoreApplication::sendEvent(parentWidget(), &note);
            // A parent that sets a positive result consumes Return; otherwise the event goes on to
            // the dialog.
            if (note.result > 0) {
                event->accept();
                return;
            }
        }
        event->ignore(); // the dialog presses its default button
        return;
    }
    if (key == Qt::Key_Escape) {
        // Esc is reported to the parent as character 27, then ignored so the dialog still gets the
        // key.
        Notify(kNotifyChar, 27);
        event->ignore();
        return;
    }
    const QString typed = event->text();
    // Only single printable characters typed without Ctrl are filtered. Control keys and Ctrl
    // shortcuts go straight to QLineEdit.
    if (typed.size() == 1 && typed.at(0).unicode() >= 0x20 && !(event->modifiers() & Qt::ControlModifier)) {
        QChar c = typed.at(0);
        // Maps by position. With from "," and to ".", typing ',' yields '.'. A from-character with
        // no counterpart in m_mapTo stays as typed.
        const qsizetype at = m_mapFrom.indexOf(c);
        if (at >= 0 && m_mapTo.size() > at)
            c = m_mapTo.at(at);
        // The refused, allowed and once-only sets all judge the mapped character.
        bool refuse = !m_refused.isEmpty() && m_refused.contains(c);
        refuse = refuse || (!m_allowed.isEmpty() && !m_allowed.contains(c));
        if (!refuse && !m_onceOnly.isEmpty() && m_onceOnly.contains(c)) {
            // The selection is ignored because typing replaces it: in "1.5" with ".5" selected,
            // '.' is allowed.
            QString rest = text();
            if (hasSelectedText())
                rest.remove(selectionStart(), selectedText().size());
            refuse = rest.contains(c);
        }
        if (refuse) {
            event->accept();
            return;
        }
        // A mapped character is inserted here, since the base class would insert the key's own
        // text.
        if (c != typed.at(0)) {
            insert(QString(c));
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CEditLast::mousePressEvent(QMouseEvent* event)
{
    // wParam repeats the control id. flagA is 1 when this click gives the field focus.
    Notify(kNotifyClicked, CtrlId(), hasFocus() ? 0 : 1);
    QLineEdit::mousePressEvent(event);
}

void CEditLast::focusInEvent(QFocusEvent* event)
{
    // Set before the refresh, so the text is shown without prefix and suffix, and an empty field
    // shows nothing.
    m_focused = true;
    QLineEdit::focusInEvent(event);
    RefreshText();
    selectAll();
}

void CEditLast::focusOutEvent(QFocusEvent* event)
{
    // Cleared before the commit, so its refresh shows the unfocused form and a refusal's message
    // is deferred until the focus has moved.
    m_focused = false;
    if (m_value.mode != EditValue::kNone)
        CommitText(CommitTrigger::kLeave);
    QLineEdit::focusOutEvent(event);
}
