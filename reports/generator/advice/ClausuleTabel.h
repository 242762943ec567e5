#pragma once

// The tables of the product clauses, kept as rows of the text catalogue so
// that a new product or cover is a row and not code. A row is a catalogue
// line
//
//     Table#rank#condition=text
//
// where the condition is "*" (always) or one or more "feature:value,value"
// joined by "&" (every feature must have one of its values). The rows of a
// table are tried by rank (a whole number), lowest first; the first whose
// condition holds gives the text, with its placeholders filled as every
// catalogue text. A table without a matching row answers nothing, which is
// how optional sentences (extra notes, endings) stay away.

#include "reports/generator/advice/GeneratorTeksten.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

// The features of one product that the conditions test ("code" "SNSBSP",
// "vorm" "8", "verzekerden" "2", ...).
using ClausuleKenmerkenT = QHash<QString, QString>;

class ClausuleTabelT
{
public:
    explicit ClausuleTabelT(const GeneratorTekstenT &aCatalogus = GeneratorTekstenT::Instance())
        : fCatalogus(aCatalogus)
    {
    }

    // The catalogue key of the row that holds for these features, or none.
    std::optional<QString> Rij(const QString &aTabel, const ClausuleKenmerkenT &someKenmerken) const;
    // The text of that row with its placeholders filled; empty when no row
    // holds.
    QString Kies(const QString &aTabel, const ClausuleKenmerkenT &someKenmerken,
                 std::initializer_list<std::pair<const char *, QString>> someWaarden = {}) const;
    // The text of a fixed fragment.
    QString Tekst(const QString &aSleutel,
                  std::initializer_list<std::pair<const char *, QString>> someWaarden = {}) const
    {
        return fCatalogus.Tekst(aSleutel, someWaarden);
    }

    // The keys of a table's rows (to check a catalogue).
    QStringList Rijen(const QString &aTabel) const;
    // Whether a condition holds for the features.
    static bool Geldt(const QString &aVoorwaarde, const ClausuleKenmerkenT &someKenmerken);

private:
    const GeneratorTekstenT &fCatalogus;
};
