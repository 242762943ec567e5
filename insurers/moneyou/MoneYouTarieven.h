#pragma once

// MoneYou's built-in tariffs, read from "moneyou-risico.tarief" and
// "moneyou-spaar.tarief" on first use. Both are held in single precision, as
// MoneYou publishes them; a look-up outside a table answers -1.

// The term-life tariff: per cover kind, sex and smoking a rate per 10,000 of
// insured amount and a yearly amount, by age at the start (20..60) and term
// in whole years (10..30).
class MoneYourisicodataT
{
public:
    enum class DekkingT { AnnuitairDalend, Gelijkblijvend };

    MoneYourisicodataT() = delete;

    // The yearly premium of one person: rate x amount / 10,000 + yearly
    // amount; -1 outside the tariff.
    static double jaarPremie(DekkingT aDekking, bool aVrouw, bool aRoker, int aLeeftijd, int aJaren, double aBedrag);
    static double tarief(DekkingT aDekking, bool aVrouw, bool aRoker, int aLeeftijd, int aJaren);
    static double jaarBedrag(DekkingT aDekking, bool aVrouw, bool aRoker, int aLeeftijd, int aJaren);
};

// The risk part of the savings insurance: four tables per 10,000 of insured
// amount by age (10..55) and term in whole years (15..30).
class MoneYouSpaarRisicoDataT
{
public:
    enum class TabelT { EenNietRoker = 1, EenRoker = 2, TweeNietRokers = 3, TweeRokers = 4 };

    MoneYouSpaarRisicoDataT() = delete;

    static double waarde(TabelT aTabel, int aLeeftijd, int aJaren);
};
