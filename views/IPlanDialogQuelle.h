// What the plan view's forms and questions ask of the view: the vehicle and plan worked on, the loads
// the gestures point at, where the forms open, the questions and what a deletion runs.
#pragma once

#include <string>

class CFahrzeug;
class CQOR;
class CQOR1Doc;
class ProgramRun;
class QWidget;
struct tagLGINFO;

// The plan view lets its forms (CPlanDialoge) edit the selection and the vehicle worked on.
class IPlanDialogQuelle
{
public:
    virtual ~IPlanDialogQuelle() = default;

    // The document edited (null: none), the vehicle worked on and its plan.
    virtual CQOR1Doc* GetDialogDokument() const = 0;
    virtual CFahrzeug* GetFahrzeug() const = 0;
    virtual CQOR* GetPlan() const = 0;
    // The load under the pointer and the current load (null: none or no longer in the plan).
    virtual tagLGINFO* GetHover() const = 0;
    virtual tagLGINFO* GetAuswahl() const = 0;
    // The window the forms open over, its drawing area and the program run whose dialogs open and which
    // keeps the "don't ask again" answers.
    virtual QWidget* GetDialogFenster() = 0;
    virtual QWidget* GetDialogFlaeche() = 0;
    virtual ProgramRun& GetDialogProgramRun() = 0;
    // The question before a deletion (true for yes, `bNichtMehr` from its check box) and the message that
    // the loads and form-fit items of a load unit move and go only with their unit.
    virtual bool FrageLoeschen(const std::string& caption, const std::string& text, bool& bNichtMehr) = 0;
    virtual void MeldeLadeeinheit(const std::string& caption, const std::string& text) = 0;
    // Removes the selected loads and runs the change steps (false when nothing may be deleted); forgets
    // the current load (and the selection with bAuswahlLoeschen).
    virtual bool LoeschenAuswahl() = 0;
    virtual void ClearAktuell(bool bAuswahlLoeschen) = 0;
};
