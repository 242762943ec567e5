#pragma once

// "Aanvullen van verplichte gegevens": asks the citizen service numbers
// (BSN) a dossier needs when the calculation it is made from lacks them, and
// accepts only numbers that pass the eleven-test.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace DossierBSNTeksten {
inline const QString kTitel = QStringLiteral("Aanvullen van verplichte gegevens");
inline const QString kLabel = QStringLiteral("Burgerservicenummer van ");
inline const QString kOngeldig = QStringLiteral("Het opgegeven %1 is geen geldig nummer.");
inline const QString kGeannuleerd = QStringLiteral(
    "Zonder geldige burgerservicenummer(s) kan geen dossier worden aangemaakt.\rDe actie is geannuleerd.");
} // namespace DossierBSNTeksten

class TfrmDossierBSNdialog : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDossierBSNdialog(QWidget *aParent = nullptr);

    // "Ok": both visible numbers must pass the eleven-test; otherwise the
    // adviser is told which one and the dialog stays open.
    void btnOkClick();
    // Nine digits as three groups of three separated by blanks.
    static QString Opgemaakt(const QString &aBSN);

    QLabel *lblBSNclientPre, *lblBSNpartnerPre, *lblBSNclientPost, *lblBSNpartnerPost;
    QLineEdit *edtBSNclient, *edtBSNpartner;
    QPushButton *btnOk;

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;
};

// Shows the dialog (through the program's form runner) for the client and,
// aMetPartner, the partner; the given numbers are proposed without points.
// On OK both come back formatted (Opgemaakt) and the result is true; any
// other close says the action is cancelled and gives both empty.
bool VraagBSN(const QString &aClientNaam, const QString &aPartnerNaam, bool aMetPartner, QString &aPartnerBSN,
              QString &aClientBSN, QWidget *aParent = nullptr);
