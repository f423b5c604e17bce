// The loading plan's display options, read and written over the plan's display block A (and the zoom
// over block B). They live with the plan while its document is open; the vehicle file does not hold them,
// so a plan read from a file shows the defaults of a new plan.
#pragma once

class CQOR;

// The display options of a plan that is only read.
class CPlanAnzeigeLeser
{
public:
    // Zoom used when the stored value is outside the range the plan view draws.
    static constexpr double kStandardZoom = 1.5;
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 10.0;

    explicit CPlanAnzeigeLeser(const CQOR& plan) : m_plan(plan) {}

    // Switched on when a placement was refused.
    bool GetAnzeigeBeiKonflikt() const;
    bool GetSchwerpunktZeigen() const;
    // Direction arrows and the loads' own centre-of-gravity pictures.
    bool GetRichtungZeigen() const;
    // The permissible range as a box with its dimension.
    bool GetZulBereich() const;
    // The permissible range as a coloured overlay of the usable area.
    bool GetBereichFarbig() const;
    bool GetRasterZeigen() const;
    // "Show the loads' outlines only", toggled by the plan view's command; no drawing reads it.
    bool GetNurUmrisse() const;
    // Grid origin side: 0 the upper long edge (side A), 2 the lower one (side B); other values read 0.
    int GetRasterSeite() const;
    // Grid cell size along and across the vehicle (metres); values of 0 or less read 0.1.
    double GetRasterX() const;
    double GetRasterY() const;
    bool GetLadungenZeigen() const;
    bool GetRasterBeschriftung() const;
    // The plan's zoom; a stored value outside kMinZoom..kMaxZoom (or not a number) reads kStandardZoom.
    double GetZoom() const;

private:
    const CQOR& m_plan;
};

// The display options of a plan that may be changed. Over a plan that is only read there is none: that
// does not compile (read it with CPlanAnzeigeLeser).
class CPlanAnzeige : public CPlanAnzeigeLeser
{
public:
    explicit CPlanAnzeige(CQOR& plan) : CPlanAnzeigeLeser(plan), m_schreibbar(plan) {}
    explicit CPlanAnzeige(const CQOR& plan) = delete;

    void SetAnzeigeBeiKonflikt(bool b);
    void SetSchwerpunktZeigen(bool b);
    void SetRichtungZeigen(bool b);
    void SetZulBereich(bool b);
    void SetBereichFarbig(bool b);
    void SetRasterZeigen(bool b);
    void SetNurUmrisse(bool b);
    void SetRasterSeite(int n);
    void SetRasterX(double d);
    void SetRasterY(double d);
    void SetLadungenZeigen(bool b);
    void SetRasterBeschriftung(bool b);
    void SetZoom(double d);

private:
    CQOR& m_schreibbar;
};
