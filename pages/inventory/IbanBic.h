#pragma once

// Dutch bank account numbers and IBANs: the IBAN check with its reason in
// words (ISO 13616 check digits, ISO 7064 MOD 97-10), the BIC of a Dutch IBAN,
// a Dutch IBAN made from an old account number and a bank, and a guess of the
// bank from an old account number, all over one table of Dutch banks.
// Nothing keeps state between calls; failures come back as texts.

#include <QList>
#include <QString>

struct IBANBankT
{
    QString code; // positions 5 to 8 of a Dutch IBAN
    QString bic;
    QString naam; // as the adviser sees it
};

// The banks in their fixed order; several share a code, and every search
// takes the first match from the top.
const QList<IBANBankT> &IBANBankTabel();

// A letter "A" to "Z" as its number 10 to 35; any other character as itself.
QString IBANTekenNaarGetal(QChar aTeken);

// Whether the IBAN is sound; aReden says why not (empty for a text shorter
// than 16 characters). Foreign IBANs pass after their country code.
bool ControleerIBAN(const QString &anIBAN, QString &aReden);

// A sound Dutch IBAN of 18 characters; then aBIC receives its BIC, else it
// keeps its value.
bool IsGeldigNederlandsIBAN(const QString &anIBAN, QString &aBIC);

// The BIC of the bank code in positions 5 to 8; "<onbekend>" without one.
QString ZoekBICBijIBAN(const QString &anIBAN);

// The Dutch IBAN of an account number (at most ten digits) at the bank of
// that exact name. aIBAN receives the IBAN or the reason it cannot be made
// ("ongeldig rekeningnummer", "Bank niet gevonden"); aBIC the bank's BIC or
// the empty text.
void GenereerIBAN(const QString &aRekeningnummer, const QString &aBanknaam, QString &aBIC,
                  QString &aIBAN);

// The bank an old account number most likely belongs to; the empty text
// when there is no guess.
QString BepaalBankBijRekeningnummer(const QString &aRekeningnummer);
