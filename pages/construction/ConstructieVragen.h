#pragma once

// What the pages of a loan part ask the construction they lie in: which
// loan part is the last filled one, and the construction's totals. The
// construction process answers; a page that runs outside one takes the
// calculation's own figures.

class LeningdeelDataT;

class ConstructieVragenT
{
public:
    virtual ~ConstructieVragenT() = default;
    virtual bool isLaatsteLeningdeel(const LeningdeelDataT &aLeningdeel) const = 0;
    // The mortgage total and the box-3 total of the construction (for a
    // conversion including the current parts), and the calculation's box-3
    // part.
    virtual double getHypotheekTotaal() const = 0;
    virtual double getBox3Totaal() const = 0;
    virtual double getBedragBox3() const = 0;
    // BedragBox1 and BedragBox3 summed over the loan parts with an
    // Arrangement, as stored.
    virtual double getSomBox1() const = 0;
    virtual double getSomBox3() const = 0;
};
