#pragma once

// The rules of the non-life documents' variables that need no document: the
// figures of the separately priced insurer's package (policy and renewal
// costs, the rebuild-value meter's percentages) and the package insurer's
// premiums, priced afresh as yearly amounts. The fills of the generator
// write what these give; the tests check them here.

#include <QString>

class DataDateFieldT;
class SchadeAllHerbouwwaardemeterDataT;
class SchadeDataT;

// The fill-in line a Goudse document shows for a text the client has not
// given: 21 underscores.
inline const QString kSchadeInvulRegel = QStringLiteral("_____________________");

// A date field as a date variable: its day count, or the empty number.
double SchadeDocumentDatum(const DataDateFieldT &aVeld);

// ---- the separately priced insurer's package ---------------------------------------------------

// The number of chosen covers among home, contents and liability.
int AantalGoudseDekkingen(const SchadeDataT &aSchade);

// "Poliskosten": 6.00 for a single premium; else 3.75 for one cover, 6.00
// for two or three; none (-999, written empty) without a cover.
double GoudsePoliskosten(const SchadeDataT &aSchade);

// The renewal costs of a package of aPakketBedrag: (P + K) × tax + K, with
// K 6.00 for a single premium and 0.57 otherwise, and the insurance tax of
// the year (schade_kosten::kAssurantiebelasting, 21 % in 2026), so that P
// plus these costs, (P + K) × 1.21, is the summary's package total.
double GoudseProlongatieKosten(double aPakketBedrag, bool aKoopsom);

// The home and contents start dates differ from the liability's.
bool HeeftAndereVerzDatums(const SchadeDataT &aSchade);

// The rebuild-value meter's figures as the document shows them; whole
// percentages.
struct HerbouwMeterCijfersT
{
    double prijsPerM3 = 0;
    int dakEnConstructie = 0;
    int gevel = 0;
    int fundering = 0;
    int keuken = 0;
    int badkamer = 0;
    int afwerking = 0;
    int logistiek = 0;
    int provincie = 0;
    // 10 for a house below 250 m³, as the meter adds it to the value the
    // document shows.
    int kleineInhoud = 0;

    int kortingOpslag() const { return dakEnConstructie + gevel - fundering; }
    int afbouw() const { return keuken + badkamer + afwerking; }
    int overigeKortingen() const { return kleineInhoud + logistiek - provincie; }
    int totaal() const { return kortingOpslag() + afbouw() + overigeKortingen(); }
};
HerbouwMeterCijfersT BerekenHerbouwMeterCijfers(const SchadeAllHerbouwwaardemeterDataT &aMeter);

// ---- the package insurer ------------------------------------------------------------------------

// The number of the risk postcode: its first four characters when the
// postcode is exactly seven long and they are digits; else 0 (the rule of
// the calculation's premiums).
int PostcodeCijfers(const SchadeDataT &aSchade);

// Any of the four extra contents amounts is other than "Standaard".
bool HeeftExtraInboedel(const SchadeDataT &aSchade);

// The five cover premiums, their sum, the insurance tax and the total with
// tax, always per year (whatever term the calculation pays in).
struct UnigarantPremiesT
{
    double woonhuis = 0;
    double inboedel = 0;
    double aansprakelijkheid = 0;
    double rechtsbijstand = 0;
    double ongevallen = 0;
    double som = 0;
    double assurantiebelasting = 0;
    double totaal = 0;

    // The same amounts per month: a twelfth of each.
    UnigarantPremiesT perMaand() const;
};
UnigarantPremiesT BerekenUnigarantPremies(const SchadeDataT &aSchade);
