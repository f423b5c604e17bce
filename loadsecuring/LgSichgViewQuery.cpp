// The rules by which the load-securing wizard allows or refuses the view's actions.
#include "loadsecuring/LgSichgViewQuery.h"

int LgSichgViewQuery::Ask(LgSichgAktion eAktion, const LgSichgWert& wert, QString* pMessage,
                          int nDefaultResult) const
{
    // With no page callback every question gets the caller's default.
    if (!m_askPages)
        return nDefaultResult;
    const int n = m_askPages(eAktion, wert, pMessage);
    // An answer of -1 from the pages means no opinion and becomes the default.
    return n == -1 ? nDefaultResult : n;
}

// The first page answering above 0 wins, along with its message. If none does, 0 wins over -1:
// pages answering -1, 0, 2 give 2; pages answering -1, 0, -1 give 0.
int LgSichgViewQuery::AskInOrder(const std::vector<std::function<int(QString*)>>& pages, QString* pMessage)
{
    int nErgebnis = -1;
    for (const auto& page : pages) {
        QString message;
        const int n = page(&message);
        if (n > 0) {
            if (pMessage)
                *pMessage = message;
            return n;
        }
        if (n == 0)
            nErgebnis = 0;
    }
    return nErgebnis;
}

int LgSichgViewQuery::Refuse() const
{
    // The tell callback, when set, runs before the fixed answer 1.
    if (m_tell)
        m_tell();
    return 1;
}

int LgSichgViewQuery::Query(const Lage& l, LgSichgAktion eAktion, const LgSichgWert& wert, QString* pMessage,
                            int nDefaultResult, int* pOut) const
{
    QString scratch;
    // A local buffer lets the code below write the message unconditionally.
    if (!pMessage)
        pMessage = &scratch;
    // Clearing first keeps a caller's old text from surviving an answer that sets none.
    pMessage->clear();
    // A value that does not suit the action is answered with 1 before any rule or callback runs.
    if (!LgSichgWertPasst(eAktion, wert))
        return 1;
    using A = LgSichgAktion;
    const std::intptr_t nValue = LgSichgZahl(wert);
    const int nAktiv = l.nAktiv;
    const int nReach = l.nReach;
    const int nVerfahren = l.nVerfahren;
    const int nOption = l.nOptionS;
    const bool bEinheitWert = l.bEinheit && nValue == l.nEinheitId;
    const auto ask = [&] { return Ask(eAktion, wert, pMessage, nDefaultResult); };
    switch (eAktion) {
    case A::kZurrpunktBearbeiten:
    case A::kZurrpunktLoeschen:
    case A::kAlleZurrpunkteLoeschen:
        // Below reach 4 the answer is 0 without the check. At reach 4 the check gets the page-11
        // method, and above that it gets `nVerfahren`.
        if (nReach < 4)
            return 0;
        if (!m_viewCheck)
            return 0;
        return m_viewCheck(wert, nReach == 4 ? l.nMethodeSeite11 : nVerfahren) ? 1 : 0;
    case A::kEckePunktZeigen:
        return l.bEinheit && nAktiv == 6 && nValue == l.nEinheitModus ? 0 : 1;
    case A::kEinheitPunkteZeigen:
        return bEinheitWert && nVerfahren == 1 ? 0 : 1;
    case A::kZurrungenZeigen:
        // The stage compared with 8 is the reach when the start mode is 0, otherwise the active
        // page.
        return bEinheitWert && nVerfahren == 0 && (l.nStartModus == 0 ? nReach : nAktiv) == 8 ? 0 : 1;
    case A::kModusEckeZeigen:
        return bEinheitWert && ((nAktiv == 4 && l.nMethodeSeite11 == 1) || (nAktiv == 6 && nVerfahren == 1))
                   ? 0
                   : 1;
    case A::kSchieneWaehlbar:
    case A::kSchienenpunktWaehlbar:
        return nAktiv == 6 && nOption == 1 ? 0 : 1;
    case A::kZurrpunktWaehlbar:
        return nAktiv == 6 && nOption != 0 ? 1 : 0;
    case A::kEckeWaehlbar:
    case A::kEinheitAbwaehlen:
    case A::kEinheitWaehlen:
        return 1;
    case A::kLadungAnklickbar:
        return nAktiv != 0 || l.bEinheit ? 1 : 0;
    case A::kModusEckeSeite:
        return nAktiv == 4 || nAktiv == 6 ? 0 : 1;
    case A::kEckeZurrungHervorheben:
        return l.bEinheit && nAktiv == 6 && nValue != l.nEinheitModus ? 1 : 0;
    case A::kZurrpunkteBlass:
    case A::kSchienenBlass: {
        // Points are answered 1 for option value 1, rails for 0. For example, page 5 with option 1
        // gives points 1 and rails 0.
        const int nVerboten = eAktion == A::kZurrpunkteBlass ? 1 : 0;
        if (nAktiv < 4 || nAktiv > 7 || (nAktiv == 4 && l.nOptionSeite11 == nVerboten) ||
            (nAktiv >= 5 && nOption == nVerboten))
            return 1;
        return 0;
    }
    case A::kSichgWahl:
    case A::kZurrpunktWahlPruefen:
    case A::kSchienenBereichPruefen:
        if (nAktiv != 6)
            return 1;
        // `pOut` is written only on page 6, when the answer is 0.
        if (pOut)
            *pOut = l.nFeldNachS;
        return 0;
    case A::kSchienenAendern:
        if (nOption == 1 && nAktiv >= 5)
            return 1;
        return ask();
    case A::kNutzflaecheBearbeiten:
        return l.nZweitesWort == 0 || nAktiv == 1 ? 0 : Refuse();
    case A::kFreieFlaeche:
        return nAktiv == 4 ? 0 : 1;
    case A::kVerlassenAufStartseiten:
        return nAktiv < 2 ? ask() : Refuse();
    case A::kTabWechseln:
        // On page 1 only tabs 1 and 2 reach the pages; elsewhere only the tab already chosen does.
        if (nAktiv == 1)
            return nValue == 1 || nValue == 2 ? ask() : Refuse();
        return nValue == l.nGewaehlterTab ? ask() : Refuse();
    case A::kProgrammBeenden:
        return Refuse();
    default:
        break;
    }
    // Actions not listed above go to the pages when the status word is 0, always for the two
    // assign actions, and for uncoupling only on a motor vehicle; anything else is refused.
    if (l.nStatusWort == 0 || eAktion == A::kZurrpunktZuordnen || eAktion == A::kSchienenpunktZuordnen ||
        ((eAktion == A::kAbkoppeln || eAktion == A::kVerlassenWieAbkoppeln) && l.bMotorfahrzeug))
        return ask();
    return Refuse();
}
