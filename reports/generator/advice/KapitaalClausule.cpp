// The clause of a capital or savings policy of a loan part and the
// death-cover sentences it carries.

#include "reports/generator/advice/ClausuleOpmaak.h"
#include "reports/generator/advice/ProductClausules.h"

#include "core/enum/Enumerations.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"

#include <cmath>

namespace {

using namespace clausule_opmaak;

// "Vrije Invoer" of the policy's starting position.
constexpr int kKapUitgangVrijeInvoer = 21;

QString kapVerzekerden(const GemengdeVerzekeringDataT &aPolis)
{
    return QString::number(aPolis.Verzekerden.getValue());
}

// The product text and insurer of a policy.
void kapProductTekst(const GemengdeVerzekeringDataT &aPolis, const KapitaalOmgevingT &anOmgeving,
                     const ClausuleTabelT &aTabel, KapitaalClausuleT &aClausule)
{
    const QString code = aPolis.Product.getValue();
    if (IsVrijeInvoerPolis(aPolis)) {
        aClausule.Maatschappij = aPolis.VrijeMaatschappijNaam.getValue();
        const QString naam = aPolis.VrijeProduktnaam.getValue();
        if (!aPolis.GekoppeldeBestaandeVerzekering.getValue()) {
            aClausule.ProductTekst =
                aTabel.Tekst(QStringLiteral("KapProductVrij"), {{"naam", naam}, {"maatschappij", aClausule.Maatschappij}});
            return;
        }
        const std::optional<QString> suffix = aTabel.Rij(QStringLiteral("KapSuffix"), {{QStringLiteral("code"), code}});
        aClausule.ProductTekst = suffix ? aTabel.Tekst(QStringLiteral("KapProductBestaand"),
                                                       {{"naam", naam},
                                                        {"suffix", aTabel.Tekst(*suffix)},
                                                        {"maatschappij", aClausule.Maatschappij}})
                                        : naam;
        return;
    }
    // Without a module, or for a kind without a text of its own, the
    // product's display name: never a clause that reads "Een  met ...".
    aClausule.ProductTekst = anOmgeving.ProductNaam;
    if (!anOmgeving.Module)
        return;
    aClausule.Maatschappij = anOmgeving.Module->Maatschappij;
    if (aClausule.ProductTekst.isEmpty())
        aClausule.ProductTekst = anOmgeving.Module->Naam;
    const std::optional<QString> suffix =
        aTabel.Rij(QStringLiteral("KapSuffix"), {{QStringLiteral("vorm"), QString::number(anOmgeving.Module->Vorm)}});
    if (suffix)
        aClausule.ProductTekst = aTabel.Tekst(QStringLiteral("KapProductModule"),
                                              {{"naam", anOmgeving.Module->Naam},
                                               {"suffix", aTabel.Tekst(*suffix)},
                                               {"maatschappij", aClausule.Maatschappij}});
}

QString kapVervanging(const GemengdeVerzekeringDataT &aPolis, bool aBankspaar, const ClausuleTabelT &aTabel)
{
    if (aPolis.BestaandePolisAfkoopwaarde.getValue() <= 0.0)
        return {};
    const QString wijze = aTabel.Kies(
        QStringLiteral("KapVervangingWijze"),
        {{QStringLiteral("soort"), aBankspaar ? QStringLiteral("bankspaar") : QStringLiteral("overig")},
         {QStringLiteral("voortzetting"), JaNee(aPolis.AfkoopwaardeDoorVoortzetting.getValue())}});
    return aTabel.Tekst(QStringLiteral("KapVervanging"),
                        {{"waarde", Centen(aPolis.BestaandePolisAfkoopwaarde.getValue())}, {"wijze", wijze}});
}

QString kapBankspaarClausule(const GemengdeVerzekeringDataT &aPolis, const KapitaalOmgevingT &anOmgeving,
                             const QString &aProductTekst, const ClausuleTabelT &aTabel)
{
    const QString code = aPolis.Product.getValue();
    const double premie = aPolis.Premie.getValue();
    const double aanvang = aPolis.Aanvangsstorting.getValue();
    QString t = aTabel.Tekst(QStringLiteral("KapBankspaarOpening"),
                             {{"product", aProductTekst},
                              {"doelkapitaal", Heel(aPolis.KapitaalBijLeven.getValue())},
                              {"premie", Centen(premie)},
                              {"termijn", Termijn(aPolis.Termijn)}});
    if (aanvang > 0.0) {
        const double verhouding = FiscaleBandbreedte(
            TermijnEnumerationT::getTermijnenPerJaar(static_cast<int>(aPolis.Termijn.getValue())), premie, aanvang);
        t += aTabel.Tekst(QStringLiteral("KapBankspaarAanvangstorting"), {{"aanvangstorting", Centen(aanvang)}});
        t += aTabel.Tekst(QStringLiteral("KapBandbreedte"),
                          {{"verhouding", FloatToText(verhouding)},
                           {"limiet", aTabel.Kies(QStringLiteral("BandbreedteLimiet"), {{QStringLiteral("code"), code}})}});
    } else if (aPolis.PremieHoog.getValue() > 0.0) {
        t += aTabel.Tekst(QStringLiteral("KapBankspaarHogeStorting"),
                          {{"premiehoog", Centen(aPolis.PremieHoog.getValue())},
                           {"termijnhoog", Termijn(aPolis.TermijnHoog)},
                           {"aantalhoog", QString::number(aPolis.AantalHoog.getValue())}});
    }
    t += aTabel.Tekst(QStringLiteral("Punt"));
    t += kapVervanging(aPolis, true, aTabel);
    ClausuleKenmerkenT rente{{QStringLiteral("code"), code}};
    if (anOmgeving.RVPVorm)
        rente.insert(QStringLiteral("rvpvorm"), QString::number(*anOmgeving.RVPVorm));
    t += aTabel.Kies(QStringLiteral("Spaarvergoeding"), rente,
                     {{"percentage", DrieCijfers(aPolis.Rendement.getValue())}});
    t += aTabel.Kies(QStringLiteral("Geblokkeerd"),
                     {{QStringLiteral("partner"), JaNee(anOmgeving.HeeftPartner)},
                      {QStringLiteral("verzekerden"), kapVerzekerden(aPolis)}});
    t += aTabel.Kies(QStringLiteral("KapNootBankspaar"), {{QStringLiteral("code"), code}});
    return t;
}

// The clause of the other capital and savings policies; the death-cover
// sentences also go to aORV.
QString kapOverigeClausule(const GemengdeVerzekeringDataT &aPolis, const KapitaalOmgevingT &anOmgeving,
                           const QString &aProductTekst, const ClausuleTabelT &aTabel, QString &aORV)
{
    QString t = aTabel.Tekst(QStringLiteral("KapOverigBasis"), {{"product", aProductTekst}});
    const int verzekerden = aPolis.Verzekerden.getValue();
    if (verzekerden < 0 || verzekerden > 2)
        return t;
    const ClausuleKenmerkenT wie{{QStringLiteral("verzekerden"), kapVerzekerden(aPolis)}};
    const QString einde = aTabel.Kies(QStringLiteral("KapOverigEinde"), wie);
    t += aTabel.Tekst(QStringLiteral("KapOverigDoel"),
                      {{"opening", aTabel.Kies(QStringLiteral("KapOverigOpening"), wie)},
                       {"doelkapitaal", Heel(aPolis.KapitaalBijLeven.getValue())},
                       {"premie", Centen(aPolis.Premie.getValue())},
                       {"termijn", Termijn(aPolis.Termijn)}});
    if (aPolis.Aanvangsstorting.getValue() > 0.0) {
        t += aTabel.Tekst(QStringLiteral("KapOverigAanvangstorting"),
                          {{"aanvangstorting", Centen(aPolis.Aanvangsstorting.getValue())}, {"einde", einde}});
    } else if (aPolis.PremieHoog.getValue() > 0.0) {
        const bool centen = aTabel.Kies(QStringLiteral("KapOverigHogePremie"), wie) == QLatin1String("centen");
        const double hoog = aPolis.PremieHoog.getValue();
        t += aTabel.Tekst(QStringLiteral("KapOverigHoog"),
                          {{"aantalhoog", QString::number(aPolis.AantalHoog.getValue())},
                           {"premiehoog", centen ? Centen(hoog) : Heel(hoog)},
                           {"termijnhoog", Termijn(aPolis.TermijnHoog)},
                           {"einde", einde}});
    } else {
        t += einde;
    }
    t += kapVervanging(aPolis, false, aTabel);
    const PolisModuleInfoT *module = anOmgeving.Module ? &*anOmgeving.Module : nullptr;
    if (verzekerden == 0 || verzekerden == 1) {
        aORV = MakeOverlijdensdekkingTekst(aPolis, module, verzekerden == 0,
                                           aTabel.Tekst(QStringLiteral("OrvGebeurtenisEen")), QString(), aTabel);
    } else {
        aORV = MakeOverlijdensdekkingTekst(aPolis, module, true, aTabel.Tekst(QStringLiteral("OrvGebeurtenisClient")),
                                           aTabel.Tekst(QStringLiteral("OrvWieClient")), aTabel) +
               MakeOverlijdensdekkingTekst(aPolis, module, false,
                                           aTabel.Tekst(QStringLiteral("OrvGebeurtenisPartner")),
                                           aTabel.Tekst(QStringLiteral("OrvWiePartner")), aTabel);
    }
    t += aORV;
    t += aTabel.Kies(QStringLiteral("KapNootOverig"), {{QStringLiteral("code"), aPolis.Product.getValue()}},
                     {{"percentage", DrieCijfers(aPolis.Rendement.getValue())}});
    if (aPolis.GarantieKapitaal.getValue() > 0.0)
        t += aTabel.Tekst(QStringLiteral("KapGarantie"), {{"bedrag", Heel(aPolis.GarantieKapitaal.getValue())}});
    return t;
}

QString kapPremiedepot(const GemengdeVerzekeringDataT &aPolis, const ClausuleTabelT &aTabel)
{
    if (!aPolis.Premiedepot.getValue() || aPolis.DepotType.getValue() == 0)
        return {};
    const QString duur = QString::number(aPolis.Depotduur.getValue());
    QString t = aTabel.Tekst(
        QStringLiteral("KapDepot"),
        {{"duur", QString::number(aPolis.Depotduur.getValue() + aPolis.DepotDuurHoog.getValue())},
         {"rente", QString::number(static_cast<long long>(std::nearbyint(aPolis.Depotrente.getValue())))},
         {"bedrag", Centen(aPolis.Depotbedrag.getValue())}});
    if (aPolis.DepotPremieHoog.getValue() > 0.0) {
        const QString duurHoog = QString::number(aPolis.DepotDuurHoog.getValue());
        t += aTabel.Tekst(QStringLiteral("KapDepotHoog"),
                          {{"premie", Centen(aPolis.DepotPremieHoog.getValue())},
                           {"termijn", Termijn(aPolis.TermijnHoog)},
                           {"periode", aTabel.Kies(QStringLiteral("KapDepotHoogPeriode"),
                                                   {{QStringLiteral("duurhoog"), duurHoog}}, {{"duurhoog", duurHoog}})}});
        if (aPolis.Depotpremie.getValue() > 0.0)
            t += aTabel.Tekst(QStringLiteral("KapDepotNaHoog"), {{"premie", Centen(aPolis.Depotpremie.getValue())},
                                                                 {"termijn", Termijn(aPolis.Termijn)},
                                                                 {"duur", duur}});
    } else if (aPolis.Depotpremie.getValue() > 0.0) {
        t += aTabel.Tekst(QStringLiteral("KapDepotLaag"), {{"premie", Centen(aPolis.Depotpremie.getValue())},
                                                           {"termijn", Termijn(aPolis.Termijn)},
                                                           {"duur", duur}});
    }
    return t;
}

} // namespace

double FiscaleBandbreedte(int aTermijnenPerJaar, double aPeriodiek, double anEenmalig)
{
    if (aPeriodiek <= 0.0 || aTermijnenPerJaar <= 0)
        return 1.0;
    const double jaar = aTermijnenPerJaar * aPeriodiek;
    return std::trunc((jaar + anEenmalig) * 100.0 / jaar) / 100.0;
}

bool IsVrijeInvoerPolis(const GemengdeVerzekeringDataT &aPolis)
{
    return aPolis.UitgangsSituatie.getValue() == kKapUitgangVrijeInvoer ||
           aPolis.GekoppeldeBestaandeVerzekering.getValue();
}

const GemengdeVerzekeringDataT *EerstePolis(const LeningdeelDataT &aLeningdeel)
{
    // Reading must not add a policy to the dossier.
    const GemengdeVerzekeringArrayFieldT &polissen = aLeningdeel.GemengdeVerzekeringen;
    return polissen.getCount() > 0 ? &polissen.getObjects(0) : nullptr;
}

QString MakeOverlijdensdekkingTekst(const GemengdeVerzekeringDataT &aPolis, const PolisModuleInfoT *aModule,
                                    bool anIsClient, const QString &aGebeurtenis, const QString &aWie,
                                    const ClausuleTabelT &aTabel)
{
    const QString methode =
        anIsClient ? aPolis.DekkingsmethodeClient.getValue() : aPolis.DekkingsmethodePartner.getValue();
    int soort = 0;
    if (IsVrijeInvoerPolis(aPolis))
        soort = aTabel.Kies(QStringLiteral("OrvVrijeInvoerSoort"), {{QStringLiteral("methode"), methode.toLower()}})
                    .toInt();
    else if (aModule && aModule->DekkingSoort)
        soort = aModule->DekkingSoort(methode);
    const double bedrag = anIsClient ? aPolis.BedragClient.getValue() : aPolis.BedragPartner.getValue();
    const double daaltNaar =
        anIsClient ? aPolis.BedragClientDaaltNaar.getValue() : aPolis.BedragPartnerDaaltNaar.getValue();
    const double percentage = anIsClient ? aPolis.PercentageClient.getValue() : aPolis.PercentagePartner.getValue();
    QString t = aTabel.Kies(QStringLiteral("OrvDekking"), {{QStringLiteral("soort"), QString::number(soort)}},
                            {{"gebeurtenis", aGebeurtenis},
                             {"bedrag", Heel(bedrag)},
                             {"daaltnaar", Heel(daaltNaar)},
                             {"percentage", FloatToText3(percentage)},
                             {"methode", methode}});
    const double risicopremie =
        anIsClient ? aPolis.PremieRisicodeelClient.getValue() : aPolis.PremieRisicodeelPartner.getValue();
    if (risicopremie > 0.0)
        t += aTabel.Kies(QStringLiteral("OrvRisicopremie"),
                         {{QStringLiteral("persoon"), anIsClient ? QStringLiteral("client") : QStringLiteral("partner")}},
                         {{"premie", Centen(risicopremie)}});
    const bool vrijstelling =
        anIsClient ? aPolis.PremievrijstellingAOClient.getValue() : aPolis.PremievrijstellingAOPartner.getValue();
    if (vrijstelling)
        t += aTabel.Tekst(QStringLiteral("OrvPremievrijstelling"), {{"wie", aWie}});
    return t;
}

KapitaalClausuleT MaakKapitaalClausule(const GemengdeVerzekeringDataT &aPolis, const KapitaalOmgevingT &anOmgeving,
                                       const ClausuleTabelT &aTabel)
{
    KapitaalClausuleT c;
    const QString code = aPolis.Product.getValue();
    if (code.isEmpty())
        return c;
    c.Aanwezig = true;
    const bool vrij = IsVrijeInvoerPolis(aPolis);
    // A free-input policy never has a module, whatever the caller found.
    KapitaalOmgevingT omgeving = anOmgeving;
    if (vrij)
        omgeving.Module.reset();
    kapProductTekst(aPolis, omgeving, aTabel, c);
    ClausuleKenmerkenT soort{{QStringLiteral("code"), code},
                             {QStringLiteral("module"), JaNee(omgeving.Module.has_value())}};
    if (omgeving.Module)
        soort.insert(QStringLiteral("vorm"), QString::number(omgeving.Module->Vorm));
    const bool bankspaar = aTabel.Rij(QStringLiteral("KapBankspaar"), soort).has_value();
    c.Tekst = bankspaar ? kapBankspaarClausule(aPolis, omgeving, c.ProductTekst, aTabel)
                        : kapOverigeClausule(aPolis, omgeving, c.ProductTekst, aTabel, c.ORVTekst);
    c.Tekst += kapPremiedepot(aPolis, aTabel);
    c.Tekst += aTabel.Kies(QStringLiteral("Verpanding"),
                           {{QStringLiteral("nietverpand"), JaNee(aPolis.BestaandePolisNietVerpand.getValue())}});
    c.Tekst += aTabel.Kies(QStringLiteral("KapSlotopmerking"), {{QStringLiteral("code"), code}});
    if (aPolis.Premie.getValue() > 0.0)
        c.PremieTekst = aTabel.Tekst(QStringLiteral("PremiePer"),
                                     {{"premie", Centen(aPolis.Premie.getValue())}, {"termijn", Termijn(aPolis.Termijn)}});
    return c;
}
