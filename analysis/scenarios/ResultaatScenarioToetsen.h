#pragma once

#include "analysis/scenarios/NabestaandeLasten.h"
#include "core/base/Types.h"

#include <memory>

class BlackboxMaximaalT;
class MaximaalProductDbT;
class TMinimaalBenodigdInkomenCHFData;

// What the rows of one engine share for their maximum-mortgage tests: the
// product database, the one-lender test they fill in turn, the last
// minimum-income record (input and result, created empty on first use) and
// the facts of the scenario the tests read.
struct ResultaatToetsOmgevingT
{
    MaximaalProductDbT &productDb;
    BlackboxMaximaalT &maximaal;
    std::unique_ptr<TMinimaalBenodigdInkomenCHFData> &minimaalCache;
    int soort = 8;
    // 1 January of the scenario's year.
    TDateTime scenarioStart = 0.0;
    bool heeftPartner = false;
    // The kind of dwelling of the advice, or of the current home.
    int soortWoning = 0;
    // The part of the advice's loan the income test keeps outside the
    // financing cost for the home's energy label and measures, as the
    // maximum-mortgage test counts it; the minimum income carries the rest
    // and every year's maximum holds it.
    double energieBuitenToets = 0;
    // The alimony paid to an ex-partner that the advice's maximum takes off
    // the test income, per year, of the client [0] and the partner [1], and
    // the day each ends (0: it does not). A year's test counts it while it
    // still runs on 1 January.
    double alimentatieBetaald[2] = {0, 0};
    TDateTime alimentatieEinde[2] = {0, 0};
    double alimentatieInJaar(int aPersoon, int aJaar) const;
    // The credits the survivor of a death answers for (set for the death
    // scenario of a couple's advice).
    NabestaandeLastenT nabestaandeLasten{};
    // From the scenario's year on, only the survivor counts.
    bool naOverlijden(int aJaar) const;
};
