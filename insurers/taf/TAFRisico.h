#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <memory>
#include <span>

class BlackboxRegistryT;
class RekenBibliotheekT;

// The term-life products of TAF and the Hypotrust term life, priced by the
// insurer's libraries in the folder "t@f" of the program folder
// (TAFBibliotheek.h). Four generations of library exist; each takes its own
// arguments, knows its own covers and answers its own error codes:
//
//   generation  base of the Part's class tree   products
//   A           TAFrisicoBaseBBT                 HTLEVEN
//   B           TAFq6risicoBaseBBT               TAFOVR
//   C           TAFACErisicoBaseBBT              TAFACEORV
//   D           TAFCLrisicoBaseBBT               TAFOVRCL
//   E           TAFSpecialCLrisicoBaseBBT        TAFSOVRCL
//
// The module turns the contract's inputs into one set of derived arguments
// (TAFArgumentenT), which the generation's call hands to the library in its
// own order, and turns the answer into the premium or the generation's
// error text. The products are rows (code, name, insurer, library,
// generation); the generations are data as well.

enum class TAFGeneratieCodeT { A, B, C, D, E };

// One cover the generation offers and the engine code (Verloop) it sends.
struct TAFDekkingT
{
    DekkingRijT dekking;
    int verloop;
};

// An error code of a generation and its text.
struct TAFFoutT
{
    int code;
    const char *tekst;
};

struct TAFGeneratieT
{
    TAFGeneratieCodeT code;
    // In the texts: "TAF" or "TAFACE".
    const char *woord;
    // The premium functions, tried in order (the first one found is used).
    const char *functies[2];
    std::span<const TAFDekkingT> dekkingen;
    // The Verloop of a cover method that matches no name.
    int onbekendVerloop;
    // Single premium offered (premium term 0 sent as Betaling 3).
    bool koopsom;
    bool bedragenGelijk;
    // Refuses gross commission (mode 2) and pays premiums over the whole
    // term.
    bool alleenNetto;
    // The premium is adjusted by the commission mode afterwards.
    bool provisieAanpassing;
    // The second insured's amount when only one is insured.
    double kapitaal2Alleen;
    std::span<const TAFFoutT> fouten;
};

// The generation of a code.
const TAFGeneratieT &tafGeneratie(TAFGeneratieCodeT aCode);

struct TAFRijT
{
    ModuleRijT module;
    // Below the program folder, as the installation names it.
    const char *rekenkern;
    TAFGeneratieCodeT generatie;
};

// A date as the libraries take it.
struct TAFDatumT
{
    int dag = 0, maand = 0, jaar = 0;
    bool operator==(const TAFDatumT &) const = default;
};

// What the module derives from the contract's inputs; each generation sends
// the part it takes.
struct TAFArgumentenT
{
    int joint = 0;
    int verloop = 0;
    int betaling = 0;
    int looptijdJaren = 0;
    double kapitaal1 = 0;
    double kapitaal2 = 0;
    double eindKapitaal = 0;
    double rente = 0;
    TAFDatumT geboorte1{}, geboorte2{}, start{}, eind{};
    int geslacht1 = 0, geslacht2 = 0;
    int roker1 = 0, roker2 = 0;
    int premievrijstelling = 0;
    int reserveWaarde = 0;
    bool operator==(const TAFArgumentenT &) const = default;
};

class TAFRisicoBBT : public VerzekeringBlackboxT
{
public:
    TAFRisicoBBT(ProductDb &aDb, const TAFRijT &aRij);
    ~TAFRisicoBBT() override;

    VerzekeringModuleInfoT moduleInfo() const override;
    const TAFGeneratieT &generatie() const { return fGeneratie; }

    // "t@f\..." below the program folder.
    QString RekenkernNaam() const;
    // Loads the library on the first call; true when it is usable.
    bool LaadRekenkern();
    bool Geladen() const;
    bool LaadFout() const { return fLaadFout; }

    void Create() override;
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool PercentagesGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

    int berekenPremie() override;

    // The arguments of the running calculation's inputs.
    TAFArgumentenT Argumenten() const;
    // The text of an error result (0 or below) of the library.
    QString FoutTekst(double aResultaat) const;

private:
    int verloopVan(const QString &aDekking) const;
    double roep(const TAFArgumentenT &anArgumenten) const;

    const TAFRijT &fRij;
    const TAFGeneratieT &fGeneratie;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    const char *fFunctie = nullptr;
    bool fLaadFout = false;
};

void registreerTAFFamilie(BlackboxRegistryT &aRegistry);
