// What the value sliders of the template view ask of the view: the vehicle edited, the selection and
// what follows a change.
#pragma once

#include <QPoint>
#include <QRect>

class CFahrzeug;
class CQOR1Doc;
class ProgramRun;
class tagZLINFO;

// The template view lets its sliders edit the document's vehicle worked on.
class IVorlageReglerQuelle
{
public:
    virtual ~IVorlageReglerQuelle() = default;

    // The document edited (null: none) and its vehicle worked on, whose values the sliders edit.
    virtual CQOR1Doc* GetReglerDokument() const = 0;
    virtual CFahrzeug* GetAktivFahrzeug() const = 0;
    // The hit test's target (an axle is 3 + its index), the selected additional item and its rectangle.
    virtual int GetTarget() const = 0;
    virtual tagZLINFO* GetSelZL() const = 0;
    virtual QRect GetSelZLRect() const = 0;
    // After a change the picture is painted anew (the edit the change was reported to marks it and tells
    // every view).
    virtual void ReglerNeuzeichnen() = 0;
    // The rectangle of a value's label (CVorlagePainter's hot spots, 0 where none is shown), and a slider
    // opened there for the figure `nZiel` (a VorlageZiel) of the kind `nArt` (a ReglerArt).
    virtual QRect GetReglerLabel(int nHot) const = 0;
    virtual void OeffneRegler(int nZiel, int nArt, const QPoint& anker) = 0;
    // The position marker of an item (null hides it).
    virtual void DrawPositionMarker(const tagZLINFO* pZL) = 0;
    // The program run whose slider factory makes the sliders and which keeps the regulations hint.
    virtual ProgramRun& GetReglerProgramRun() = 0;
};
