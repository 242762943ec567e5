#pragma once

// The investment-account set of the advice documents ("bel" variables):
// one account linked to a loan part of the advice, with its product's name
// and funds, its deposits, its risk profiles and the questionnaire the
// client completed for it; besides, the bonds of a "VSMOBL" account and the
// two answers of a "MAXNAV" account when the template asks for them. With
// accounts at several loan parts the adviser chooses which one the document
// describes (DocumentOnderwerp.h); when the caller fills the variables
// itself, the account of the highest loan part is taken.

#include "products/contract/BlackboxContractRecords.h"

#include <QString>

#include <optional>
#include <vector>

class ExtraStortingenFieldT;
class ReportGeneratorT;

// What the product layer tells of an investment product.
struct BeleggingsProductT
{
    QString Naam;
    bool HeeftFondsen = false;
    std::vector<BlackBoxFondsT> Fondsen;
};

// The deposits of an account as the set prints them; a later entry of a
// sort replaces an earlier one. Single withdrawals are not printed.
struct BeleggingStortingenT
{
    double Aanvangsstorting = 0;  // a single deposit
    double Storting = 0;          // a periodic deposit
    QString StortingTermijn;      // its term's name
    double Onttrekking = 0;       // a periodic withdrawal
    QString OnttrekkingTermijn;   // its term's name
};
BeleggingStortingenT BeleggingStortingen(const ExtraStortingenFieldT &someStortingen);

// The bonds a single deposit buys at 100 each after the purchase costs (a
// percentage): the deposit less costs rounded to whole euros (halves to
// even), then divided by 100.
double BeleggingAantalObligaties(double aStorting, double anAankoopkosten);

// The two answers of a MAXNAV account ("MNAV1=d#MNAV2=d#"); an answer that
// is not one of the known texts stays empty (not written).
struct MaxNavAntwoordenT
{
    std::optional<QString> Antwoord1;
    std::optional<QString> Antwoord2;
};
MaxNavAntwoordenT MaxNavAntwoorden(const QString &someAntwoorden);

// The number of funds as one character: the digits below 10, "A" from 10.
QString BeleggingAantalFondsenTekst(int anAantal);

// Fills the set from the accounts of the generator's calculation; nothing
// when no loan part has an account.
void FillBeleggingsrekeningVariables(ReportGeneratorT &aGenerator);
