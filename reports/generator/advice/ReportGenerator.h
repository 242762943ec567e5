#pragma once

// The advice-report generator: fills one document template for one dossier
// and at most one advice calculation. A caller makes one generator per
// template over a report medium, may attach a progress window, calls Fill,
// then sets the output file, saves the description and generates the
// document through Report(), and frees the generator.
//
// Fill asks the template before it writes anything: the logo, the
// maximum-mortgage block, the inventory paragraphs, the tables and charts of
// the current situation (one constant table, GeneratorPlaatsingen.h), those
// of the advice with its scenario output, the insurer tables, and last the
// advice variables (their blocks in AdviesVariabelen.h) with the check of
// the sets the template asks for. The generator's instance data below is
// what all fill routines of a generation share; the routines of later
// documents reach it through the services (ReportGeneratorDiensten.h).

#include "reports/generator/BaseReportGenerator.h"
#include "reports/generator/advice/ReportGeneratorDiensten.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class CalculationResultsT;
class DocVarT;
class GemengdeVerzekeringDataT;
class HDNHeaderItemFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekCalculatorT;
class HypotheekWizardControllerT;
class KantoorDataT;
class MaximaalCalculationResultInfoT;
class MaximaleHypotheekCalculationT;
class NewDossierDataT;
class ReportBaseChartT;
class RisicoVerzekeringDataT;
struct ScenarioUitvoerLijstT;
class UitvoerCacheT;

class ReportGeneratorT : public BaseReportGeneratorT
{
public:
    // The arguments in the order every caller passes them; the reserved
    // values are kept for the callers and read by no step. The output cache
    // and the wizard may be none; a cache the caller passes stays the
    // caller's.
    ReportGeneratorT(HypotheekWizardControllerT *aWizard, ReportMediumT &aMedium, const QString &aSjabloon,
                     std::uint8_t aValuta, HuidigeSituatieFieldT &aSituatie, HypotheekBerekeningItemDataT *anItem,
                     int aGereserveerd1, UitvoerCacheT *aCache, const QString &aTussenpersoonNummer,
                     HDNHeaderItemFieldT *aHDNKop, const QString &aDocumentWeergaveNaam, int aGereserveerd2,
                     bool aGereserveerdeVlag,
                     ReportGeneratorDienstenT aDiensten = {});
    ~ReportGeneratorT() override;

    // ---- The generation.

    // Fills the template. aAOWLeeftijd: the client's state-pension age in
    // whole years; aVergelijkTekst is kept for the comparison tables. False
    // when the document may not be made: the template could not be opened
    // (the adviser is told why) or the check of the variables failed (the
    // adviser is told which).
    bool Fill(int anAOWLeeftijd, int anOngebruikt, const QString &aVergelijkTekst);
    // The advice-variable pass; with onlyBase only the general, personal
    // and office blocks. Always true.
    bool FillAdviceVariables(bool anOnlyBase);

    // ---- Lookups and switches.
    // The office of the document: the advice wizard's office (that of its
    // dossier), else the current user's.
    KantoorDataT *GetKantoor() const;
    // The switches and checklist answers of the personal financial advice;
    // only for a template with "DocVarPersoonlijkFinancieelAdvies" and an item.
    void FillPFAVariables();
    // The obligations overview at "TabelOverzichtVerplichtingen".
    void FillOverzichtVerplichtingen();

    // ---- What the fill routines share.
    HypotheekWizardControllerT *Wizard() const { return fWizard; }
    HuidigeSituatieFieldT &Situatie() const { return fSituatie; }
    HypotheekBerekeningItemDataT *Item() const { return fItem; }
    // The output cache, made by Fill or the pass when the caller gave none.
    UitvoerCacheT &Cache();
    DocVarT &DocVar();
    // The dossier: from the wizard's storage, else the dossier the field
    // belongs to; none when neither is known.
    NewDossierDataT *DossierRoot();
    GeneratorMeldingenT &Meldingen() const { return *fDiensten.Meldingen; }
    const ReportGeneratorDienstenT &Diensten() const { return fDiensten; }

    // Results of the current-situation run, while Fill runs; else none.
    const CalculationResultsT *HuidigeResultaten() const { return fHuidigeResultaten; }
    // The advice's scenario results from the cache's calculator, which is
    // made and run for 30 years on the first read; empty results without an
    // item.
    const CalculationResultsT &ScenarioResultaten();

    const QString &DocumentNaam() const { return fDocumentNaam; }
    const QString &SjabloonExtensie() const { return fSjabloonExtensie; }
    const QString &DocumentWeergaveNaam() const { return fDocumentWeergaveNaam; }
    const QString &TussenpersoonNummer() const { return fTussenpersoonNummer; }
    const QString &VergelijkTekst() const { return fVergelijkTekst; }
    HDNHeaderItemFieldT *HDNKop() const { return fHDNKop; }
    std::uint8_t Valuta() const { return fValuta; }
    bool PdfMode() const { return fPdfMode; }
    // Made on first use: the chapters of a personal financial advice each
    // open a generator, and only the final fill draws.
    ReportBaseChartT &Grafiek() const;
    ReportBaseChartT &GrafiekRuimte() const;
    // Whether the template holds the name (the report asks its document).
    bool Heeft(const QString &aNaam) const;
    // Shows a detail title when a progress window is attached.
    void ToonVoortgang(const QString &aTekstSleutel) const;

    // ---- Set by the caller after creation.
    // The caller fills the document variables itself: Fill skips the
    // maximum-mortgage block, the advice variables and their check.
    bool PFAMode = false;
    // The calculations compared by the comparison document; not owned.
    ScenarioUitvoerLijstT *VergelijkLijst = nullptr;
    // The list the comparison tables built when none was handed over.
    std::unique_ptr<ScenarioUitvoerLijstT> EigenVergelijkLijst;

    // ---- Working state of the pass and the policy routines.
    std::array<GemengdeVerzekeringDataT *, 3> PolisSlots{}; // Flexx, capital, savings policy
    RisicoVerzekeringDataT *RisicoPolisSlot = nullptr;
    std::array<int, 3> PolisTellers{};    // loan part of the capital, the savings policy, the last account
    std::array<bool, 5> PolisVlaggen{};   // capital, savings, term life, account, premium deposit
    std::array<GemengdeVerzekeringDataT *, 6> KapitaalPolissen{};
    std::array<GemengdeVerzekeringDataT *, 6> SpaarPolissen{};
    RisicoVerzekeringDataT *HuidigeRisicoPolis = nullptr;
    double InkomenClient = 0.0;
    double InkomenPartner = 0.0;
    bool ClientHeeftPensioen = false;
    bool PartnerHeeftPensioen = false;
    bool IsHuidigeSituatie = false;
    bool MaximaalParagraafGeschreven = false;
    bool MaximaalTabelGeschreven = false;
    // The maximum-mortgage calculation of this document, once made, and its
    // results (MaximumBlok.h).
    std::unique_ptr<MaximaleHypotheekCalculationT> Maximaal;
    std::shared_ptr<MaximaalCalculationResultInfoT> MaximaalResultaten;
    // Results of the last scenario table run; not owned.
    const CalculationResultsT *LaatsteScenarioResultaten = nullptr;
    // The years from now to the client's state pension (0 to 30), set by
    // Fill: the year the annual overviews and composition graphs show.
    int JarenTotAOW = 0;
    // The NIA leaflet's columns are written: the advice step writes them
    // when the capital policy is known by then, else the policy step.
    bool BijsluiterGeschreven = false;
    // The folder the scenario chart pictures go to: the medium's checked
    // work folder ("pfa_temp" of the dossier's output folder), set by the
    // caller; empty: no pictures.
    QString PlaatjesMap;

private:
    void plaatsHuidigeSituatie(const CalculationResultsT &aResultaten);
    void vulAdviesberekening();
    // The variables of the column overview: duration, gross or net, year.
    void vulKolommenoverzicht();
    bool vulVariabelen();
    bool blokMagLopen(const AdviesBlokRijT &aRij) const;
    bool arrangementOnbekend() const;

    HypotheekWizardControllerT *fWizard;
    bool fPdfMode = false;
    QString fTussenpersoonNummer;
    int fGereserveerd1;
    int fGereserveerd2;
    bool fGereserveerdeVlag;
    QString fVergelijkTekst;
    mutable std::unique_ptr<ReportBaseChartT> fGrafiek;
    mutable std::unique_ptr<ReportBaseChartT> fGrafiekRuimte;
    HypotheekBerekeningItemDataT *fItem;
    UitvoerCacheT *fCache;
    // The cache this generator made; released with it.
    std::unique_ptr<UitvoerCacheT> fEigenCache;
    QString fDocumentWeergaveNaam;
    HDNHeaderItemFieldT *fHDNKop;
    HuidigeSituatieFieldT &fSituatie;
    QString fDocumentNaam;
    QString fSjabloonExtensie;
    std::uint8_t fValuta;
    NewDossierDataT *fDossierRoot = nullptr;
    const CalculationResultsT *fHuidigeResultaten = nullptr;
    ReportGeneratorDienstenT fDiensten;
};
