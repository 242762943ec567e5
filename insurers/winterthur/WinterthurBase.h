#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <cstdint>
#include <memory>

class BlackboxRegistryT;
class RekenBibliotheekT;

namespace wt {
struct InvoerRecordT;
struct UitvoerRecordT;
} // namespace wt

// A Winterthur "Windex" product: its class-level values, the product
// variant and guarantee it sends, and its starting positions.
struct WinterthurRijT
{
    ModuleRijT module = {.maatschappijNaam = "Winterthur Verzekeringen", .maatschappijId = 79, .vorm = 1};
    // 65 ("A") for the Optimaal products, 66 ("B") for the Actief ones.
    int productLetter = 65;
    // 1 Optimaal, 0 Actief.
    int productVariant = 0;
    // 1 for the Lifestyle Garantie products.
    int metGarantie = 0;
    std::uint64_t posities = 0;
};

// The unit-linked capital insurances of Winterthur, calculated by the
// insurer's library "WT_K_reken.dll" in the program folder
// (WinterthurBibliotheek.h): the module fills the input record from the
// contract's inputs (wt::InvoerRecordT), has the library validate it and,
// when valid, compute it, and reads the output record into the outputs and
// year results. The four products ("WTOPT", "WTACT", "WTOPTG", "WTACTG")
// are rows.
//
// The library is loaded once per module object. Both records are built
// afresh for every calculation.
class WinterthurBaseT : public VerzekeringBlackboxT
{
public:
    // The base itself ("WTxxx").
    explicit WinterthurBaseT(ProductDb &aDb);
    WinterthurBaseT(ProductDb &aDb, const WinterthurRijT &aRij);
    ~WinterthurBaseT() override;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;

    int ProductLetter() const { return fRij.productLetter; }
    int ProductVariant() const { return fRij.productVariant; }
    int MetGarantie() const { return fRij.metGarantie; }
    // The eight cover names into infoRisicoDekkingen.
    void VulDekkingen();
    static const QStringList &WinterthurDekkingen();
    // The cover code of a cover method (0 for none) and, for the fund-value
    // covers, the fund-value code.
    static int DekkingCode(const QString &aDekking);
    static int FondsWaardeCode(const QString &aDekking);

    void Create() override;
    void InitUitgangsPositie() override;
    void InitPaden() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;

    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieenpremieEenmalig() override;

    // The input record of the running calculation's inputs and starting
    // position; false with foutmelding set when the inputs cannot be
    // written into it.
    bool BouwInvoer(wt::InvoerRecordT &aRecord);
    // The output record into the outputs and year results.
    void LeesUitvoer(const wt::UitvoerRecordT &aRecord);

    // The folder the library was found in (with a trailing separator), or
    // empty.
    const QString &BibliotheekMap() const { return fBibliotheekMap; }

    static QString ValidatieTekst(int aCode);
    // Empty for codes outside 0 to 200 and codes without a text.
    static QString StatusTekst(int aCode);
    // Who to warn in the texts of arithmetic failures.
    static QString HelpdeskTekst();
    static QString BibliotheekNaam() { return QStringLiteral("WT_K_reken.dll"); }
    static QString NietGevondenTekst();

private:
    int Bereken();
    bool laadBibliotheek();

    const WinterthurRijT &fRij;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
    QString fBibliotheekMap;
};

void registreerWinterthurFamilie(BlackboxRegistryT &aRegistry);
