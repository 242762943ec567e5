#pragma once

#include <QDialog>

// Base of all program forms. Old designs name the face "MS Sans Serif"; every
// form shows "Tahoma" instead. Empty grey hint texts of the edit boxes get a
// blank filler so every edit shows the same (empty-looking) hint.
class TfrmQDWCustom : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmQDWCustom(QWidget *aParent = nullptr, Qt::WindowFlags aFlags = {});

    // Run once the form's widgets exist (at the end of the derived
    // constructor); the first showing runs it when nobody did.
    void Loaded();
    bool editHintsApplied() const { return fEditHintsApplied; }

    // The filler hint text: two blanks and the character 0.
    static QString fillerHint();

protected:
    void showEvent(QShowEvent *anEvent) override;

private:
    bool fEditHintsApplied = false;
};
