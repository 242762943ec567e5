#pragma once

// What the policies chapter of both advice documents says about cover at a
// death: the term-life cover the lender asks for this mortgage (the figure
// the construction's validation names, from the same check) and, when the
// advice holds no such cover, the adviser's reason from the motivation on
// the results page, or that none was given. A lender that asks nothing and
// an advice with nothing to say leave the text empty.
//
//   FillOverlijdensdekkingAdvies(generator);   // both documents' variables

#include <QString>

#include <functional>
#include <optional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class ReportGeneratorT;

// The lender's demand as its death-cover check works it out, with the
// covers the construction holds.
struct VereisteOverlijdensdekkingT
{
    double Bedrag = 0.0;      // 0: the lender asks no cover
    bool BeideLevens = false; // on both lives, else on the first applicant's
    double DekkingClient = 0.0;
    double DekkingPartner = 0.0;
};

struct OverlijdensdekkingAdviesT
{
    std::optional<VereisteOverlijdensdekkingT> Vereist; // none: the check could not be run
    bool HeeftPartner = false;
    QString Reden; // the adviser's motivation, as printed (may be empty)
};

// The paragraph; empty when there is nothing to say.
QString OverlijdensdekkingAdviesTekst(const OverlijdensdekkingAdviesT &anAdvies);

// The lender whose rules judge the construction, as its validation page
// takes it: that of the first filled loan part's product, else the lender
// the pages selected last; 0 none.
int ValidatieMaatschappij(const HypotheekBerekeningItemDataT &anItem);

// Runs the lender's whole-mortgage check of the calculation and reads the
// cover it asks; none without a lender, its rules or the product layer.
using VereisteOverlijdensdekkingBronT = std::function<std::optional<VereisteOverlijdensdekkingT>(
    HypotheekBerekeningItemDataT &, const HuidigeSituatieFieldT &)>;
std::optional<VereisteOverlijdensdekkingT> ProgrammaVereisteOverlijdensdekking(HypotheekBerekeningItemDataT &anItem,
                                                                               const HuidigeSituatieFieldT &aSituatie);

// Writes "OverlijdensdekkingAdvies" (the paragraph) and
// "HeeftOverlijdensdekkingAdvies" into the generator's document; the source
// defaults to the program's check.
void FillOverlijdensdekkingAdvies(ReportGeneratorT &aGenerator, const VereisteOverlijdensdekkingBronT &aBron = {});
