// Printing, PDF printing and the report picture file of the loading-plan view.
#pragma once

#include <QString>

#include <filesystem>

class CQOR2View;
class QPrinter;

class CPlanDruck
{
public:
    explicit CPlanDruck(CQOR2View& view) : m_view(view) {}

    // Before a print: without bit 0 of the document's print flags the dialog offers page 1 only; with it
    // no dialog shows. False when the dialog was cancelled.
    bool OnPreparePrinting(QPrinter& printer);
    // The whole plan as the screen shows it, fitted onto one page; false when it could not be printed.
    bool PrintPlan(QPrinter& printer);
    bool PrintToPdf(const QString& path);
    // A print command (Befehle::kCmdDrucken and its neighbours): after the dialog, without it, or the
    // preview.
    void Drucken(int nId);

    // Writes the view's export picture (CQOR2View::RenderExport) into `folder` as "BP_SUP.bmp"
    // (nAuswahl 1) or "BP_INF.bmp" (otherwise). The old picture is removed first, so a failure leaves
    // none behind. False for a vehicle without load area or when the file cannot be written.
    bool ExportBild(int nAuswahl, const std::filesystem::path& folder);
    // The same into the picture folder of the program; false when none is set.
    bool ExportBild(int nAuswahl);

private:
    CQOR2View& m_view;
};
