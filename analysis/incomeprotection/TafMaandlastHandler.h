#pragma once

// TAF's MaandLastBeschermer: Quantum Leben (product 13, disability only)
// and Credit Life (product 14, disability and unemployment). Both ask TAF's
// engine in the folder "t@f" for the monthly premium
// (TafMaandlastRekenkern.h); they are one design, TAFMaandlastHandlerT,
// with the argument list and a few code texts of their own. They have no
// single premium.
//
// The engine is looked for only in the installation's folder, loaded on the
// first premium request and kept for the handler's life. A missing engine
// answers "Rekenkern niet gevonden of onbruikbaar." with zero premiums; the
// engine checks the input itself and answers with codes.

#include "analysis/incomeprotection/AOVHandler.h"

#include "products/bridge/RekenBibliotheek.h"

#include <map>
#include <vector>

class TAFMaandlastHandlerT : public AOVHandlerT
{
public:
    ~TAFMaandlastHandlerT() override;

    // Loads the engine once; whether its entry was found.
    bool LaadEngine();
    // The text of an engine code (read as a signed byte).
    QString FoutTekst(int aCode) const;
    // The premium start: the start date when it is the first of a month,
    // else the first of the next month.
    TDateTime PremieStart() const;
    // The day and month of the premium start in its year plus the contract's
    // whole years.
    TDateTime Einddatum() const;
    // The engine's integer and amount arguments in their order (the out
    // arguments left out), as the handler sends them.
    virtual std::vector<double> Argumenten() const = 0;

    // The monthly premium of the disability cover (Credit Life also of the
    // unemployment cover); the third premium is 0.
    void BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                       QString &aFout) override;
    // These products have no single premium: the text says so, the amounts
    // are 0.
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                        QString &aFout) override;

    static QString AlleenMaandpremieTekst();

    // The differences of one engine.
    struct EngineT
    {
        const char *bestand;
        const char *ingang;
        std::map<int, const char *> eigenCodes; // codes whose text differs
    };

protected:
    TAFMaandlastHandlerT(int aProduct, const EngineT &anEngine);

    // The arguments shared by both engines: 1 to 10.
    std::vector<double> gedeeldeArgumenten() const;
    // Calls the loaded engine; the result code, the premiums filled.
    virtual int roepAan(double &aPremieAO, double &aPremieWW) = 0;
    int uitkeringshoogte() const { return Uitkeringshoogte == 1 ? 1 : 2; }

    RekenBibliotheekT fEngine;

private:
    const EngineT &fSoort;
};

class TAFmlQLHandlerT final : public TAFMaandlastHandlerT
{
public:
    TAFmlQLHandlerT();
    std::vector<double> Argumenten() const override;

protected:
    int roepAan(double &aPremieAO, double &aPremieWW) override;
};

class TAFmlCLHandlerT final : public TAFMaandlastHandlerT
{
public:
    TAFmlCLHandlerT();
    std::vector<double> Argumenten() const override;

protected:
    int roepAan(double &aPremieAO, double &aPremieWW) override;
};
