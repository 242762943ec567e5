#pragma once

// The password policy of the login and of the user administration, and the
// window in which a new password is chosen.

#include "ui/controls/UnsizableForm.h"

#include <QString>

#include <optional>

class KantoorDataT;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace WachtwoordTeksten {
inline const QString kCaption = QStringLiteral("WW fout");
inline const QString kNietIdentiek = QStringLiteral("Wachtwoord en Herhaal wachtwoord zijn niet identiek.");
inline const QString kVoldoetNiet = QStringLiteral("Wachtwoord voldoet niet aan de eisen.");
inline const QString kGebruikerOnbekend = QStringLiteral("Gebruiker onbekend.");
} // namespace WachtwoordTeksten

// The character rules alone: at least 8 characters, each a capital, a small
// letter, a digit or one of "!$#%", and at least 3 of those 4 classes.
bool WachtwoordVoldoetAanTekenEisen(const QString &aWachtwoord);

// True when the new password may be stored for the user of the office;
// every refusal is shown under "WW fout". The password may not equal the
// remembered user name nor the user's surname (both case-sensitive).
bool CheckNewPassword(const QString &aInlognaam, const QString &aNieuw, const QString &aHerhaal,
                      const KantoorDataT *aKantoor, const QString &aOnthoudenNaam);
// The same against the program's current office record and the remembered
// user name.
bool CheckNewPassword(const QString &aInlognaam, const QString &aNieuw, const QString &aHerhaal);

// The window in which a new password is typed twice.
class TfrmVerplichtWW : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TfrmVerplichtWW(QWidget *aParent = nullptr);

    QLineEdit *edtUserWachtwoord() const { return fWachtwoord; }
    QLineEdit *edtUserHerhaalWachtwoord() const { return fHerhaal; }
    QPlainTextEdit *memoEisen() const { return fEisen; }
    QPushButton *btnOk() const { return fOk; }
    QPushButton *btnAnnuleren() const { return fAnnuleren; }
    // A line above the fields saying why a password is asked (hidden when empty).
    void setToelichting(const QString &aText);
    QLabel *lblToelichting() const { return fToelichting; }

private:
    QLabel *fToelichting;
    QLineEdit *fWachtwoord;
    QLineEdit *fHerhaal;
    QPlainTextEdit *fEisen;
    QPushButton *fOk;
    QPushButton *fAnnuleren;
};

// Shows the window until a password passes CheckNewPassword (a fresh window
// each time) or the user cancels (none, without a message).
std::optional<QString> VraagNieuwWachtwoord(const QString &aInlognaam, const KantoorDataT *aKantoor,
                                            const QString &aOnthoudenNaam, const QString &aToelichting = {});

// Gives every user of the office with that login name (any case) the new
// password, kept as a salted hash. The caller stores the record.
void ZetWachtwoord(KantoorDataT &aKantoor, const QString &aInlognaam, const QString &aWachtwoord);
