#pragma once

// A pane of a status line. It asks no width for its text: a long hint never
// makes the window wider than the screen. What does not fit ends in "…", and
// the pointer resting on the pane shows the whole text.

#include <QLabel>

class TStatusPaneel : public QLabel
{
public:
    explicit TStatusPaneel(QWidget *aParent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the text is shortened at the pane's present width.
    bool IsIngekort() const;

protected:
    bool event(QEvent *anEvent) override;
    void paintEvent(QPaintEvent *anEvent) override;
};
