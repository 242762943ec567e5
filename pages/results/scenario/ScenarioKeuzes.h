#pragma once

// The scenarios the result page offers under "Scenario", in one table: the
// kind, the option's bit in the page's options, the option text, the name in
// the page's header and the anchor of the kind in the column help. The
// options are added in the table's order; options 0 offer all six.

#include <QString>
#include <QStringList>

namespace ScenarioKeuzes {

inline constexpr int kAlleOpties = 0;
inline const QString kLangLeven = QStringLiteral("Pensioen (lang leven)");

// The option texts of a set of option bits (2, 4, 16, 8, 64, 32), in that
// order; 0 gives all six.
QStringList opties(int anOpties);
// The kind of an option text (exact); 8 ("Lasten overzicht") for none.
int soortVan(const QString &anOptie);
// The option text of a kind; empty for a kind without one.
QString optieVan(int aSoort);
// "Scenario Overlijden", ..., "Lasten overzicht"; empty for a kind without an option.
QString kopNaam(int aSoort);
// "_TocOVL", ...; empty for kinds without a section of their own.
QString anker(int aSoort);
// The option to select for the remembered kind among those offered: its
// own, else "Pensioen (lang leven)"; -1 when neither is offered.
int keuzeIndex(const QStringList &someOpties, int anOnthouden);

} // namespace ScenarioKeuzes
