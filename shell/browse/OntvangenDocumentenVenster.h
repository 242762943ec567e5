#pragma once

// The head office's window of the documents an intermediary sent for one
// application ("Verwerken binnengekomen documenten van: " + client): the
// files of "VOORHK" with name and date, opening one, and moving one into the
// application's exchange folder once it has been dealt with.

#include <QDialog>

#include <functional>

class OntvangenDocumentenT;
class QPushButton;
class QTreeWidget;

class TfrmOntvangenDocumenten : public QDialog
{
    Q_OBJECT
public:
    // Opens a file with the desktop; false when it could not.
    using OpenerT = std::function<bool(const QString &aPad)>;
    // A message to the user.
    using MeldT = std::function<void(const QString &aTekst)>;

    TfrmOntvangenDocumenten(OntvangenDocumentenT &aDocumenten, const QString &aCaption, OpenerT anOpener, MeldT aMeld,
                            QWidget *aParent = nullptr);

    QTreeWidget *lijst() const { return fLijst; }
    QPushButton *btnOpenen() const { return fOpenen; }
    QPushButton *btnVerplaatsen() const { return fVerplaatsen; }
    QPushButton *btnOK() const { return fOK; }

    // The rows' contents again from the folder.
    void vulLijst();
    void openen();
    void verplaatsen();

private:
    QList<int> geselecteerd() const;
    void werkKnoppenBij();

    OntvangenDocumentenT &fDocumenten;
    OpenerT fOpener;
    MeldT fMeld;
    QTreeWidget *fLijst;
    QPushButton *fOpenen;
    QPushButton *fVerplaatsen;
    QPushButton *fOK;
};

// Shows the window through the program's form runner.
void ToonOntvangenDocumenten(OntvangenDocumentenT &aDocumenten, const QString &aCaption,
                             TfrmOntvangenDocumenten::OpenerT anOpener, TfrmOntvangenDocumenten::MeldT aMeld);
