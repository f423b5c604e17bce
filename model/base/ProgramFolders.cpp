// The model's folder settings.
#include "model/base/ProgramFolders.h"

namespace {
// Function-local statics give each setting a single instance, built on first use, so the getters
// work before start-up sets anything and no order of static initialisation across files matters.
ProgramFolders& Folders()
{
    static ProgramFolders folders;
    return folders;
}

std::filesystem::path& Reports()
{
    static std::filesystem::path folder;
    return folder;
}
} // namespace

const ProgramFolders& GetProgramFolders()
{
    return Folders();
}

void SetProgramFolders(const ProgramFolders& folders)
{
    Folders() = folders;
}

const char* SamplesFolderName()
{
    return "Samples";
}

std::filesystem::path StandardPictureFolder()
{
    // Example: a program folder "C:/App" gives "C:/App/Samples/Load units/Data"; while the program
    // folder is still empty the result is the relative "Samples/Load units/Data".
    return Folders().program / SamplesFolderName() / "Load units" / "Data";
}

const std::filesystem::path& GetReportFolder()
{
    return Reports();
}

void SetReportFolder(const std::filesystem::path& folder)
{
    Reports() = folder;
}
