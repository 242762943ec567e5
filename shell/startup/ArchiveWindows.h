#pragma once

// The two windows of archiving: "Archiveer voortgang" lists the calculations
// a filter choice selects and archives them one by one with a start/stop
// button; "Terugzetten gearchiveerde aanvragen" lists the archive, searchable
// by client name, and restores one or all. Both are laid out here; what the
// buttons do belongs to ArchiverT.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QAction;
class TColorSpeedBtn;

class TfrmArchiveInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmArchiveInfo(QWidget *aParent = nullptr);

    QComboBox *ComboBox1() const { return fKeuze; }
    QLabel *lblAantal() const { return fAantal; }
    QCheckBox *chkLockRemove() const { return fLockRemove; }
    QTableWidget *grid() const { return fGrid; }
    QPushButton *btnSluiten() const { return fSluiten; }
    TColorSpeedBtn *btnStartStop() const { return fStartStop; }

    // The filter choices in order (index 0 to 6).
    static const QStringList &keuzes();

private:
    QComboBox *fKeuze;
    QLabel *fAantal;
    QCheckBox *fLockRemove;
    QTableWidget *fGrid;
    QPushButton *fSluiten;
    TColorSpeedBtn *fStartStop;
};

class TfrmDearchiveerInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDearchiveerInfo(QWidget *aParent = nullptr);

    QTableWidget *grid() const { return fGrid; }
    QLineEdit *edtZoeken() const { return fZoeken; }
    QPushButton *btnZoeken() const { return fZoekKnop; }
    QToolButton *btnStartStop() const { return fStartStop; }
    QAction *actTerugzettenGeselecteerd() const { return fGeselecteerd; }
    QAction *actTerugzettenAlle() const { return fAlle; }
    QLabel *lblInfo() const { return fInfo; }
    QPushButton *btnAfsluiten() const { return fAfsluiten; }

private:
    QTableWidget *fGrid;
    QLineEdit *fZoeken;
    QPushButton *fZoekKnop;
    QToolButton *fStartStop;
    QAction *fGeselecteerd;
    QAction *fAlle;
    QLabel *fInfo;
    QPushButton *fAfsluiten;
};
