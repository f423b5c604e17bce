// What the main window checks of vehicle files before and after opening them, without a window: the
// message for a file that cannot be opened, whether a document shows a file, whether a file is one of
// the program's samples, the kind of vehicle a file starts with and the copy a new combination starts
// from.
#include "app/VehicleFileChecks.h"

#include "model/document/CQOR1Doc.h"
#include "model/files/CImpExp.h"
#include "model/files/CImpExpException.h"
#include "model/files/FahrzeugWertAusserhalb.h"
#include "model/files/VehicleFiles.h"
#include "model/plan/CQOR.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <span>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr quint32 kTextKeineLeseberechtigung = 61500;
constexpr quint32 kTextEintragNichtLesbar = 61455;

// Whether the system refuses to open the file at `path` for reading for want of permission (not
// blocking on a named pipe).
bool LesenVerweigert(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

// How many of the loads left out the message names; the others it counts.
constexpr int kGenannteLadungen = 8;
// The longest name of a load the message shows, in characters; a longer one is cut short.
constexpr int kLaengsterLadungsName = 60;

} // namespace

QString VehicleFileChecks::OpenErrorText(const QString& path, int entry)
{
    if (!QFileInfo(path).isFile())
        return QString::fromStdString(FormatResChecked(61003, {path.toStdString()}));
    QByteArray bytes;
    if (!ReadRegularFile(path, kGroessteFahrzeugDatei, &bytes)) {
        // A file the user may not read is whole: the message names the permission, not damage.
        if (LesenVerweigert(path))
            return QString::fromStdString(FormatResChecked(kTextKeineLeseberechtigung, {path.toStdString()}));
        // Gone since, or longer than any vehicle file: the reason is told as for a damaged file.
        return QString::fromStdString(
            FormatResChecked(QFileInfo::exists(path) ? 61001 : 61003, {path.toStdString()}));
    }
    CImpExp root;
    try {
        root.Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                static_cast<std::size_t>(bytes.size())),
                  path.toStdString());
        // The file reads: what could not be read is the entry, whose record is missing or damaged.
        if (entry > 0)
            return QString::fromStdString(
                FormatResChecked(kTextEintragNichtLesbar, {std::to_string(entry), path.toStdString()}));
        return QString::fromStdString(FormatResChecked(61001, {path.toStdString()}));
    } catch (const FahrzeugWertAusserhalb& e) {
        // The message names the file and the figure.
        return QString::fromStdString(e.what());
    } catch (const CImpExpException& e) {
        if (e.GetVersion() == 1)
            return QString::fromStdString(FormatResChecked(61002, {path.toStdString()}));
        return QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + QString::fromStdString(e.what());
    } catch (const std::exception&) {
        return QString::fromStdString(FormatResChecked(61001, {path.toStdString()}));
    }
}

bool VehicleFileChecks::SamePath(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool VehicleFileChecks::IstBeispielDatei(const QString& path, const QStringList& beispielOrdner)
{
    if (path.isEmpty())
        return false;
    // Links resolved where the path exists; a plain clean path where it does not.
    auto echt = [](const QString& p) {
        const QFileInfo info(p);
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    const QString datei = echt(path);
    for (const QString& ordner : beispielOrdner) {
        if (ordner.isEmpty())
            continue;
        const QString wurzel = echt(ordner);
        if (datei.startsWith(wurzel + QLatin1Char('/')))
            return true;
    }
    return false;
}

int VehicleFileChecks::OpenState(const CQOR1Doc* doc, const QString& path, int entry)
{
    if (!doc || !SamePath(QString::fromStdString(doc->GetPathName()), path))
        return 0;
    if (entry < 0 || entry == std::max(doc->GetVornIndex(), 0))
        return 1;
    if (doc->GetAnhaenger() && entry == doc->GetAnhaengerIndex())
        return 2;
    return 0;
}

bool VehicleFileChecks::StartsWithMotorVehicle(const QString& path)
{
    const int nTyp = ReadFileFahrzeugTyp(std::filesystem::path(path.toStdString()), 0, nullptr);
    return nTyp == FahrzeugArt::kZugmaschine || nTyp == FahrzeugArt::kSattelzugmaschine ||
           nTyp == FahrzeugArt::kZugmaschineUntertyp;
}

bool VehicleFileChecks::CopyForCombination(const QString& zugPath, const QString& newPath,
                                           const QString& anhaengerPath)
{
    // An existing combination is never replaced.
    if (newPath.isEmpty() || QFileInfo::exists(newPath) || !QFileInfo(zugPath).isFile() ||
        !QFileInfo(anhaengerPath).isFile())
        return false;
    return QDir().mkpath(QFileInfo(newPath).absolutePath()) && QFile::copy(zugPath, newPath);
}

QString VehicleFileChecks::AusgelasseneLadungenText(const QString& path,
                                                    std::initializer_list<CFahrzeug*> fahrzeuge)
{
    QStringList namen;
    qsizetype nAnzahl = 0;
    for (CFahrzeug* pFahrzeug : fahrzeuge) {
        CQOR* pPlan = pFahrzeug ? pFahrzeug->GetQor() : nullptr;
        if (!pPlan)
            continue;
        for (const std::string& name : pPlan->m_AusgelasseneLadungen) {
            if (++nAnzahl > kGenannteLadungen)
                continue;
            QString kurz = QString::fromStdString(name);
            if (kurz.size() > kLaengsterLadungsName)
                kurz = kurz.left(kLaengsterLadungsName - 1) + QChar(0x2026);
            namen.append(QString::fromStdString(FormatResChecked(61451, {kurz.toStdString()})));
        }
        pPlan->m_AusgelasseneLadungen.clear();
    }
    if (namen.isEmpty())
        return QString();
    QString liste = namen.join(QStringLiteral(", "));
    if (nAnzahl > namen.size())
        liste += QLatin1Char(' ') +
                 QString::fromStdString(FormatResChecked(61463, {std::to_string(nAnzahl - namen.size())}));
    return QString::fromStdString(
        FormatResChecked(61450, {QDir::toNativeSeparators(path).toStdString(), liste.toStdString()}));
}
