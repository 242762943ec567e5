#pragma once

#include "insurers/ModuleRij.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/contract/VerzekeringBlackbox.h"

class BlackboxRegistryT;
class QDomDocument;

// The savings insurances of the Bank of Scotland, GMAC and DBV, calculated by
// the savings server "DbvSpaarInvest.dll" in the program folder: the module
// checks its limits, calls one calculation method ("Zonder"/"Met" high-low
// construction) and the matching overview method, and reads their XML
// answers. The members differ only in their class-level values: rows.
//
// The server counts as registered when the file is present and loads with
// its four methods; it is looked for at every calculation until it loads,
// then kept for the life of the module.
class EuropeLifespaarBBT : public VerzekeringBlackboxT
{
public:
    struct RijT
    {
        ModuleRijT module;
    };

    EuropeLifespaarBBT(ProductDb &aDb, const RijT &aRij) : VerzekeringBlackboxT(aDb), fRij(aRij) {}

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    int berekenPremie() override;
    int berekenPremieenpremieWissel() override;

    // The values passed to the server, prepared before every call.
    struct WaardenT
    {
        int aantalVerzekerden = 1;
        QString startdatum; // "dd-mm-yyyy"
        int looptijdJaren = 0;
        int geslacht1 = 0, leeftijd1 = 0;
        int geslacht2 = 0, leeftijd2 = 0;
    };
    WaardenT waarden() const;
    // The checks; every failing one sets its text (the last remains).
    int controleer();
    // The answers of the server, read into the outputs.
    int leesBerekening(const QString &anXml);
    void leesOverzicht(const QString &anXml);

    static constexpr const char *kBestand = "DbvSpaarInvest.dll";
    static QString nietGeregistreerdTekst();

private:
    int reken(bool aMetHoogLaag);
    bool laad();

    const RijT &fRij;
    RekenBibliotheekT fServer;
};

void registreerEuropeLifeFamilie(BlackboxRegistryT &aRegistry);
