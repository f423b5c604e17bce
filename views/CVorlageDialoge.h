// The template view's forms and questions on the vehicle worked on: its remarks, its additional items,
// the hint after a drag; they reach the view through IVorlageDialogQuelle and edit through the
// document's operations.
#pragma once

class IVorlageDialogQuelle;
class ProgramRun;
class QWidget;

class CVorlageDialoge
{
public:
    // The remarks on the vehicle worked on, in their form; a changed text is kept trimmed.
    static void EditBemerkung(IVorlageDialogQuelle& v);
    // Asks for a new additional item and adds it when its kind is allowed.
    static void AddZL(IVorlageDialogQuelle& v);
    // The selected additional item in its form, and its deletion after a question.
    static void EditZL(IVorlageDialogQuelle& v);
    static void DeleteZL(IVorlageDialogQuelle& v);
    // The hint after a length was dragged, unless the planner turned it off for the run.
    static void ZeigeLaengenHinweis(ProgramRun& run, QWidget* pParent);
};
