#pragma once

// The occupation table: every occupation the employment pages offer, in a
// fixed order, with a code and an occupation class. The table ships with
// the program (resource "beroepen.txt") and is read once, at start-up or on
// first use; it does not change while the program runs.

#include <QString>
#include <QStringList>

#include <vector>

struct BeroepT
{
    QString naam;
    int code = 0;   // 0 to 8
    int klasse = 0; // 0 to 5
};

class BeroepenTabelT
{
public:
    // The table shipped with the program, read on the first call.
    static const BeroepenTabelT &Instance();

    // Reads a table from its text: one occupation a line as
    // "naam;code;klasse"; lines starting with '#' and empty lines are
    // skipped. A line that is not of that form, or whose code or class is
    // out of range, raises ETarvoError naming the line.
    static BeroepenTabelT Lees(const QString &aTekst);

    const std::vector<BeroepT> &Beroepen() const { return fBeroepen; }
    int Count() const { return int(fBeroepen.size()); }
    // The names in table order.
    QStringList Namen() const;
    // What an occupation choice offers: the names, then "Overig".
    QStringList Keuzelijst() const;

    static const QString kOverig;

private:
    std::vector<BeroepT> fBeroepen;
};
