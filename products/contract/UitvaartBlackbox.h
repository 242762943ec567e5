#pragma once

// The funeral product modules: one small object per calculation that takes
// the inputs of one insured (or, in the several-insured variant, of all
// insured of a policy) and hands back premiums. The caller creates the
// module of the insurer, sets the inputs (the setters return the module, so
// calls chain), reads the premium operations or, for a module that calls a
// service or an engine, its berekenPremie with Premie or Foutmelding, and
// frees it. Independent of the mortgage-side modules (VerzekeringBlackboxT).
//
// Premiums are in euros for the module's Kapitaal; an operation a module
// does not offer gives 0.

#include "core/base/Types.h"

#include <QString>

#include <array>
#include <cstdint>

class UitvaartBlackboxT
{
public:
    UitvaartBlackboxT();
    virtual ~UitvaartBlackboxT();
    UitvaartBlackboxT(const UitvaartBlackboxT &) = delete;
    UitvaartBlackboxT &operator=(const UitvaartBlackboxT &) = delete;

    QString Foutmelding;
    // Whole years; the caller sets it directly.
    qint32 Leeftijd = 0;
    // The funeral sex list: 1 Man, 2 Vrouw.
    std::uint8_t Geslacht = 0;
    double Kapitaal = 0;
    bool Kinderpolis = false;
    // Months.
    qint32 Premieduur = 0;
    bool Indexatie = false;
    bool Verzorgingsclausule = false;
    // UitvaartPremieTermijnEnumerationT: 0 Koopsom, 1 Maand, 2 Kwartaal, 3 Halfjaar, 4 Jaar.
    std::uint8_t PremieTermijn = 0;
    // The premium of the last calculation of a service or engine module.
    double Premie = 0;
    // The moment of creation unless set.
    TDateTime Ingangsdatum = 0;
    // UitvaartPremieduurEnumerationT value.
    std::uint8_t PremieduurKeuze = 0;

    virtual double premieMaandTot65();
    virtual double premieMaandTot85();
    virtual double premieKwartaalTot65();
    virtual double premieKwartaalTot85();
    virtual double premieJaarTot65();
    virtual double premieJaarTot85();
    virtual double koopsom();

    virtual UitvaartBlackboxT &setIngangsdatum(TDateTime aDatum);
    virtual UitvaartBlackboxT &setKapitaal(double aKapitaal);
    virtual UitvaartBlackboxT &setPremieTermijn(int aTermijn);
    virtual UitvaartBlackboxT &setPremieduur(int aMaanden);
    virtual UitvaartBlackboxT &setGeslacht(int aGeslacht);

protected:
    // For a derived module that logs its own creation.
    struct StilT
    {
    };
    explicit UitvaartBlackboxT(StilT);
};

// The module for all insured of a policy at once, one element per insured in
// the order of the premium page's rows.
class UitvaartBlackboxMultiVerzekerdenT : public UitvaartBlackboxT
{
public:
    static constexpr int kMaxVerzekerden = 10;

    UitvaartBlackboxMultiVerzekerdenT();
    ~UitvaartBlackboxMultiVerzekerdenT() override;

    std::array<TDateTime, kMaxVerzekerden> Geboortedatums{};
    // 1 Man, 2 Vrouw.
    std::array<std::uint8_t, kMaxVerzekerden> Geslachten{};
    // An insured with capital 0 or less takes no part.
    std::array<double, kMaxVerzekerden> Kapitalen{};
    std::array<bool, kMaxVerzekerden> NaturaDekkingen{};
    std::array<double, kMaxVerzekerden> PeriodiekePremies{};
    std::array<double, kMaxVerzekerden> KoopsomPremies{};
    std::array<bool, kMaxVerzekerden> Kinderpolissen{};
};
