#pragma once

// The starting points of the death chapter of the personal financial
// advice: the state-pension totals of both persons, the loan parts of the
// advice with the total mortgage, and every insurance that pays out on a
// death with its cover, as plain texts at "TabelSOUitgangspuntenLeningdelen"
// and "TabelSOUitgangspuntenVerzekeringen".

#include <QString>

#include <functional>
#include <memory>

class HuidigeSituatieFieldT;
class ReportGeneratorT;
class VerzekeringBlackboxT;

// What the chapter reads of the product layer and the state-pension
// calculation; the program's defaults fill what is left empty.
struct OverlijdenBronnenT
{
    // The name of a loan product; empty for a code the product layer does
    // not know.
    std::function<QString(const QString &anArrangement)> LeningProductNaam;
    // The monthly state pension at the single-person rate for a number of
    // years not insured.
    std::function<double(int aKortingsjaren)> AOWPerMaand;
    // The person's (0 client, 1 partner) monthly amount in the year after
    // the first of the couple reaches the state-pension age.
    std::function<double(int aPersoon, const HuidigeSituatieFieldT &)> MaandbedragInAOWJaar;
};
OverlijdenBronnenT MetProgrammaOverlijdenBronnen(OverlijdenBronnenT aBronnen);

// The form of a cover: 0 level, 1 linearly decreasing, 2 annuity-shaped,
// 3 variable payout, 4 premiums returned. By name: "lineair dalend" and
// "annuitair dalend" in any letter case, anything else level; otherwise the
// form of the module's cover of that name (level without one).
int DekkingsVorm(const QString &aNaam, bool aOpNaam, const VerzekeringBlackboxT *aModule);

// The cover as the chapter words it ("Gelijkblijvend (€ 100.000)",
// "€ 100.000 annuitair dalend met 4,500% tot € 0"); a mixed policy writes
// "lineairdalend", the term-life insurances "lineair dalend".
QString FormatDekkingGemengd(const QString &aNaam, bool aOpNaam, const VerzekeringBlackboxT *aModule,
                             double aEindBedrag, double aPercentage, double aStartBedrag);
QString FormatDekkingRisico(const QString &aNaam, bool aOpNaam, const VerzekeringBlackboxT *aModule,
                            double aEindBedrag, double aPercentage, double aStartBedrag);

// The loan-part line: tab, number, ") ", the repayment form, one tab after
// a form of 23 characters or more and two after a shorter one, "€ " and
// the amount, tab, the loan product, carriage return.
QString OverlijdenLeningdeelRegel(int aNummer, const QString &aVorm, double aBedrag, const QString &aProduct);

// The whole chapter: AOW totals into the person sets that exist, and both
// texts.
void FillScenarioOverlijdenUitgangspunten(ReportGeneratorT &aGenerator, const OverlijdenBronnenT &aBronnen = {});
