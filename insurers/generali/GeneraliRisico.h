#pragma once

#include "insurers/ModuleRij.h"
#include "insurers/generali/GeneraliFamilie.h"

#include <memory>

class BlackboxRegistryT;
class RekenBibliotheekT;

// A Generali term life: the standard product or a label's, told apart by the
// product letter the library gets.
struct GeneraliRisicoRijT
{
    ModuleRijT module;
    char productLetter = 'S';
};

// Generali's term-life insurances: only the premium, from one call of
// "BrkGeneraliRis" in Generali's library "Generali/GeneraliRis.dll"
// (GeneraliRis.h), looked for below the program module's folder, then below
// the executable's. The library is loaded once per instance (tried again
// while it fails). The start date always falls on the first of a month.
class GeneraliRisicoBBT : public GeneraliBasisBBT
{
public:
    GeneraliRisicoBBT(ProductDb &aDb, const GeneraliRisicoRijT &aRij);
    ~GeneraliRisicoBBT() override;

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool PercentagesGelijk(const QString &) const override { return true; }

    int berekenPremie() override;

    // The arguments of a call, as the library gets them.
    struct ArgumentenT
    {
        QString geboorte1, geboorte2, ingang, einde;
        int geslacht1 = 0, roker1 = 0, dga1 = 0;
        int geslacht2 = -1, roker2 = 0, dga2 = 0;
        char termijn = 'M';
        double bedrag = 0;
        int dekkingType = 0;
        double daling = 0;
        char product = 'S';
        double afsluitProvisie = 0, doorlopendeProvisie = 0;
    };
    ArgumentenT argumenten() const;
    // The arguments of the last call.
    const ArgumentenT &laatsteArgumenten() const { return fLaatste; }

    // The decrease percentage and the commission checks; the first failing
    // one sets its text and answers 1. Writes the commission texts back as
    // whole numbers.
    int controleer();
    // The start date moved to the first of a month (the next month's first
    // when it is not the first).
    void zetAanvangOpEersteVanMaand();
    static TDateTime eersteVanMaand(TDateTime aDatum);
    // The message of a library error code, with the library's own text for
    // a code it does not know.
    static QString foutTekst(int aCode, const QString &aMelding);
    static QString bibliotheekNaam() { return QStringLiteral("GeneraliRis.dll"); }
    static constexpr int kMeldingCapaciteit = 1024;

private:
    bool laad();

    const GeneraliRisicoRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    ArgumentenT fLaatste;
};

// "GVRIS" and "XMRIS".
void registreerGeneraliRisicoFamilie(BlackboxRegistryT &aRegistry);
