#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QString>
#include <memory>

class TFalconData;
class WerkmapT;

// The product modules of Falcon Leven and its sister labels (ASR Leven,
// Interlloyd, D.I.N., Direkt Bank, NHP): capital insurances with funds, an
// optional guarantee (PlusGarantie), a hybrid savings part, and one term-life
// insurance. The module computes nothing itself: it fills the insurer's
// 6,000-field calculation record ("falcon.dat") from its inputs, the
// dossier's current situation and the office settings, runs the insurer's
// program "LvnCalc.exe" on it and reads the premium, the capital, the reports
// and the value overview back.
//
// The record holds the client's BSN, identity papers and account number, so
// it is written in a private folder per calculation (never the program
// folder); the program is given its full path and writes its reports and
// overviews beside it, and the folder goes when the calculation ends.
//
// Every member is a row: its class-level values, the family it belongs to
// (a member belongs to its parent's family) and the marks that set it apart
// within the family.

enum class FalconFamilieT
{
    LevensPlan,
    BalansPlan, // Interlloyd Hybride is one, with marks of its own
    BudgetPlan,
    FuturePlan,
    FinancePlan,
    NabestaandenPlan, // the term-life insurance; NHP is one
    HorizonPlan,
    LeefZekerPlan,
};

struct FalconRijT
{
    ModuleRijT module;
    FalconFamilieT familie = FalconFamilieT::FinancePlan;
    // A PlusGarantie member (guarantee fund, fields 4061/4062).
    bool plusGarantie = false;
    bool interlloydHybride = false;
    bool nhp = false;
    // invoerPremieSoort the member stands for: 1 net, 2 gross, 0 neither.
    int premieSoort = 0;
    // The member's name in the insurer's documentation.
    const char *klasse = "";
    // The member follows the comparer's fund switch: with it set, it
    // calculates its guarantee as with invoerGarantie.
    bool volgtFondsschakelaar = false;
};

class FalconbaseBBT : public VerzekeringBlackboxT
{
public:
    FalconbaseBBT(ProductDb &aDb, const FalconRijT &aRij);
    ~FalconbaseBBT() override;

    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    QString GetOfferteBestand() const override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    int berekenPremie() override;
    int berekenPremieenpremieWissel() override;

    // ---- What the member is ------------------------------------------------------
    const FalconRijT &rij() const { return fRij; }
    bool isFamilie(FalconFamilieT aFamilie) const { return fRij.familie == aFamilie; }
    bool isPlusGarantie() const { return fRij.plusGarantie; }
    // The guarantee is part of the calculation: asked (invoerGarantie), or the
    // fund switch is set on a member that follows it.
    bool metGarantie() const;
    bool isNetto() const { return fRij.premieSoort == 1; }
    bool isBruto() const { return fRij.premieSoort == 2; }
    // "F." for LevensPlan, BalansPlan and NabestaandenPlan members (not
    // Interlloyd Hybride, not NHP), "I." for the others.
    QString FondsCodePrefix() const;
    // The offer template of the member ("ASR Levensplan.doc", ...).
    QString OfferteSjabloon() const;

    // ---- The program -------------------------------------------------------------
    // Finds "LvnCalc.exe" in the program folder and points its settings
    // ("IP\Bin\IPSettings.xml", entry "tablepath") at its tables; true once
    // that succeeded (it is not tried again then). Sets foutmelding when the
    // program is missing.
    bool LvnCalcBeschikbaar();
    // The program folder in which "LvnCalc.exe" was found (empty before).
    const QString &ProgrammaMap() const { return fProgrammaMap; }
    // Clears the read-only mark of the program's settings, logs, templates
    // and configuration (an installation copied from a CD has it set).
    void MaakBestandenSchrijfbaar() const;
    // The report output folder + the dossier folder name, with a trailing
    // separator; made when missing. A dossier folder name that is no plain
    // name (a path, "..") is not used.
    QString OfferteMap() const;
    // The version of the last run ("version" of section "CalculationEngine"
    // of "LvnCalc.ini"); empty without that file.
    QString LeesRekenkernVersie() const;

    struct RapportenT
    {
        QString fout;         // first line of "abort", else of "error.txt"
        QString waarschuwing; // first line of "warning.uit"
    };
    // The program's reports in its work folder.
    static RapportenT LeesMeldingen(const QString &aWerkmap);

    // ---- The record ----------------------------------------------------------------
    // Fills the record from the inputs, the current situation, the office and
    // the funds (the record's defaults stay where nothing is known).
    void VulInvoer(TFalconData &aData);
    // The record of the module (its values of the last calculation).
    const TFalconData &Data() const { return *fData; }
    // The program's fund code of a product-database fund code; empty when
    // the table has none.
    static QString FondsCodeITP(const QString &aCode);
    static QString JaNee(bool aWaarde) { return aWaarde ? QStringLiteral("J") : QStringLiteral("N"); }

    // How long a run may take before it is stopped (the program's default
    // limit unless set otherwise).
    static void setTijdslimietMs(int aMs);
    static int tijdslimietMs();

    static QString familieNaam() { return QStringLiteral("Falcon"); }
    static QString blackBoxNodigTekst() { return QStringLiteral("Voor de Falcon-producten is de Falcon-BlackBox nodig."); }
    static QString onbekendRapportTekst()
    {
        return QStringLiteral("De rekenkern geeft een onbekend berekeningsrapport terug.");
    }
    static QString kewWaarschuwingTekst()
    {
        return QStringLiteral("gekozen bandbreedte is een Kapitaalverzekering Eigen Woning niet toegestaan");
    }

private:
    // Steps of the calculation after the program ran; 0 or 1.
    int leesResultaten(WerkmapT &aWerkmap, const QString &aRapportWaarschuwing);
    void leesJaarResultaten(const QString &aWerkmap, double aJaarpremie);
    // The offer document (a failure is a warning only).
    void maakOfferte(const QString &aWerkmap);

    // Field groups of the record.
    void vulPolis(TFalconData &d) const;
    void vulKantoor(TFalconData &d) const;
    void vulPersonen(TFalconData &d) const;
    void vulFondsen(TFalconData &d);
    void vulGarantieEnHybride(TFalconData &d) const;
    void vulProduct(TFalconData &d) const;
    void vulProvisie(TFalconData &d) const;
    void vulPersoonlijk(TFalconData &d) const;

    const FalconRijT &fRij;
    QString fProgrammaMap;
    bool fGereed = false;
    bool fOfferteNietBeschikbaarGemeld = false;
    std::unique_ptr<TFalconData> fData;
};

void registreerFalconFamilie(BlackboxRegistryT &aRegistry);
