// Where a label goes in the rows of a picture clear of the marks drawn there: the free stretches of a row
// beside the occupied boxes, the place of a text in them, or the text shortened to the room there.
#pragma once

#include <QRect>
#include <QString>

class QFontMetrics;

#include <functional>
#include <string>
#include <utility>
#include <vector>

class BeschriftungsPlatz
{
public:
    // A free stretch of a row: its first and last pixel along the row.
    struct Strecke
    {
        int nVon = 0;
        int nBis = -1;
        int Laenge() const { return nBis - nVon + 1; }
    };
    // A text and the place it takes; an empty place and text where it fits nowhere.
    struct Text
    {
        QRect rc;
        QString text;
    };
    // The text shortened to a length in pixels, and the length it takes; an empty text where none fits.
    using Kuerzung = std::function<std::pair<QString, int>(int nLaenge)>;

    // The label of a load: "%s%02i" of name and number ("%s" for numbers of 0 and below), its name
    // shortened until it fits the length nMax ("Euro p..03"), to kMindestZeichen letters at the least;
    // where not even those fit, the number alone ("03"); empty where that does not fit either or the load
    // has no number.
    static QString FitLabelToWidth(const QFontMetrics& fm, const std::string& name, int nNummer, int nMax);
    // The letters a shortened name keeps at the least.
    static constexpr int kMindestZeichen = 3;

    // The stretches of the row `zeile` (a column when bSenkrecht) that no box of `belegt` reaches into,
    // in the order of the pixels: left to right, or top to bottom. A box takes room where it overlaps the
    // row; a gap to keep beside a box is the caller's, who widens the box by it.
    static std::vector<Strecke> FreieStrecken(const QRect& zeile, const std::vector<QRect>& belegt,
                                              bool bSenkrecht = false);

    // The rightmost place of the length nLaenge in the row, clear of the boxes: at the end of the last
    // free stretch that holds it; empty where none does.
    static QRect Hinten(const QRect& zeile, int nLaenge, const std::vector<QRect>& belegt);

    // The place of the size of `wunsch` clear of the boxes nearest to it in the rows (each as high as the
    // place): in every free stretch that holds it as near the wished left edge as the stretch allows, the
    // first of equal distance; empty where no stretch holds it.
    static QRect Naechste(const std::vector<QRect>& zeilen, const QRect& wunsch,
                          const std::vector<QRect>& belegt);

    // The place of a mark of the proportions of `form` inside `innen`, clear of the boxes (each widened
    // by nRand), whose middle lies nearest `mitte`: nHoehe pixels high, else lower in steps of two down
    // to nKleinste; at each height the nearest of the places on a grid of an eighth of the height (the
    // first of equal distance, row by row). Empty where not even the least fits.
    static QRect MarkenPlatz(const QRect& innen, const QPoint& mitte, const QSize& form, int nHoehe,
                             int nKleinste, const std::vector<QRect>& belegt, int nRand = 0);

    // The text `voll` of the length nVoll in the rows, in their order and along each from its start (the
    // left end; the bottom of a column, which runs upwards): whole at the start of the first free stretch
    // that holds it, else shortened by `kuerzen` to the largest stretch (the first of equal length) and
    // placed at its start. Empty where no stretch is free or nothing of the text fits.
    static Text Lege(const std::vector<QRect>& zeilen, const std::vector<QRect>& belegt, const QString& voll,
                     int nVoll, const Kuerzung& kuerzen, bool bSenkrecht = false);
};
