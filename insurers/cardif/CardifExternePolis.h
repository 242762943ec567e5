#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <memory>

class BlackboxRegistryT;
class RekenBibliotheekT;

// A Cardif member: its class-level values, its product code for the insurer
// and the name of the request's log copy.
struct CardifRijT
{
    ModuleRijT module;
    const char *productCode = "";
    const char *invoerBestand = "";
};

// The savings and hybrid mortgage insurances that Cardif calculates for other
// labels (BNP, UCB, Hypotrust): the request "Cardif_IN" is one XML text
// (BouwCardifIN) handed to the entry "BerekenCardifUL" of the library
// "CarXMLIF.dll" with an answer buffer of kAntwoordCapaciteit bytes; the
// premium and the yearly build-up values come from the XML answer.
//
// The five members ("BNPSP", "UCBSP", "BNPHYB", "HTZWSP", "HTTSP") are rows;
// each runs the same acceptance checks before the calculation. The library is
// loaded once and tried again at the next calculation after a failure. The
// request holds birth dates and amounts: its copy is written only with the
// blackbox logging setting on, into the user's log folder.
class CardifExternePolisBBT : public VerzekeringBlackboxT
{
public:
    // The base itself ("Cardif Externe Polis basis class").
    explicit CardifExternePolisBBT(ProductDb &aDb);
    CardifExternePolisBBT(ProductDb &aDb, const CardifRijT &aRij);
    ~CardifExternePolisBBT() override;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;

    // "Gelijkblijvend / 110%", "110% opgebouwde waarde".
    static const QStringList &CardifDekkingen();

    // Premium terms 1, 3, 4, 5; no occupation classes, no premium deposit.
    void Create() override;
    // 7 ("Doelvermogen") and 8 ("Doelvermogen en premie-eenmalig"), and 21.
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;

    // The member checks (ages, end age, death cover, initial deposit), then
    // the calculation.
    int berekenPremie() override;
    // The checks alone: 0 passes, 1 refuses with foutmelding.
    int ControleerAcceptatie();

    virtual QString ProductCodeCardif() const;
    virtual QString InvoerBestandsNaam() const;
    // The request text; foutmelding is set when it cannot be built (more
    // than ten funds).
    QString BouwCardifIN();

    static constexpr int kAntwoordCapaciteit = 64000;
    static QString BibliotheekNaam() { return QStringLiteral("CarXMLIF.dll"); }
    static QString GeenResultatenTekst();

private:
    int rekenViaBibliotheek();
    bool laad();
    int leesAntwoord(const QString &anAntwoord);
    QString persoon(const char *aNaam, TDateTime aGeboorte, int aGeslacht, int aRookgedrag, const QString &aDekking,
                    double aBedrag) const;
    QString fondsDeel();

    const CardifRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
};

void registreerCardifFamilie(BlackboxRegistryT &aRegistry);
