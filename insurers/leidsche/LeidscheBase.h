#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <memory>

class BlackboxRegistryT;
class RekenBibliotheekT;

// A Leidsche term-life member: its class-level values, the product number it
// sends, and whether its premium varies year by year.
struct LeidscheRijT
{
    ModuleRijT module = {.maatschappijId = 146, .vorm = 4};
    const char *product = "";
    bool variabelePremie = false;
    int aantalVerzekerden = 2;
};

// The term-life products of Leidsche Verzekeringen, priced by the insurer's
// library "LRM.DLL" in the program folder: the module builds the request
// document (root "aanvraag"), hands its text to "BerekenOfferteXML" with an
// answer buffer of kAntwoordCapaciteit bytes, and reads the term premium, or
// the library's own message, from the answer (root "lrm"). The variable
// premium product also reads the premium of every policy year.
//
// "LeidscheRisicoBBT" ("LDVRIS", product "05") and "LeidscheRisicoSLBBT"
// ("LDVRISSL", product "01", variable premium, one insured person) are rows.
// The library is looked for once per module object; a failed load is not
// tried again.
class LeidscheBaseBBT : public VerzekeringBlackboxT
{
public:
    // The base itself ("LDVbase").
    explicit LeidscheBaseBBT(ProductDb &aDb);
    LeidscheBaseBBT(ProductDb &aDb, const LeidscheRijT &aRij);
    ~LeidscheBaseBBT() override;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;

    // "Gelijkblijvend", "Lineair dalend tot nul", "Annuitair dalend tot nul".
    static const QStringList &LeidscheDekkingen();

    // The three covers, smoker and non-smoker, premium term Maand only,
    // occupation categories A and B, no premium deposit.
    void Create() override;
    // 7 and 22 (and the base's 21).
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

    int berekenPremie() override;

    // The product number sent in the request.
    virtual QString LeidscheProduct() const;
    // The request document's text.
    QString AanvraagTekst() const;

    static constexpr int kAntwoordCapaciteit = 50000;
    static QString BibliotheekNaam() { return QStringLiteral("LRM.DLL"); }

private:
    void leesAntwoord(const QString &anAntwoord);

    const LeidscheRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    QString fLaadFout;
};

void registreerLeidscheFamilie(BlackboxRegistryT &aRegistry);
