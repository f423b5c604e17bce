// The document's operations for the edits of the template view's and the plan view's forms (the remarks,
// the additional items, deleting, renaming and weighing loads): each changes, marks and tells the views in
// one place, whichever way led to its form.
#pragma once

#include "model/document/DokumentBearbeitung.h"

#include <memory>
#include <string>
#include <vector>

class CFahrzeug;
class CQOR1Doc;
struct tagLGINFO;
struct tagZLINFO;

// The one step every edit below ends with, an edit scope of its own (DokumentBearbeitung) told that `f`
// was worked on: when the file's record of a vehicle of `doc` changed, that vehicle (a load edit: its
// plan) is marked, what `e` asks is worked out again (a vehicle edit first tells every view the update
// "edited"; the recalculation tells them its updates), every view is redrawn and the caption gets its
// mark. Answers whether anything changed; an edit that changed nothing marks and tells nothing.
bool MeldeBearbeitet(CQOR1Doc& doc, CFahrzeug& f, Nachrechnung e);

// The remarks on `f`, kept trimmed of blanks and line ends at both ends. False, telling nobody, when the
// trimmed text is the stored one.
bool BearbeiteBemerkung(CQOR1Doc& doc, CFahrzeug& f, const std::string& text);

// Adds the additional item `pZL` to `f` and answers it.
tagZLINFO& FuegeZLHinzu(CQOR1Doc& doc, CFahrzeug& f, std::unique_ptr<tagZLINFO> pZL);
// Takes the place form's flags into item `zl` of `f` (counted from the end, kind 1 of its group). False,
// telling nobody, when `f` does not hold the item or both flags are as stored.
bool BearbeiteZL(CQOR1Doc& doc, CFahrzeug& f, tagZLINFO& zl, int nVomEnde, int nTyp1);
// Deletes item `pZL` of `f`; false, telling nobody, when `f` does not hold it.
bool LoescheZL(CQOR1Doc& doc, CFahrzeug& f, const tagZLINFO* pZL);

// Deletes the loads `weg` from the plan of `f` and numbers equal names again. False, telling nobody, when
// none of them is in the plan.
bool LoescheLadungen(CQOR1Doc& doc, CFahrzeug& f, const std::vector<const tagLGINFO*>& weg);
// Gives the selected loads of the plan of `f` (without a selection the current load `pAktuell`) the name
// `name`, numbered on behind the loads already bearing it. False, telling nobody, when no load changes its
// name.
bool BenenneLadungenUm(CQOR1Doc& doc, CFahrzeug& f, tagLGINFO* pErste, tagLGINFO* pAktuell,
                       const std::string& name);
// Gives the loads `lasten` of the plan of `f` the mass `dTonnen` (its centre of gravity's mass too).
// False, telling nobody, for a mass out of range or when no load of the plan changes its mass.
bool GibLadungenMasse(CQOR1Doc& doc, CFahrzeug& f, const std::vector<tagLGINFO*>& lasten, double dTonnen);
