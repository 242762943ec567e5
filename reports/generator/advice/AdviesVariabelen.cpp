#include "reports/generator/advice/AdviesVariabelen.h"

#include <stdexcept>

namespace {

QStringList adviesMarkers(std::initializer_list<const char *> someNamen)
{
    QStringList lijst;
    for (const char *naam : someNamen)
        lijst << QString::fromUtf8(naam);
    return lijst;
}

std::vector<AdviesBlokRijT> maakAdviesBlokken()
{
    using B = AdviesBlokT;
    const QStringList hypotheek = adviesMarkers({"DocVarGoudseHypotheek", "DocVarHypotheek"});
    return {
        {B::Start, "Start", {}, {}, PdfRegelT::Altijd, "VoortgangUitvoergegevens"},
        {B::Algemeen, "Algemeen"},
        {B::Persoon, "Persoon"},
        {B::Kantoor, "Kantoor"},
        {B::AlleenBasis, "AlleenBasis"},
        {B::Woning, "Woning"},
        {B::BestaandeVoorzieningen, "BestaandeVoorzieningen"},
        {B::Financiering, "Financiering"},
        {B::Geldverstrekker, "Geldverstrekker", {}, {}, PdfRegelT::Altijd, "", true, true},
        {B::PFAVariabelen, "PFAVariabelen", {}, {}, PdfRegelT::NietInPdf, "VoortgangPFAVariabelen"},
        {B::GeldverstrekkerNaam, "GeldverstrekkerNaam"},
        {B::Leningdelen, "Leningdelen", hypotheek},
        {B::Beleggingsrekening, "Beleggingsrekening", {}, {}, PdfRegelT::Altijd, "VoortgangBeleggingsrekening",
         false},
        {B::Polissen, "Polissen"},
        {B::ProductVariabelen, "ProductVariabelen",
         adviesMarkers({"DocVarGoudseHypotheek", "DocVarHypotheek", "DocVarVrijeInvoerGemKap"})},
        {B::HDNRegels, "HDNRegels"},
        {B::ScenarioUitgangspunten, "ScenarioUitgangspunten", adviesMarkers({"DocVarPersoonlijkFinancieelAdvies"}),
         {}, PdfRegelT::Altijd, "VoortgangOverlijdensdekkingen"},
        {B::Taxatie, "Taxatie",
         adviesMarkers({"DocVarKlantProfiel", "DocVarKlantProfielNieuw", "DocVarKlantProfielVrij"}),
         adviesMarkers({"DocVarTaxatie"})},
        {B::VergelijkTabellen, "VergelijkTabellen"},
        {B::Motivatie, "Motivatie", adviesMarkers({"DocVarHypotheekMotivatie"})},
        {B::Advieskosten, "Advieskosten", adviesMarkers({"DocVarFinancieringAdvieskosten"})},
        {B::GoverEdc, "GoverEdc"},
        {B::AegonHerinnering, "AegonHerinnering", adviesMarkers({"DocVarAegonGezondheidsWaarborg"})},
        {B::CreditLife, "CreditLife", {}, {}, PdfRegelT::AlleenInPdf},
    };
}

} // namespace

const std::vector<AdviesBlokRijT> &AdviesBlokken()
{
    static const std::vector<AdviesBlokRijT> blokken = [] {
        auto lijst = maakAdviesBlokken();
        // The table is indexed by its block: each block once, in enum order.
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (static_cast<std::size_t>(lijst[i].Blok) != i)
                throw std::logic_error("advice blocks out of order");
        return lijst;
    }();
    return blokken;
}

const AdviesBlokRijT &AdviesBlok(AdviesBlokT aBlok)
{
    return AdviesBlokken()[static_cast<std::size_t>(aBlok)];
}
