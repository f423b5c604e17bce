// The note on a screen of more than 96 dpi, shown once the planner asks not to see it again.
#include "app/DpiNote.h"

#include "ui/IMessageBoxService.h"

#include <QSettings>

void DpiNote::ShowOnce(QWidget* parent, int dpi)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Settings"));
    if (dpi <= 96 || settings.value(QStringLiteral("notiDPI"), 0).toInt() != 0)
        return;
    IMessageBoxService::HtmlBox box;
    box.textId = 150;
    box.captionId = 273;
    box.iconId = 814;
    box.iconKind = 1;
    box.buttons = {{668, 668}};
    box.checkBox = true;
    bool checked = false;
    MessageBoxes().ShowHtml(parent, box, &checked);
    if (checked)
        settings.setValue(QStringLiteral("notiDPI"), 1);
}
