#pragma once

#include <QString>
#include <QStringList>

// The demonstration CRM program "SarvelCRM.exe" ("Demonstratie"): asked
// "R Naam C <text>" it answers on its standard output "?" and an XML list of
// the demonstration relations whose name holds the text (case ignored; an
// empty text lists them all). Each relation has its persons and addresses
// as the CRM link reads them; "Referentie" is the reference household (two
// persons, a rented home and the property it buys), "Bakker" a single
// client without a collateral address, "Familie Smit" a relation of three
// persons (listed without persons). Any other command answers an empty list.
namespace si::sarvelcrm {

QString antwoord(const QStringList &anArgumenten);

} // namespace si::sarvelcrm
