// What the main window checks of vehicle files before and after opening them, without a window: the
// message for a file that cannot be opened, whether a document shows a file, whether a file is one of
// the program's samples, the kind of vehicle a file starts with and the copy a new combination starts
// from.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class CFahrzeug;
class CQOR1Doc;

class VehicleFileChecks
{
public:
    // What is wrong with a file that could not be opened: missing, not to be read by this user, too new,
    // of the first version, or damaged (texts 61001 to 61003 and 61500, or the reader's own words with
    // the path; a figure outside its bound, text 61520, names the file and the figure). With `entry`
    // above 0 the vehicle of that entry could not be read from a file that opens: text 61455 names it.
    static QString OpenErrorText(const QString& path, int entry = 0);
    // The message naming the loads that the file's reader left out of the vehicles' plans (a size, mass
    // or position that no load can have): the file, the first loads by name and how many more, so that
    // the message stays small enough for its button to be on the screen however many there are. Empties
    // the plans' lists; empty when none was left out.
    static QString AusgelasseneLadungenText(const QString& path, std::initializer_list<CFahrzeug*> fahrzeuge);
    // The same file, however the two paths are written.
    static bool SamePath(const QString& a, const QString& b);
    // Whether the file lies in one of the samples folders (the per-user "Samples/", made anew at each
    // start, and the program folder's), however the paths are written and through whatever links: such
    // a file is the program's, never written into.
    static bool IstBeispielDatei(const QString& path, const QStringList& beispielOrdner);
    // 0 when the document (or none) shows another file, 1 when it shows `path` with `entry` as its
    // first vehicle (-1: whichever), 2 when `entry` is its second vehicle.
    static int OpenState(const CQOR1Doc* doc, const QString& path, int entry);
    // Whether the file's first vehicle is a motor vehicle (rigid truck, tractor or their sub-type).
    static bool StartsWithMotorVehicle(const QString& path);
    // The towing vehicle's file copied to `newPath`, the start of a new combination; false when a file
    // is missing, `newPath` exists already or the copy fails.
    static bool CopyForCombination(const QString& zugPath, const QString& newPath,
                                   const QString& anhaengerPath);
};
