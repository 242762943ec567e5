#pragma once

// The NHG figures of the year the product data carry, in the adviser's
// words: the cost limit, the higher limit with energy-saving measures, the
// loan on the market value and the guarantee fee, with the year named. The
// one text behind the financing pages' NHG help and the quick test's
// heading, so a new year's data change them both.

#include <QString>

class MaximaalProductDbT;

// The year the NHG figures of the shipped product data belong to.
int NHGNormjaar();
// "NHG 2026: ..." with the figures of aDb (the process-wide database when
// null), each defaulted to the year's figure where the database lacks it.
QString NHGUitlegTekst(MaximaalProductDbT *aDb = nullptr);

// What energy-saving measures add to the NHG loan limit on a home's value:
// the limit aWaardegrens (NormWaarde::LeengrensOpWaarde) above the value
// aMarktwaarde with the norm's margin, in whole euros; 0 when they add
// nothing.
double NHGEnergieBovenWaarde(double aMarktwaarde, double aWaardegrens, MaximaalProductDbT &aDb);
// That limit in the adviser's words where the measures lift it: "100% van
// de marktwaarde (€ 410.500) plus € 6.500 aan energiebesparende
// voorzieningen (ten hoogste 6% van de marktwaarde), samen € 417.000";
// aWaardeNaam names the value ("marktwaarde (na verbouwing)"). Empty where
// they add nothing, for the caller's own words of the plain value. The one
// wording of the maximum's explanations, so none of them names the value
// where the limit is more.
QString NHGWaardegrensTekst(double aMarktwaarde, double aWaardegrens, MaximaalProductDbT &aDb,
                            const QString &aWaardeNaam = QStringLiteral("marktwaarde"));
