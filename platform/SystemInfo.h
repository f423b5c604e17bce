// What the program asks of the system: the per-user data folder, the screen's resolution, new UUIDs and
// the user's language.
#pragma once

#include <QLocale>
#include <QString>

// The per-user application-data folder (created when missing) with `file` appended, or the folder with a
// trailing "/" when `file` is empty. Only where the system names no such folder does the program's folder
// take its place; one that cannot be made or used stays the answer (PrepareFolderForFiles tells why).
QString GetUserDataPath(const QString& file = QString());

// What keeps a folder from taking the program's files.
enum class FolderProblem
{
    None,
    IsFile,         // a file stands where the folder (or a folder on its path) should be
    LinkToNoFolder, // a link stands there that leads nowhere or to a file
    LinkLoop,       // a link stands there that leads round in a circle
    ReadOnlyDrive,  // its drive takes no writes
    FullDrive,      // its drive has no free space
    NoPermission,   // the user may not write to it
    Other,          // it cannot be created or written to for another reason
};

struct FolderCheck
{
    FolderProblem problem = FolderProblem::None;
    QString path; // the folder at fault: the one asked for, or the part of its path that is
};

// Creates `folder` with its missing parents and checks that it takes new files (a probe file made and
// removed again); answers what is wrong and where, FolderProblem::None when the folder is usable.
FolderCheck PrepareFolderForFiles(const QString& folder);

// Pixels per inch of the primary screen in the horizontal as the system sets it (96 at a scale of 100%,
// 144 at 150%), whether or not Qt scales the program; 0 without a screen.
int GetScreenDpi();

// A new UUID in its standard text form ("1b4e28ba-2fa1-11d2-883f-0016d3cca427"). Answers false and an
// empty text when none can be made; false at once for a null `out`.
bool CreateUuidString(QString* out);

// The two-letter code of the program's language module for a locale: "DE", "FR", "ES", "IT", "PT",
// "RU", "SE", "GR", "FI", "PL", "TR" or "UA" by the locale's language, "EN" for every other language.
QString LanguageCodeForLocale(const QLocale& locale);

// The code for the user's own locale.
QString GetUserLanguageCode();
