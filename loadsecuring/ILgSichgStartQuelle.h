// What the start of load securing asks of the securing view: the vehicle and plan worked on, its
// questions, the wizard, the load units and the editors of the lashing equipment.
#pragma once

#include <initializer_list>
#include <utility>

class CFahrzeug;
class CLadeeinheit;
class CQOR;
class CQOR1Doc;
class CTabbedViewView;
class ISecuringWizard;
class ProgramRun;
struct tagLGINFO;

// The securing view lets the start (CLgSichgStart) ask its questions and open the wizard.
class ILgSichgStartQuelle
{
public:
    virtual ~ILgSichgStartQuelle() = default;

    // The document shown (null: none), the vehicle worked on, its plan and the program run whose
    // dialogs open and which keeps the "don't show again" answers.
    virtual CQOR1Doc* GetViewDocument() = 0;
    virtual CFahrzeug* GetFahrzeug() const = 0;
    virtual CQOR* GetPlan() const = 0;
    virtual ProgramRun& GetViewProgramRun() = 0;
    // The tab host the view is shown in (null: none).
    virtual CTabbedViewView* GetViewHost() const = 0;
    // A question in the HTML message box: its text, caption and buttons (command, text), a check box and
    // its answer, an icon; answers the button chosen.
    virtual int FrageBox(int nText, int nTitel, std::initializer_list<std::pair<int, int>> knoepfe,
                         bool bCheck = false, bool* pCheck = nullptr, int nIcon = 0) = 0;
    // The wizard (null: not made), whether it shows, and showing it (CQORLgSicherungView::ShowWizard).
    virtual ISecuringWizard* GetWizard() const = 0;
    virtual bool IsWizardShown() const = 0;
    virtual int ShowWizard(bool bZeigen, bool bNurFragen, int nModus) = 0;
    // The active unit dissolved or its defects shown; a unit of its own for a single load (null, with a
    // message, when the plan has no free id).
    virtual void LoescheAktiveEinheit() = 0;
    virtual void ShowMaengel(CLadeeinheit* pEinheit) = 0;
    virtual CLadeeinheit* BildeEinheit(tagLGINFO* pLg) = 0;
    // The editors of the vehicle's lashing points, rails and devices.
    virtual void EditZurrpunkte(bool bAuswahl) = 0;
    virtual void EditZurrschienen() = 0;
    virtual void EditZurrmittel() = 0;
    // Repaints the view at once.
    virtual void RepaintView() = 0;
};
