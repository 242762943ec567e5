#pragma once

// The housing-cost insurances that price through an engine of their maker
// with the entry WL_PrKps: Waerdevol's Woonlastenverzekering (product 12,
// "Waerdevol/SCHAFB01.dll", WaerdevolRekenkern.h) and Callas'
// woonlastenverzekering (product 23, also for the labels IFN WoonComfort 16
// and HH Woonlastenverzekering 17; "Callas/SCHWNL02.dll",
// CallasWoonRekenkern.h). Both are one design, WoonlastenAOVHandlerT; the
// two engines differ in their argument lists, in a few codes and in the
// benefit from 15 % to 35 % disability, which only Waerdevol insures.
//
// The engine is looked for only in the installation's folder, loaded on the
// first calculation and kept for the handler's life. Nothing here shows a
// window: a missing or unusable engine is logged and every operation
// answers "Rekenkern niet gevonden of onbruikbaar." (after Callas' own text
// when its file is missing), with zero amounts.

#include "analysis/incomeprotection/AOVHandler.h"

#include "products/bridge/RekenBibliotheek.h"

#include <map>

// The arguments both engines take, as the handler makes them from its
// fields; an engine that lacks one (Callas: the discount, the 15 % - 35 %
// cover, the employment) leaves it out.
struct WoonlastenArgumentenT
{
    double bedragAO = 0.0;   // per month
    double bedragWW = 0.0;   // per month; the AO amount when there is no WW amount
    int leeftijdMaanden = 0; // on the start date, days ignored
    int contractMaanden = 0;
    int koopsomMaanden = 0;  // the single-premium part of a combination
    double korting = 0.0;    // 30 minus the discount percentage
    int dekking = 0;
    int eigenRisico = 0;
    int volledig = 0;
    int dekking15_35 = 0;
    int claim = 0;
    int dienstverband = 0;
    int modus = 0;
};

// What an engine answers.
struct WoonlastenUitkomstT
{
    double premieAO = 0.0;
    double koopsomAO = 0.0;
    double premieWW = 0.0;
    double koopsomWW = 0.0;
    double maxDoorlopend = 0.0; // Callas: the highest continuing commission
    double maxAfsluit = 0.0;    // Callas: the highest closing commission
    int code = 0;
};

class WoonlastenAOVHandlerT : public AOVHandlerT
{
public:
    enum ModusT { modusPremie = 1, modusKoopsom = 2, modusCombinatie = 3 };

    ~WoonlastenAOVHandlerT() override;

    // The acceptance check; empty when accepted, else the messages joined
    // by a carriage return.
    QString Controleer() const;
    // Loads the engine once; whether it is usable.
    bool LaadEngine();
    // The engine's arguments for a mode, from the handler's fields.
    WoonlastenArgumentenT Argumenten(int aModus) const;
    // The text of an engine code.
    QString FoutTekst(int aCode) const;

    // Mode 1: AO and WW premium per month.
    void BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                       QString &aFout) override;
    // Mode 2: AO and WW single premium in whole euros (halves to even).
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                        QString &aFout) override;
    // Mode 3: the single premiums rounded, the premiums per month as given.
    void BerekenKoopsomEnPremie(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                                double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                                QString &aFout) override;

    // The monthly benefit: a share by the degree of disability unless the
    // full benefit is insured (from 80 % always full), from 35 % for
    // UitkeringsduurAO months; Waerdevol with AOdekking15_35 pays half for
    // 12 months from 15 % to 35 %. Not past the contract, nor from the 65th
    // birthday of the person asked.
    double GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override;

    // "Rekenkern niet gevonden of onbruikbaar."
    static QString OnbruikbaarTekst();

    // The differences of one engine.
    struct EngineT
    {
        const char *map;
        const char *bestand;
        const char *ingang;
        const char *versieIngang;
        double minimumMaand;         // insured amount per month
        const char *minimumTekst;    // the check's text of that minimum
        bool uitkering15_35;         // a benefit from 15 % to 35 % is insured
        std::map<int, const char *> eigenCodes; // codes whose text differs
    };

protected:
    WoonlastenAOVHandlerT(int aProduct, const EngineT &anEngine);

    // Calls the loaded engine with the arguments.
    virtual void roepAan(const WoonlastenArgumentenT &anArgumenten, WoonlastenUitkomstT &anUitkomst) = 0;
    virtual int eigenRisicoCode(int aMaanden) const = 0;
    virtual int claimCode(int aClaimbeoordeling) const = 0;
    // The message of a code that is not 0; the commission notices of Callas.
    virtual QString codeMelding(int aModus, const WoonlastenUitkomstT &anUitkomst) const;
    // Why the engine could not be loaded, for the error text; the file's
    // path where it was looked for.
    virtual QString ontbrekendTekst(const QString &aPad) const;

    RekenBibliotheekT fEngine;

private:
    // One calculation: false (with the text) when it gave no results.
    bool bereken(int aModus, WoonlastenUitkomstT &anUitkomst, QString &aFout);

    const EngineT &fSoort;
    QString fLaadFout;
};

class WAERDEVOLAOVHandlerT final : public WoonlastenAOVHandlerT
{
public:
    WAERDEVOLAOVHandlerT();

protected:
    void roepAan(const WoonlastenArgumentenT &anArgumenten, WoonlastenUitkomstT &anUitkomst) override;
    int eigenRisicoCode(int aMaanden) const override;
    int claimCode(int aClaimbeoordeling) const override;
};

class CallasAOVHandlerT : public WoonlastenAOVHandlerT
{
public:
    // The product value: 23, or the labels 16 and 17.
    explicit CallasAOVHandlerT(int aProduct = 23);

    // Callas' own product name for every label.
    QString GetProductNaam() const override;

    // The commission code "callas A<closing x 100>D<continuing x 100>" and
    // back; a code that does not begin with "callas " reads as two zeros.
    static QString ProvisieNaarCode(double anAfsluit, double aDoorlopend);
    static void ProvisieUitCode(const QString &aCode, double &anAfsluit, double &aDoorlopend);

protected:
    void roepAan(const WoonlastenArgumentenT &anArgumenten, WoonlastenUitkomstT &anUitkomst) override;
    int eigenRisicoCode(int aMaanden) const override;
    int claimCode(int aClaimbeoordeling) const override;
    QString codeMelding(int aModus, const WoonlastenUitkomstT &anUitkomst) const override;
    QString ontbrekendTekst(const QString &aPad) const override;
};
