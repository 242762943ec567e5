#pragma once

// The household expenditure norms: the reference budgets of a household of
// a given composition, one monthly amount per budget item, read from table
// "NIBUD" of the product database. A load keeps two budgets: the one of the
// latest year in the table and the one of the requested year (the latest
// when that year is missing or none was asked).

#include <QString>

#include <array>

class ProductDb;

class BlackboxNIBUDT
{
public:
    static constexpr int kAantalPosten = 29;
    // The budget items, in the order of the table's columns of that name.
    static const std::array<QString, kAantalPosten> &Posten();

    struct BegrotingT
    {
        QString optie;
        int jaar = 0;
        // Monthly amounts, by the position of the item in Posten().
        std::array<double, kAantalPosten> bedragen{};
    };

    // Empty budgets; the norms are read from aDb, or from the program's
    // product database without one.
    explicit BlackboxNIBUDT(ProductDb *aDb = nullptr);

    // Both budgets empty: every amount 0, years 0, requested year not found.
    void Leeg();

    // Loads the budgets of the option (Sleutel) for the year; year 0 asks
    // for the latest. Without a row for the option, or when the product
    // database cannot be read, every amount stays 0.
    void Laad(int anOptie, bool aTweeVolwassenen, int anAantalKinderen, int aJaar);

    // The table's key of an option: for option 1 the household, "1adults" or
    // "2adults", "_", the number of children (at most 5) and "kids"; for any
    // other option its number.
    static QString Sleutel(int anOptie, bool aTweeVolwassenen, int anAantalKinderen);

    int Optie() const { return fOptie; }
    const BegrotingT &Gevraagd() const { return fGevraagd; }
    const BegrotingT &Laatste() const { return fLaatste; }
    bool GevraagdJaarGevonden() const { return fGevraagdJaarGevonden; }

    // An item of the requested budget by its name, per month and per year
    // (12 times the monthly amount); 0 for a name that is no item.
    double Maandbedrag(const QString &aPost) const;
    double Jaarbedrag(const QString &aPost) const { return 12 * Maandbedrag(aPost); }

    static constexpr int kMaxKinderen = 5;

private:
    void lees(const QString &aSleutel, int aJaar);

    ProductDb *fDb;
    int fOptie = 0;
    BegrotingT fGevraagd;
    BegrotingT fLaatste;
    bool fGevraagdJaarGevonden = false;
};
