#pragma once

// The AEGON value-development table: per shown year the date, the
// remaining mortgage, the value of the policies, the AEGON investment
// account, the rest of a premium deposit and the net wealth, as column
// texts with their titles. Titles and columns come in the same order and
// every figure of a line belongs to the same calculation year.

#include "core/base/Dates.h"

#include <QString>
#include <QStringList>

#include <vector>

// One calculation year's figures (the first year at index 0).
struct AegonVOJaarT
{
    double hypotheek = 0;
    double polissen = 0;
    double depot = 0;
    double rekening = 0;
};

struct AegonVOInvoerT
{
    bool kapitaalPolis = false; // some years only: 1, 3, 5, 10, 15, ...
    bool spaarPolis = false;
    bool premiedepot = false;
    bool rekening = false; // an AEGON account with deposits is shown
    int jaren = 0;
    TDateTime start = 0;
    std::vector<AegonVOJaarT> perJaar;
};

struct AegonVOTabelT
{
    QStringList titels;
    QStringList kolommen; // each line ends with a carriage return
};

AegonVOTabelT AegonVOTabel(const AegonVOInvoerT &anInvoer);

// The years of a loan part: its term, one more for a part-year.
int AegonVOJaren(int aLooptijd, int aLooptijdInMnd);

// The sentence on the gross return of the investment account.
QString AegonVOBrutoRenteZin(double aRente);
