#pragma once

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class HistoryArrayFieldT;
class NewDossierHistoryDataT;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The small modal windows that go with the browse window. Each is run
// through the program's form runner (RunBrowseDialog), so a test answers it
// without a real modal loop.

// "Historie hypotheekberekening": the status history of one calculation,
// newest first. A double click shows the complete accompanying information;
// "Toon verschillen" hands two snapshots to the comparison.
class TGeschiedenisDlg : public QDialog
{
    Q_OBJECT
public:
    // Columns of the list.
    enum ColumnT { colDatum, colTPAcceptant, colHKAcceptant, colTPStatus, colHKStatus, colSnapshot, colInfo };

    explicit TGeschiedenisDlg(QWidget *aParent = nullptr);

    // One row per item of the list (head-office or intermediary history).
    // The items must outlive the dialog: the comparison receives them.
    void fill(HistoryArrayFieldT &aHistory);
    // "Historie  " + client + ", " + description.
    void setCalculation(const QString &aNaamClient, const QString &anOmschrijving);

    QTreeWidget *list() const { return fList; }
    QPushButton *btnOK() const { return fOK; }
    QPushButton *btnVerschillen() const { return fVerschillen; }
    // The history item of a list row; nullptr outside the list.
    NewDossierHistoryDataT *itemAt(int aRow) const;

    // The comparison of two snapshots (older first). Without it "Toon
    // verschillen" stays disabled with kGeenVergelijking as its tip.
    static inline const QString kGeenVergelijking =
        QStringLiteral("Het vergelijken van twee versies is bij deze lijst niet mogelijk.");
    std::function<void(NewDossierHistoryDataT &anOlder, NewDossierHistoryDataT &aNewer)> onShowDifferences;

    // What the list's events run (public for tests).
    void showInfoOf(int aRow);
    void showDifferences();
    void updateButtons();

    int execute();

private:
    QList<int> selectedRows() const;

    QTreeWidget *fList;
    QPushButton *fOK;
    QPushButton *fVerschillen;
    QList<NewDossierHistoryDataT *> fItems; // in list order
};

// A check-box list dialog ("Geldverstrekker Selectie" and the insurer one):
// the caller fills the list and reads the check marks; rows sort by text.
class TfrmMaatschappijSelectie : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMaatschappijSelectie(const QString &aCaption = QStringLiteral("Geldverstrekker Selectie"),
                                      const QString &aText = QStringLiteral("Selecteer de geldverstrekkers die u wilt gebruiken"),
                                      QWidget *aParent = nullptr);
    QListWidget *list() const { return fList; }
    QPushButton *btnOK() const { return fOK; }
    QPushButton *btnAnnuleren() const { return fAnnuleren; }

    // One row with its check mark; aKey comes back from checkedKeys.
    void addItem(const QString &aText, bool aChecked, const QString &aKey = {});
    // The keys (or texts, for rows without a key) of the checked rows in list order.
    QStringList checkedKeys() const;

    int execute();

private:
    QListWidget *fList;
    QPushButton *fOK;
    QPushButton *fAnnuleren;
};
