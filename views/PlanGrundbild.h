// The plan's layers under the loads that may move (cab, load area, grid, focus frame and the loads that
// stay where they are), kept as a picture together with everything it was drawn from.
#pragma once

#include "views/PlanMassstab.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

class QPainter;
struct tagLGINFO;

class PlanGrundbild
{
public:
    // What the layers are drawn from besides the loads: the picture's size and scroll offset, the
    // vehicles, the scale and layout of the load area, the display options, fonts and pictures.
    struct SLage
    {
        QSize geraet;
        QPoint versatz, scroll;
        // The painter's state at the start.
        QPen stift;
        QBrush pinsel;
        QFont schrift;
        int nHinweise = 0;
        const void* pFahrzeug = nullptr;
        const void* pPlan = nullptr;
        const void* pVorn = nullptr;
        int nVornArt = -1;
        bool bVornArt5 = false;
        bool bAnhaenger = false;
        double dAchse1 = 0.0;
        double L = 0.0, W = 0.0;
        double e[4] = {};
        double s = 0.0;
        PlanMassstab massstab;
        QPoint rand;
        int x0 = 0, y0 = 0;
        // The display options of the plan (the view's copy of them).
        bool bRasterBeschriftung = false, bLadungenZeigen = true, bRasterZeigen = false,
             bRichtungZeigen = false, bBeschriftung = true;
        double dRasterX = 0.0, dRasterY = 0.0;
        int nRasterSeite = 0;
        QFont fontKlein, fontNormal, fontLabel, fontSenkrecht, fontSchmal;
        qint64 nMuster = 0;
        // The unusable zones: their hatched rectangles and their edges on the plan, which decide the
        // loads' marks.
        std::vector<QRect> zonen;
        std::vector<double> zonenPlan;
        QString titel;
        // The current load's side-position button, whose place the grid's figures leave free.
        QRect knopfY;
        // The units' marks over the loads, which the loads' labels keep clear of.
        std::vector<QRect> einheitMarken;
        // The places of the labels (and the names shortened there) of the loads that the centre of
        // gravity's target reaches, which keep clear of it.
        std::vector<QRect> zielTexte;
        std::vector<QString> zielNamen;
        bool operator==(const SLage&) const = default;
    };
    // A load drawn into the layers, with every value its drawing reads, its box in content pixels (at
    // the scale of the picture) and its place k among the loads the paint draws (its tool area's).
    struct SLadung
    {
        const tagLGINFO* pLg = nullptr;
        double x = 0.0, y = 0.0, l = 0.0, b = 0.0, t = 0.0, spl = 0.0, spb = 0.0;
        int nDrehung = 0, nTyp = 0, nLe = 0, nNummer = 0;
        std::string name;
        QRect rc;
        int k = 0;
        bool operator==(const SLadung&) const = default;
    };
    static SLadung Stand(const tagLGINFO& lg, const QRect& rc, int k);
    // Whether `s` is `lg` as it stands now, drawn as the k-th load (read in place, nothing copied).
    static bool Gleich(const SLadung& s, const tagLGINFO& lg, int k);

    // Whether the kept picture was drawn for `lage`, with loads that are all as they were drawn.
    bool Passt(const SLage& lage, bool bLadungenGleich) const;
    // Keeps the drawn part of `bild` (a white RGB32 picture with the layers drawn on it) for `lage` and
    // `ladungen`, under a number no picture of this object had before.
    void Setze(const SLage& lage, std::vector<SLadung> ladungen, QImage bild);
    // The loads of the kept picture in their order, and what it was drawn for.
    const std::vector<SLadung>& Ladungen() const { return m_ladungen; }
    const SLage& Lage() const { return m_lage; }
    // The number of the kept picture; 0 while there is none.
    unsigned Nummer() const { return m_bGueltig ? m_nNummer : 0; }
    // Copies the drawn part of the kept picture onto `p`'s device, at the same device pixels.
    void Zeichne(QPainter& p) const;
    void Verwirf();
    bool IstGueltig() const { return m_bGueltig; }
    // The part of the picture that is not white (empty when the layers drew nothing).
    QRect Inhalt() const { return m_rcInhalt; }

private:
    bool m_bGueltig = false;
    unsigned m_nNummer = 0;
    SLage m_lage;
    std::vector<SLadung> m_ladungen;
    QImage m_bild;
    QRect m_rcInhalt;
};
