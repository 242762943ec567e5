#pragma once

// Every currency edit of a tool window shows its amounts in the currency of
// the user's settings (always the euro). Other controls are left alone;
// marking a window twice is the same as once.

class QWidget;

void MarkeerEuroControls(QWidget &aForm);
