#include "pages/products/mixed/GemVerzProcess.h"

#include "model/ModelGemengdeVerzekering.h"
#include "pages/products/mixed/GemVerzInventarisatie.h"
#include "pages/products/mixed/GemVerzStortEnOnttrek.h"
#include "pages/products/mixed/VrijeVerzekeringPagina.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "ui/advice/HypotheekWizardController.h"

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

GemVerzKindRijT vrijeInvoerRij()
{
    GemVerzKindRijT r;
    r.maak = [](SerialProcessControllerT &aProces, int) {
        aProces.AddChild(std::make_unique<GemVerzVrijeInvoerPageControllerT>());
    };
    r.overslaan = [](const GemVerzKindDataT &d) { return codeVan(d) != QLatin1String("VIAV"); };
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
    r.maak = [](SerialProcessControllerT &aProces, int aNummer) {
        aProces.AddChild(std::make_unique<GemVerzInventarisatiePageControllerT>(aNummer));
    };
    r.overslaan = [](const GemVerzKindDataT &) { return false; };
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

GemVerzKindRijT seriesRij()
{
    GemVerzKindRijT r;
    r.maak = [](SerialProcessControllerT &aProces, int) {
        aProces.AddChild(std::make_unique<GemVerzStortEnOnttrekProcessControllerT>());
    };
    r.overslaan = [](const GemVerzKindDataT &d) { return !d.polis || d.polis->ExtraStortingen.getCount() == 0; };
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

} // namespace

const std::vector<GemVerzKindRijT> &GemVerzKinderen()
{
    // In the process's order: bank-savings comparison, investor profile,
    // free input, policy details, savings funds, death-risk cover, series,
    // premium (first and second policy), HDN application.
    static const std::vector<GemVerzKindRijT> kinderen{vrijeInvoerRij(), inventarisatieRij(), seriesRij()};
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
                                        HypotheekBerekeningItemDataT *aBerekening)
{
    fData.polis = aPolis;
    fData.leningdeel = aLeningdeel;
    fData.huidigeSituatie = aHuidigeSituatie;
    fData.berekening = aBerekening;
    fModule.reset();
    const QString code = aPolis ? aPolis->Product.getValue() : QString();
    if (!code.isEmpty())
        fModule = PolisBlackboxController().CreateVerzekeringBlackbox(code);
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
    return !rij || !fData.polis || (rij->overslaan && rij->overslaan(fData));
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
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}
