// Printing, PDF printing and the report picture file of the loading-plan view.
#include "views/CPlanDruck.h"

#include "views/CQOR2View.h"
#include "views/CViewDruck.h"

#include "model/base/ProgramFolders.h"
#include "model/document/CQOR1Doc.h"
#include "platform/BmpFile.h"

#include <QImage>
#include <QPrinter>
#include <QScrollBar>

#include <system_error>

bool CPlanDruck::OnPreparePrinting(QPrinter& printer)
{
    const CQOR1Doc* pDoc = m_view.GetDocument();
    // With bit 0 set, no dialog shows and printing goes on at once.
    if (pDoc && (pDoc->m_nDruckFlags & 1) != 0)
        return true;
    // The print dialog offers page 1 to page 1 only.
    return CViewDruck::DoPreparePrinting(&m_view, printer, 1, 1);
}

bool CPlanDruck::PrintPlan(QPrinter& printer)
{
    // The whole scrolled area from its top-left corner, the scroll position kept.
    QScrollBar* h = m_view.horizontalScrollBar();
    QScrollBar* v = m_view.verticalScrollBar();
    // RenderPicture draws relative to the scroll position. Zeroing it draws from the top-left
    // corner, and the saved values are restored afterwards.
    const int x = h->value(), y = v->value();
    h->setValue(0);
    v->setValue(0);
    const QImage bild = m_view.RenderPicture(m_view.GetTotalSize());
    h->setValue(x);
    v->setValue(y);
    return CViewDruck::PrintImage(printer, bild);
}

bool CPlanDruck::PrintToPdf(const QString& path)
{
    return CViewDruck::DruckeInPdf(path, [this](QPrinter& p) { return PrintPlan(p); });
}

void CPlanDruck::Drucken(int nId)
{
    CViewDruck::Drucke(
        &m_view, nId, [this](QPrinter& p) { return PrintPlan(p); },
        [this](QPrinter& p) { return OnPreparePrinting(p); });
}

bool CPlanDruck::ExportBild(int nAuswahl)
{
    const std::filesystem::path& folder = GetProgramFolders().pictures;
    // An empty picture folder answers false without touching any file.
    return !folder.empty() && ExportBild(nAuswahl, folder);
}

bool CPlanDruck::ExportBild(int nAuswahl, const std::filesystem::path& folder)
{
    const std::filesystem::path datei = folder / (nAuswahl == 1 ? "BP_SUP.bmp" : "BP_INF.bmp");
    // A report must not pick up an old picture when this one fails.
    std::error_code ec;
    // A file that does not exist is not an error here. Only a file that exists but cannot be
    // removed stops the export.
    std::filesystem::remove(datei, ec);
    if (ec)
        return false;
    const QImage bild = m_view.RenderExport();
    // A null picture leaves no file behind, because the old one is already gone.
    if (bild.isNull())
        return false;
    return WriteDIBSectionToBmp(QString::fromStdString(datei.string()), bild);
}
