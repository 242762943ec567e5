#pragma once

// Two small sets of the advice-variable pass: the bank guarantee of the
// bought home (the sellers, the costs and the guarantee's period) and the
// solar panels the adviser specified (the household's figures and the
// number of panels its use needs). The policies block (PolisStappen.h)
// runs both and writes the sets.

#include "core/base/Types.h"

#include <QString>

#include <optional>

class BankgarantieDataT;
class BankgarantieVariabelenT;
class BesparingDataT;
class ReportGeneratorT;
class ZonnepaneelVariabelenT;

// ---- Bank guarantee

// "J. van Dijk": initials, prefix and surname, empty parts left out.
QString BankgarantieVerkoperNaam(const QString &aVoorletters, const QString &aVoorvoegsel, const QString &anAchternaam);
// "Dorpsstraat 12 a, 1234 AB Utrecht"; a house number of 0 (none entered)
// is left out.
QString BankgarantieVerkoperAdres(const QString &aStraat, int aHuisnummer, const QString &aToevoeging,
                                  const QString &aPostcode, const QString &aWoonplaats);
// The set from a guarantee: with two sellers both names joined by "  en "
// and, unless they share one address, both addresses by " / ". The end
// date: 24 months after the guarantee's start for a new-build guarantee
// order, else 30 days after the calculation's start (none: no end date).
void VulBankgarantieVariabelen(BankgarantieVariabelenT &v, const BankgarantieDataT &aGarantie, double aKosten,
                               std::optional<TDateTime> aBerekeningStart);
// The set from the collateral of the current situation; marks it filled.
// The policies block runs it for a template with "DocVarBankgarantie"
// whose collateral asks for a bank guarantee under its guarantee flag.
void FillBankgarantieVariables(ReportGeneratorT &aGenerator);

// ---- Solar panels

// The panels a yearly use needs on a roof orientation, rounded up; empty
// (-999) when the orientation yields nothing.
int ZonnepanelenNodig(int aVerbruikKWh, int aLiggingDak);
void VulZonnepaneelVariabelen(ZonnepaneelVariabelenT &v, const BesparingDataT &aBesparing);
// The set from the dossier's first savings check; false, leaving the set
// alone, when the dossier has none. The policies block runs it when the
// dossier has solar panels specified.
bool FillZonnepaneelVariables(ReportGeneratorT &aGenerator);
