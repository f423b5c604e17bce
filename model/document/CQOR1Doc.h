// The document of one open vehicle or combination file: its vehicles, the vehicle worked on, the
// recalculation after every change, saving and the write-back on closing. Window work goes through
// its DocumentHost.
#pragma once

#include "model/document/DokumentMeldung.h"
#include "model/document/VehicleFileAccess.h"
#include "model/securing/ILgspReportDokument.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ArchiveReader;
class ArchiveWriter;
class CFahrzeug;
class CQOR;
class DocumentHost;
class IDiagrammNetz;

// The vehicle name followed by " [kind]" for kinds 0 to 4, marked " *]" when modified.
std::string FormatFahrzeugTitel(const CFahrzeug* pFahrzeug, bool bModified);

class CQOR1Doc : public ILgspReportDokument
{
public:
    // Results of SaveFahrzeugDateien: only kGespeichert means the data is in the file, so callers compare
    // with it rather than test the value for truth.
    enum SaveResult
    {
        kFehler = 0,      // a write failed, or a question the save needs could not be asked; the marks
                          // stay set
        kGespeichert = 1, // written, or there was nothing to write
        kAbgelehnt = 3    // the planner's answer stopped it (no file name given, the changed file or
                          // the dropped trailer entry not to be written over); the marks stay set
    };

    static constexpr int kAktivZugfahrzeug = 2;
    static constexpr int kAktivAnhaenger = 1;

    CQOR1Doc(DocumentHost* pHost = nullptr, VehicleFileAccess* pAccess = nullptr);
    // Writes the entry last worked on back into the file, then deletes the vehicles and closes the file.
    ~CQOR1Doc() override;
    CQOR1Doc(const CQOR1Doc&) = delete;
    CQOR1Doc& operator=(const CQOR1Doc&) = delete;

    void SetHost(DocumentHost* p) { m_pHost = p; }
    DocumentHost* GetHost() const { return m_pHost; }
    void SetFileAccess(VehicleFileAccess* p) { m_pAccess = p; }

    // What the opening code fills in: the vehicle (a trailer's partner is its towing vehicle, both
    // owned from now on), the open file with its path and the entry indexes.
    void SetFahrzeug(CFahrzeug* pFahrzeug);
    void SetOpenFile(std::unique_ptr<OpenVehicleFile> pFile, const std::string& path, int nVornIndex,
                     int nAnhaengerIndex);
    // What opening a file (Oeffne) leaves for the window to tell.
    struct OeffnenErgebnis
    {
        bool bEinzelFahrzeug = false;     // the document shows its first vehicle alone
        bool bPartnerNichtLesbar = false; // the partner's entry of the file could not be read
        int nPartnerEintrag = -1;         // that entry
        bool bZLEntfernt = false;         // coupling the partner took equipment off the towing vehicle
    };
    // Opens a vehicle or combination file into this new document: `pFahrzeug` is the file's first
    // entry, read while `pFile` was opened, `nStartWert` the file root's value (LeseStartWert). The
    // document takes both, is brought up to date with its views (the host brings back the tab last
    // shown), makes the trailer the vehicle worked on (asking the views) and, unless `bEinzeln` or the
    // root says so, couples the partner entry of a towing vehicle: `nEintrag` when above 0, the entry
    // last worked on when -1, none when 0.
    OeffnenErgebnis Oeffne(std::unique_ptr<CFahrzeug> pFahrzeug, std::unique_ptr<OpenVehicleFile> pFile,
                           const std::string& path, int nStartWert, int nEintrag, bool bEinzeln);
    // Units of the vehicle's plan saved with their device's tension force and lashing capacity the wrong
    // way round get them back from the device and are calculated again; the plan is then marked
    // changed. Answers whether any unit was put right.
    bool RichteZurrmittelWerte(CFahrzeug* pFahrzeug);
    // The opening step after the file was read: the centre of gravity of the vehicle's and the partner's
    // plan brought up to date, modified flag cleared, the model recalculated and the views updated, then
    // the units' device ratings put right (RichteZurrmittelWerte).
    void OnDocumentOpened();

    // The vehicle object of a first-version vehicle file: loading reads one vehicle of any kind (an
    // unknown class or schema throws ArchiveError and leaves the document as it was); storing writes the
    // document's vehicle.
    void Serialize(ArchiveReader& ar);
    void Serialize(ArchiveWriter& ar) const;

    // Accessors. The vehicles reached through a const document are read-only (the painters hold one).
    CFahrzeug* GetFahrzeug() { return m_pFahrzeug; }
    const CFahrzeug* GetFahrzeug() const { return m_pFahrzeug; }
    CFahrzeug* GetZugfahrzeug();
    const CFahrzeug* GetZugfahrzeug() const;
    CFahrzeug* GetAnhaenger() override;
    const CFahrzeug* GetAnhaenger() const;
    CFahrzeug* GetFirstFahrzeug() override;
    const CFahrzeug* GetFirstFahrzeug() const;
    CFahrzeug* GetAktivFahrzeug(bool bMitLadeflaeche);
    const CFahrzeug* GetAktivFahrzeug(bool bMitLadeflaeche) const;
    int GetAktivIndex() const { return m_nAktivIndex; }
    int GetAktivFahrzeugArt() const;
    int GetEinzelFahrzeugArt() const;
    bool IsSattelKombination() const;
    // The plan of the active vehicle (a semi-trailer's behind a tractor): read-only from a const document.
    const CQOR* GetAktivPlan() const;
    CQOR* GetAktivPlan();
    double GetMaxNutzlast() const;
    float GetGesamtlaenge() const;
    double GetAnhaengerVersatz() const;
    std::string GetTitel(bool bModified) const;
    const std::string& GetPathName() const { return m_strPath; }
    bool IsNew() const { return m_bNeu; }
    int GetVornIndex() const { return m_nVornIndex; }
    int GetAnhaengerIndex() const { return m_nAnhaengerIndex; }
    // The trailer's entry in the document's file after a partner exchange (-1: a new entry when saved).
    void SetAnhaengerIndex(int nIndex) { m_nAnhaengerIndex = nIndex; }

    // The combination. Couples `pAnhaenger` behind the document's vehicle, which becomes its towing
    // vehicle; the document owns both, the trailer is the vehicle worked on and `nEintrag` its entry in
    // the document's file (-1: a new entry when saved). The trailer's plan and lashing devices are
    // brought up to date and the model recalculated. A rigid truck loses its equipment of type 5, which
    // cannot stay on a towing vehicle: *pZLEntfernt tells whether any was removed (the truck is then
    // marked modified). False, and the trailer deleted, without a vehicle or while a trailer is coupled.
    bool KoppleAnhaenger(std::unique_ptr<CFahrzeug> pAnhaenger, int nEintrag, bool* pZLEntfernt = nullptr);
    // Uncouples the trailer and hands it back; the towing vehicle stays alone, under no file name (the
    // file keeps both vehicles), and becomes the vehicle worked on. Null without a trailer.
    std::unique_ptr<CFahrzeug> KoppleAb();

    // The start value kept in the root of a vehicle file: bit 0 opens only the first vehicle, the bits
    // above it name the entry last worked on (the partner coupled when the file is opened; read up to
    // 127).
    struct StartWert
    {
        bool bEinzelFahrzeug = false;
        int nEintrag = 0;
    };
    static StartWert LeseStartWert(int nWert);
    static int SchreibeStartWert(const StartWert& wert);
    // Single-vehicle mode (m_bEinzelFahrzeug), also kept in the first vehicle's header record.
    void SetEinzelFahrzeug(bool bEinzel);

    // Whether anything the file keeps changed since it was opened or saved: a vehicle (or, except for a
    // semi-trailer tractor, its plan) marked modified. The one answer for the caption's "*", the close,
    // the question before a new document and the save. Marks are set by a DokumentBearbeitung only.
    bool IstGeaendert() const;
    // The framework's name for IstGeaendert.
    bool IsModified() const { return IstGeaendert(); }
    // Clears the marks of both vehicles and their plans and notes their records as unchanged (after a
    // save, and for tests that start from a document as opened).
    void LoescheMarken();
    // Counts the changes the views may hear of: another vehicle, the vehicle worked on, a recalculation,
    // the marks, a redraw or update of the views. A picture drawn at one count shows the document
    // as long as the count stays.
    unsigned GetStand() const { return m_nStand; }
    // True when the vehicle (or, except for a semi-trailer tractor, its plan) is marked modified.
    static bool IsFahrzeugModified(const CFahrzeug* p);

    // View services.
    bool CanLeaveViews(VerlassenGrund eGrund, int nArg, bool* pRefused, std::string* pMessage);
    int NotifyViews(DokumentMeldung eMeldung, int nValue);
    bool RouteCommandToViews(int nCommand, int nArg);
    void RedrawViews();
    void InvalidateLgSicherungView() override;
    void UpdateOtherViews(UpdateHinweis eHinweis);
    // Rebuilds the charts' meshes that the vehicles marked out of date, through the registered builder.
    bool RebuildKurvenMeshes();
    // The builder of the charts' 3D meshes that RebuildKurvenMeshes hands to the vehicles; none by default.
    void SetDiagrammNetz(IDiagrammNetz* pNetz) { m_pDiagrammNetz = pNetz; }
    void UpdateFrameTitle();
    void SetPathName(const std::string& path);

    // The vehicle worked on.
    bool SetAktivIndex(int nIndex, bool bRedraw, bool bAsk);
    bool SetAktivFahrzeugArt(int nArt, bool bRedraw, bool bAsk);

    // The model-changed step, after every change of the model.
    void OnFahrzeugChanged(bool bUpdateViews);
    // The same step after the loads alone changed (moved, turned, added, removed, another mass): the
    // vehicles' payload curves stay, group loads, centre of gravity, usable range and limits are worked
    // out again. A change of a vehicle (axles, masses, coupling, load area) goes through
    // OnFahrzeugChanged.
    void OnLadungChanged(bool bUpdateViews);

    // Writes the front vehicle and the trailer into the document's file (or a new one, asking for its
    // name). A file that another program replaced, moved or deleted since it was opened is written
    // only when the host's question allows it, and so is the towing vehicle
    // alone over a file whose partner entry could not be read, which the file's next opening would no
    // longer couple. A vehicle that gives the record it gave when it was read (or last saved) is
    // written back as the file holds it.
    SaveResult SaveFahrzeugDateien(bool bSaveAs);
    // Keeps `nIndex` in the upper bits of the file root's int field; nothing when the file's folder is
    // not writable or its path no longer names the file that was opened, and nothing when the file's
    // next opening couples what the document shows already (or a partner that could not be read), so
    // that a file opened and closed without a change keeps its bytes.
    void WriteBackLastEntry(int nIndex);

    // Command 892: the print dialog.
    void OnDrucken();

    // Members the views and dialogs share through the document.
    float m_fSkalierung = 0.1f;
    double m_dVersatz = 0.0;
    std::string m_strPartnerText; // handed to the trailer's directory entry when the trailer is written
    int m_bNichtGeoeffnet = 1;    // set until the opening step ran
    // Single-vehicle mode: only the first vehicle of the file was opened (bit 0 of the file's start
    // value, or the opener's choice).
    bool m_bEinzelFahrzeug = false;
    // Print flags the report code sets around printing a view (bit 0: print without the dialog, bit 1:
    // the template view prints two pages), and the flag a cancelled print dialog sets.
    int m_nDruckFlags = 0;
    bool m_bDruckAbgebrochen = false;
    // Reserved words the views may keep with the document; nothing reads them yet.
    int m_nReserveVersatz[2] = {0, 0};
    int m_nReservePartner[3] = {-1, 0, 0};
    int m_nReserveNeu[2] = {0, 0};
    int m_nReservePunkte = -1;
    int m_bReserveFlag = 1;
    int m_nReserveAktiv[3] = {-1, 0, 0};

private:
    // Deletes the partner, then the vehicle.
    void LoescheFahrzeuge();
    // Recalculates both vehicles (keeping their curves when only loads changed) and tells the views.
    void NachRechnung(bool bNurLadung, bool bUpdateViews);
    // The entry the close notes as last worked on: the coupled trailer's, else the front vehicle's.
    int GetLetzterEintrag() const;
    // The steps of SaveFahrzeugDateien: a new file under the name the planner gives, or the open file
    // written over once the questions its state raises are answered; then the marks cleared.
    SaveResult SpeichereUnterNeuemNamen(CFahrzeug* F, CFahrzeug* T);
    // What stops writing over the open file (nothing: it may be written).
    std::optional<SaveResult> HindernisOffeneDatei(bool bOhnePartner);
    SaveResult SpeichereInOffeneDatei(CFahrzeug* F, CFahrzeug* T, bool bVornGeaendert,
                                      bool bAnhaengerGeaendert);
    void NachSpeichern(CFahrzeug* F, CFahrzeug* T);
    // Notes the record each vehicle gives as the file now holds it.
    void MerkeDateiStand();
    // Whether the vehicle gives the record noted of it.
    static bool IsWieGelesen(CFahrzeug* pFahrzeug, const std::vector<std::uint8_t>& record);

    DocumentHost* m_pHost = nullptr;
    IDiagrammNetz* m_pDiagrammNetz = nullptr;
    unsigned m_nStand = 0;
    VehicleFileAccess* m_pAccess = nullptr;
    CFahrzeug* m_pFahrzeug = nullptr; // owned, with its partner
    int m_nVornIndex = -1;
    int m_nAnhaengerIndex = -1;
    std::string m_strPath;
    std::unique_ptr<OpenVehicleFile> m_pFile;
    bool m_bNeu = true;
    int m_nAktivIndex = 0;
    // The records the vehicles gave when the file was read or last written (empty: not known, the vehicle
    // is written anew).
    std::vector<std::uint8_t> m_VornGelesen;
    std::vector<std::uint8_t> m_AnhaengerGelesen;
    // The edits' record of the vehicles: the record each vehicle gave when the last edit closed, the file
    // was opened or saved or the vehicles changed (MerkeBearbeitungsStand); an edit marks a vehicle
    // whose record then differs (WeichtVomStandAb).
    friend class DokumentBearbeitung;
    struct BearbeitungsStand
    {
        const CFahrzeug* pFahrzeug = nullptr;
        std::vector<std::uint8_t> record;
    };
    void MerkeBearbeitungsStand();
    // Notes the records of `neu` as their vehicles' (made since they last changed); a vehicle of the
    // document not among them keeps the record noted of it, or gives it now when none is.
    void MerkeBearbeitungsStand(std::vector<BearbeitungsStand> neu);
    // Whether the vehicle's record differs from the one noted of it; the record it gives now, when it was
    // made to compare, goes to `pNeu`.
    bool WeichtVomStandAb(CFahrzeug* pFahrzeug, std::vector<std::uint8_t>* pNeu = nullptr);
    BearbeitungsStand m_StandVorn;
    BearbeitungsStand m_StandAnhaenger;
    // The partner entry the file's root names that could not be read (-1: none).
    int m_nPartnerNichtLesbar = -1;
};
