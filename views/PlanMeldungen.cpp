// The loading-plan view's message boxes and its help text.
#include "views/PlanMeldungen.h"

#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "ui/CDlgHelpText.h"
#include "ui/CDlgMsgboxHtml.h"

namespace {

// Buttons of the delete question: yes and cancel.
constexpr int kJa = 668;
// Each id is both the answer code DoModalTexts returns for its button and the string the button's
// caption is read from.
constexpr int kAbbrechen = 708;

// A button's caption: the last line of its string.
QString Beschriftung(int nId)
{
    const QString s = QString::fromStdString(LoadResString(static_cast<std::uint32_t>(nId)));
    // A string without a line break comes back whole; an empty one stays empty.
    return s.section(QLatin1Char('\n'), -1);
}

} // namespace

bool PlanMeldungen::FrageLoeschen(QWidget* pEltern, const std::string& caption, const std::string& text,
                                  bool& bNichtMehr)
{
    CDlgMsgboxHtml box(pEltern);
    box.SetIconImage(812, CDlgMsgboxHtml::kIconPng);
    box.SetShowCheckBox(true);
    // The answer is the id of the button pressed; any result other than kJa, including closing the
    // box, counts as no.
    const int nAntwort = box.DoModalTexts(QString::fromStdString(text), QString::fromStdString(caption), kJa,
                                          Beschriftung(kJa), kAbbrechen, Beschriftung(kAbbrechen));
    // The check box is read after the box has closed, whatever the answer, so bNichtMehr is also
    // set on cancel.
    bNichtMehr = box.CheckState();
    return nAntwort == kJa;
}

void PlanMeldungen::MeldeLadeeinheit(QWidget* pEltern, const std::string& caption, const std::string& text)
{
    CDlgMsgboxHtml box(pEltern);
    box.SetIconImage(814, CDlgMsgboxHtml::kIconPng);
    // Only one button is offered, and its answer is not used.
    box.DoModalTexts(QString::fromStdString(text), QString::fromStdString(caption), kJa, Beschriftung(kJa));
}

void PlanMeldungen::Melde(QWidget* pEltern, QMessageBox::Icon eIcon, const std::string& caption,
                          const std::string& text)
{
    // The box lives on the heap because open() returns at once. The WA_DeleteOnClose attribute
    // frees it when it closes, so the caller keeps no pointer.
    auto* box = new QMessageBox(eIcon, QString::fromStdString(caption), QString::fromStdString(text),
                                QMessageBox::Ok, pEltern);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void PlanMeldungen::ZeigeHilfe(QWidget* pEltern)
{
    // exec() blocks until the help closes; the dialog lives on the stack and ends with this call.
    CDlgHelpText dlg(pEltern);
    dlg.SetTitle(QString::fromStdString(FormatS("$S", 1, 634u)));
    dlg.SetResourceId(897);
    dlg.exec();
}
