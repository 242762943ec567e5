#pragma once

#include "core/base/Types.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackboxVelden.h"
#include "products/records/BlackboxRecords.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class ProductDb;
struct HuidigeSituatieGegevensT;

// What a product module is, answerable without an instance: each module
// class gives its own through a static klasseInfo() and its instances
// through moduleInfo().
struct VerzekeringModuleInfoT
{
    QString code;
    QString naam = QStringLiteral("Ongedefinieerd");
    QString maatschappijNaam = QStringLiteral("Algemeen");
    int maatschappijId = 6;
    // 0 none, 1 capital, 2 savings, 4 term life, 5, 6 annuity insurance,
    // 8 bank savings, 9 annuity build-up, 10 annuity payout, 11 funeral,
    // 12 target saving.
    int vorm = 0;
    // The number of the insurer's module in the module switches (0: none).
    int moduleNummer = 0;
};

// The base of every product module: its inputs, outputs and capabilities,
// the checks and calculations that modules override, and the dispatch of a
// calculation by starting position.
//
// Inputs are set through one setter, set(&InvoerT::field, value): it stores
// the value, marks the inputs changed and clears every output, except the
// premium-deposit term and the annuity block, whose setters only store.
// Inputs that callers store without a setter are written through
// invoerDirect(). Calculations answer 0 when done and 1 when refused, with
// the reason in foutmelding.
class VerzekeringBlackboxT
{
public:
    enum class SetterSoortT { Wist, Bewaart };

    struct InvoerT
    {
#define TARVO_BB_VELD(T, N, D, K) T N = D;
        TARVO_BB_INVOER(TARVO_BB_VELD)
#undef TARVO_BB_VELD
        InvoerT() { invoerClientVerzekerd = true; }

        // Calls f(name, member pointer, setter kind) for every input.
        template <class F>
        static void velden(F &&f)
        {
#define TARVO_BB_VELD(T, N, D, K) f(#N, &InvoerT::N, SetterSoortT::K);
            TARVO_BB_INVOER(TARVO_BB_VELD)
#undef TARVO_BB_VELD
        }
    };

    struct UitvoerT
    {
#define TARVO_BB_VELD(T, N, D) T N = D;
        TARVO_BB_UITVOER(TARVO_BB_VELD)
#undef TARVO_BB_VELD

        template <class F>
        static void velden(F &&f)
        {
#define TARVO_BB_VELD(T, N, D) f(#N, &UitvoerT::N);
            TARVO_BB_UITVOER(TARVO_BB_VELD)
#undef TARVO_BB_VELD
        }
    };

    // Other spellings of inputs in use, each naming the one field.
    struct Alias
    {
        static constexpr auto invoerRookGedragClient = &InvoerT::invoerRookgedragClient;
        static constexpr auto invoerRookGedragPartner = &InvoerT::invoerRookgedragPartner;
        static constexpr auto invoerStopdatumRokenClient = &InvoerT::invoerRookStopDatumClient;
        static constexpr auto invoerStopdatumRokenPartner = &InvoerT::invoerRookStopDatumPartner;
        static constexpr auto invoerRookAantalClient = &InvoerT::invoerAantalSigarettenClient;
        static constexpr auto invoerRookAantalPartner = &InvoerT::invoerAantalSigarettenPartner;
        static constexpr auto invoerPVIdekkingClient = &InvoerT::invoerPVIClient;
        static constexpr auto invoerPVIdekkingPartner = &InvoerT::invoerPVIPartner;
        static constexpr auto InvoerOpleidingClient = &InvoerT::invoerOpleidingsNiveauClient;
        static constexpr auto InvoerOpleidingPartner = &InvoerT::invoerOpleidingsNiveauPartner;
        static constexpr auto InvoerBrutoJaarinkomenClient = &InvoerT::invoerInkomenClient;
        static constexpr auto InvoerBrutoJaarinkomenPartner = &InvoerT::invoerInkomenPartner;
        static constexpr auto invoerInbrengWaarde = &InvoerT::invoerIngebrachteAfkoopwaarde;
        static constexpr auto invoerIngebrachtAfkoopwaarde = &InvoerT::invoerIngebrachteAfkoopwaarde;
        static constexpr auto invoerHypotheekBedrag = &InvoerT::invoerLeningBedrag;
        static constexpr auto invoerLeningbedrag = &InvoerT::invoerLeningBedrag;
        static constexpr auto invoerLeningdeelLooptijd = &InvoerT::invoerLeningLooptijdMaanden;
        static constexpr auto invoerLooptijdMaandenHypotheek = &InvoerT::invoerLeningLooptijdMaanden;
        static constexpr auto invoerPremieDepotSoort = &InvoerT::invoerDepotSoort;
        static constexpr auto invoerPremieDepotType = &InvoerT::invoerDepotSoort;
        static constexpr auto invoerLooptijdMaanden = &InvoerT::invoerMaandenLooptijd;
        static constexpr auto invoerLooptijdPremieMaanden = &InvoerT::invoerMaandenLooptijdPremieBetalen;
        static constexpr auto invoerDoelkapitaal = &InvoerT::invoerKapitaal;
        static constexpr auto invoerSpaarRente = &InvoerT::invoerRente;
        static constexpr auto invoerAanvangsStorting = &InvoerT::invoerAanvangsStortingZonderInbreng;
        static constexpr auto invoerIsKEW = &InvoerT::invoerKEW;
        static constexpr auto invoerKortingPercentage = &InvoerT::invoerPremieKorting;
        static constexpr auto invoerHeeftVariabelePremie = &InvoerT::invoerVariabelePremie;
        static constexpr auto invoerRisicoVerpand = &InvoerT::invoerVerpand;
        static constexpr auto invoerMaxOVRbedrag = &InvoerT::invoerMaxOVRBedrag;
    };

    // The capabilities a module's Create sets and the pages read.
    struct InfoT
    {
        std::vector<int> infoTermijnen;      // premium terms offered
        std::vector<int> infoHoogTermijnen;  // terms of the high premium
        QStringList infoBeroepsKlassen;
        std::vector<int> infoRookGedrag;     // RookGedragT values offered
        QStringList infoRisicoDekkingen;     // cover names
        QStringList infoPremieSplitsingen;
        QStringList ProvisieCodes;
        QStringList ProvisieTeksten;
        QString RendementInfoTekst;
        QString RendementToelichting;
        QString StandaardDekking;
        bool infoPremieDepotMogelijk = false;
        quint16 infoDepotTypen = 0;          // bit n: DepotTypeEnumerationT n
        bool RendementKeuzeNietVrij = false;
        bool DoelkapitaalVast = false;
        bool infoGarantieKapitaal = false;
        bool VariabelePremieMogelijk = false;
        bool toonDekkingsblok1 = false;
        bool toonDekkingsblok2 = false;
        bool PolisLooptDoorClientMogelijk = false;
        bool PolisLooptDoorPartnerMogelijk = false;
        bool box1Mogelijk = false;
        bool box3Mogelijk = false;
        int AantalMogelijkeVerzekerden = 2;  // infoMaxAantalVerzekerden
        bool infoLooptijdInMaanden = false;
        // The adviser may enter a premium-paying term other than the term
        // (the term-life page offers it for editing).
        bool infoEigenPremieduur = true;
        bool infoPaginaBerekent = false;
        bool infoDoelkapitaalIsLeningdeel = false;
        // With the capital tied to the loan part: it may exceed the loan
        // part but not fall short of it (the plain rule wants it equal).
        bool infoDoelkapitaalMinimaalLeningdeel = false;
        // The return is the loan part's rate: the premium page neither
        // shows nor asks it.
        bool infoRendementIsLeningRente = false;
        // The high premium is paid at the premium's own term.
        bool infoZelfdeTermijnHoog = false;
        bool infoPartnerAlleenMogelijk = false;
        bool infoPerPersoon = false;
        bool infoVrijeHoogLaagVerhouding = false;
        int PremievrijstellingKeuze = 2;     // PremievrijstellingModus
        double MaxDekkingsPercentage = 100;
        bool GeenPremieDuurRegel = false;
        // What the properties page of a mixed insurance offers: profit
        // sharing, the premium damper, automatic switching of investments,
        // interim withdrawals and deposits, separate ownership of a
        // bank-savings account, and how the insured are chosen (1: products
        // aimed at the client).
        bool infoWinstdeling = false;
        bool infoPremiedemper = false;
        bool infoAutoBeleggingWissel = false;
        bool infoOnttrekkingen = false;
        bool infoStortingen = false;
        bool infoAparteEigendom = false;
        int infoVerzekerdenSoort = 0;
    };

    static constexpr const char *kStandaardVersie = "6.7.1";

    explicit VerzekeringBlackboxT(ProductDb &aDb);
    VerzekeringBlackboxT();
    virtual ~VerzekeringBlackboxT();
    VerzekeringBlackboxT(const VerzekeringBlackboxT &) = delete;
    VerzekeringBlackboxT &operator=(const VerzekeringBlackboxT &) = delete;

    // ---- Slots, in order ---------------------------------------------------
    // Stores the flag and clears the outputs.
    virtual void SetGewijzigd(bool aGewijzigd);

    template <class T, class V>
    void set(T InvoerT::*aVeld, V &&aWaarde)
    {
        fInvoer.*aVeld = T(std::forward<V>(aWaarde));
        invoerGezet(&(fInvoer.*aVeld));
    }

    // A commission code or its text by index; empty outside the list.
    virtual QString GetProvisieCodes(int anIndex) const;
    virtual QString getProvisieTeksten(int anIndex) const;

    const UitvoerT &uitvoer() const { return fUitvoer; }
    double GetUitvoerPremie() const { return fUitvoer.uitvoerPremie; }
    double GetUitvoerKapitaal() const { return fUitvoer.uitvoerKapitaal; }

    // The input checks: 0 passes; 1 refuses with foutmelding set.
    virtual int CheckPremieOfKoopsom();
    int CheckBerekenKapitaal() { return CheckPremieOfKoopsom(); }
    virtual int CheckBerekenPremie();
    virtual int CheckGeenPremieWissel();
    virtual int CheckPremieZonderKoopsom();
    virtual int CheckDoelkapitaal();
    virtual int CheckDoelkapitaalEnWissel();
    virtual int CheckOverig();
    // The rate first, then the premium or deposit.
    virtual int CheckDepot();
    int CheckBerekenPremieDepot() { return CheckDepot(); }
    virtual int CheckLijfrenteVerzekerden();
    int CheckLijfrente() { return CheckLijfrenteVerzekerden(); }
    virtual int CheckLijfrenteUitkering();
    virtual int CheckInvoer();
    int CheckAlgemeen() { return CheckInvoer(); }

    // Only 21 (free input) allowed; modules switch on their positions.
    virtual void InitUitgangsPositie();
    // The working folder is the module folder.
    virtual void InitPaden();
    // "6.7.1" while no calculation set another version.
    virtual QString GetVersie() const;

    static VerzekeringModuleInfoT klasseInfo() { return {}; }
    virtual VerzekeringModuleInfoT moduleInfo() const { return klasseInfo(); }
    QString VerzekeringsNaam() const { return moduleInfo().naam; }
    QString VerzekeringsCode() const { return moduleInfo().code; }
    QString GetCode() const { return moduleInfo().code; }
    QString MaatschappijNaam() const { return moduleInfo().maatschappijNaam; }
    int MaatschappijID() const { return moduleInfo().maatschappijId; }
    int VerzekeringsVorm() const { return moduleInfo().vorm; }

    virtual QString GetOfferteBestand() const { return QStringLiteral(".\\dummy.txt"); }
    virtual QString GetIndexTekst(int anIndex) const;

    // The virtual constructor: resets the inputs, the outputs and the
    // capabilities, sets the starting positions, reads the lender record and
    // sets the paths.
    virtual void Create();

    // A new description of the cover with that name (the caller owns it);
    // none by default.
    virtual std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const;
    // Client and partner must have the same cover method: by default
    // exactly for term life.
    virtual bool DekkingsMethodenGelijk(const QString &aNaam) const;
    virtual bool VerzekerdeBedragenGelijk(const QString &aNaam) const;
    virtual bool BedragenGelijkHouden(const QString &aNaam) const;
    virtual bool PercentagesGelijk(const QString &aNaam) const;
    virtual bool AnnuitairePercentagesGelijk(const QString &aNaam) const;
    virtual bool PVIdekkingenGelijk(const QString &aNaam) const;
    // The fixed return of a product whose return is not free; 0 in the base.
    virtual double getinfoRendementKeuze(int aKeuze, bool aNHG);

    // Logs the call, stores the position, clears foutmelding and runs the
    // position's calculation (positions 0..35; any other answers 1). Sets
    // RekenmoduleAangeroepen when the calculation called into a component
    // library, RekenprogrammaAangeroepen when it ran an insurer's program.
    virtual int bereken(int aUitgangsPositie);

    virtual int berekenKapitaal();
    virtual int berekenPremie();
    virtual int berekenPremieEenmalig();
    virtual int berekenPremieWissel();
    virtual int berekenPremieenpremieEenmalig();
    virtual int berekenPremieenpremieWissel();
    virtual int berekenPremieDepot();
    virtual int berekenLijfrenteKoopsom();
    virtual int berekenLijfrenteEindkapitaal();
    virtual int berekenLijfrenteUitkering();
    virtual int berekenLijfrentePremie();
    // The premium after a rate change. Only with a follow-up rate above 0 that
    // differs from the mortgage rate and a fixed-rate period above 0 (else
    // 0): runs berekenPremie, then again from the end of the fixed period
    // (the capital at the chosen return of year-result row months div 12
    // brought in, no initial deposit, the remaining term, the follow-up
    // rate) and puts that premium in uitvoerPremieNaRentewijziging. The
    // inputs and the first run's results stay as they were. Answers the
    // failing run's result, or 1 when the year results stop too early.
    virtual int berekenRenteScenario();
    virtual QString StandaardProvisieCode() const { return QString(); }

    // ---- Capabilities -------------------------------------------------------
    const InfoT &info() const { return fInfo; }
    InfoT &info() { return fInfo; }
    const BlackboxUitgangsPositieT &UitgangsPositie() const { return fUitgangsPositie; }
    BlackboxUitgangsPositieT &UitgangsPositie() { return fUitgangsPositie; }

    int getAantalTermijnen() const { return int(fInfo.infoTermijnen.size()); }
    // A wrong index sets the fixed text and answers 1.
    int getInfoTermijnen(int anIndex);
    int getAantalHoogTermijnen() const { return int(fInfo.infoHoogTermijnen.size()); }
    int getInfoHoogTermijnen(int anIndex);
    int getAantalBeroepsKlassen() const { return int(fInfo.infoBeroepsKlassen.size()); }
    QString getInfoBeroepsKlasse(int anIndex);
    int getAantalRisicoDekkingen() const { return int(fInfo.infoRisicoDekkingen.size()); }
    QString getInfoRisicoDekking(int anIndex);
    int getAantalPremieSplitsings() const { return int(fInfo.infoPremieSplitsingen.size()); }
    QString getInfoPremieSplitsings(int anIndex);

    // ---- Inputs ----------------------------------------------------------------
    const InvoerT &invoer() const { return fInvoer; }
    // For inputs that callers store without a setter: no output is cleared.
    InvoerT &invoerDirect() { return fInvoer; }
    // All inputs back to their reset values.
    void ResetInvoer();
    bool gewijzigd() const { return fGewijzigd; }

    std::vector<TStortEnOnttrek> &Mutaties() { return fMutaties; }
    std::vector<TStortEnOnttrek> &invoerStortingenOnttrekkingen() { return fMutaties; }

    // ---- Outputs -----------------------------------------------------------------
    // Every output to its empty value (the ratio to 1.0), no version, no
    // year results; foutmelding stays.
    virtual void ClearUitvoer();
    UitvoerT &uitvoerDirect() { return fUitvoer; }
    std::vector<BlackBoxJaarResultaatT> &uitvoerJaarResultaten() { return fJaarResultaten; }
    const std::vector<BlackBoxJaarResultaatT> &uitvoerJaarResultaten() const { return fJaarResultaten; }
    BlackBoxJaarResultaatT &uitvoerTotaalResultaat() { return fTotaalResultaat; }
    void setVersie(const QString &aVersie) { fVersie = aVersie; }

    // ---- Services --------------------------------------------------------------------
    double GetAanvangsStortingTotaal() const;
    double GetAanvangsStorting(bool aUitInvoer) const;
    // (yearly high premium + initial deposit) / yearly low premium from the
    // outputs, the high premium being the low one when there are no high
    // payments; 1 when there is no premium.
    double BerekenHoogLaagVerhouding() const;
    // The same ratio for given amounts.
    static double hoogLaagVerhouding(double aPremie, int aTermijn, double aPremieWissel, int aTermijnWissel,
                                     int anAantalWissel, double anAanvangsStorting);
    // The folder where calculation components are looked for, with a
    // trailing separator.
    static QString GetModuleMap();
    // One labelled line per input.
    QString invoerTekst() const;
    // With the blackbox debug switch on, shows the inputs.
    void toonInvoer() const;
    // Where texts meant for the user go: the program installs its message
    // dialog; without one they go to the log, so nothing here ever blocks.
    enum class MeldingSoortT { Informatie, Waarschuwing, Fout };
    using MeldingVensterT =
        std::function<void(const QString &aTekst, const QString &aTitel, MeldingSoortT aSoort)>;
    // Returns the window it replaces, for a caller that puts it back.
    static MeldingVensterT setMeldingVenster(MeldingVensterT aVenster);
    // Shows a text in the message window; an empty caption is the program's
    // name.
    static void toonMelding(const QString &aTekst, const QString &aTitel = QString(),
                            MeldingSoortT aSoort = MeldingSoortT::Informatie);

    // The fund list of the product, loaded on first use.
    BlackBoxFondsControllerT &GetFondsController();
    bool fondsenGeladen() const { return fFondsenGeladen; }

    // The lender record of MaatschappijID, read by Create.
    const BlackboxMaatschappijP &Maatschappij() const { return fMaatschappij; }
    void setMaatschappij(BlackboxMaatschappijP aMaatschappij) { fMaatschappij = std::move(aMaatschappij); }

    static double NaarGulden(double anEuro) { return anEuro * 2.20371; }
    static double NaarEuro(double aGulden) { return aGulden / 2.20371; }

    ProductDb &db() const { return fDb; }

    // The dossier's current situation, handed in by the product page before a
    // calculation for the modules that read it directly; none by default.
    void setHuidigeSituatie(std::shared_ptr<const HuidigeSituatieGegevensT> aSituatie)
    {
        fHuidigeSituatie = std::move(aSituatie);
    }
    const HuidigeSituatieGegevensT *huidigeSituatie() const { return fHuidigeSituatie.get(); }

    // ---- State -----------------------------------------------------------------------
    QString foutmelding;
    const QString &foutTekst() const { return foutmelding; }
    int HuidigeUitgangssituatie = 0;
    int berekenUitgangspositie() const { return HuidigeUitgangssituatie; }
    // The insurer's component has been looked for (once per instance).
    bool RekenmoduleGeladen = false;
    // A calculation through bereken has handed its work to an insurer's
    // calculation program (a process of its own, found and started) since
    // Create, whatever came of it: set by bereken itself, so no family
    // reports it.
    bool RekenprogrammaAangeroepen = false;
    // A calculation through bereken has called an entry of an insurer's
    // component library since Create, whatever came of it and whenever the
    // library was loaded: set by bereken itself, so no family reports it.
    bool RekenmoduleAangeroepen = false;
    QString Werkmap;
    QString TariefCode;

    static QString nietBeschikbaarTekst() { return QStringLiteral("Deze berekening is niet beschikbaar voor deze verzekering."); }
    static QString lijfrenteNietTekst() { return QStringLiteral("Lijfrente berekening wordt niet ondersteund"); }
    static QString alleenRisicoTekst()
    {
        return QStringLiteral("Deze uitgangspositie is alleen mogelijk bij een risicoverzekering");
    }

protected:
    int weiger(const QString &aTekst)
    {
        foutmelding = aTekst;
        return 1;
    }
private:
    void invoerGezet(const void *aVeld);
    void werkLeeftijdenBij();
    int leidAf(int aUitgangsPositie);
    int berekenPositie(int aUitgangsPositie);

    ProductDb &fDb;
    InvoerT fInvoer;
    UitvoerT fUitvoer;
    InfoT fInfo;
    BlackboxUitgangsPositieT fUitgangsPositie;
    std::vector<BlackBoxJaarResultaatT> fJaarResultaten;
    BlackBoxJaarResultaatT fTotaalResultaat;
    std::vector<TStortEnOnttrek> fMutaties;
    QString fVersie = QString::fromLatin1(kStandaardVersie);
    bool fGewijzigd = false;
    BlackBoxFondsControllerT fFondsen;
    bool fFondsenGeladen = false;
    BlackboxMaatschappijP fMaatschappij;
    std::shared_ptr<const HuidigeSituatieGegevensT> fHuidigeSituatie;
};
