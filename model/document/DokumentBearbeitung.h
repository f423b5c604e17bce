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

// An edit of the document `doc`. What changed is what the vehicles' file records say: on closing, each
// vehicle of the document whose record differs from the one noted when the last edit closed (or the file
// was opened or saved) is marked, whoever changed it; an edit that changed nothing of what the file keeps
// marks nothing and tells nobody. The scope closes when it ends, or earlier with Schliesse.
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

    // Closes the edit now; answers whether anything of what the file keeps changed.
    bool Schliesse();

private:
    struct Gemeldet
    {
        const CFahrzeug* pFahrzeug;
        Nachrechnung eNachrechnung;
        bool bMarkiert;
    };
    void Melde(CFahrzeug& f, Nachrechnung e, bool bMarkiert);

    CQOR1Doc& m_doc;
    std::vector<Gemeldet> m_gemeldet;
    bool m_bAnsicht = false;
    bool m_bGeschlossen = false;
};
