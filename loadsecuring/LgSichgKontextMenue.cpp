// The load-securing view's context menu, read from the menu resource and enabled command by command.
#include "loadsecuring/LgSichgKontextMenue.h"

#include "platform/CCmdUI.h"
#include "platform/MenuResource.h"

#include <QMenu>

#include <optional>

namespace {

// Enables a menu action from the view's command enabling.
class ActionCmdUI : public CCmdUI
{
public:
    explicit ActionCmdUI(QAction* a) : m_a(a) {}
    void Enable(bool on) override { m_a->setEnabled(on); }
    // Any nonzero state checks the action; it is made checkable first so that a check can show at
    // all.
    void SetCheck(int state) override
    {
        m_a->setCheckable(true);
        m_a->setChecked(state != 0);
    }
    void SetText(const QString& text) override { m_a->setText(text); }

private:
    QAction* m_a;
};

// Walks the menu depth first: an action with a submenu only recurses, every other action with a
// nonzero command id is put through `freigabe`, whose answer is not used.
void BefehleFreigeben(QMenu* m, const LgSichgKontextMenue::Freigabe& freigabe)
{
    for (QAction* a : m->actions()) {
        if (a->menu()) {
            BefehleFreigeben(a->menu(), freigabe);
            continue;
        }
        if (const int id = MenuResource::CommandOf(a)) {
            // The CCmdUI lives only for this call, so `freigabe` must not keep the pointer.
            ActionCmdUI ui(a);
            ui.m_nID = static_cast<unsigned>(id);
            freigabe(id, &ui);
        }
    }
}

} // namespace

QMenu* LgSichgKontextMenue::Baue(int nMenu, int nPopup, QWidget* parent, const Freigabe& freigabe)
{
    QString fehler;
    // A failed load returns null; the error text in `fehler` is not passed on.
    const std::optional<MenuResource> res = MenuResource::Load(nMenu, &fehler);
    if (!res)
        return nullptr;
    QMenu* m = res->BuildPopup(nPopup, parent);
    if (m)
        BefehleFreigeben(m, freigabe);
    return m;
}
