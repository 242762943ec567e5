#pragma once

// "Selecteer welke Hoofdkantoor / hoofdkantoren u wilt gebruiken.": one row
// per known head office with its logo, its name and a check box; "Save"
// stores the choice in the office record.

#include <QDialog>
#include <QString>

#include <functional>

class HoofdkantorenLijstT;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QScrollArea;

class TfrmHoofdkantoorKeuze : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHoofdkantoorKeuze(const HoofdkantorenLijstT &aLijst, QWidget *aParent = nullptr);

    // The choice of the checked boxes, in the order of the rows.
    QString keuze() const;
    // "Save": hands the choice over, then closes.
    void save();

    // Stores the choice (the office record's "HoofdkantorenKeuze").
    std::function<void(const QString &aKeuze)> onSave;

    QWidget *rows() const { return fRows; }
    QCheckBox *checkBox(int aModuleId) const;
    QPushButton *btnSave() const { return fSave; }
    QPushButton *btnAnnuleren() const { return fAnnuleren; }

private:
    QGroupBox *fGroep;
    QScrollArea *fScroll;
    QWidget *fRows;
    QPushButton *fSave;
    QPushButton *fAnnuleren;
};

// The program's dialog on the program's list; a save writes the office
// record and throws the list away.
void ShowHoofdkantoorKeuze(QWidget *aParent);
