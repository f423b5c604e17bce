// The template view's forms and questions on the vehicle worked on: its remarks, its additional items,
// the hint after a drag.
#pragma once

class CQOR1View;
class ProgramRun;
class QWidget;

class CVorlageDialoge
{
public:
    // The remarks on the vehicle worked on, in their form; a changed text is kept trimmed.
    static void EditBemerkung(CQOR1View& v);
    // Asks for a new additional item and adds it when its kind is allowed.
    static void AddZL(CQOR1View& v);
    // The selected additional item in its form, and its deletion after a question.
    static void EditZL(CQOR1View& v);
    static void DeleteZL(CQOR1View& v);
    // The hint after a length was dragged, unless the planner turned it off for the run.
    static void ZeigeLaengenHinweis(ProgramRun& run, QWidget* pParent);
};
