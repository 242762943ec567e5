#pragma once

// The information window "Info": the installation's folders and the versions
// of the program and its databases.

#include "ui/controls/UnsizableForm.h"

#include <QString>

class QLabel;
class QPushButton;

class TAboutForm : public TUnsizableForm
{
    Q_OBJECT
public:
    // The query cache of the persistence layer is on for every connection.
    explicit TAboutForm(bool aQueryCacheAan = true, QWidget *aParent = nullptr);

    QLabel *lblDBmap() const { return fDBmap; }
    QLabel *lblAppmap() const { return fAppmap; }
    QLabel *lblHypDB() const { return fHypDB; }
    QLabel *lblKantoorDB() const { return fKantoorDB; }
    QLabel *lblSchadeDB() const { return fSchadeDB; }
    QLabel *lblHypmaatschapDB() const { return fHypmaatschapDB; }
    QLabel *lblRenteDB() const { return fRenteDB; }
    QLabel *lblOmbrelDatum() const { return fOmbrelDatum; }
    QLabel *lblVersie() const { return fVersie; }
    QLabel *lblCacheIndicator() const { return fCacheIndicator; }
    QLabel *lblGUIOpti() const { return fGUIOpti; }

    // Fills the labels from the version record and the folders.
    void vul();

protected:
    void showEvent(QShowEvent *anEvent) override;
    void done(int aResult) override;
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    QLabel *waarde(const QString &aCaption, const QString &aName, int aRow);
    bool fade() const;

    bool fQueryCacheAan;
    QLabel *fDBmap;
    QLabel *fAppmap;
    QLabel *fHypDB;
    QLabel *fKantoorDB;
    QLabel *fSchadeDB;
    QLabel *fHypmaatschapDB;
    QLabel *fRenteDB;
    QLabel *fOmbrelDatum;
    QLabel *fVersie;
    QLabel *fCacheIndicator;
    QLabel *fGUIOpti;
    QPushButton *fOk;
    bool fFading = false;
};

// Shows the information window modally.
void ToonInfoScherm(QWidget *aParent = nullptr);
