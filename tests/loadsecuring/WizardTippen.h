// Typing into a securing wizard page's field as a user does, and pressing the wizard's buttons: shared
// by the page tests.
#pragma once

#include "ui/CEditLast.h"
#include "ui/CommandEvent.h"

#include <QCoreApplication>
#include <QTest>

namespace wizardtest {

// Puts the focus into the field, deletes what it shows and types `text` key by key.
inline void Tippe(QWidget* wizard, CEditLast* e, const QString& text)
{
    wizard->activateWindow();
    e->setFocus();
    QCoreApplication::processEvents();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

// Presses the wizard's button `id` as its button strip does.
inline void Druecke(QWidget* wizard, int id)
{
    CommandEvent druck{quint32(id)};
    QCoreApplication::sendEvent(wizard, &druck);
}

} // namespace wizardtest
