#include "tools/productcomparer/SpaarVergelijking.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "insurers/generic/BankSpaarBase.h"
#include "pages/products/termlife/RisicoModulePersoon.h"
#include "products/constants/ProductInfo.h"
#include "products/controller/BlackboxController.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ValWaarden.h"
#include "tools/productcomparer/KapitaalVergelijking.h"

#include <exception>
#include <iterator>
#include <memory>

namespace {

using SpaarInvoerT = VerzekeringBlackboxT::InvoerT;
namespace sv = spaar_vergelijking;

constexpr int kSpaarVorm = 4;
constexpr int kBankspaarVorm = 10;
constexpr int kSpaarNhg = 999;
// Starting situations: the deposit for a target capital, with an initial
// deposit on top.
constexpr int kSpaarDoelvermogen = 7;
constexpr int kSpaarDoelvermogenEenmalig = 8;
const QString kSpaarLezer = QStringLiteral("Vergelijker");

int spaarUitgangssituatie(double anAanvangsStorting)
{
    return anAanvangsStorting > 0 ? kSpaarDoelvermogenEenmalig : kSpaarDoelvermogen;
}

// The insurers whose savings modules carry their savings cover second.
bool spaarTweedeDekking(int aMaatschappij)
{
    return aMaatschappij == 169 || aMaatschappij == 232 || aMaatschappij == 347 || aMaatschappij == 348;
}

QString spaarProcent(double aRente)
{
    return ProgramFormatT().vast(aRente, 2) + QStringLiteral("%");
}

QString spaarLogo(const VergelijkerBronT &aBron, int aMaatschappij, const QString &aNaam, const QString &aZonder)
{
    const BlackboxMaatschappijP m = aBron.producten.GetMaatschappij(aMaatschappij);
    return m ? VergelijkerLogoTekst(aBron.maatschappijMap + m->getIconNaam(), true, aNaam)
             : VergelijkerLogoTekst(QString(), false, aZonder);
}

// The rate of a row: the entered one, or the lender's for the period and band.
double spaarRenteVoor(const SpaarRenteKeuzeT &aKeuze, ProductDb &aDb, const QString &aLening)
{
    return aKeuze.werkelijk
               ? SpaarRente(aDb, aLening, SpaarRVPMaanden(aKeuze.periode), SpaarMaximumTovEW(aKeuze.band))
               : aKeuze.rente;
}

void spaarRenteInvoer(VerzekeringBlackboxT &m, const SpaarRenteKeuzeT &aKeuze)
{
    if (!aKeuze.werkelijk)
        return;
    m.set(&SpaarInvoerT::invoerRentevastMaanden, SpaarRVPMaanden(aKeuze.periode));
    m.set(&SpaarInvoerT::invoerNHG, SpaarMaximumTovEW(aKeuze.band) == kSpaarNhg);
}

void spaarVerzekering(const QString &aLening, const SpaarVergelijkingInvoerT &in, const VergelijkerBronT &aBron,
                      const SpaarVergelijkingVolgT &aVolg)
{
    const std::unique_ptr<VerzekeringBlackboxT> module = aBron.producten.CreateVerzekeringBlackboxVoorLening(aLening);
    const std::unique_ptr<HypotheekBlackboxT> lening = aBron.producten.GetHypotheekBlackbox(aLening);
    if (!module || !lening)
        return;
    const std::unique_ptr<VerzekeringInfoBBT> record =
        VerzekeringenLijstBBT(aBron.producten.db()).GetVerzekeringInfo(module->GetCode());
    if (!record || !record->CompatibelPremieVergelijker)
        return;
    VerzekeringBlackboxT &m = *module;
    const int v = in.verzekerden;
    const int dekkingIndex = spaarTweedeDekking(m.MaatschappijID()) ? 1 : 0;
    const QString dekking = dekkingIndex < m.getAantalRisicoDekkingen() ? m.getInfoRisicoDekking(dekkingIndex) : QString();
    m.set(&SpaarInvoerT::invoerAanvangstDatum, aBron.aanvang);
    KapitaalModulePersoon(m, risico_module::kEerste, in.gegevens.client, v == 0 || v == 2, in.hypotheekBedrag);
    m.set(&SpaarInvoerT::invoerClientDekkingMethode, dekking);
    KapitaalModulePersoon(m, risico_module::kTweede, in.gegevens.partner, v == 1 || v == 2, in.hypotheekBedrag);
    m.set(&SpaarInvoerT::invoerPartnerDekkingMethode, dekking);
    m.set(&SpaarInvoerT::invoerMaandenLooptijd, in.gegevens.looptijd * 12);
    m.set(&SpaarInvoerT::invoerMaandenLooptijdPremieBetalen, in.gegevens.looptijdPremie * 12);
    m.set(&SpaarInvoerT::invoerPremieTermijn, 1);
    m.set(&SpaarInvoerT::invoerLeningBedrag, in.hypotheekBedrag);
    spaarRenteInvoer(m, in.rente);
    const double rente = spaarRenteVoor(in.rente, aBron.producten.db(), aLening);
    m.set(&SpaarInvoerT::invoerHypotheekRente, rente);
    m.set(&SpaarInvoerT::invoerAanvangsStortingZonderInbreng, in.aanvangsStorting);

    SpaarVergelijkingRijT rij;
    rij.cellen[spVerzekering] = spaarLogo(aBron, m.MaatschappijID(), lening->naam, lening->naam);
    rij.cellen[spVersie] = sv::kBezig;
    m.set(&SpaarInvoerT::invoerRendement, rente);
    m.set(&SpaarInvoerT::invoerKapitaal, in.hypotheekBedrag);
    try {
        if (m.bereken(spaarUitgangssituatie(in.aanvangsStorting)) == 1)
            rij.cellen[spOpmerking] = m.foutTekst();
        else
            rij.cellen[spPremie] = ProgramFormatT().vast(RoundHalfEven(m.GetUitvoerPremie()), 0);
        rij.cellen[spVersie] = m.GetVersie();
        if (rente != 0) {
            rij.cellen[spRente] = spaarProcent(rente);
        } else {
            rij.cellen[spRente] = sv::kNvt;
            rij.cellen[spOpmerking] = sv::kGeenRVP;
        }
    } catch (const std::exception &) {
        rij.cellen[spPremie].clear();
        rij.cellen[spVersie].clear();
        rij.cellen[spOpmerking] = sv::kGeenRekenkern;
    }
    if (aVolg.rij)
        aVolg.rij(rij);
}

void spaarBankrekening(const QString &aLening, const BankspaarVergelijkingInvoerT &in, const VergelijkerBronT &aBron,
                       const SpaarVergelijkingVolgT &aVolg)
{
    const std::unique_ptr<HypotheekBlackboxT> lening = aBron.producten.GetHypotheekBlackbox(aLening);
    if (!lening || aLening.compare(QLatin1String("GVHSEW"), Qt::CaseInsensitive) == 0)
        return;
    const std::unique_ptr<VerzekeringBlackboxT> module = aBron.producten.CreateBankSpaarBlackbox(aLening);
    if (!module)
        return;
    VerzekeringBlackboxT &m = *module;
    const QString code = aLening.toUpper();
    SpaarVergelijkingRijT rij;
    rij.cellen[bsBank] = spaarLogo(aBron, lening->MaatschappijID, lening->naam, m.VerzekeringsNaam());
    rij.cellen[bsNettolast] = sv::kBezig;

    m.set(&SpaarInvoerT::invoerMaandenLooptijd, in.gegevens.looptijd * 12);
    m.set(&SpaarInvoerT::invoerMaandenLooptijdPremieBetalen, in.gegevens.looptijdPremie * 12);
    m.set(&SpaarInvoerT::invoerLeningBedrag, in.doelkapitaal);
    m.set(&SpaarInvoerT::invoerKapitaal, in.doelkapitaal);
    m.set(&SpaarInvoerT::invoerBelastingPercentage, in.belastingPercentage);
    spaarRenteInvoer(m, in.rente);
    double r = spaarRenteVoor(in.rente, aBron.producten.db(), aLening);
    m.set(&SpaarInvoerT::invoerHypotheekRente, r);
    m.set(&SpaarInvoerT::invoerRendement, r);
    if (code == QLatin1String("INVSEWEEN") || code == QLatin1String("INWVSEWEEN")) {
        r = ValWaardenT(aBron.producten.db()).GetWaarde(284, 0);
        m.set(&SpaarInvoerT::invoerHypotheekRente, r);
    }
    QString opmerking;
    double extra = 0;
    if (code == QLatin1String("ASRWGBSP")) {
        const double kosten = ValWaardenT(aBron.producten.db()).GetWaarde(334, 9);
        if (auto *bank = dynamic_cast<BankSpaarBaseBBT *>(&m))
            bank->ExtraMaandbedrag = kosten;
        if (kosten > 0)
            opmerking = QStringLiteral("Incl. administratiekosten ") + FormatBedragKaal(true, false, kosten)
                        + QStringLiteral(" per maand");
    } else if (code == QLatin1String("AZPHSEW")) {
        extra = 8;
        opmerking = QStringLiteral("Incl. administratiekosten 8 euro per maand");
    }
    m.set(&SpaarInvoerT::invoerAanvangsStortingZonderInbreng, in.aanvangsStorting);
    const int situatie = spaarUitgangssituatie(in.aanvangsStorting);

    try {
        const bool metRente = r != 0 && m.invoer().invoerRendement != 0;
        if (m.bereken(situatie) == 1) {
            rij.cellen[bsNettolast].clear();
            rij.cellen[bsOpmerking] = m.foutTekst();
        } else if (metRente) {
            const double storting = RoundHalfEven(m.GetUitvoerPremie()) + extra;
            const double rente = in.rente.werkelijk ? r : in.rente.rente;
            const double netto =
                in.doelkapitaal * (rente / 100) * (1 - in.belastingPercentage / 100) / 12 + storting;
            rij.cellen[bsNettolast] = ProgramFormatT().algemeen(netto);
            rij.cellen[bsStorting] = BankspaarStorting(storting);
        } else {
            rij.cellen[bsNettolast] = rij.cellen[bsStorting] = QStringLiteral("-");
        }
        if (metRente) {
            m.set(&SpaarInvoerT::invoerKapitaal, in.doelkapitaal);
            if (m.bereken(situatie) != 1)
                rij.cellen[bsOpmerking] = opmerking;
            rij.cellen[bsRente] = spaarProcent(m.invoer().invoerRendement);
        } else {
            rij.cellen[bsOpmerking] = sv::kGeenRVP;
            rij.cellen[bsRente] = sv::kNvt;
        }
    } catch (const std::exception &) {
        rij.cellen[bsBank] = lening->naam;
        rij.cellen[bsOpmerking] = sv::kGeenRVP;
        rij.cellen[bsRente] = sv::kNvt;
    }
    if (aVolg.rij)
        aVolg.rij(rij);
}

template <class InvoerT, class ProductT>
void spaarLoop(int aVorm, const InvoerT &anInvoer, const VergelijkerBronT &aBron, const SpaarVergelijkingVolgT &aVolg,
               ProductT aProduct)
{
    const QStringList leningen = SpaarLeningen(aBron.producten.db(), aVorm);
    const int aantal = int(leningen.size());
    for (int gedaan = 0; gedaan < aantal; ++gedaan) {
        if (aVolg.voortgang)
            aVolg.voortgang(gedaan, aantal);
        aProduct(leningen.at(gedaan), anInvoer, aBron, aVolg);
    }
}

} // namespace

const QStringList &SpaarBanden()
{
    static const QStringList banden{
        QStringLiteral("NHG"),
        QStringLiteral("<60% EW"),
        QStringLiteral("%EW >=60 en <75 %EW "),
        QStringLiteral("%EW >=75 en <90 %EW  "),
        QStringLiteral("%EW >=90 en <100 %EW "),
        QStringLiteral("%EW >=100 en <110 %EW "),
        QStringLiteral("%EW >=110 en <125 %EW "),
        QStringLiteral("125 % EW"),
        QStringLiteral(">125% EW"),
    };
    return banden;
}

int SpaarMaximumTovEW(int aBand)
{
    static const int grenzen[] = {kSpaarNhg, 59, 74, 89, 99, 109, 124, 125, 126};
    return aBand >= 0 && aBand < int(std::size(grenzen)) ? grenzen[aBand] : kSpaarNhg;
}

const QStringList &SpaarRentevastePerioden()
{
    static const QStringList perioden = [] {
        QStringList p{QStringLiteral("variabel")};
        for (int jaar : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20, 25, 30})
            p << QString::number(jaar) + QStringLiteral(" jaar vast");
        return p;
    }();
    return perioden;
}

int SpaarRVPMaanden(int aPeriode)
{
    if (aPeriode == 0)
        return 1;
    if (aPeriode >= 1 && aPeriode <= 12)
        return aPeriode * 12;
    static const int verder[] = {180, 240, 300, 360};
    if (aPeriode >= 13 && aPeriode <= 16)
        return verder[aPeriode - 13];
    return aPeriode;
}

namespace {

std::array<double, 6> spaarSchijven(const InstellingenObjectT &c)
{
    const auto w = [&](const char *aSleutel) { return c.getWaarde(QString::fromLatin1(aSleutel), 0); };
    return {w(Cijfer::Schijf1AOWPercentage),
            w(Cijfer::Schijf2AOWPercentage),
            w(Cijfer::Schijf1AOWPercentage) + w(Cijfer::Schijf1BelastingPercentage),
            w(Cijfer::Schijf2AOWPercentage) + w(Cijfer::Schijf2BelastingPercentage),
            w(Cijfer::Schijf3BelastingPercentage),
            w(Cijfer::Schijf4BelastingPercentage)};
}

} // namespace

QStringList SpaarBelastingKeuzes(const InstellingenObjectT &aCijfers)
{
    QStringList keuzes{QStringLiteral("0")};
    for (double p : spaarSchijven(aCijfers))
        keuzes << ProgramFormatT().algemeen(p);
    return keuzes;
}

double SpaarBelastingPercentage(const InstellingenObjectT &aCijfers, int aKeuze)
{
    return aKeuze >= 1 && aKeuze <= 6 ? spaarSchijven(aCijfers)[aKeuze - 1] : 0;
}

QStringList SpaarLeningen(ProductDb &aDb, int aHypotheekvorm)
{
    productdb::TControllerDB lezer(kSpaarLezer, true, aDb);
    const auto rs = lezer.OpenQuery(
        QStringLiteral("SELECT lening.GUID, lening.MaatschappijGUID, lening.Naam, lening.IsAlgemeen, "
                       "lening.Hypotheekvorm, lening.Actief FROM lening WHERE lening.Hypotheekvorm = ? "
                       "AND lening.Actief <> 0"),
        {aHypotheekvorm});
    QStringList ids;
    for (; !rs->Eof(); rs->Next())
        ids << rs->textValue(QStringLiteral("GUID"));
    return ids;
}

double SpaarRente(ProductDb &aDb, const QString &aLening, int aMaanden, int aMaximumTovEW)
{
    productdb::TControllerDB lezer(kSpaarLezer, true, aDb);
    const auto periode = lezer.OpenQuery(
        QStringLiteral("SELECT GUID FROM RVP WHERE inactief = 0 AND LeningGUID = ? AND LooptijdInMaanden = ?"),
        {aLening, aMaanden});
    const QString rvp = periode->Eof() ? QString() : periode->textValue(QStringLiteral("GUID"));
    const QString sql =
        aMaximumTovEW == kSpaarNhg
            ? QStringLiteral("SELECT Rentes.Rente FROM Rentes WHERE RVPGUID = ? AND Rentes.MaximumTovEW = ?")
            : QStringLiteral("SELECT Rentes.Rente FROM Rentes WHERE RVPGUID = ? AND Rentes.MaximumTovEW >= ? "
                             "AND Rentes.MinimumTovEW < ? AND Rentes.MaximumTovEW <> 999");
    const QVariantList waarden = aMaximumTovEW == kSpaarNhg ? QVariantList{rvp, aMaximumTovEW}
                                                             : QVariantList{rvp, aMaximumTovEW, aMaximumTovEW};
    const auto rentes = lezer.OpenQuery(sql, waarden);
    return rentes->Eof() ? 0 : rentes->doubleValue(QStringLiteral("Rente"));
}

QString BankspaarStorting(double aStorting)
{
    const QString voor = aStorting <= 9 ? QStringLiteral("€   ") : aStorting > 99 ? QStringLiteral("€ ") : QStringLiteral("€  ");
    return voor + ProgramFormatT().getal(aStorting, 2);
}

void VergelijkSpaarverzekeringen(const SpaarVergelijkingInvoerT &anInvoer, const VergelijkerBronT &aBron,
                                 const SpaarVergelijkingVolgT &aVolg)
{
    spaarLoop(kSpaarVorm, anInvoer, aBron, aVolg, &spaarVerzekering);
}

void VergelijkBankspaarrekeningen(const BankspaarVergelijkingInvoerT &anInvoer, const VergelijkerBronT &aBron,
                                  const SpaarVergelijkingVolgT &aVolg)
{
    spaarLoop(kBankspaarVorm, anInvoer, aBron, aVolg, &spaarBankrekening);
}
