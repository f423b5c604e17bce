// Taking the pending entries of a window's edit fields before the window acts on them.
#pragma once

class QWidget;

// Takes every edit field's pending entry in `window` as leaving the field would: at the first refused
// one its message is shown, the field keeps the text and the focus, and the answer is false (the window
// goes no further, as its OK does).
bool CommitPendingEdits(QWidget* window);

// Names a figure kept from before that a shown, enabled edit field of `window` does not take (a point
// beyond a load area made shorter since): the first such field refuses it as a typed one, keeps the
// focus, and the answer is false. For a window's OK, after CommitPendingEdits.
bool CheckKeptFigures(QWidget* window);
