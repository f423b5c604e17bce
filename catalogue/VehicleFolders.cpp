// The per-user folders the catalogue dialogs work in, each without a trailing slash.
#include "catalogue/VehicleFolders.h"

#include "model/base/ProgramFolders.h"
#include "model/text/TextProvider.h"

#include <QDir>

#include <cstdint>
#include <utility>

VehicleFolders VehicleFolders::Below(const QString& userRoot)
{
    // absolutePath drops any trailing slash, so exactly one is appended: "/home/u/" and "/home/u"
    // both give "/home/u/vehicles".
    const QString root = QDir(userRoot).absolutePath() + QLatin1Char('/');
    VehicleFolders folders;
    folders.vehicles = root + QStringLiteral("vehicles");
    folders.combinations = root + QStringLiteral("combinations");
    const QString samples = root + QString::fromUtf8(SamplesFolderName());
    folders.sampleVehicles = samples + QStringLiteral("/vehicles");
    // The sample vehicle root is a subfolder of the sample vehicles, named by language text 259.
    folders.sampleVehicleRoot =
        folders.sampleVehicles + QLatin1Char('/') + QString::fromStdString(LoadResString(259));
    folders.loadUnits = root + QStringLiteral("load units");
    folders.sampleLoadUnits = samples + QStringLiteral("/load units");
    return folders;
}

QString VehicleFolders::ShownName(const QString& folder) const
{
    // "Vehicles", "Combinations", "Load units" of the language module.
    const std::pair<const QString*, std::uint32_t> names[] = {
        {&vehicles, 61030}, {&combinations, 61031}, {&loadUnits, 475}};
    // Both sides are cleaned, so "a/./vehicles/" still matches "a/vehicles"; unset members are
    // skipped, and any other folder gets an empty name.
    const QString path = QDir::cleanPath(folder);
    for (const auto& [ordner, textId] : names)
        if (!ordner->isEmpty() && QDir::cleanPath(*ordner) == path)
            return QString::fromStdString(LoadResString(textId));
    return QString();
}
