#include "reports/generator/advice/ProductClausules.h"

#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "reports/generator/advice/ClausuleOpmaak.h"
#include "reports/generator/advice/GeneratorHulp.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/generator/advice/ReportGeneratorDiensten.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <exception>

namespace {

using namespace clausule_opmaak;

constexpr int kClausuleLeningdelen = 5;

QString slotNaam(const char *aPatroon, int aSlot)
{
    return QString::fromLatin1(aPatroon).arg(aSlot);
}

void schrijfKapitaalSlot(DocVarT &aDocVar, int aSlot, const GemengdeVerzekeringDataT *aPolis,
                         const KapitaalClausuleT &aClausule, const ClausuleTabelT &aTabel)
{
    // A slot without a policy reads as an empty one.
    const GemengdeVerzekeringDataT leeg;
    const GemengdeVerzekeringDataT &p = aPolis ? *aPolis : leeg;
    const ClausuleKenmerkenT wie{{QStringLiteral("verzekerden"), QString::number(p.Verzekerden.getValue())}};
    const auto zet = [&](const char *aPatroon, const DocVarWaardeT &aWaarde) {
        ZetDocVariabele(aDocVar, slotNaam(aPatroon, aSlot), aWaarde);
    };
    zet("KapVerzekering%1", aClausule.Aanwezig);
    zet("KapVerzekering%1tekst", aClausule.Tekst);
    zet("KapVerzekering%1Naamtekst", aClausule.ProductTekst);
    zet("KapVerzekering%1naam", aClausule.Maatschappij);
    zet("KapVerzekering%1ORVtekst", aClausule.ORVTekst);
    zet("KapVerzekering%1AantalLevens", aTabel.Kies(QStringLiteral("KapAantalLevens"), wie));
    zet("KapVerzekering%1VerzNemer", aTabel.Kies(QStringLiteral("KapVerzNemer"), wie));
    // Extra months count as one year more.
    zet("KapVerzekering%1Looptijd", p.Looptijd.getValue() + std::min(1, p.LooptijdInMnd.getValue()));
    zet("KapVerzekering%1GarantieKapAanwezig", p.GarantieKapitaal.getValue() > 0.0);
    zet("b_KapVerzekering%1Doelkapitaal", p.KapitaalBijLeven.getValue());
    zet("b_KapVerzekering%1Aanvangstorting", aClausule.Aanwezig ? p.Aanvangsstorting.getValue() : 0.0);
    zet("b_KapVerzekering%1GarantieKap", p.GarantieKapitaal.getValue());
    zet("KapVerzekering%1premietekst", aClausule.PremieTekst);
}

void fillKapitaalPolissen(const HypConstructieItemDataT &aConstructie, bool aHeeftPartner, DocVarT &aDocVar,
                          const ProductClausuleBronT &aBron, const ClausuleTabelT &aTabel)
{
    const int aantal = std::min(kClausuleLeningdelen, static_cast<int>(aConstructie.LeningDelen.getCount()));
    for (int slot = 1; slot <= kClausuleLeningdelen; ++slot) {
        const LeningdeelDataT *deel = slot <= aantal ? &aConstructie.LeningDelen.getItems(slot - 1) : nullptr;
        const GemengdeVerzekeringDataT *polis = deel ? EerstePolis(*deel) : nullptr;
        KapitaalClausuleT clausule;
        if (polis && !polis->isLeeg()) {
            KapitaalOmgevingT omgeving;
            omgeving.HeeftPartner = aHeeftPartner;
            if (!IsVrijeInvoerPolis(*polis) && aBron.Module)
                omgeving.Module = aBron.Module(polis->Product.getValue());
            if (!IsVrijeInvoerPolis(*polis) && aBron.ProductNaam)
                omgeving.ProductNaam = aBron.ProductNaam(polis->Product.getValue());
            if (aBron.RVPVorm)
                omgeving.RVPVorm = aBron.RVPVorm(deel->Arrangement.getValue(), deel->RentevastPeriode.getValue());
            clausule = MaakKapitaalClausule(*polis, omgeving, aTabel);
        }
        schrijfKapitaalSlot(aDocVar, slot, polis, clausule, aTabel);
    }
}

void schrijfRisicoSlot(DocVarT &aDocVar, int aSlot, const RisicoClausuleT &aClausule)
{
    ZetDocVariabele(aDocVar, slotNaam("RisicoVerzekering%1", aSlot), aClausule.Aanwezig);
    ZetDocVariabele(aDocVar, slotNaam("RisicoVerzekering%1Tekst", aSlot), aClausule.Tekst);
    ZetDocVariabele(aDocVar, slotNaam("RisicoVerzekering%1AanvraagTekst", aSlot), aClausule.AanvraagTekst);
    ZetDocVariabele(aDocVar, slotNaam("RisicoVerzekering%1PremieTekst", aSlot), aClausule.PremieTekst);
}

void fillRisicoPolissen(const HypConstructieItemDataT &aConstructie, DocVarT &aDocVar,
                        const ProductClausuleBronT &aBron, const ClausuleTabelT &aTabel)
{
    schrijfRisicoSlot(aDocVar, 0, MaakRisicoClausule(aConstructie.RisicoVerzekering.getObject(), aBron, aTabel));
    const int aantal = std::min(kClausuleLeningdelen, static_cast<int>(aConstructie.LeningDelen.getCount()));
    for (int slot = 1; slot <= kClausuleLeningdelen; ++slot) {
        const LeningdeelDataT *deel = slot <= aantal ? &aConstructie.LeningDelen.getItems(slot - 1) : nullptr;
        schrijfRisicoSlot(aDocVar, slot,
                          deel && !deel->isLeeg() ? MaakRisicoClausule(deel->RisicoVerzekering.getObject(), aBron, aTabel)
                                                  : RisicoClausuleT());
    }
}

void fillBeleggingsrekeningen(const HypConstructieItemDataT &aConstructie, bool aHeeftPartner, DocVarT &aDocVar,
                              const ProductClausuleBronT &aBron, const ClausuleTabelT &aTabel)
{
    // The single deposits are summed only where the investment-account set
    // is already there.
    DocVarBeleggingsrekeningT *belSet =
        aDocVar.SubSetAs<DocVarBeleggingsrekeningT>(DocVarT::kSlotBeleggingsrekening);
    if (belSet)
        belSet->b_TotaleEenmaligeInleg = 0.0;
    aDocVar.Heeftbeleggingsrekening = false;
    const int aantal = std::min(kClausuleLeningdelen, static_cast<int>(aConstructie.LeningDelen.getCount()));
    for (int slot = 1; slot <= kClausuleLeningdelen; ++slot) {
        const LeningdeelDataT *deel = slot <= aantal ? &aConstructie.LeningDelen.getItems(slot - 1) : nullptr;
        const BeleggingClausuleT c = deel && !deel->isLeeg()
                                         ? MaakBeleggingClausule(deel->BelegingsRekening.getObject(), aHeeftPartner,
                                                                 aBron, aTabel)
                                         : BeleggingClausuleT();
        if (c.Aanwezig) {
            aDocVar.Heeftbeleggingsrekening = true;
            if (belSet)
                belSet->b_TotaleEenmaligeInleg += c.EenmaligeInleg;
        }
        ZetDocVariabele(aDocVar, slotNaam("Belegging%1", slot), c.Aanwezig);
        ZetDocVariabele(aDocVar, slotNaam("Belegging%1Tekst", slot), c.Tekst);
        ZetDocVariabele(aDocVar, slotNaam("Belegging%1AanvraagTekst", slot), c.AanvraagTekst);
        ZetDocVariabele(aDocVar, slotNaam("Belegging%1premietekst", slot), c.PremieTekst);
    }
}

void fillWoonlastenverzekeringen(const HypotheekBerekeningItemDataT &anItem, DocVarT &aDocVar,
                                 const ClausuleTabelT &aTabel)
{
    const HypConstructieItemDataT &constructie = anItem.HypotheekConstructie.getHypConstructie();
    const bool meeFinancieren = anItem.AOVKoopsomMeeFinancieren.getValue();
    const AOVDataT *bronnen[] = {meeFinancieren ? &anItem.WoonAOVKoopsomPolis1.getObject() : nullptr,
                                 meeFinancieren ? &anItem.WoonAOVKoopsomPolis2.getObject() : nullptr,
                                 &constructie.WoonAOV.getObject(), &constructie.WoonAOV2.getObject()};
    aDocVar.HeeftWoonAOV = false;
    for (int k = 1; k <= 4; ++k)
        ZetDocVariabele(aDocVar, slotNaam("WoonAOV%1", k), false);
    // Numbered in the order found, not by source.
    int k = 0;
    for (int bron = 1; bron <= 4; ++bron) {
        const AOVDataT *polis = bronnen[bron - 1];
        if (!polis || polis->isLeeg())
            continue;
        const WoonlastenClausuleT c = MaakWoonlastenClausule(*polis, bron, aTabel);
        aDocVar.HeeftWoonAOV = true;
        ++k;
        ZetDocVariabele(aDocVar, slotNaam("WoonAOV%1", k), true);
        ZetDocVariabele(aDocVar, slotNaam("WoonAOV%1Tekst", k), c.Tekst);
        ZetDocVariabele(aDocVar, slotNaam("WoonAOV%1AanvraagTekst", k), c.AanvraagTekst);
    }
}

} // namespace

RisicoClausuleT MaakRisicoClausule(const RisicoVerzekeringDataT &aPolis, const ProductClausuleBronT &aBron,
                                   const ClausuleTabelT &aTabel)
{
    RisicoClausuleT c;
    const QString premie = Centen(aPolis.Premie.getValue());
    const QString termijn = Termijn(aPolis.Termijn);
    c.PremieTekst = aTabel.Tekst(QStringLiteral("PremiePer"), {{"premie", premie}, {"termijn", termijn}});
    if (aPolis.isLeeg())
        return c;
    c.Aanwezig = true;
    const bool bestaand = aPolis.GekoppeldeBestaandeVerzekering.getValue();
    const QString product =
        bestaand ? aTabel.Tekst(QStringLiteral("RisicoProductBestaand"),
                                {{"naam", aPolis.VrijeProduktnaam.getValue()},
                                 {"maatschappij", aPolis.BestaandMaatschappij.getValue()}})
                 : (aBron.ProductNaam ? aBron.ProductNaam(aPolis.Product.getValue()) : QString());
    const int verzekerden = aPolis.Verzekerden.getValue();
    // A policy on the partner alone names the partner's cover.
    const QString dekking = verzekerden == 1 ? aPolis.DekkingPartner.getValue() : aPolis.DekkingClient.getValue();
    c.Tekst = aTabel.Tekst(QStringLiteral("RisicoOpening"), {{"product", product}, {"dekking", dekking}});
    const ClausuleKenmerkenT wie{{QStringLiteral("verzekerden"), QString::number(verzekerden)}};
    const std::optional<QString> rij = aTabel.Rij(QStringLiteral("RisicoVerzekerden"), wie);
    if (rij) {
        c.Tekst += aTabel.Tekst(*rij, {{"bedragclient", Heel(aPolis.BedragClient.getValue())},
                                       {"bedragpartner", Heel(aPolis.BedragPartner.getValue())},
                                       {"premie", premie},
                                       {"termijn", termijn}});
        c.AanvraagTekst = c.Tekst;
        c.Tekst += aTabel.Kies(QStringLiteral("RisicoEerststervende"), wie);
    }
    c.Tekst += aTabel.Kies(QStringLiteral("RisicoVerwijzing"), {{QStringLiteral("bestaand"), JaNee(bestaand)}});
    c.Tekst += aTabel.Kies(QStringLiteral("Verpanding"),
                           {{QStringLiteral("nietverpand"), JaNee(aPolis.BestaandePolisNietVerpand.getValue())}});
    return c;
}

void FillProductVariables(const HypotheekBerekeningItemDataT &anItem, bool aHeeftPartner, DocVarT &aDocVar,
                          const ProductClausuleBronT &aBron, const ClausuleTabelT &aTabel)
{
    const HypConstructieItemDataT &constructie = anItem.HypotheekConstructie.getHypConstructie();
    fillKapitaalPolissen(constructie, aHeeftPartner, aDocVar, aBron, aTabel);
    fillRisicoPolissen(constructie, aDocVar, aBron, aTabel);
    const std::optional<QString> lijfrente = MaakLijfrenteClausule(anItem.getScenariosVervolg().Lijfrente.getObject(), aTabel);
    aDocVar.lijfrenteverzekering1 = lijfrente.has_value();
    aDocVar.lijfrenteverzekering1tekst = lijfrente.value_or(QString());
    aDocVar.lijfrenteverzekering2 = false;
    aDocVar.lijfrenteverzekering2tekst.clear();
    fillBeleggingsrekeningen(constructie, aHeeftPartner, aDocVar, aBron, aTabel);
    fillWoonlastenverzekeringen(anItem, aDocVar, aTabel);
}

void FillProductVariables(ReportGeneratorT &aGenerator)
{
    if (!aGenerator.Item())
        return;
    FillProductVariables(*aGenerator.Item(), aGenerator.Situatie().heeftPartner(), aGenerator.DocVar(),
                         ProgrammaClausuleBron(aGenerator.Diensten()));
}

ProductClausuleBronT ProgrammaClausuleBron(const ReportGeneratorDienstenT &aDiensten)
{
    ProductClausuleBronT bron;
    bron.Module = [maak = aDiensten.MaakVerzekeringModule](const QString &aCode) -> std::optional<PolisModuleInfoT> {
        if (!maak)
            return std::nullopt;
        std::shared_ptr<VerzekeringBlackboxT> module = maak(aCode);
        if (!module)
            return std::nullopt;
        PolisModuleInfoT info;
        info.Naam = module->VerzekeringsNaam();
        info.Vorm = module->VerzekeringsVorm();
        try {
            info.Maatschappij = TMijDB::Instance().Controller().GetMaatschappijNaam(module->MaatschappijID());
        } catch (const std::exception &) {
            info.Maatschappij.clear();
        }
        info.DekkingSoort = [module](const QString &aMethode) {
            const std::unique_ptr<BlackBoxRisicoDekkingT> dekking = module->GetRisicoDekking(aMethode);
            return dekking ? dekking->dekkingtype : 0;
        };
        return info;
    };
    bron.ProductNaam = [](const QString &aCode) {
        try {
            return TMijDB::Instance().Controller().GetProductNaam(aCode);
        } catch (const std::exception &) {
            return QString();
        }
    };
    bron.RVPVorm = [](const QString &anArrangement, const QString &aPeriode) -> std::optional<int> {
        if (anArrangement.isEmpty())
            return std::nullopt;
        try {
            const std::optional<BlackboxRVPT> rvp = TMijDB::Instance().GetRVP(anArrangement, aPeriode);
            return rvp ? std::optional<int>(rvp->Vorm) : std::nullopt;
        } catch (const std::exception &) {
            return std::nullopt;
        }
    };
    return bron;
}
