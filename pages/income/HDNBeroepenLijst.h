#pragma once

// The list of occupations the self-employed income page offers as a
// person's occupation. Its codes are the program's own, not the lenders'
// code list: the application sends the description under "9999 overig". The list
// ships with the program (resource "HDNkeuzelijstBeroepType.txt") and is
// read once, on first use.

#include <QString>
#include <QStringList>

#include <vector>

struct HDNBeroepT
{
    QString code;
    QString omschrijving;

    // The value the dossier keeps: the code, a blank and the description
    // ("B040 Timmerman").
    QString Waarde() const { return code + QLatin1Char(' ') + omschrijving; }
};

class HDNBeroepenLijstT
{
public:
    // The list shipped with the program, read on the first call.
    static const HDNBeroepenLijstT &Instance();

    // Reads a list from its text: one occupation a line as
    // "code;omschrijving"; lines starting with '#' and empty lines are
    // skipped. A line that is not of that form (an empty part, a code with
    // a blank) or a code given twice raises ETarvoError naming the line.
    static HDNBeroepenLijstT Lees(const QString &aTekst);

    const std::vector<HDNBeroepT> &Beroepen() const { return fBeroepen; }
    // The descriptions in list order.
    QStringList Omschrijvingen() const;
    // The entry of a stored value or of a description; none when the list
    // has no such entry.
    const HDNBeroepT *ZoekWaarde(const QString &aWaarde) const;
    const HDNBeroepT *ZoekOmschrijving(const QString &anOmschrijving) const;

private:
    std::vector<HDNBeroepT> fBeroepen;
};
