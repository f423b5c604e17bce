// The note shown after the start on a screen of more than 96 dpi, until the planner ticks its box.
#pragma once

class QWidget;

class DpiNote
{
public:
    // Shows the note (text 150) over `parent` when `dpi` is above 96 and the user's settings do not
    // hold "Settings/notiDPI"; the box ticked writes it, so the note does not come again.
    static void ShowOnce(QWidget* parent, int dpi);
};
