#pragma once

// The small dialogs of the office administration: the new office, the
// survey-service user and its answer, and the logo test.

#include "ui/controls/UnsizableForm.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace NieuwKantoorTeksten {
inline const QString kTitel = QStringLiteral("Aanmaken van een nieuw kantoor");
inline const QString kNotitie = QStringLiteral("(De kantoorinlogcode moet gelijk zijn aan het kantoornummer van het kantoor)");
inline const QString kCodeLeeg = QStringLiteral("Kantoor inlogcode mag niet leeg zijn.");
inline const QString kNaamLeeg = QStringLiteral("De naam moet opgegeven worden.");
inline const QString kAlleenCijfers = QStringLiteral("Er mogen alleen cijfers voorkomen in de inlogcode");
} // namespace NieuwKantoorTeksten

// "Aanmaken van een nieuw kantoor": the office code, the company name and
// the password of the new office's "Admin".
class TFrmAanmakenNieuwKantoor : public TUnsizableForm
{
    Q_OBJECT
public:
    // The password policy for the new "Admin" (shows its own refusals).
    using WachtwoordCheckT = std::function<bool(const QString &aWachtwoord, const QString &aHerhaal)>;
    // Creates the office; raises on failure.
    using MaakKantoorT = std::function<void(const QString &aCode, const QString &aNaam, const QString &aWachtwoord)>;

    TFrmAanmakenNieuwKantoor(WachtwoordCheckT aCheck, MaakKantoorT aMaak, QWidget *aParent = nullptr);

    void setNotitie(const QString &aTekst);
    // "Aanmaken": checks the input, creates the office and closes.
    void aanmaken();

    QLineEdit *edtinlogkantoor = nullptr;
    QLineEdit *edtBedrijfsnaam = nullptr;
    QLineEdit *edtAdminWachtwoord = nullptr;
    QLineEdit *edtAdminHerhaalWachtwoord = nullptr;
    QLabel *lblNotitie = nullptr;
    QLabel *lblUitleg = nullptr;
    QPushButton *btnAanmaken = nullptr;
    QPushButton *btnAnnuleren = nullptr;

private:
    WachtwoordCheckT fCheck;
    MaakKantoorT fMaak;
};

// "KTO gebruikers beheren": the new survey user's sex, name, function and
// e-mail address.
class TfrmKTOAbo : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TfrmKTOAbo(QWidget *aParent = nullptr);

    QRadioButton *rbMan = nullptr;
    QRadioButton *rbVrouw = nullptr;
    QLineEdit *edtNaam = nullptr;
    QLineEdit *edtFunctie = nullptr;
    QLineEdit *edtEmail = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuleren = nullptr;
};

// "KTO gebruikersgegevens": the user name and password the survey service
// gave the new user.
class TfrmKTOAboGegevens : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TfrmKTOAboGegevens(QWidget *aParent = nullptr);

    QPlainTextEdit *memAbo = nullptr;
};

// "Logo test": the chosen picture with the question whether to install it;
// "Ja, installeer" accepts.
class TfrmTestLogo : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TfrmTestLogo(const QString &aBestand, QWidget *aParent = nullptr);

    // Fits the window to the picture (its timer does this once, 100 ms
    // after creation).
    void pasGrootteAan();

    QLabel *Image1 = nullptr;
    QLabel *lblVraag = nullptr;
    QWidget *pnlKnoppen = nullptr;
    QPushButton *btnJa = nullptr;
    QPushButton *btnNee = nullptr;
};
