// One edit of a document: opened where the edit starts, told what it worked on, and on closing the one
// place that marks what changed in the file, works out again what the change needs, tells every view and
// puts the caption's mark.
#pragma once

#include <vector>

class CFahrzeug;
class CQOR1Doc;

// What an edit asks to be worked out again before the views are told.
enum class Nachrechnung
{
    kKeine,    // a text: nothing to work out
    kLadungen, // the loads alone (OnLadungChanged)
    kFahrzeug, // the vehicle (OnFahrzeugChanged)
};

// An edit of the document `doc`, opened where the edit starts. What changed is what the vehicles' file
// records say: on closing, each vehicle of the document whose record differs from the one noted when the
// last edit closed (or the file was opened or saved) is marked, whoever changed it, what the edit reported
// (Nachrechnung) is worked out again and every view is told; an edit that changed nothing of what the file
// keeps marks nothing and tells nobody. The scope closes when it ends, or earlier with Schliesse. No view
// asks for the recalculation or picks whom to tell: it reports its edit here.
//
// An edit of many steps (a drag) keeps one scope from its start to its end and shows each step with
// Zwischenstand: the steps are worked out and told at once, the records compared and marked once, at the
// close.
class DokumentBearbeitung
{
public:
    explicit DokumentBearbeitung(CQOR1Doc& doc);
    ~DokumentBearbeitung();
    DokumentBearbeitung(const DokumentBearbeitung&) = delete;
    DokumentBearbeitung& operator=(const DokumentBearbeitung&) = delete;

    // The edit worked on `f`: when its record changed, `e` is worked out again (a load edit marks its
    // plan, any other the vehicle).
    void Geaendert(CFahrzeug& f, Nachrechnung e);
    // `f` counts as changed whatever its record says: another partner coupled, a vehicle new to the file.
    void Markiere(CFahrzeug& f, Nachrechnung e);
    // Something that no file keeps changed (the grid step, the display options): the views are redrawn,
    // nothing is marked.
    void AnsichtGeaendert() { m_bAnsicht = true; }
    // A step of an edit that goes on (a drag's move, or its centre of gravity shown where the loads are
    // going): what the edit reported so far is worked out now and the views are told, nothing is marked.
    // The close works it out again, also when in the end nothing the file keeps changed (a drag let go
    // where it began), so that the figures are the file's again.
    void Zwischenstand();

    // Closes the edit now; answers whether anything of what the file keeps changed.
    bool Schliesse();
    // Ends the edit without closing it, when what it works on goes before the edit ended (the view of a
    // drag is closed): nothing is worked out or told; what changed is marked by the next edit's close or
    // the save.
    void Verwirf() { m_bGeschlossen = true; }

private:
    struct Gemeldet
    {
        const CFahrzeug* pFahrzeug;
        Nachrechnung eNachrechnung;
        bool bMarkiert;
    };
    void Melde(CFahrzeug& f, Nachrechnung e, bool bMarkiert);
    // Works out `e` and tells the views; the plans of `ladungenBewegt` (a load edit) or of `geaendert` (an
    // edit of the vehicle) take their loads' centre of gravity first.
    void RechneNach(Nachrechnung e, const std::vector<CFahrzeug*>& ladungenBewegt,
                    const std::vector<CFahrzeug*>& geaendert);
    // Works out what the edit reported so far and redraws the views.
    void ZeigeZwischenstand();

    CQOR1Doc& m_doc;
    std::vector<Gemeldet> m_gemeldet;
    bool m_bAnsicht = false;
    bool m_bZwischenstand = false;
    bool m_bGeschlossen = false;
};
