// The document's file access over the vehicle-file functions: a document's file stays open with a write
// lock while the document lives.
#pragma once

#include "model/base/LockedFile.h"
#include "model/document/VehicleFileAccess.h"
#include "model/files/VehicleFiles.h"

#include <memory>
#include <span>

// A document's vehicle or combination file.
class LockedVehicleFile : public OpenVehicleFile
{
public:
    // Takes ownership of the locked file. The file stays open, with its lock, for as long as this
    // object lives.
    explicit LockedVehicleFile(std::unique_ptr<LockedFile> pFile) : m_pFile(std::move(pFile)) {}
    LockedFile* GetFile() const { return m_pFile.get(); }

    // Schreibe passes the address of this pointer to WriteFahrzeugeToFile, so a write into the
    // open file can put a new LockedFile in its place. GetFile hands out the same pointer without
    // ownership.
    std::unique_ptr<LockedFile> m_pFile;
};

// Every OpenVehicleFile this access hands out is a LockedVehicleFile. The methods that take one
// treat any other kind as a failure, or as doing nothing.
class LockedVehicleFileAccess : public VehicleFileAccess
{
public:
    bool WriteFahrzeugToFile(CFahrzeug* pFahrzeug, const std::string& folder, std::string* pPath, int* pIndex,
                             const std::string& fileName, std::unique_ptr<OpenVehicleFile>* ppFile,
                             int nValue, const std::string& text) override;
    bool WriteKombinationToFile(CFahrzeug* pZug, CFahrzeug* pAnhaenger, const std::string& folder,
                                std::string* pPath, int* pZugIndex, int* pAnhaengerIndex,
                                const std::string& fileName, std::unique_ptr<OpenVehicleFile>* ppFile,
                                int nValue, const std::string& zugText, const std::string& anhaengerText,
                                bool bZugUnveraendert, bool bAnhaengerUnveraendert) override;
    bool IsWritable(const OpenVehicleFile& file) const override;
    bool ReadRootValue(OpenVehicleFile& file, int* pValue) override;
    bool WriteRootValue(OpenVehicleFile& file, int nValue) override;
    bool NamesOpenFile(const OpenVehicleFile& file) const override;
    void AllowReplacing(OpenVehicleFile& file) override;

private:
    // The single path that both write methods take, with one vehicle or two entries.
    static bool Schreibe(std::span<const FahrzeugEintrag> fahrzeuge, const std::string& folder,
                         std::string* pPath, const std::string& fileName,
                         std::unique_ptr<OpenVehicleFile>* ppFile, int nValue);
};
