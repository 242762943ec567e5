#pragma once

#include "insurers/ModuleRij.h"
#include "insurers/deltalloyd/DeltaLloydItmBericht.h"
#include "insurers/deltalloyd/DeltaLloydItmInstallatie.h"
#include "products/bridge/RekenBibliotheek.h"

// The Delta Lloyd products that Delta Lloyd's calculation box prices:
// "DeltaLloyd/win32/ITM.dll", a library that drives a Java engine installed
// beside it. The base finds and checks that installation and the Java
// runtime (once per module), points the box's "ITM.ini" at the runtime,
// loads the library (once per module), sends the itm-message through
// `Execute` with a 600,000-byte answer buffer, reads the premium, the status
// and the value overview, and on request asks the box for the offer
// documents. The members differ in their group and two small rules, so they
// are rows:
// - CombiPlus ("DLCP", group "FVP_X"): equal amounts for two insured are
//   sent as different by 1; the participation of fund "76" is sent;
// - FinancieelVrijheidsPlan ("DLFVP", group "FVP_H");
// - term life, gross ("DLORV", group "ORV_S"): three cover methods, refused
//   when a net premium is asked or the term-life page marked the module.
struct DeltaLloydItmRijT
{
    ModuleRijT module;
    DeltaLloydSoortT soort = DeltaLloydSoortT::FinancieelVrijheidsPlan;
};

class DeltaLloydBaseBBT : public VerzekeringBlackboxT
{
public:
    DeltaLloydBaseBBT(ProductDb &aDb, const DeltaLloydItmRijT &aRij);

    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    // Premium (7) and free input (21).
    void InitUitgangsPositie() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool BedragenGelijkHouden(const QString &aNaam) const override;
    // The member's rule, then the box: 0 with uitvoerPremie; 1 with
    // foutmelding.
    int berekenPremie() override;

    // Set by a caller that wants the offer documents of the calculation: they
    // are made in the documents folder under the offer id.
    bool DocumentenGewenst = false;
    QString OfferteId;
    // Set by the term-life page before it calculates; the gross term life
    // refuses then.
    bool VanuitRisicoPagina = false;

    // The installation folder (with a trailing separator): the program
    // folder.
    QString InstallatieMap;
    JavaRuntimeT Java;
    bool InstallatieGevonden = false;
    bool JavaGevonden = false;
    QString ItmVersie;
    QStringList VerzoekRegels;
    QStringList AntwoordRegels;
    double AntwoordPremie = 0;
    int AntwoordStatus = -1;
    QString AntwoordFout;

    static QString javaTekst();
    static QString nietCompleetTekst() { return QStringLiteral("BB is niet compleet, of niet goed geinstalleerd."); }
    static QString brutoTekst()
    {
        return QStringLiteral("Deze ORV van Delta Lloyd kan alleen worden gebruikt voor bruto berekeningen");
    }
    // The folder the offer documents go to: the user's documents folder, or
    // what a test puts in its place.
    static QString &documentenMap();

protected:
    // Finds the installation and Java, then loads the library; true when it
    // is loaded (foutmelding says why not).
    bool laad();

private:
    int berekenViaBox();
    ItmVerzoekT verzoek(bool aDocumenten);
    // Calls Execute; the answer text, or nothing with foutmelding set.
    std::optional<QString> voerUit(const QStringList &aRegels, int &aResultaat);

    const DeltaLloydItmRijT &fRij;
    RekenBibliotheekT fBibliotheek;
};

// "DLCP", "DLFVP" and "DLORV".
void registreerDeltaLloydItmFamilie(BlackboxRegistryT &aRegistry);
