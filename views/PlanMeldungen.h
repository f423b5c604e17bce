// The loading-plan view's message boxes and its help text: the delete question, the notice that a
// form-fit item goes only with its load unit, the boxes that tell or stop without blocking the window.
#pragma once

#include <QMessageBox>

#include <string>

class QWidget;

class PlanMeldungen
{
public:
    // Asks whether to delete in the HTML question box over `pEltern` (yes, cancel and a check box): true
    // for yes, `bNichtMehr` from the check box.
    static bool FrageLoeschen(QWidget* pEltern, const std::string& caption, const std::string& text,
                              bool& bNichtMehr);
    // Tells in the HTML message box that a form-fit item of a load unit goes only with its unit.
    static void MeldeLadeeinheit(QWidget* pEltern, const std::string& caption, const std::string& text);
    // A message box of the icon's kind that does not block the window: it deletes itself once closed.
    static void Melde(QWidget* pEltern, QMessageBox::Icon eIcon, const std::string& caption,
                      const std::string& text);
    // The plan view's help text; modal.
    static void ZeigeHilfe(QWidget* pEltern);
};
