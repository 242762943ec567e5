#pragma once

// Dutch address and number checks shared by the pages of many parts of the
// program (person page, collateral item, office administration, non-life):
// the postcode format, the lookup of street, town and telephone area code in
// the postcode database, the house-number series check, the province of a
// postcode, and the 11-tests of a citizen service number and of a nine-digit
// bank account number. Questions go through the program's message dialog.

#include <QString>

class ControlAdapterT;
class QVariant;
class StringControlAdapterT;

// The text without spaces and full stops.
QString ZonderSpatiesEnPunten(const QString &aText);
// The same for a variant; a null or empty variant gives the empty text.
QString ZonderSpatiesEnPuntenVariant(const QVariant &aValue);

// Four digits and two letters, with or without spaces ("1234 ab", "1234AB").
bool IsGeldigePostcode(const QString &aPostcode);

// Looks the postcode up and takes its street and town over into the texts,
// and its area code into the telephone text when that is empty or ends in
// "-". An entered address that differs is replaced only when the adviser
// agrees; with two addresses the adviser chooses; a valid postcode the
// postcode data does not hold is told to the adviser. True when the address
// was taken over or there was nothing to look up (an invalid postcode).
bool ZoekPostcodeAdresNetnummer(const QString &aPostcode, QString &aStraat, QString &aPlaats,
                                QString &aTelefoon);
// The same lookup without a telephone number.
bool ZoekPostcodeAdres(const QString &aPostcode, QString &aStraat, QString &aPlaats);

// What a lookup that asks nothing found: a page that looks up while the
// adviser types may neither take the focus nor her keys, so it fills only
// what is empty and keeps its message for when she has left the address.
struct PostcodeUitkomstT
{
    // Street and town (and the area code, as above) were written; of a
    // postcode whose place is known by its digits only, the town alone.
    bool overgenomen = false;
    // For the adviser, in a line on the page; empty when there is nothing
    // to say (a found address taken over, an invalid postcode, no data).
    QString melding;
};
// The lookup without questions: the one address found is taken over when
// the entered street and town are empty or the same; an entered address
// that differs stays, and so does an entered one of two addresses found;
// otherwise the message says what the postcode data hold. A postcode the data
// do not hold fills nothing, except an empty town where the data know the
// town of its four digits; the message says so either way.
PostcodeUitkomstT ZoekPostcodeAdresZonderVragen(const QString &aPostcode, QString &aStraat, QString &aPlaats,
                                                QString &aTelefoon);
// The same lookup without a telephone number.
PostcodeUitkomstT ZoekPostcodeAdresZonderVragen(const QString &aPostcode, QString &aStraat, QString &aPlaats);

// Whether the house number lies in a series of the postcode; a number
// outside asks the adviser whether to go on. Blank, unconvertible numbers,
// unknown postcodes and a missing database pass. aOmschrijving names the
// house number in the question ("" for none).
bool ControleerHuisnummerReeks(const QString &aPostcode, const QString &aHuisnummer,
                               const QString &aOmschrijving);
// The same for a page's postcode control and house-number control (a text or
// a whole-number control): an empty postcode passes, an invalid one fails.
bool ControleerPostcodeHuisnummer(const StringControlAdapterT &aPostcode,
                                  const ControlAdapterT &aHuisnummer, const QString &aOmschrijving);

// The province code of a postcode as the lender rules number them (1
// Amsterdam to 16 Zuid-Holland without Rotterdam and The Hague); 0 when none
// is found.
int ZoekProvincie(const QString &aPostcode);

// The 11-test of a citizen service number; spaces and full stops are ignored,
// anything but nine digits fails.
bool IsGeldigBSN(const QVariant &aNummer);
// The 11-test of a nine-digit bank account number, likewise.
bool IsGeldigBankrekeningnummer(const QString &aNummer);
