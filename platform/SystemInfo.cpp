// What the program asks of the system: the per-user data folder, the screen's resolution, new UUIDs and
// the user's language.
#include "platform/SystemInfo.h"

#include "model/base/FolderHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <filesystem>
#include <sys/statvfs.h>
#include <unistd.h>

// The folder comes from Qt's AppDataLocation; Qt answers an empty text when the system names no
// such place, and only then is the program's own folder used, without trying to create it.
QString GetUserDataPath(const QString& file)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    else
        QDir().mkpath(folder);
    // A separator is added only when missing, so "a" and "a/" both give "a/" before the name is
    // appended.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QString name = file;
    // Leading slashes are dropped so the name stays inside the folder: "/log.txt" and "log.txt"
    // both give the folder followed by "log.txt"; an empty name leaves the folder with its
    // trailing "/".
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return folder + name;
}

namespace {

// The problem an error of the system names, for the folder `path`.
FolderCheck FolderProblemOf(int error, const QString& path)
{
    // ENOSPC and EDQUOT both count as a full drive, EACCES and EPERM both as missing permission;
    // any other code is Other.
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return {FolderProblem::FullDrive, path};
    case EROFS:
        return {FolderProblem::ReadOnlyDrive, path};
    case EACCES:
    case EPERM:
        return {FolderProblem::NoPermission, path};
    case ELOOP:
        return {FolderProblem::LinkLoop, path};
    default:
        return {FolderProblem::Other, path};
    }
}

} // namespace

FolderCheck PrepareFolderForFiles(const QString& folder)
{
    namespace fs = std::filesystem;
    // lexically_normal turns "a/./b/../c" into "a/c" without touching the disk, so the walk below
    // looks at the same parts create_directories will make.
    const fs::path ziel = fs::path(folder.toStdString()).lexically_normal();
    // From the root down: what stands in the way of a folder, the folder's own place among them.
    fs::path teil;
    // An absolute path yields its root first; a trailing separator yields an empty last part,
    // which is skipped.
    for (const fs::path& name : ziel) {
        if (name.empty())
            continue;
        teil /= name;
        std::error_code ec;
        // symlink_status does not follow a link, so a link on the path is seen as a link, not as
        // what it points to.
        const fs::file_status eintrag = fs::symlink_status(teil, ec);
        // The first part that is missing (or cannot be read) ends the walk; create_directories
        // makes the rest or reports why it cannot.
        if (ec || !fs::exists(eintrag))
            break;
        const QString text = QString::fromStdString(teil.string());
        if (fs::is_symlink(eintrag)) {
            // Following the link: a dangling link has a not-found status, which is no directory,
            // so it is reported as LinkToNoFolder; a loop sets ELOOP.
            const fs::file_status wohin = fs::status(teil, ec);
            if (ec.value() == ELOOP)
                return {FolderProblem::LinkLoop, text};
            if (!fs::is_directory(wohin))
                return {FolderProblem::LinkToNoFolder, text};
        } else if (!fs::is_directory(eintrag)) {
            // The report names the path up to the file: for "/data/x/y" with "/data/x" a file, the
            // answer is IsFile with "/data/x".
            return {FolderProblem::IsFile, text};
        }
    }
    std::error_code ec;
    // create_directories reports no error when the whole folder already exists.
    fs::create_directories(ziel, ec);
    if (ec)
        return FolderProblemOf(ec.value(), folder);
    struct statvfs laufwerk
    {
    };
    // When statvfs itself fails, the drive checks are skipped and the tests below decide.
    if (::statvfs(ziel.c_str(), &laufwerk) == 0) {
        if ((laufwerk.f_flag & ST_RDONLY) != 0)
            return {FolderProblem::ReadOnlyDrive, folder};
        // A drive that reports no size at all (some virtual ones) is not taken for a full one.
        if (laufwerk.f_blocks > 0 && laufwerk.f_bavail == 0)
            return {FolderProblem::FullDrive, folder};
    }
    // Both write and search rights on the folder are needed to create files inside it; errno then
    // holds the reason access gave.
    if (::access(ziel.c_str(), W_OK | X_OK) != 0)
        return FolderProblemOf(errno, folder);
    // IsFolderWritable answers only yes or no, so a failure here has no reason to map and becomes
    // Other.
    if (!IsFolderWritable(ziel.string()))
        return {FolderProblem::Other, folder};
    return {};
}

int GetScreenDpi()
{
    // Without a QGuiApplication (a QCoreApplication alone, or none) there are no screens to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt scales high-resolution screens to 96 logical DPI; the scale factor gives the screen's own back.
    return screen ? qRound(screen->logicalDotsPerInchX() * screen->devicePixelRatio()) : 0;
}

bool CreateUuidString(QString* out)
{
    if (!out)
        return false;
    const QUuid uuid = QUuid::createUuid();
    // A null UUID is all zeros and is never handed out as a new one.
    if (uuid.isNull()) {
        out->clear();
        return false;
    }
    *out = uuid.toString(QUuid::WithoutBraces);
    return true;
}

QString LanguageCodeForLocale(const QLocale& locale)
{
    // Only the language is looked at, not the country: Portuguese in Brazil and in Portugal both
    // give "PT".
    switch (locale.language()) {
    case QLocale::German:
        return QStringLiteral("DE");
    case QLocale::French:
        return QStringLiteral("FR");
    case QLocale::Spanish:
        return QStringLiteral("ES");
    case QLocale::Italian:
        return QStringLiteral("IT");
    case QLocale::Portuguese:
        return QStringLiteral("PT");
    case QLocale::Russian:
        return QStringLiteral("RU");
    case QLocale::Swedish:
        return QStringLiteral("SE");
    case QLocale::Greek:
        return QStringLiteral("GR");
    case QLocale::Finnish:
        return QStringLiteral("FI");
    case QLocale::Polish:
        return QStringLiteral("PL");
    case QLocale::Turkish:
        return QStringLiteral("TR");
    case QLocale::Ukrainian:
        return QStringLiteral("UA");
    default:
        return QStringLiteral("EN");
    }
}

QString GetUserLanguageCode()
{
    return LanguageCodeForLocale(QLocale::system());
}
