#pragma once

// The send's question for the lender's contact person: the application
// names the office user, and a user whose surname or initials were never
// typed (a fresh installation's "Admin") would go out as "Administrator,
// XXX". The adviser types them once; the send stores them with the user on
// tab "Gebruikers" of the office settings, so the next send does not ask.

#include "pages/hdn/HDNVerzendDiensten.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace HDNContactpersoonTeksten {
// Where no question can be asked: the tab of the office settings that
// keeps the name.
inline const QString kInstellingen = QStringLiteral(
    "Voordat u de aanvraag kunt versturen dient u in de kantoorinstellingen, tabblad Gebruikers,\ruw "
    "achternaam en voorletters in te vullen: de geldverstrekker kent u als contactpersoon.\rVul uw "
    "naam in, u hoeft deze hypotheekberekening hiervoor niet af te sluiten.");
// The question cancelled: nothing goes.
inline const QString kGeannuleerd = QStringLiteral(
    "De aanvraag is niet verstuurd: zonder uw achternaam en voorletters kent de geldverstrekker geen "
    "contactpersoon.\rU kunt ze bij het volgende versturen invullen, of in de kantoorinstellingen, tabblad "
    "Gebruikers.");
} // namespace HDNContactpersoonTeksten

// The office user the application names has no surname or no initials
// (an office without users names no contact person: false).
bool HDNContactpersoonOntbreekt(const HDNKantoorGegevensT &aKantoor);

// The office user's name as the office record holds it.
HDNContactpersoonT HDNKantoorContactpersoon(const HDNKantoorGegevensT &aKantoor);

// The name as it will be kept: every part without outer spaces.
HDNContactpersoonT ContactpersoonGeschoond(const HDNContactpersoonT &aNaam);

// Why the name cannot be the contact person's (the Dutch line the dialog
// shows), empty when it can: a surname with letters and no digits (and not
// the installation's "Administrator"), initials
// of letters (with dots, spaces or hyphens between) and no more than the
// message's six characters without dots and spaces.
QString ContactpersoonFout(const HDNContactpersoonT &aNaam);

// Shows the dialog offered aHuidig (the record's values) through the
// program's form runner; the trimmed name on OK, none on cancel.
std::optional<HDNContactpersoonT> VraagContactpersoon(const HDNContactpersoonT &aHuidig, QWidget *anOwner = nullptr);

class TdlgContactpersoon : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgContactpersoon(QWidget *anOwner = nullptr);

    void Toon(const HDNContactpersoonT &aNaam);
    HDNContactpersoonT Naam() const;

    QLabel *lblUitleg() const { return fUitleg; }
    QLineEdit *edtAchternaam() const { return fAchternaam; }
    QLineEdit *edtTussenvoegsel() const { return fTussenvoegsel; }
    QLineEdit *edtVoorletters() const { return fVoorletters; }
    QPushButton *btnOk() const { return fOk; }
    QPushButton *btnAnnuleer() const { return fAnnuleer; }

    // OK closes only with a name ContactpersoonFout accepts; the refusal is
    // shown and the focus goes to the field it names. Cancel always closes.
    void done(int aResult) override;

private:
    QLabel *fUitleg;
    QLineEdit *fAchternaam;
    QLineEdit *fTussenvoegsel;
    QLineEdit *fVoorletters;
    QPushButton *fOk;
    QPushButton *fAnnuleer;
};
