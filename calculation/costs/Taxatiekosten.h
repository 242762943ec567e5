#pragma once

// Brokerage and valuation costs from the mortgage cost settings, as a
// function of an amount (the mortgage amount or the property value the
// calling page passes). Each calculation object holds its amount (never
// negative) and four result figures that all carry the one computed value.

class HypInstellingenT;

// An amount (never negative) and the four result figures that all carry
// the one cost of it.
class KostenOverBedragT
{
public:
    using RekenT = double (*)(double, const HypInstellingenT *);
    // Ignored when unchanged; a negative amount counts as 0; recomputes.
    void setBedrag(double aBedrag);
    double getBedrag() const { return fBedrag; }
    double getUitkomst(int anIndex) const { return fUitkomst[anIndex & 3]; }

protected:
    KostenOverBedragT(RekenT aReken, double aBedrag, const HypInstellingenT *aInstellingen);

private:
    void bereken();

    RekenT fReken;
    double fBedrag = 0;
    double fUitkomst[4] = {};
    const HypInstellingenT *fInstellingen;
};

class CourtageCalculationT : public KostenOverBedragT
{
public:
    explicit CourtageCalculationT(double aBedrag, const HypInstellingenT *aInstellingen = nullptr)
        : KostenOverBedragT(&BerekenCourtage, aBedrag, aInstellingen)
    {
    }

    // The tiered "Courtage" sum of the amount, whole euros; no VAT.
    static double BerekenCourtage(double aBedrag, const HypInstellingenT *aInstellingen = nullptr);
};

class TaxatiekostenCalculationT : public KostenOverBedragT
{
public:
    explicit TaxatiekostenCalculationT(double aBedrag, const HypInstellingenT *aInstellingen = nullptr)
        : KostenOverBedragT(&BerekenTaxatiekosten, aBedrag, aInstellingen)
    {
    }

    // The settings' fixed amount when they say so; else (1 + VAT) × the
    // larger of the minimum and the tiered "Taxatiekosten" sum, whole euros.
    static double BerekenTaxatiekosten(double aBedrag, const HypInstellingenT *aInstellingen = nullptr);
    // The planner's formula: the fixed amount when the settings say so; else
    // (1 + VAT) × (the amount × 0.00095 kept between 196 and 319, + 84.50),
    // whole euros.
    static double BerekenTaxatiekostenVast(double aBedrag, const HypInstellingenT *aInstellingen = nullptr);
};

// The default valuation costs of a property value, as the situation pages
// take them.
double berekenTaxatiekosten(double aWaarde, const HypInstellingenT *aInstellingen = nullptr);
