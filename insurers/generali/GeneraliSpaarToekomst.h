#pragma once

#include "insurers/ModuleRij.h"
#include "insurers/generali/GeneraliFamilie.h"

#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class BlackboxRegistryT;
class RekenBibliotheekT;

// One calculator object of "generali/APGEN01.DLL" (APGEN01.h): Generali's
// "VerzekeraarGenerali.LijfrenteSpaar" as an interface of named inputs and
// outputs. Each call answers the calculator's result (0 done, anything else
// a failure code); the object is released with this.
class GeneraliLijfrenteSpaarT
{
public:
    // A new object of a loaded calculator; nothing when it makes none.
    static std::unique_ptr<GeneraliLijfrenteSpaarT> maak(const RekenBibliotheekT &aBibliotheek);
    ~GeneraliLijfrenteSpaarT();
    GeneraliLijfrenteSpaarT(const GeneraliLijfrenteSpaarT &) = delete;
    GeneraliLijfrenteSpaarT &operator=(const GeneraliLijfrenteSpaarT &) = delete;

    int label(const QString &aLabel);
    // A text, an integer or a real, by the kind of the variant.
    int zetInvoer(const QString &aNaam, const QVariant &aWaarde);
    int bereken();
    int leesUitvoer(const QString &aNaam, double &aWaarde);

    static std::initializer_list<const char *> ingangen();

private:
    GeneraliLijfrenteSpaarT(const RekenBibliotheekT &aBibliotheek, void *anObject)
        : fBibliotheek(aBibliotheek), fObject(anObject)
    {
    }
    const RekenBibliotheekT &fBibliotheek;
    void *fObject;
};

// A SpaarToekomst label: only its identity differs.
struct GeneraliSpaarRijT
{
    ModuleRijT module;
};

// Generali's SpaarToekomst, a savings and investment insurance, sold under
// Generali's own name and Hypotrust's: only the premium, from Generali's
// calculator "generali/APGEN01.DLL" in the program folder. A fund with code
// "11" is the savings part; the other funds share the investment part.
//
// The calculator counts as registered when its file is there and loads with
// its entries; it is looked for at every calculation until it loads.
class GeneraliSpaarToekomstBBT : public GeneraliBasisBBT
{
public:
    GeneraliSpaarToekomstBBT(ProductDb &aDb, const GeneraliSpaarRijT &aRij);
    ~GeneraliSpaarToekomstBBT() override;

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    int berekenPremie() override;

    using InvoerLijstT = std::vector<std::pair<QString, QVariant>>;

    // The savings capital S and the factor F that turns a share of the whole
    // into a share of the investment part.
    struct SpaardeelT
    {
        double spaarkapitaal = 0;
        double factor = 1;
        bool spaarfonds = false; // a savings fund has a share
        bool belegging = false;  // an investment fund has a share
    };
    SpaardeelT spaardeel();
    // The death-cover checks against the savings part; 1 with the text.
    int controleerOverlijdensdekking(const SpaardeelT &aSpaardeel);
    // The inputs of the calculator in their order, the investment shares
    // corrected to 100 (which may set the return to the mortgage rate).
    InvoerLijstT invoerLijst(const SpaardeelT &aSpaardeel);
    // The inputs of the last calculation.
    const InvoerLijstT &laatsteInvoer() const { return fLaatste; }

    // The example return the calculator gets for a fund with a share: from
    // its gross return G (historical + management costs) and the return R.
    static double voorbeeldRendement(double aBruto, double aRendement);

    static QString nietGeregistreerdTekst()
    {
        return QStringLiteral("De DLL (SpaarToekomst) is niet geregistreerd (\\generali\\APGEN01.DLL). Berekeningen "
                              "kunnen niet worden gemaakt.");
    }
    static constexpr const char *kBestand = "generali/APGEN01.DLL";
    static constexpr const char *kLabel = "Generali GTV";

private:
    bool isGeregistreerd();
    int reken(GeneraliLijfrenteSpaarT &aCalculator, const InvoerLijstT &anInvoer);

    const GeneraliSpaarRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    InvoerLijstT fLaatste;
};

// "GVST" and "HTST".
void registreerGeneraliSpaarFamilie(BlackboxRegistryT &aRegistry);
