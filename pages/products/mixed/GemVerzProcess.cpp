#include "pages/products/mixed/GemVerzProcess.h"

#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/mixed/BSvergelijk.h"
#include "pages/products/mixed/GemVerzHDN.h"
#include "pages/products/mixed/GemVerzInventarisatie.h"
#include "pages/products/mixed/GemVerzPremie.h"
#include "pages/products/mixed/GemVerzRisico.h"
#include "pages/products/mixed/GemVerzSpaarfondsen.h"
#include "pages/products/mixed/GemVerzStortEnOnttrek.h"
#include "pages/products/mixed/VrijeVerzekeringPagina.h"
#include "pages/provisions/PolisProductBron.h"
#include "pages/separateproducts/LosseProductenProcess.h"
#include "products/controller/BlackboxController.h"
#include "ui/advice/AdviceDossier.h"
#include "ui/advice/HypotheekWizardController.h"

#include <algorithm>

namespace {

template <class P> P *alsPagina(const WizardChildT &aChild)
{
    return dynamic_cast<P *>(aChild.page());
}

template <class P> P *alsProces(const WizardChildT &aChild)
{
    return dynamic_cast<P *>(aChild.process());
}

QString codeVan(const GemVerzKindDataT &aData)
{
    return aData.polis ? aData.polis->Product.getValue() : QString();
}

bool gemVerzCodeIn(const QString &aCode, std::initializer_list<const char *> someCodes)
{
    return std::any_of(someCodes.begin(), someCodes.end(), [&](const char *c) { return aCode == QLatin1String(c); });
}

int gemVerzVorm(const GemVerzKindDataT &aData)
{
    return aData.module ? aData.module->VerzekeringsVorm() : 0;
}

// The products whose questionnaire the process runs.
constexpr std::initializer_list<const char *> kGemVerzProfielProducten = {
    "FOHB",   "INGMWH",    "AAMG",  "FABP", "FABP+",   "FALP",       "AEGLHV", "AEGLLH",
    "AEGVBW", "AEGVBWHYP", "DLFVP", "DLCP", "AEGVBWG", "AEGVBWGHYP", "FALP+"};

// The products of two policies, one for the client and one for the partner;
// both are kept in the loan part's first policy item.
constexpr std::initializer_list<const char *> kGemVerzEigenTweePolissen = {"INGSEWV2X2", "AEGBSX2"};

// The profile codes by product, first match; any other product asks for
// "ABN".
struct GemVerzProfielRijT
{
    std::initializer_list<const char *> producten;
    const char *profiel;
};
const GemVerzProfielRijT kGemVerzProfielCodes[] = {
    {{"FOHB"}, "FORTIS"},
    {{"INGMWH"}, "INGMWH"},
    {{"FALP", "FALP+"}, "FALCON"},
    {{"FABP", "FABP+"}, "INTL"},
    {{"AEGLHV", "AEGLLH"}, "AEGLEV"},
    {{"AEGVBW", "AEGVBWHYP", "AEGVBWG", "AEGVBWGHYP"}, "AEGVBW"},
    {{"DLFVP", "DLCP"}, "DLVPMF"},
};

// The savings-funds page, decided in this order.
bool gemVerzFondsenOvergeslagen(const GemVerzKindDataT &aData)
{
    const QString code = codeVan(aData);
    if (gemVerzCodeIn(code, {"SNSSPP", "SRBSPP"}))
        return false;
    if (code == QLatin1String("VIAV"))
        return true;
    constexpr int kWinstInRente = 0;
    if (aData.module && aData.module->info().infoWinstdeling && aData.polis
        && aData.polis->Winstdeling.getValue() == kWinstInRente)
        return true;
    const int vorm = gemVerzVorm(aData);
    if (vorm != 1 && vorm != 3 && vorm != 5)
        return true;
    return !aData.module || aData.module->GetFondsController().Count() == 0;
}

GemVerzKindRijT bankspaarRij()
{
    GemVerzKindRijT r;
    r.soort = GemVerzKindSoortT::BankspaarVergelijk;
    r.maak = [](SerialProcessControllerT &aProces, int) {
        aProces.AddChild(std::make_unique<BSvergelijkPageControllerT>());
    };
    r.bind = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<BSvergelijkPageControllerT>(c))
            p->Enter(d.polis, d.huidigeSituatie, d.berekening);
    };
    r.bewaar = [](const WizardChildT &c, const GemVerzKindDataT &) {
        if (auto *p = alsPagina<BSvergelijkPageControllerT>(c))
            p->Leave();
    };
    return r;
}

GemVerzKindRijT profielRij()
{
    GemVerzKindRijT r;
    r.soort = GemVerzKindSoortT::BeleggingsProfiel;
    r.maak = [](SerialProcessControllerT &aProces, int) {
        aProces.AddChild(std::make_unique<BeleggingProfielGeneriekProcessControllerT>());
    };
    r.bind = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsProces<BeleggingProfielGeneriekProcessControllerT>(c))
            p->SetData(GemVerzBeleggingsProfielCode(codeVan(d)), d.polis);
    };
    r.bewaar = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsProces<BeleggingProfielGeneriekProcessControllerT>(c))
            p->ClearData(d.polis);
    };
    return r;
}

GemVerzKindRijT vrijeInvoerRij()
{
    GemVerzKindRijT r;
    r.soort = GemVerzKindSoortT::VrijeInvoer;
    r.maak = [](SerialProcessControllerT &aProces, int) {
        aProces.AddChild(std::make_unique<GemVerzVrijeInvoerPageControllerT>());
    };
    r.bind = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<GemVerzVrijeInvoerPageControllerT>(c); p && d.polis)
            p->LoadVrijeInvoer(*d.polis);
    };
    r.bewaar = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<GemVerzVrijeInvoerPageControllerT>(c); p && d.polis)
            p->StoreVrijeInvoer(*d.polis);
    };
    return r;
}

GemVerzKindRijT inventarisatieRij()
{
    GemVerzKindRijT r;
    r.soort = GemVerzKindSoortT::Inventarisatie;
    r.maak = [](SerialProcessControllerT &aProces, int aNummer) {
        aProces.AddChild(std::make_unique<GemVerzInventarisatiePageControllerT>(aNummer));
    };
    r.bind = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<GemVerzInventarisatiePageControllerT>(c))
            p->SetData(d.polis, d.huidigeSituatie, d.berekening);
    };
    r.bewaar = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<GemVerzInventarisatiePageControllerT>(c); p && d.polis)
            p->StoreGemVerz(*d.polis);
    };
    return r;
}

GemVerzKindRijT spaarfondsenRij()
{
    GemVerzKindRijT r;
    r.soort = GemVerzKindSoortT::Spaarfondsen;
    r.maak = [](SerialProcessControllerT &aProces, int) {
        aProces.AddChild(std::make_unique<GemVerzSpaarfondsenPageControllerT>());
    };
    r.bind = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<GemVerzSpaarfondsenPageControllerT>(c))
            p->SetData(d.polis, d.leningdeel, d.huidigeSituatie, d.berekening);
    };
    r.bewaar = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<GemVerzSpaarfondsenPageControllerT>(c))
            p->StoreData(d.polis);
    };
    return r;
}

GemVerzKindRijT risicoRij()
{
    GemVerzKindRijT r;
    r.soort = GemVerzKindSoortT::Risico;
    r.maak = [](SerialProcessControllerT &aProces, int) {
        aProces.AddChild(std::make_unique<GemVerzRisicoPageControllerT>());
    };
    r.bind = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<GemVerzRisicoPageControllerT>(c))
            p->SetData(d.polis, d.leningdeel, d.huidigeSituatie, d.berekening);
    };
    r.bewaar = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<GemVerzRisicoPageControllerT>(c))
            p->StoreData(d.polis);
    };
    return r;
}

GemVerzKindRijT seriesRij()
{
    GemVerzKindRijT r;
    r.soort = GemVerzKindSoortT::StortEnOnttrek;
    r.maak = [](SerialProcessControllerT &aProces, int) {
        aProces.AddChild(std::make_unique<GemVerzStortEnOnttrekProcessControllerT>());
    };
    r.bind = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsProces<GemVerzStortEnOnttrekProcessControllerT>(c))
            p->SetData(d.polis, d.leningdeel, d.berekening);
    };
    r.bewaar = [](const WizardChildT &c, const GemVerzKindDataT &) {
        if (auto *p = alsProces<GemVerzStortEnOnttrekProcessControllerT>(c))
            p->Leave();
    };
    return r;
}

GemVerzKindRijT hdnRij()
{
    GemVerzKindRijT r;
    r.soort = GemVerzKindSoortT::HDN;
    r.maak = [](SerialProcessControllerT &aProces, int) {
        aProces.AddChild(std::make_unique<GemVerzHDNPageControllerT>());
    };
    r.bind = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<GemVerzHDNPageControllerT>(c))
            p->Enter(d.polis);
    };
    r.bewaar = [](const WizardChildT &c, const GemVerzKindDataT &d) {
        if (auto *p = alsPagina<GemVerzHDNPageControllerT>(c))
            p->Leave(d.polis);
    };
    return r;
}

// The premium page of the first policy, and of the second policy of a
// product of two policies (bound with the capital the first covers).
GemVerzKindRijT premieRij(bool aTweede)
{
    GemVerzKindRijT r;
    r.soort = aTweede ? GemVerzKindSoortT::PremieTweedePolis : GemVerzKindSoortT::PremieEerstePolis;
    r.maak = [](SerialProcessControllerT &aProces, int aNummer) {
        aProces.AddChild(std::make_unique<GemVerzPremieDoelvermogenPageControllerT>(aNummer));
    };
    r.bind = [aTweede](const WizardChildT &c, const GemVerzKindDataT &d) {
        auto *p = alsPagina<GemVerzPremieDoelvermogenPageControllerT>(c);
        GemengdeVerzekeringDataT *polis = aTweede ? GemVerzTweedePremiePolis(d) : GemVerzEerstePremiePolis(d);
        const double overgenomen =
            aTweede && d.leningdeel ? d.leningdeel->GemengdeVerzekeringen.getItems(0).KapitaalBijLeven.getValue() : 0;
        if (p && polis)
            p->SetData(polis, d.leningdeel, d.huidigeSituatie, d.berekening, overgenomen);
    };
    r.bewaar = [aTweede](const WizardChildT &c, const GemVerzKindDataT &d) {
        auto *p = alsPagina<GemVerzPremieDoelvermogenPageControllerT>(c);
        GemengdeVerzekeringDataT *polis = aTweede && d.leningdeel ? &d.leningdeel->GemengdeVerzekeringen.getItems(1)
                                                                  : GemVerzEerstePremiePolis(d);
        if (p && polis)
            p->StoreData(*polis);
    };
    return r;
}

// A separate mixed insurance chosen on the dossier's main page.
class LosseGemVerzT : public GemVerzProcessControllerT, public LosProductKindT
{
public:
    LosseGemVerzT() : GemVerzProcessControllerT(0) {}
    void BindLosProduct(const LosProductDataT &aData) override
    {
        SetData(dynamic_cast<GemengdeVerzekeringDataT *>(aData.product), nullptr, aData.huidigeSituatie,
                aData.berekening, aData.dossier ? aData.dossier->getDossierMode() : 0);
    }
    void VerlaatLosProduct() override { StoreData(); }
};

} // namespace

bool GemVerzKindOvergeslagen(GemVerzKindSoortT aSoort, const GemVerzKindDataT &aData)
{
    const QString code = codeVan(aData);
    switch (aSoort) {
    case GemVerzKindSoortT::BankspaarVergelijk:
        return !(aData.polis && code.isEmpty() && aData.startSoort == dmLosProduct);
    case GemVerzKindSoortT::BeleggingsProfiel:
        return !gemVerzCodeIn(code, kGemVerzProfielProducten);
    case GemVerzKindSoortT::VrijeInvoer:
        return code != QLatin1String("VIAV");
    case GemVerzKindSoortT::Inventarisatie:
    case GemVerzKindSoortT::PremieEerstePolis:
        return false;
    case GemVerzKindSoortT::Spaarfondsen:
        return gemVerzFondsenOvergeslagen(aData);
    case GemVerzKindSoortT::Risico:
        return gemVerzVorm(aData) == 8 || code == QLatin1String("AZPH");
    case GemVerzKindSoortT::StortEnOnttrek:
        return !aData.polis || aData.polis->ExtraStortingen.getCount() == 0;
    case GemVerzKindSoortT::PremieTweedePolis:
        return !(aData.module && GemVerzIsTweePolissenProduct(code) && aData.huidigeSituatie
                 && aData.huidigeSituatie->heeftPartner());
    case GemVerzKindSoortT::HDN:
        return !(aData.polis && aData.polis->HDNLevenaanvraag.getValue() && aData.controleVerplicht);
    }
    return true;
}

bool GemVerzIsTweePolissenProduct(const QString &aCode)
{
    return gemVerzCodeIn(aCode, kGemVerzEigenTweePolissen);
}

QString GemVerzBeleggingsProfielCode(const QString &aProduct)
{
    for (const GemVerzProfielRijT &rij : kGemVerzProfielCodes)
        if (gemVerzCodeIn(aProduct, rij.producten))
            return QLatin1String(rij.profiel);
    return QStringLiteral("ABN");
}

GemengdeVerzekeringDataT *GemVerzEerstePremiePolis(const GemVerzKindDataT &aData)
{
    if (aData.leningdeel && gemVerzCodeIn(codeVan(aData), kGemVerzEigenTweePolissen))
        return &aData.leningdeel->GemengdeVerzekeringen.getItems(0);
    return aData.polis;
}

GemengdeVerzekeringDataT *GemVerzTweedePremiePolis(const GemVerzKindDataT &aData)
{
    if (!aData.leningdeel)
        return nullptr;
    GemengdeVerzekeringDataT &eerste = aData.leningdeel->GemengdeVerzekeringen.getItems(0);
    GemengdeVerzekeringDataT &tweede = aData.leningdeel->GemengdeVerzekeringen.getItems(1);
    if (tweede.Product.getValue().isEmpty())
        tweede.assign(eerste);
    return &tweede;
}

const std::vector<GemVerzKindRijT> &GemVerzKinderen()
{
    // In the process's order: bank-savings comparison, investor profile,
    // free input, policy details, savings funds, death-risk cover, series,
    // premium (first and second policy), HDN application.
    static const std::vector<GemVerzKindRijT> kinderen{
        bankspaarRij(),    profielRij(),     vrijeInvoerRij(), inventarisatieRij(), spaarfondsenRij(),
        risicoRij(),       seriesRij(),      premieRij(false), premieRij(true),  hdnRij()};
    return kinderen;
}

GemVerzProcessControllerT::GemVerzProcessControllerT(int aNummer, const std::vector<GemVerzKindRijT> &aKinderen)
    : fKinderen(aKinderen)
{
    fData.nummer = aNummer;
    for (const GemVerzKindRijT &rij : fKinderen)
        rij.maak(*this, aNummer);
}

GemVerzProcessControllerT::~GemVerzProcessControllerT() = default;

void GemVerzProcessControllerT::SetData(GemengdeVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel,
                                        HuidigeSituatieFieldT *aHuidigeSituatie,
                                        HypotheekBerekeningItemDataT *aBerekening, int aStartSoort)
{
    fData.startSoort = aStartSoort;
    fData.polis = aPolis;
    fData.leningdeel = aLeningdeel;
    fData.huidigeSituatie = aHuidigeSituatie;
    fData.berekening = aBerekening;
    maakModule();
}

void GemVerzProcessControllerT::maakModule()
{
    fModule.reset();
    fModuleCode = codeVan(fData);
    if (!fModuleCode.isEmpty())
        fModule = PolisBlackboxController().CreateVerzekeringBlackbox(fModuleCode);
    fData.module = fModule.get();
}

const GemVerzKindRijT *GemVerzProcessControllerT::rijVan(const WizardChildT &aChild) const
{
    const int index = IndexOfChild(aChild);
    return index >= 0 && index < int(fKinderen.size()) ? &fKinderen[size_t(index)] : nullptr;
}

bool GemVerzProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    const GemVerzKindRijT *rij = rijVan(aChild);
    if (!rij || !fData.polis)
        return true;
    GemVerzKindDataT data = fData;
    data.controleVerplicht = controleVerplicht();
    return GemVerzKindOvergeslagen(rij->soort, data);
}

bool GemVerzProcessControllerT::controleVerplicht() const
{
    const auto *wizard = dynamic_cast<const HypotheekWizardControllerT *>(FindWizardController());
    return wizard && wizard->GetRequiredCheck();
}

void GemVerzProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (const GemVerzKindRijT *rij = rijVan(aChild); rij && rij->bind)
        rij->bind(aChild, fData);
}

void GemVerzProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (const GemVerzKindRijT *rij = rijVan(aChild); rij && rij->bewaar)
        rij->bewaar(aChild, fData);
    // A product chosen on a page (the bank-savings comparison) brings its
    // own module for the children that follow.
    if (codeVan(fData) != fModuleCode)
        maakModule();
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}

std::unique_ptr<WizardProcessControllerT> MaakLosseGemVerz()
{
    return std::make_unique<LosseGemVerzT>();
}
