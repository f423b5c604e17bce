// The load-securing view's context menu: a popup of the view's menu with each command enabled and
// checked as the view's command enabling answers it.
#pragma once

#include <functional>

class CCmdUI;
class QMenu;
class QWidget;

class LgSichgKontextMenue
{
public:
    // The command enabling a menu asks: false when the command is not the view's.
    using Freigabe = std::function<bool(int nId, CCmdUI* pCmdUI)>;
    // Popup nPopup of menu nMenu (owned by the caller), every command of it and of its submenus put
    // through `freigabe`; null when the menu cannot be read or has no such popup.
    static QMenu* Baue(int nMenu, int nPopup, QWidget* parent, const Freigabe& freigabe);
};
