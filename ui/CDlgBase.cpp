// The dialog base: look, strips from placeholders, keyboard order, commands and idle update.
#include "ui/CDlgBase.h"

#include "platform/CCmdUI.h"
#include "ui/CEditLast.h"
#include "ui/CommandEvent.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ControlId.h"
#include "ui/DialogTemplateLoader.h"
#include "ui/EditCommitEvent.h"
#include "ui/IButtonStrip.h"
#include "ui/NotifyEvent.h"
#include "ui/PendingEdits.h"
#include "ui/RibBtnStripFactory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// The caption or text a control shows: its window text.
QString WindowText(const QWidget* widget)
{
    // A group box keeps its caption as its title; any other widget is read through its "text"
    // property, and a widget without one yields an empty string.
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    const QVariant text = widget->property("text");
    return text.canConvert<QString>() ? text.toString() : QString();
}

bool IsRadio(const QWidget* widget)
{
    return qobject_cast<const QRadioButton*>(widget) != nullptr;
}

// Child widgets of a parent in z-order (the order of the template).
QList<QWidget*> ChildWidgets(const QWidget* parent)
{
    // Only widgets that are not windows are kept, so non-widget children (the idle timer, the key
    // watcher) and child dialogs never enter the strips, the keyboard order or the idle update.
    QList<QWidget*> widgets;
    for (QObject* child : parent->children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            widgets.append(static_cast<QWidget*>(child));
    return widgets;
}

QWidget* Sibling(const QWidget* widget, int step)
{
    if (!widget->parentWidget())
        return nullptr;
    const QList<QWidget*> siblings = ChildWidgets(widget->parentWidget());
    // With siblings [a, b, c], Sibling(b, -1) is a and Sibling(a, -1) gives at = -1, hence null;
    // stepping past either end yields null.
    const qsizetype at = siblings.indexOf(const_cast<QWidget*>(widget)) + step;
    return at >= 0 && at < siblings.size() ? siblings.at(at) : nullptr;
}

// The first radio button of the run of consecutive radio buttons that holds `radio`.
QWidget* RunStart(QWidget* radio)
{
    QWidget* start = radio;
    // Walks back while the previous sibling is a radio button: for [label, r1, r2, r3],
    // RunStart(r3) goes r2, r1 and stops at r1 because the label is no radio button.
    for (QWidget* prev = Sibling(start, -1); prev && IsRadio(prev); prev = Sibling(start, -1))
        start = prev;
    return start;
}

// The control id a strip button made from `placeholder` enters the keyboard order after: its
// previous sibling, or the first radio button of the run that sibling ends; -1 without one.
int RadioGroupStartId(QWidget* placeholder)
{
    QWidget* prev = Sibling(placeholder, -1);
    if (!prev)
        return -1;
    // For siblings [r1, r2, placeholder] the result is r1's id; for [edit, placeholder] it is the
    // edit's id.
    return ControlId::Of(IsRadio(prev) ? RunStart(prev) : prev);
}

// Sets a radio button's state even where exclusivity would keep it checked.
void ForceChecked(QAbstractButton* button, bool on)
{
    // Qt does not uncheck an exclusive radio button through setChecked(false), so both kinds of
    // exclusivity are switched off around the change and then restored as they were.
    QButtonGroup* group = button->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (group)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(on);
    button->setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(groupExclusive);
}

} // namespace

// Sees every key press of the application first, so that the dialog's keyboard rules come before
// the focused control's own handling (Tab, Return, the arrows).
class DialogKeyWatcher : public QObject
{
public:
    // The dialog is the parent, and the destructor also deletes the watcher explicitly.
    explicit DialogKeyWatcher(CDlgBase* dialog) : QObject(dialog), m_dialog(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Key events also reach the focused widget's parents as they propagate; requiring the
        // focus widget itself makes the rules run once per press. Before initialisation there is
        // no keyboard order, so keys pass untouched.
        if (widget->window() != m_dialog || widget != m_dialog->focusWidget() || !m_dialog->m_initialized)
            return false;
        // True consumes the key, so the focused control never sees it.
        return m_dialog->HandleKey(widget, static_cast<QKeyEvent*>(event));
    }

private:
    CDlgBase* m_dialog;
};

IStripFactory* CDlgBase::StripFactory() const
{
    // Without a factory set, the shared RibBtnStripFactory instance is used.
    return m_pStripFactory ? m_pStripFactory : &RibBtnStripFactory::Instance();
}

CDlgBase::CDlgBase(quint32 templateId, QWidget* parent)
    : QDialog(parent), m_templateId(templateId), m_idleTimer(new QTimer(this))
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BackgroundColor());
    pal.setColor(QPalette::Base, Qt::white);
    // A field that takes no keys looks so: disabled, it shows the dialog's background, not the white of
    // the fields that can be typed in.
    pal.setColor(QPalette::Disabled, QPalette::Base, BackgroundColor());
    setPalette(pal);
    setAutoFillBackground(true);
    // No system menu: the dialogs close through their own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // On success, or for a dialog built in code, the error string is empty; on failure it keeps
    // the loader's message for TemplateError.
    if (templateId == kNoTemplate)
        m_templateError.clear();
    else if (!DialogTemplateLoader::Load(templateId, this, &m_templateError))
        qWarning("%s", qPrintable(m_templateError));
    else
        m_templateError.clear();
    // The template's position is where the designer drew it, not a place on the screen: a dialog
    // that its code does not move opens over its parent (showEvent).
    setAttribute(Qt::WA_Moved, false);
    // The timer runs only while the dialog is shown (showEvent, hideEvent); each timeout sends the
    // idle event through KickIdle.
    m_idleTimer->setInterval(200);
    connect(m_idleTimer, &QTimer::timeout, this, &CDlgBase::KickIdle);
    m_keyWatcher = new DialogKeyWatcher(this);
    // An application-wide filter sees a key press before the focused control handles it.
    qApp->installEventFilter(m_keyWatcher);
}

CDlgBase::~CDlgBase()
{
    // The watcher goes first, so no key press can reach HandleKey while the rest of the dialog is
    // being torn down.
    delete m_keyWatcher;
    // QPointer entries of widgets already destroyed are null and skipped.
    for (const QPointer<QWidget>& w : m_groupBoxes + m_subclassed)
        if (w)
            w->removeEventFilter(this);
    // The strips are released here, while the dialog's child widgets still exist; QDialog's
    // destructor deletes those only afterwards.
    for (auto& strip : m_strips)
        strip.reset();
}

void CDlgBase::InitDialog()
{
    // The flag is set before OnInitDialog runs, so a repeated call or a later show does nothing.
    // AddStripToRing also rebuilds the keyboard order at once during OnInitDialog.
    if (m_initialized)
        return;
    m_initialized = true;
    OnInitDialog();
}

bool CDlgBase::OnInitDialog()
{
    // Strips come first: BuildNavigation skips strip windows and merges in the strips' anchored
    // buttons.
    BuildStrips();
    BuildNavigation();
    // Clicks of the template's buttons arrive as commands with their control ids.
    for (QWidget* w : ChildWidgets(this)) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        const int id = ControlId::Of(w);
        if (!button || id < 0)
            continue;
        connect(button, &QAbstractButton::clicked, this, [this, button, id] {
            // Notify code 0 marks a command; OnCommand ignores any other code.
            CommandEvent command(quint32(id), 0, button);
            QCoreApplication::sendEvent(this, &command);
        });
    }
    // Every descendant gets the font directly as well, so a control with its own font still ends
    // up with the system font.
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    setFont(font);
    for (QWidget* w : findChildren<QWidget*>())
        w->setFont(font);
    return true;
}

void CDlgBase::BuildStrips()
{
    QList<QWidget*> used;
    // The count of items per strip lets a separator go between buttons but never before a strip's
    // first one.
    std::array<int, kStripCount> entries{};
    for (QWidget* w : ChildWidgets(this)) {
        // Group boxes are collected for the custom frame painting (eventFilter) and are never
        // taken as placeholders.
        if (qobject_cast<QGroupBox*>(w)) {
            m_groupBoxes.append(w);
            w->installEventFilter(this);
            continue;
        }
        const QString text = WindowText(w).left(127);
        if (!text.startsWith(QLatin1String("_RBC")))
            continue;
        auto digit = [&text](qsizetype at) {
            const char16_t c = text.at(at).unicode();
            return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
        };
        const int id = ControlId::Of(w);
        // The text must carry the strip index digit right after "_RBC", and the control must have
        // an id, which becomes the strip button's id.
        if (text.size() < 5 || digit(4) < 0 || id < 0)
            continue;
        const int index = digit(4);
        QString caption;
        IButtonStrip* strip = m_strips[index].get();
        if (!strip) {
            // Flags missing from a short text keep these defaults: "_RBC2" gives 1, 1, 0 and
            // "_RBC20" gives 0, 1, 0. A placeholder that opens a strip needs digits up to position
            // 7 as far as its text reaches; "_RBC3_Save" is skipped, since '_' is no digit.
            int flags[3] = {1, 1, 0};
            bool valid = true;
            for (int k = 0; k < 3 && 5 + k < text.size(); ++k) {
                flags[k] = digit(5 + k);
                valid = valid && flags[k] >= 0;
            }
            if (!valid)
                continue;
            QString title;
            // Example: "_RBC3101Tools_Save" gives index 3, flags 1, 0, 1, name "Tools" (made the
            // title because the third flag is set) and caption "Save". With no '_' after position
            // 8, the whole rest is the name and the caption stays empty.
            if (text.size() > 8) {
                const qsizetype end = text.indexOf(QLatin1Char('_'), 8);
                const QString named = end < 0 ? text.mid(8) : text.mid(8, end - 8);
                caption = end < 0 ? QString() : text.mid(end + 1);
                if (flags[2] && !named.isEmpty())
                    title = named;
            }
            std::unique_ptr<IButtonStrip> made =
                StripFactory()->Create(flags[0] != 0, flags[1] != 0, flags[2] != 0, this, title);
            // When the factory gives no strip or no window, the placeholder is not used and stays
            // in the dialog.
            if (!made || !made->Window())
                continue;
            strip = made.get();
            m_strips[index] = std::move(made);
            const QRect place = w->geometry();
            // The strip shares the placeholder's left edge and bottom: a placeholder at y 100, 20
            // high, with a strip 31 high, gives y = 89.
            strip->SetWindowPosAndShape(place.x(), place.y() + place.height() - strip->Window()->height(), 0);
            OnRibBtnContainerCreated(strip, id);
        } else {
            // A later placeholder of an existing strip carries only a caption after the first '_'
            // from position 5: "_RBC3_Open" adds "Open" to strip 3.
            const qsizetype end = text.indexOf(QLatin1Char('_'), 5);
            caption = end < 0 ? QString() : text.mid(end + 1);
        }
        // AddSeparator returning -1 adds nothing, so nothing is counted.
        if (entries[index] > 0 && strip->AddSeparator(0) != -1)
            ++entries[index];
        if (strip->AddButton(id, this, caption))
            ++entries[index];
        // Placeholders are deleted only after the loop, so RadioGroupStartId still finds each one
        // among its siblings. A placeholder right after another therefore anchors to that one's
        // id.
        used.append(w);
        int anchor = RadioGroupStartId(w);
        // The anchor is the control the button follows in the keyboard order; a subclass may
        // change it before it is stored.
        AdjustRibBtnNavNext(id, &anchor);
        strip->SetButtonRadioGroup(id, anchor);
    }
    qDeleteAll(used);
}

void CDlgBase::BuildNavigation()
{
    m_navigation.clear();
    bool inRadioRun = false;
    for (QWidget* w : ChildWidgets(this)) {
        // isHidden rather than isVisible: before the first show no control is visible, yet only
        // those explicitly hidden are to be left out.
        if (OwnStripOfWindow(w) || w->isHidden() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // Only the first radio button of each run enters the order: [r1, r2, edit, r3] gives r1,
        // edit, r3. Skipped controls do not end a run.
        if (IsRadio(w)) {
            if (inRadioRun)
                continue;
            inRadioRun = true;
        } else {
            inRadioRun = false;
        }
        m_navigation.append(w);
    }
    QList<QWidget*> anchored;
    // Only strip buttons with an anchor (not -1) and a window are handed to the factory's merge.
    for (IButtonStrip* strip : AllStrips()) {
        for (int id : strip->ButtonIds())
            if (strip->GetButtonRadioGroup(id) != -1 && strip->ButtonWindow(id))
                anchored.append(strip->ButtonWindow(id));
    }
    QList<QWidget*> navigation = NavigationList();
    // The factory merges the anchored buttons into the list built above, and the merged list
    // becomes the order.
    StripFactory()->MergeNavigation(anchored, navigation);
    m_navigation.clear();
    for (QWidget* w : navigation)
        m_navigation.append(w);
}

void CDlgBase::SetNavigation(const QList<QWidget*>& ring)
{
    m_navigation.clear();
    for (QWidget* w : ring)
        m_navigation.append(w);
}

QList<IButtonStrip*> CDlgBase::AllStrips() const
{
    QList<IButtonStrip*> strips;
    for (const auto& strip : m_strips)
        if (strip)
            strips.append(strip.get());
    for (IButtonStrip* strip : m_codeStrips)
        if (!strips.contains(strip))
            strips.append(strip);
    return strips;
}

void CDlgBase::AddStripToRing(IButtonStrip* strip)
{
    // A null or already-added strip is ignored. Before initialisation, OnInitDialog builds the
    // order anyway.
    if (!strip || m_codeStrips.contains(strip))
        return;
    m_codeStrips.append(strip);
    if (m_initialized)
        BuildNavigation();
}

QList<QWidget*> CDlgBase::NavigationList() const
{
    QList<QWidget*> list;
    // Controls destroyed since the order was built drop out here.
    for (const QPointer<QWidget>& w : m_navigation)
        if (w)
            list.append(w);
    return list;
}

IButtonStrip* CDlgBase::Strip(int index) const
{
    return index >= 0 && index < kStripCount ? m_strips[index].get() : nullptr;
}

IButtonStrip* CDlgBase::FindRibBtnContainer(int id) const
{
    // Only placeholder strips are searched, not those added with AddStripToRing.
    for (const auto& strip : m_strips)
        if (strip && strip->HasButton(id))
            return strip.get();
    return nullptr;
}

IButtonStrip* CDlgBase::OwnStripOfWindow(const QObject* window) const
{
    for (IButtonStrip* strip : AllStrips())
        if (window && strip->Window() == window)
            return strip;
    return nullptr;
}

bool CDlgBase::IsOwnStripButton(const QWidget* widget) const
{
    IButtonStrip* strip = StripFactory()->StripOfButton(widget);
    // Only a strip whose window is a direct child of this dialog counts, not one in a nested
    // dialog or page.
    return strip && strip->Window() && strip->Window()->parentWidget() == this;
}

bool CDlgBase::SubclassCtrl(int id)
{
    QWidget* ctrl = findChild<QWidget*>(ControlId::ObjectName(id), Qt::FindDirectChildrenOnly);
    if (!ctrl)
        return false;
    // Repeated calls install the filter once; after that, eventFilter sends the control's paints
    // to PaintCtrl and all else to OnCtrlMessage.
    if (!m_subclassed.contains(ctrl)) {
        m_subclassed.append(ctrl);
        ctrl->installEventFilter(this);
    }
    return true;
}

void CDlgBase::InvalidateCtrl(int id)
{
    if (QWidget* ctrl = findChild<QWidget*>(ControlId::ObjectName(id), Qt::FindDirectChildrenOnly)) {
        update(ctrl->geometry());
        ctrl->update();
    }
}

bool CDlgBase::DDXRadioGroup(bool save, int firstId, int* index)
{
    QWidget* first = findChild<QWidget*>(ControlId::ObjectName(firstId), Qt::FindDirectChildrenOnly);
    QList<QRadioButton*> run;
    // The run starts at firstId and goes forward while siblings are radio buttons. An unknown id
    // gives an empty run, so saving stores -1, and the result is still true.
    for (QWidget* w = first; w && IsRadio(w); w = Sibling(w, 1))
        run.append(static_cast<QRadioButton*>(w));
    if (save) {
        *index = -1;
        // With several checked, the last one's index wins.
        for (qsizetype i = 0; i < run.size(); ++i)
            if (run.at(i)->isChecked())
                *index = int(i);
    } else {
        // An *index outside the run, such as -1, unchecks every button.
        for (qsizetype i = 0; i < run.size(); ++i)
            ForceChecked(run.at(i), i == *index);
    }
    return true;
}

QWidget* CDlgBase::GetNextNavCtrl(QWidget* from, bool backwards) const
{
    if (!from)
        return nullptr;
    // The order holds only a run's first radio button, so any radio button stands for that one.
    if (IsRadio(from))
        from = RunStart(from);
    const QList<QWidget*> list = NavigationList();
    const qsizetype at = list.indexOf(from);
    if (at < 0)
        return nullptr;
    const qsizetype n = list.size();
    for (qsizetype step = 1; step < n; ++step) {
        // The index wraps both ways: with n = 5 and at = 0, backwards step 1 gives (-1 % 5 + 5) %
        // 5 = 4. At most n - 1 steps are taken, so `from` itself is never returned; null follows
        // when no other control is enabled and visible.
        QWidget* candidate = list.at(((backwards ? at - step : at + step) % n + n) % n);
        // A control the dialog hides (one its language does without) cannot take the focus: the order
        // goes past it as past a disabled one.
        if (candidate->isEnabled() && candidate->isVisibleTo(this))
            return candidate;
    }
    return nullptr;
}

void CDlgBase::FocusNavTarget(QWidget* target, bool fromStrip, Qt::FocusReason reason)
{
    // Strip buttons and ordinary controls take the focus directly; a radio run passes it to its
    // checked button.
    if (!IsRadio(target) || StripFactory()->StripOfButton(target)) {
        target->setFocus(reason);
        return;
    }
    for (QWidget* w = target; w && IsRadio(w); w = Sibling(w, 1)) {
        if (static_cast<QRadioButton*>(w)->isChecked()) {
            w->setFocus(reason);
            return;
        }
    }
    // No radio button of the run is checked: from a strip the focus stays, else it enters the run.
    if (!fromStrip)
        target->setFocus(reason);
}

QWidget* CDlgBase::DefaultControl() const
{
    IButtonStrip* strip = nullptr;
    const int id = StripFactory()->DefaultButton(this, &strip);
    // The factory's default wins; an id without a strip gives null rather than falling back to the
    // marked push buttons.
    if (id != -1)
        return strip ? strip->ButtonWindow(id) : nullptr;
    // A push button the template or the dialog's code marked as the default.
    const QList<QWidget*> marked = MarkedDefaultButtons();
    return marked.isEmpty() ? nullptr : marked.front();
}

QList<QWidget*> CDlgBase::MarkedDefaultButtons() const
{
    QList<QWidget*> marked;
    // After the first show, the marks noted then are used, so Qt's later choice of a default is
    // ignored; before it, the current marks are read.
    if (m_defaultsNoted) {
        for (const QPointer<QWidget>& button : m_markedDefaults)
            if (button)
                marked.append(button);
        return marked;
    }
    for (QWidget* w : ChildWidgets(this))
        if (auto* button = qobject_cast<QPushButton*>(w); button && button->isDefault())
            marked.append(button);
    return marked;
}

QWidget* CDlgBase::OkButton() const
{
    // Strips are searched first, code strips included, then the dialog's direct children.
    for (IButtonStrip* s : AllStrips())
        if (s->HasButton(kIdOk))
            return s->ButtonWindow(kIdOk);
    return findChild<QWidget*>(ControlId::ObjectName(kIdOk), Qt::FindDirectChildrenOnly);
}

void CDlgBase::PressButton(QWidget* button)
{
    if (!button || !button->isEnabled() || !button->isVisibleTo(this))
        return;
    const int id = ControlId::Of(button);
    if (id < 0) {
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->click();
        return;
    }
    // A strip button's command carries no control.
    CommandEvent command(quint32(id), 0, StripFactory()->StripOfButton(button) ? nullptr : button);
    QCoreApplication::sendEvent(this, &command);
}

void CDlgBase::OnReturnWithoutDefault()
{
    // Without a marked default the dialog's OK is its default.
    PressButton(OkButton());
}

bool CDlgBase::PressDefaultButton()
{
    if (QWidget* button = DefaultControl())
        PressButton(button);
    else
        OnReturnWithoutDefault();
    // Return always counts as handled, even when nothing was pressed.
    return true;
}

bool CDlgBase::HandleKey(QWidget* focus, QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Return on one of this dialog's strip buttons sends that button's command.
        if (IsOwnStripButton(focus)) {
            CommandEvent command{quint32(ControlId::Of(focus))};
            QCoreApplication::sendEvent(this, &command);
            return true;
        }
        // A strip button of another dialog keeps its Return.
        if (StripFactory()->StripOfButton(focus))
            return false;
        // A focused push button is pressed itself rather than the default.
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            const int id = ControlId::Of(button);
            if (id < 0) {
                button->click();
            } else {
                CommandEvent command(quint32(id), 0, button);
                QCoreApplication::sendEvent(this, &command);
            }
            return true;
        }
        // Multi-line text takes Return as a new line.
        if (qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus))
            return false;
        // The edit field commits and announces Return first, then passes the key on to us.
        if (qobject_cast<CEditLast*>(focus))
            return false;
        return PressDefaultButton();
    }
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (!tab && !arrow)
        return false;
    // Ctrl+Tab and Alt+Tab are left to the controls.
    if (tab && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    IButtonStrip* focusStrip = StripFactory()->StripOfButton(focus);
    if (focusStrip && (!focusStrip->Window() || focusStrip->Window()->parentWidget() != this))
        return false;
    QWidget* from = focus;
    if (!focusStrip) {
        // A control inside a compound control (or a page): the nearest holder in the keyboard order
        // stands for it, else the dialog's child that holds it.
        const QList<QWidget*> ring = NavigationList();
        // The climb stops at a control in the keyboard order or at a direct child of the dialog.
        while (from && from != this && !ring.contains(from) && from->parentWidget() != this)
            from = from->parentWidget();
        if (!from || from == this)
            return false;
    }
    // Multi-line text keeps its arrow keys for the caret and scrolling.
    if (arrow && !focusStrip && (qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus)))
        return false;
    // Left inside a radio run and Right with another radio button or nothing after it stay with
    // Qt, which moves within the group. Left on the first button and Right on the last leave the
    // run.
    if (IsRadio(from)) {
        if (key == Qt::Key_Left && RunStart(from) != from)
            return false;
        if (key == Qt::Key_Right) {
            QWidget* next = Sibling(from, 1);
            if (!next || IsRadio(next))
                return false;
        }
    }
    const bool backwards = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Backtab ||
                           (key == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    QWidget* next = GetNextNavCtrl(from, backwards);
    if (!next)
        return false;
    const Qt::FocusReason reason = backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason;
    const bool nextIsStripButton = StripFactory()->StripOfButton(next) != nullptr;
    // From a strip button, and to a strip button, any arrow or Tab moves the focus along the
    // order, even in a single-line edit.
    if (focusStrip) {
        FocusNavTarget(next, true, reason);
        return true;
    }
    if (nextIsStripButton) {
        next->setFocus(reason);
        return true;
    }
    // Tab, and Left or Right off the end of a radio run, follow the dialog's own order; other arrow
    // keys stay with the control (caret movement, moving within a radio group).
    if (tab || (IsRadio(from) && (key == Qt::Key_Left || key == Qt::Key_Right))) {
        FocusNavTarget(next, false, reason);
        return true;
    }
    return false;
}

void CDlgBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return reaching the dialog itself, for example passed on by the edit field, presses the
        // default.
        PressDefaultButton();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape without modifiers goes through OnCancel, so a dialog can override closing.
        OnCancel();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CDlgBase::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == CommandEvent::kType) {
        auto* command = static_cast<CommandEvent*>(event);
        OnCommand(int(command->Id()), command->NotifyCode(), command->Control());
        return true;
    }
    if (type == NotifyEvent::kType) {
        auto* note = static_cast<NotifyEvent*>(event);
        IButtonStrip* strip = OwnStripOfWindow(note->From());
        // kButtonAdded from another dialog's strip goes to OnNotify like any other notification.
        if (note->Code() == IButtonStrip::kButtonAdded && strip)
            OnRibBtnAdded(strip, int(note->Id()));
        else
            OnNotify(*note);
        return true;
    }
    if (type == EditCommitEvent::kType) {
        auto* commit = static_cast<EditCommitEvent*>(event);
        OnEditCommit(commit->CtrlId(), commit->Value(), 0);
        return true;
    }
    if (type == kKickIdleEvent) {
        RunIdleUpdate();
        return true;
    }
    if (type == CommandUpdateEvent::EventType()) {
        OnUpdateCommand(*static_cast<CommandUpdateEvent*>(event));
        return true;
    }
    return QDialog::event(event);
}

void CDlgBase::KickIdle()
{
    // The event is sent synchronously; event() runs RunIdleUpdate before KickIdle returns.
    QEvent idle(kKickIdleEvent);
    QCoreApplication::sendEvent(this, &idle);
}

void CDlgBase::RunIdleUpdate()
{
    // With idle update off, neither strips nor controls are queried.
    if (!m_idleUpdate)
        return;
    StripFactory()->UpdateAllStrips();
    for (QWidget* child : ChildWidgets(this)) {
        const int id = ControlId::Of(child);
        if (id < 0 || OwnStripOfWindow(child))
            continue;
        // The query goes to this dialog's own event handler (OnUpdateCommand) before its answers
        // are applied; strip windows are skipped because the factory updates the strips.
        CommandUpdateEvent query(quint32(id), child);
        QCoreApplication::sendEvent(this, &query);
        ApplyUpdate(child, query);
    }
}

void CDlgBase::ApplyUpdate(QWidget* control, const CommandUpdateEvent& query)
{
    // Only fields the query set are applied. The focus is moved on before the control is disabled,
    // so it does not stay on it.
    if (query.enabled && control->isEnabled() != *query.enabled) {
        if (!*query.enabled && control->hasFocus())
            focusNextChild();
        control->setEnabled(*query.enabled);
    }
    // A nonzero check value checks the button; non-checkable buttons ignore it.
    if (auto* button = qobject_cast<QAbstractButton*>(control);
        button && query.checked && button->isCheckable())
        button->setChecked(*query.checked != 0);
    if (query.text) {
        if (auto* box = qobject_cast<QGroupBox*>(control))
            box->setTitle(*query.text);
        else if (control->property("text").isValid())
            control->setProperty("text", *query.text);
    }
}

void CDlgBase::showEvent(QShowEvent* event)
{
    InitDialog();
    // Qt makes a dialog's first push button its default once the dialog shows without one; only the
    // marks given before count as the dialog's own.
    if (!m_defaultsNoted) {
        for (QWidget* button : MarkedDefaultButtons())
            m_markedDefaults.append(button);
        m_defaultsNoted = true;
    }
    m_idleTimer->start();
    // Unless its code placed it, the dialog opens centred over the window it belongs to and on that
    // window's screen; a dialog without a parent opens over the active window.
    const bool place = !event->spontaneous() && !testAttribute(Qt::WA_Moved);
    if (place) {
        QWidget* over = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
        adjustPosition(over != this ? over : nullptr);
    }
    QDialog::showEvent(event);
    // Clearing the attribute again lets the next show centre the dialog once more.
    if (place)
        setAttribute(Qt::WA_Moved, false);
}

void CDlgBase::hideEvent(QHideEvent* event)
{
    m_idleTimer->stop();
    QDialog::hideEvent(event);
}

bool CDlgBase::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (m_groupBoxes.contains(widget)) {
        if (event->type() == QEvent::Paint) {
            PaintGroupBox(widget);
            // Returning true replaces Qt's own group box painting entirely.
            return true;
        }
        return false;
    }
    if (m_subclassed.contains(widget)) {
        if (event->type() == QEvent::Paint)
            return PaintCtrl(widget);
        return OnCtrlMessage(widget, event);
    }
    return false;
}

void CDlgBase::PaintGroupBox(QWidget* box)
{
    QColor c1 = m_frameColor1;
    QColor c2 = m_frameColor2;
    AdjustButtonColors(&c1, &c2);
    QPainter p(box);
    p.setBrush(Qt::NoBrush);
    const int w = box->width();
    const int h = box->height();
    // The frame starts 6 pixels down to leave room for the caption. For a box 200 by 100: the
    // inner line is (1, 7, 197, 91), the outer rounded line (0, 6, 199, 93) and the dark line (0,
    // 6, 199, 92).
    const int top = 6;
    // The light inner line, the light outer rounded line, then the dark rounded line one pixel
    // shorter, so the light line shows under it.
    p.setPen(QPen(c1, 1));
    p.drawRect(QRect(1, top + 1, w - 3, h - top - 3));
    p.drawRoundedRect(QRect(0, top, w - 1, h - top - 1), 2, 4);
    p.setPen(QPen(c2, 1));
    p.drawRoundedRect(QRect(0, top, w - 1, h - top - 2), 2, 4);
    const QString caption = WindowText(box);
    if (!caption.isEmpty()) {
        const QString shown = caption + QLatin1Char(' ');
        p.setFont(box->font());
        const QFontMetrics metrics(box->font());
        // The caption's area, at x 9 and one space wider than the text, is filled with the
        // background so the frame lines do not show through it.
        const QRect area(9, 1, metrics.horizontalAdvance(shown), metrics.height());
        p.fillRect(area, BackgroundColor());
        p.setPen(box->palette().color(QPalette::WindowText));
        p.drawText(area, Qt::AlignLeft | Qt::AlignTop, shown);
    }
}

bool CDlgBase::PaintCtrl(QWidget* ctrl)
{
    // The control is drawn off screen on the background colour with the dialog's font, then copied
    // over only when OnPaintCtrl reports that it painted.
    QPixmap buffer(ctrl->size());
    buffer.fill(BackgroundColor());
    QPainter memory(&buffer);
    memory.setFont(font());
    const bool painted = OnPaintCtrl(ctrl, ControlId::Of(ctrl), memory);
    memory.end();
    if (painted) {
        QPainter p(ctrl);
        p.drawPixmap(0, 0, buffer);
    }
    return painted;
}

bool CDlgBase::OnPaintCtrl(QWidget*, int, QPainter&)
{
    return false;
}

bool CDlgBase::OnCtrlMessage(QWidget*, QEvent*)
{
    return false;
}

void CDlgBase::AdjustButtonColors(QColor*, QColor*) {}

void CDlgBase::OnRibBtnContainerCreated(IButtonStrip*, int) {}

void CDlgBase::OnRibBtnAdded(IButtonStrip* strip, int buttonId)
{
    // Each strip button added from this dialog is set to 31 by 31 pixels with tooltip mode 0.
    strip->SetButtonSize(buttonId, 31, 31);
    strip->SetButtonToolTipMode(buttonId, 0);
}

void CDlgBase::AdjustRibBtnNavNext(int, int*) {}

void CDlgBase::OnEditCommit(int, EditValue&, int) {}

bool CDlgBase::OnCommandHook(int)
{
    return false;
}

bool CDlgBase::OnCommand(int id, int notifyCode, QObject*)
{
    // Nonzero notify codes are no commands. OnCommandHook runs before the built-in handling, so a
    // dialog can take over OK and Cancel too.
    if (notifyCode != 0)
        return false;
    if (OnCommandHook(id))
        return true;
    if (id == kIdCancel) {
        OnCancel();
        return true;
    }
    if (id == kIdOk) {
        // A refused entry is not taken as its old value: the dialog stays open with it.
        if (!CommitPendingEdits(this) || !CheckKeptFigures(this))
            return true;
        OnOK();
        return true;
    }
    return false;
}

void CDlgBase::OnNotify(NotifyEvent&) {}

void CDlgBase::OnUpdateCommand(CommandUpdateEvent&) {}

void CDlgBase::OnOK()
{
    accept();
}

void CDlgBase::OnCancel()
{
    reject();
}
