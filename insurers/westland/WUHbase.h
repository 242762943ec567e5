#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <cstdint>
#include <memory>

class BlackboxRegistryT;
class RekenBibliotheekT;

// A Westland Utrecht member: its class-level values, the product id it sends
// and the prefix of its answer nodes.
struct WUHRijT
{
    ModuleRijT module = {.maatschappijNaam = "Westland Utrecht", .maatschappijId = 80, .vorm = 0};
    const char *productId = "";
    const char *antwoordPrefix = "";
    // The premium-deposit types offered (DepotTypeEnumerationT values).
    std::uint64_t depotTypen = nummers({0});
};

// The base of the Westland Utrecht product modules (lender 80): the term-life
// insurance and the savings insurances that go with a savings mortgage. The
// whole calculation request is one XML text (VerzoekTekst) handed to the
// entry "BerekenTotaalXML" of the library "WU/WURekInt.dll" in the program
// folder; premiums, the changed premium, deposit amounts and yearly surrender
// values come from the XML answer the library writes into the program's
// buffer of kAntwoordCapaciteit bytes.
//
// What a member decides: its row (code, name, kind 4 term life or 2
// savings, product id, answer-node prefix, premium-deposit types), and, for
// a member that needs it, its own request (VerzoekTekst) or product id.
//
// The library is looked for once per instance by its absolute path; the
// process's current folder is never changed (the library finds its own
// files by its own location). A failed load shows its message once, under
// the caption "Westland Utrecht rekenmodule", and leaves the instance unable
// to calculate.
class WUHbaseBBT : public VerzekeringBlackboxT
{
public:
    // The base itself (no member: code "WUHbase").
    explicit WUHbaseBBT(ProductDb &aDb);
    WUHbaseBBT(ProductDb &aDb, const WUHRijT &aRij);
    ~WUHbaseBBT() override;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;

    // Cover names of the savings members (kind 2), twelve, and of the term
    // life (kind 4), three, in the order the pages list them.
    static const QStringList &SpaarDekkingen();
    static const QStringList &RisicoDekkingen();
    // "110% van opgebouwde waarde".
    static QString DekkingOpgebouwdeWaarde();

    // The kind's covers, premium term and high-premium term Maand only, the
    // single premium split 0, smoking behaviours 4 and 5, occupation classes
    // 2 to 6, the premium deposit in the row's types, two insured persons.
    void Create() override;
    // Only 7 and 12 (and the base's 21).
    void InitUitgangsPositie() override;

    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    // True for the term life, false otherwise.
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;

    // Each runs Bereken.
    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieenpremieEenmalig() override;
    int berekenPremieenpremieWissel() override;

    // The calculation: load, checks, request, library call, answer. 0 when
    // the library calculated (a warning may stay in foutmelding), 1 refused.
    int Bereken();

    // ---- What members decide --------------------------------------------------
    // The whole request, padded (Aanvullen).
    virtual QString VerzoekTekst();
    // The product id sent in "AID" ("8" term life, "20" SpaarXtra).
    virtual QString ProductId() const;
    // The prefix of the answer nodes ("Risico", "SXH").
    virtual QString AntwoordPrefix() const;

    // ---- Inputs of this base ------------------------------------------------------
    // The mortgage amount sent in "BdrHyp": the sum of the box-1 and box-3
    // mortgage amounts, set by the calling page. Until it is set the loan
    // amount input stands for it.
    void SetHypotheekBedrag(double aBox1PlusBox3);
    double HypotheekBedrag() const;

    // The withdrawals from the premium deposit the last calculation read: a
    // first amount per term for a number of months, then a second.
    struct OnttrekkingenT
    {
        double eerste = 0;
        int eersteMaanden = 0;
        double tweede = 0;
        int tweedeMaanden = 0;
    };
    const OnttrekkingenT &DepotOnttrekkingen() const { return fOnttrekkingen; }

    // The library and its entry were found (after the first calculation).
    bool Gereed() const { return fGereed; }

    // The request padded with blocks of 52 blanks while it has at most 8,999
    // characters.
    static QString Aanvullen(const QString &aVerzoek);

    static constexpr int kAntwoordCapaciteit = 32768;
    static QString BibliotheekNaam() { return QStringLiteral("WURekInt.dll"); }
    static QString BibliotheekMap() { return QStringLiteral("WU"); }
    static QString MeldingTitel() { return QStringLiteral("Westland Utrecht rekenmodule"); }

protected:
    const WUHRijT &rij() const { return fRij; }
    bool isRisico() const { return VerzekeringsVorm() == 4; }
    bool isSpaarXtra() const { return GetCode() == QLatin1String("WUHSPX"); }
    // Reads the library's answer into the outputs; false when RetCode
    // refuses (foutmelding set).
    bool LeesAntwoord(const QString &anAntwoord);
    bool mislukt(const QString &aTekst)
    {
        foutmelding = aTekst;
        return false;
    }

private:
    void laad();
    int controleer();
    void voegPersoonToe(QStringList &aRegels, const QString &aBlok, TDateTime aGeboorte, int aGeslacht,
                        int aRookgedrag) const;
    void voegSpaarProductToe(QStringList &aRegels);

    const WUHRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    bool fGereed = false;
    bool fEersteKeer = true;
    double fHypotheekBedrag = -1;
    OnttrekkingenT fOnttrekkingen;
};

// The Westland Utrecht members: "WUHORV" (term life) and "WUHSPX"
// (SpaarXtra).
void registreerWestlandFamilie(BlackboxRegistryT &aRegistry);
