// Printing of the views' pictures.
#include "views/CViewDruck.h"

#include "views/Befehle.h"

#include "model/text/TextProvider.h"
#include "ui/IMessageBoxService.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

CViewDruck::DialogHook& Hook()
{
    static CViewDruck::DialogHook hook;
    return hook;
}

} // namespace

void CViewDruck::SetDialogHook(DialogHook hook)
{
    Hook() = std::move(hook);
}

bool CViewDruck::DoPreparePrinting(QWidget* parent, QPrinter& printer, int nVon, int nBis)
{
    // The range is set on the printer before the hook or the dialog runs, so both start from the
    // same nVon..nBis.
    printer.setFromTo(nVon, nBis);
    if (Hook())
        return Hook()(printer, nVon, nBis);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setMinMax(nVon, nBis);
    // The page-range choice is offered only when there is more than one page: a range of 1..2
    // offers it, 1..1 does not.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, nBis > nVon);
    return dialog.exec() == QDialog::Accepted;
}

bool CViewDruck::PrintImage(QPrinter& printer, const QImage& bild)
{
    if (bild.isNull())
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The printable area is measured in device pixels at the printer's resolution. For example, a
    // 1000 x 500 picture on a 4000 x 6000 area scales to 4000 x 2000 and is drawn from the area's
    // top-left corner.
    const QRect seite = printer.pageLayout().paintRectPixels(printer.resolution());
    QSize groesse = bild.size();
    groesse.scale(seite.size(), Qt::KeepAspectRatio);
    // Line drawings: a lossy compression would blur their edges and grey their white.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Smoothing is switched on only when the picture is actually resized; at its own size it is
    // copied pixel for pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, groesse != bild.size());
    painter.drawImage(QRect(QPoint(0, 0), groesse), bild);
    return painter.end();
}

void CViewDruck::Preview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    // The dialog is the connection's context, so the connection ends when the dialog is destroyed
    // at the end of this function.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

namespace {

QPrinter& Vorgabe()
{
    // This printer is kept for the whole run. The page setup edits it, and Uebernimm copies its
    // settings onto each new printer.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace

void CViewDruck::Einrichten(QWidget* parent)
{
    QPageSetupDialog dialog(&Vorgabe(), parent);
    dialog.setObjectName(QStringLiteral("PageSetupDialog"));
    dialog.exec();
}

void CViewDruck::Uebernimm(QPrinter& printer)
{
    // The printer name is copied only when one was chosen; otherwise the new printer keeps the
    // system's default printer.
    if (!Vorgabe().printerName().isEmpty())
        printer.setPrinterName(Vorgabe().printerName());
    printer.setPageLayout(Vorgabe().pageLayout());
}

void CViewDruck::MeldeFehler(QWidget* parent)
{
    MessageBoxes().Show(parent, QString::fromStdString(LoadResString(273)),
                        QString::fromStdString(LoadResString(61950)), IMessageBoxService::Icon::Error,
                        IMessageBoxService::Buttons::Ok);
}

void CViewDruck::Drucke(QWidget* parent, int nId, const Druck& print, const Druck& prepare)
{
    QPrinter printer(QPrinter::HighResolution);
    Uebernimm(printer);
    // The preview returns without checking what `print` answered, so a failed preview page is
    // never reported.
    if (nId == Befehle::kCmdDruckvorschau) {
        Preview(parent, printer, [&print](QPrinter* p) { print(*p); });
        return;
    }
    // Only kCmdDrucken goes through `prepare`; any other id prints straight away, and a cancelled
    // dialog ends the print silently.
    if (nId == Befehle::kCmdDrucken && !prepare(printer))
        return;
    if (!print(printer))
        MeldeFehler(parent);
}

bool CViewDruck::DruckeInPdf(const QString& path, const Druck& print)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return print(printer);
}
