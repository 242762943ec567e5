#include "pages/provisions/BestaandeLijfrentePage.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "model/ModelDossier.h"
#include "pages/provisions/PolisKeuzes.h"

#include <cmath>
#include <initializer_list>

namespace {
constexpr int kNvt = 0;
constexpr int kVastKapitaal = 2;
constexpr int kBox3Regeling = 1;

// The regime by the origin of the purchase sum; the later one for a start
// after the boundary year.
constexpr HerkomstRegelingT kAankoopRegelingen[] = {
    {5, 3, 3, 0},    // policy before the broad revaluation
    {6, 4, 4, 0},    // policy after the broad revaluation
    {11, 4, 4, 0},   // from the yearly allowance
    {7, 8, 9, 1991}, // FOR
    {8, 8, 9, 1991}, // business profit on stopping
    {9, 6, 7, 1994}, // golden handshake
};

void zet(std::initializer_list<ControlAdapterT *> someVelden, bool anAan)
{
    for (ControlAdapterT *veld : someVelden)
        veld->SetEnabled(anAan);
}

} // namespace

// --- the indication -------------------------------------------------------------------

int LijfrenteIndicatieT::Termijnen() const
{
    const int maanden = (YearOfDate(einde) - YearOfDate(ingang)) * 12 + MonthOfDate(einde) -
                        MonthOfDate(ingang);
    return termijnenPerJaar * int(RoundHalfEven(maanden / 12.0));
}

double LijfrenteIndicatieT::KoopsomDeel() const
{
    if (!(koopsom > 0))
        return 0;
    return koopsom * std::pow(1 + rendement / 100, (einde - ingang) / 365.25);
}

double LijfrenteIndicatieT::PremieDeel() const
{
    // No terms build nothing (the shared formula would count its factor 1).
    const int termijnen = Termijnen();
    if (!(premie > 0) || termijnen <= 0)
        return 0;
    return CalculationUtilsT::getKapitaalUitPremieOpbouw(termijnen, 0, premie, rendement,
                                                         termijnenPerJaar, 0);
}

// --- the annuity-insurance page -----------------------------------------------------------

const QString BestaandeLijfrenteverzekeringPageControllerT::kTitel =
    QStringLiteral("Voer hier de bestaande lijfrenteverzekering in");
const QString BestaandeLijfrenteverzekeringPageControllerT::kKiesComponent =
    QStringLiteral("Kies een opbouwcomponent.");
const QString BestaandeLijfrenteverzekeringPageControllerT::kPremieVoorTermijn =
    QStringLiteral("Er moet nog een premie voor de gekozen termijn worden opgegeven.");
const QString BestaandeLijfrenteverzekeringPageControllerT::kPremieOfKoopsom =
    QStringLiteral("Er moet een premie en/of koopsom worden opgegeven!");
const QString BestaandeLijfrenteverzekeringPageControllerT::kAankoopInToekomst = QStringLiteral(
    "De aankoopdatum ligt in de toekomst. Dat is voor een bestaand product niet mogelijk.");
const QString BestaandeLijfrenteverzekeringPageControllerT::kEindeVoorAankoop =
    QStringLiteral("De einddatum moet na de aankoopdatum liggen.");

BestaandeLijfrenteverzekeringPageControllerT::BestaandeLijfrenteverzekeringPageControllerT(int anIndex)
    : BestaandeLijfrenteverzekeringPageControllerT(BestaandePolisSoortT::Lijfrenteverzekering, anIndex)
{
}

BestaandeLijfrenteverzekeringPageControllerT::BestaandeLijfrenteverzekeringPageControllerT(
    BestaandePolisSoortT aSoort, int anIndex)
    : BestaandeLijfrenteBasePageT(aSoort, anIndex)
{
}

QString BestaandeLijfrenteverzekeringPageControllerT::ProductID() const
{
    return QStringLiteral("VILV");
}

std::unique_ptr<WizardPageViewT> BestaandeLijfrenteverzekeringPageControllerT::CreateView()
{
    auto plane = std::make_unique<BestaandeLijfrenteverzekeringenViewPlaneT>();
    VulMaatschappijen(*plane->maatschappij);
    VulComponenten(*plane->product);
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void BestaandeLijfrenteverzekeringPageControllerT::SetProcesData(const BestaandePolisDataT &aData)
{
    SetData(aData.huidigeSituatie, aData.voorzieningen, aData.heeftPartner);
}

void BestaandeLijfrenteverzekeringPageControllerT::Neem(
    HuidigeSituatieDataT *aHuidigeSituatie, AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
    bool aHeeftPartner)
{
    NeemLijfrente(aHuidigeSituatie, aVoorzieningen, aHeeftPartner, LijfrenteSoort());
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    p.indicatie->OnClick = [this](ControlAdapterT *) { BerekenIndicatieEindkapitaal(); };
    BeperkEigenaar(*p.verzekerden, aHeeftPartner, ValueSetT{polis_keuze::kClient, polis_keuze::kPartner}, false);
}

void BestaandeLijfrenteverzekeringPageControllerT::SetData(
    HuidigeSituatieDataT *aHuidigeSituatie, AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
    bool aHeeftPartner)
{
    Neem(aHuidigeSituatie, aVoorzieningen, aHeeftPartner);
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    p.box3->SetVisible(true);
    p.herkomst->SetEnabled(true);
    p.herkomst->Clear();
    p.herkomst->setAllowedValues(ValueSetT{5, 6, 7, 8, 9, 11});
    p.dekking->setAllowedValues(ValueSetT{0, 2, 3, 4});
    Laad();
}

BestaandePolisBasePageT::VeldKoppelingenT BestaandeLijfrenteverzekeringPageControllerT::velden()
{
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    LijfrenteDataT &l = *fLijfrente;
    return {
        {p.product, &l.OpbouwProduct},
        {p.verzekerden, &l.OpbouwVerzekerden},
        {p.ingangsdatum, &l.OpbouwAankoopDatum},
        {p.herkomst, &l.OpbouwHerkomstKoopsom},
        {p.koopsom, &l.OpbouwAankoopBedrag},
        {p.premie, &l.OpbouwAankoopPremie},
        {p.einddatum, &l.OpbouwEindDatum},
        {p.rendement, &l.OpbouwAankoopRendement},
        {p.eindkapitaal, &l.OpbouwEindkapitaal},
        {p.dekking, &l.OpbouwDekkingBijOverlijden},
        {p.termijn, &l.OpbouwTermijn},
        {p.productnaam, &l.OpbouwProductNaam},
        {p.maatschappij, &l.OpbouwMaatschappij},
        {p.polisnummer, &l.OpbouwPolisnummer},
        {p.box3, &l.OpbouwPremieBox3},
        {p.kapitaalBijOverlijden, &l.OpbouwKapitaalBijOverlijden},
        {p.percentageBijOverlijden, &l.OpbouwPercentageBijOverlijden},
    };
}

void BestaandeLijfrenteverzekeringPageControllerT::TransferData(bool aLaden)
{
    if (!fLijfrente)
        return;
    ZetVelden(velden(), aLaden);
    if (aLaden)
        return;

    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    LijfrenteDataT &l = *fLijfrente;
    l.isOpbouw.setValue(true);
    l.isUitkering.setValue(false);
    l.OpbouwProductID.setValue(ProductID());
    l.isBancair.setValue(LijfrenteSoort() == LijfrenteSoortT::Bancair);
    if (!p.box3->IsEmpty() && p.box3->GetValue()) {
        l.OpbouwFiscaleRegeling.setValue(kBox3Regeling);
        return;
    }
    if (const auto regeling = Regeling(kAankoopRegelingen, *p.herkomst, *p.ingangsdatum))
        l.OpbouwFiscaleRegeling.setValue(*regeling);
}

// --- the indication -----------------------------------------------------------------------

void BestaandeLijfrenteverzekeringPageControllerT::BerekenIndicatieEindkapitaal()
{
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    LijfrenteIndicatieT indicatie;
    indicatie.koopsom = Waarde(*p.koopsom);
    indicatie.premie = Waarde(*p.premie);
    indicatie.rendement = Waarde(*p.rendement);
    indicatie.termijnenPerJaar = enumeration_tables::opbouwTermijnenPerJaar(Keuze(*p.termijn));
    indicatie.ingang = p.ingangsdatum->IsEmpty() ? 0 : p.ingangsdatum->GetValue();
    indicatie.einde = p.einddatum->IsEmpty() ? 0 : p.einddatum->GetValue();
    p.eindkapitaal->SetValue(indicatie.Eindkapitaal());
    Changed(p.eindkapitaal);
}

// --- activation ---------------------------------------------------------------------------

void BestaandeLijfrenteverzekeringPageControllerT::Activate()
{
    BestaandePolisBasePageT::Activate();
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    Verplicht({p.maatschappij, p.productnaam, p.polisnummer, p.verzekerden, p.ingangsdatum,
               p.einddatum, p.eindkapitaal, p.dekking, p.kapitaalBijOverlijden,
               p.percentageBijOverlijden, p.termijn});
    Regels(p.product);
    if (VrijeInvoer()) {
        Regels(p.termijn);
        Regels(p.dekking);
        Regels(p.verzekerden);
    }
    Regels(p.einddatum);
    SetModified(false);
}

// --- change rules ---------------------------------------------------------------------------

void BestaandeLijfrenteverzekeringPageControllerT::Regels(ControlAdapterT *anAdapter)
{
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    indicatieKnop();
    if (anAdapter == p.product)
        component();
    else if (anAdapter == p.dekking)
        dekking();
    if (anAdapter == p.verzekerden || anAdapter == p.einddatum)
        ToonLeeftijd(*p.leeftijd, *p.verzekerden, *p.einddatum);
}

void BestaandeLijfrenteverzekeringPageControllerT::indicatieKnop()
{
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    const bool datums = !p.ingangsdatum->IsEmpty() && !p.einddatum->IsEmpty();
    p.indicatie->SetEnabled((Waarde(*p.premie) > 0 || Waarde(*p.koopsom) > 0) &&
                            Waarde(*p.rendement) > 0 && datums && !p.termijn->IsEmpty() &&
                            p.ingangsdatum->GetValue() < p.einddatum->GetValue());
}

void BestaandeLijfrenteverzekeringPageControllerT::component()
{
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    const std::initializer_list<ControlAdapterT *> velden{
        p.productnaam, p.maatschappij, p.polisnummer, p.verzekerden, p.premie, p.herkomst,
        p.ingangsdatum, p.einddatum, p.rendement, p.eindkapitaal, p.dekking, p.termijn};
    switch (p.product->GetItemIndex()) {
    case 0:
        zet(velden, false);
        for (ControlAdapterT *veld : {p.kapitaalBijOverlijden, p.percentageBijOverlijden}) {
            veld->SetEnabled(false);
            veld->SetVisible(false);
        }
        p.box3->SetValue(false);
        p.box3->SetVisible(false);
        for (ControlAdapterT *veld : velden)
            static_cast<SimpleDataControlAdapterT *>(veld)->Clear();
        if (fData.heeftPartner)
            p.verzekerden->setAllowedValues(ValueSetT{polis_keuze::kClient, polis_keuze::kPartner});
        break;
    case 1:
        zet(velden, true);
        // "(Geen selectie)" hid the box; free input offers it again.
        if (LijfrenteSoort() == LijfrenteSoortT::Verzekering)
            p.box3->SetVisible(true);
        break;
    default:
        break;
    }
}

void BestaandeLijfrenteverzekeringPageControllerT::dekking()
{
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    const int soort = Keuze(*p.dekking);
    const bool kapitaal = soort == kVastKapitaal;
    const bool percentage = soort == 3 || soort == 4;
    p.kapitaalBijOverlijden->SetEnabled(kapitaal);
    p.kapitaalBijOverlijden->SetVisible(kapitaal);
    p.percentageBijOverlijden->SetEnabled(percentage);
    p.percentageBijOverlijden->SetVisible(percentage);
}

// --- validation -----------------------------------------------------------------------------

bool BestaandeLijfrenteverzekeringPageControllerT::Validate()
{
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    bool geldig = CheckComponent(BestaandePolisBasePageT::Validate(), kKiesComponent);
    if (geldig)
        geldig = CheckVerplichteVelden(true);
    if (geldig) {
        if (Keuze(*p.termijn) != kNvt && Waarde(*p.premie) == 0) {
            ShowError(kPremieVoorTermijn, p.premie);
            geldig = false;
        } else if (Waarde(*p.premie) == 0 && Waarde(*p.koopsom) == 0) {
            ShowErrorText(kPremieOfKoopsom);
            geldig = false;
        }
    }
    if (!geldig)
        return false;
    if (!VrijeInvoer())
        return true;
    if (p.ingangsdatum->GetEnabled() && !p.ingangsdatum->IsEmpty() &&
        p.ingangsdatum->GetValue() > Today()) {
        ShowError(kAankoopInToekomst, p.ingangsdatum);
        return false;
    }
    if (p.einddatum->GetEnabled() && !p.ingangsdatum->IsEmpty() && !p.einddatum->IsEmpty() &&
        p.ingangsdatum->GetValue() >= p.einddatum->GetValue()) {
        ShowError(kEindeVoorAankoop, p.einddatum);
        return false;
    }
    return true;
}

// --- the bank page --------------------------------------------------------------------------

const QString BestaandeBancaireLijfrentePageControllerT::kTitel =
    QStringLiteral("Voer hier de bestaande bancaire lijfrente in");

BestaandeBancaireLijfrentePageControllerT::BestaandeBancaireLijfrentePageControllerT(int anIndex)
    : BestaandeLijfrenteverzekeringPageControllerT(BestaandePolisSoortT::BancaireLijfrente, anIndex)
{
}

QString BestaandeBancaireLijfrentePageControllerT::ProductID() const
{
    return QStringLiteral("VIBL");
}

void BestaandeBancaireLijfrentePageControllerT::SetProcesData(const BestaandePolisDataT &aData)
{
    SetBancaireData(aData.huidigeSituatie, aData.voorzieningen, aData.heeftPartner);
}

void BestaandeBancaireLijfrentePageControllerT::SetBancaireData(
    HuidigeSituatieDataT *aHuidigeSituatie, AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
    bool aHeeftPartner)
{
    Neem(aHuidigeSituatie, aVoorzieningen, aHeeftPartner);
    Plane().herkomst->setAllowedValues(ValueSetT{7, 8, 9, 11});
    Laad();
}

void BestaandeBancaireLijfrentePageControllerT::Activate()
{
    BestaandeLijfrenteverzekeringPageControllerT::Activate();
    BestaandeLijfrenteverzekeringenViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    const std::pair<ControlAdapterT *, const char *> captions[] = {
        {p.polisnummer, "Rekeningnummer"},
        {p.verzekerden, "Eigenaar"},
        {p.termijn, "Termijn"},
        {p.premie, "Inleg"},
    };
    for (const auto &[veld, caption] : captions)
        if (veld->CaptionAdapter())
            veld->CaptionAdapter()->SetCaption(QString::fromLatin1(caption));
    p.box3->SetValue(false);
    p.box3->SetVisible(false);
    p.dekking->SetVisible(false);
    // A bank account has no cover at death: what a stored cover opened
    // (an annuity that was an insurance before) goes with it.
    for (ControlAdapterT *veld : {p.kapitaalBijOverlijden, p.percentageBijOverlijden}) {
        veld->SetEnabled(false);
        veld->SetVisible(false);
    }
    SetModified(false);
}
