#include "modules/funeral/UitvaartPremieBerekenRegels.h"

#include "core/base/Dates.h"
#include "core/catalogue/UitvaartEnums.h"
#include "insurers/dela/UitvaartDela.h"
#include "insurers/klaverblad/UitvaartKlaverblad.h"
#include "insurers/onderlinge/OnderlingeBegrafenisverzekering.h"
#include "model/ModelUitvaart.h"
#include "products/productdb/ProductDb.h"

#include <algorithm>

namespace {

using pbTermijnE = UitvaartPremieTermijnEnumerationT;

// UitvaartPremieduur values.
constexpr int kPbTot80 = 0;
constexpr int kPbJaar5 = 1;
constexpr int kPbJaar10 = 2;
constexpr int kPbJaar20 = 4;
constexpr int kPbJaar30 = 6;
constexpr int kPbJaar40 = 8;
constexpr int kPbJaar45 = 9;
constexpr int kPbTot65 = 10;
constexpr int kPbLevenslang = 11;

constexpr int kPbKlaverblad = 3;
constexpr int kPbDela = 4;
constexpr int kPbOnderlinge = 5;

const QString kPbOnderlingeCode = QStringLiteral("OGUV");

std::vector<int> pbAlleDuren()
{
    std::vector<int> v;
    for (int d = kPbTot80; d <= kPbLevenslang; ++d)
        v.push_back(d);
    return v;
}

std::vector<int> pbJarenTot(int aLaatste)
{
    std::vector<int> v;
    for (int d = kPbJaar5; d <= aLaatste; ++d)
        v.push_back(d);
    return v;
}

// Onderlinge: "5 jaar" up to a last duration by row 0's age.
struct pbOnderlingeBandT
{
    int totLeeftijd;
    int laatste;
};
constexpr pbOnderlingeBandT kPbOnderlingeBanden[] = {
    {30, kPbJaar45}, {35, 8}, {40, 7}, {45, kPbJaar30}, {50, 5}, {55, kPbJaar20}, {60, 3},
};

bool pbIsKoopsom(const std::optional<int> &aTermijn)
{
    return aTermijn.value_or(pbTermijnE::Koopsom) == pbTermijnE::Koopsom;
}

int pbLeeftijdVan(const UitvaartDekkingPerVerzekerdeDataT &aVerzekerde, const UitvaartVerzekeringDataT &aPolis)
{
    return WholeYearsBetween(aPolis.IngangsDatum.getValue(), aVerzekerde.GeboorteDatum.getValue());
}

void pbZetPeriodiekAan(UitvaartBerekenStandT &aStand)
{
    aStand.totaalDuur.aan = true;
    for (UitvaartBerekenRijT &rij : aStand.rijen)
        rij.duur.aan = rij.gevuld && rij.leeftijd > 0;
    aStand.pvaAan = true;
}

} // namespace

// ---- choices ---------------------------------------------------------------------------------

void UitvaartLijstKeuzeT::beperk(std::vector<int> anAanbod)
{
    aanbod = std::move(anAanbod);
    if (waarde && !biedt(*waarde))
        waarde.reset();
}

void UitvaartLijstKeuzeT::kiesEerste()
{
    if (!waarde && !aanbod.empty())
        waarde = aanbod.front();
}

bool UitvaartLijstKeuzeT::biedt(int aWaarde) const
{
    return std::find(aanbod.begin(), aanbod.end(), aWaarde) != aanbod.end();
}

// ---- offers ----------------------------------------------------------------------------------

std::vector<int> UitvaartRijDuurAanbod(const QString &aProduct, int aLeeftijdRij0, int aLeeftijd, int aRij)
{
    if (aProduct == kPbOnderlingeCode) {
        if (aRij != 0 || aLeeftijdRij0 <= 0)
            return pbAlleDuren();
        for (const pbOnderlingeBandT &band : kPbOnderlingeBanden)
            if (aLeeftijdRij0 <= band.totLeeftijd)
                return pbJarenTot(band.laatste);
        return {kPbJaar5, kPbJaar10};
    }
    if (aLeeftijd <= 0)
        return pbAlleDuren();
    if (aLeeftijd == 70)
        return {kPbTot80};
    if (aLeeftijd >= 60)
        return {kPbTot80, kPbJaar10};
    if (aLeeftijd >= 50)
        return {kPbTot80, kPbJaar10, kPbJaar20};
    if (aLeeftijd >= 40)
        return {kPbTot80, kPbJaar10, kPbJaar20, kPbJaar30};
    return {kPbJaar10, kPbJaar20, kPbJaar30, kPbJaar40};
}

std::vector<int> UitvaartTotaalDuurAanbod(int aLeeftijd0, int aLeeftijd1)
{
    if (aLeeftijd0 > 80 || aLeeftijd1 > 80)
        return {};
    if (aLeeftijd0 > 65 || aLeeftijd1 > 65)
        return {kPbTot80};
    return {kPbTot80, kPbTot65};
}

int UitvaartDuurMaanden(std::optional<int> aDuur)
{
    const int duur = aDuur.value_or(kPbTot80);
    const auto &e = UitvaartPremieduurEnumerationT::getInstance();
    return int(e.assignedValueForIndex(e.indexForValue(duur)));
}

// ---- loading and activation ------------------------------------------------------------------

std::optional<QString> LaadPremieBereken(UitvaartBerekenStandT &aStand, const UitvaartVerzekeringDataT &aPolis)
{
    aStand = {};
    aStand.verzekeraar = int(aPolis.Maatschappij.getValue());
    aStand.product = aPolis.Product.getValue();
    if (aStand.product.isEmpty())
        aStand.product = UitvaartVerzekeraarEnumerationT::codeVoor(aStand.verzekeraar);
    aStand.ingang = aPolis.IngangsDatum.getValue();
    aStand.termijn.aanbod = {0, 1, 2, 3, 4};
    aStand.termijn.waarde = int(aPolis.termijn.getValue());
    aStand.indexatie = aPolis.indexatie.getValue();
    aStand.pva = aPolis.pva.getValue();
    aStand.verzorgingsclausule = aPolis.verzorgingsclausule.getValue();
    aStand.totaalDuur.aanbod = pbAlleDuren();
    aStand.totaalDuur.waarde = int(aPolis.premieduur.getValue());
    aStand.totaal = pbIsKoopsom(aStand.termijn.waarde) ? aPolis.totaalKoopsom.getValue() : aPolis.totaalPremie.getValue();

    const auto &lijst = aPolis.UitvaartDekkingPerVerzekerde;
    int gevuld = 0;
    for (int i = 0; i < lijst.getCount() && gevuld < kUitvaartBerekenRijen; ++i) {
        const UitvaartDekkingPerVerzekerdeDataT &d = lijst.getUitvaartDekkingPerVerzekerde(i);
        if (!(d.TeDoen.getValue() > 0))
            continue;
        UitvaartBerekenRijT &rij = aStand.rijen[gevuld++];
        rij.gevuld = true;
        rij.record = i;
        rij.naam = d.getNaam();
        rij.waarde = d.TeDoen.getValue();
        rij.leeftijd = pbLeeftijdVan(d, aPolis);
        rij.geslacht = int(d.Geslacht.getValue());
        rij.geboorte = d.GeboorteDatum.getValue();
        rij.kind = d.Kinderpolis.getValue();
        rij.diensten = d.Diensten.getValue();
        rij.premie = d.PremiePM65.getValue();
        rij.duur.waarde = int(d.Premieduur.getValue());
    }
    for (int r = 0; r < kUitvaartBerekenRijen; ++r) {
        UitvaartBerekenRijT &rij = aStand.rijen[r];
        rij.duur.aanbod = pbAlleDuren();
        // Row 0 keeps its choice also when nobody is insured.
        rij.duur.aan = rij.gevuld || r == 0;
        if (!rij.gevuld && r > 0)
            rij.duur.waarde.reset();
    }

    const int leeftijd0 = aStand.rijen[0].leeftijd;
    const std::vector<int> totaal = UitvaartTotaalDuurAanbod(leeftijd0, aStand.rijen[1].leeftijd);
    aStand.totaalDuur.beperk(totaal);
    if (totaal.empty())
        aStand.totaalDuur.aan = false;
    else
        aStand.totaalDuur.kiesEerste();

    for (int r = 0; r < kUitvaartBerekenRijen; ++r) {
        UitvaartBerekenRijT &rij = aStand.rijen[r];
        const bool beperkt = aStand.product == kPbOnderlingeCode ? (r == 0 && leeftijd0 > 0) : rij.leeftijd > 0;
        if (beperkt)
            rij.duur.beperk(UitvaartRijDuurAanbod(aStand.product, leeftijd0, rij.leeftijd, r));
    }

    std::optional<QString> melding = WijzigTermijn(aStand, aStand.termijn.waarde);
    aStand.herberekenen = false;
    return melding;
}

void ActiveerPremieBereken(UitvaartBerekenStandT &aStand)
{
    bool kindAan = false;
    for (UitvaartBerekenRijT &rij : aStand.rijen) {
        rij.kindAan = rij.gevuld && rij.leeftijd < 18;
        rij.kind = rij.kind && rij.kindAan;
        kindAan = kindAan || rij.kindAan;
    }
    aStand.kinderInfo = kindAan;

    const bool dela = aStand.verzekeraar == kPbDela;
    switch (aStand.verzekeraar) {
    case kPbKlaverblad:
        aStand.termijn.beperk({0, 1, 2, 3, 4});
        break;
    case kPbDela:
        aStand.termijn.beperk({1, 2, 3, 4});
        break;
    case kPbOnderlinge:
        aStand.termijn.beperk({0, 1, 4});
        break;
    default:
        return;
    }
    aStand.totaalDuur.zichtbaar = dela;
    if (dela)
        aStand.totaalDuur.beperk({kPbTot65, kPbLevenslang});
    aStand.rijDuurZichtbaar = !dela;
    aStand.dienstenZichtbaar = dela;
    aStand.indexatie = false;
    aStand.verzorgingsclausule = false;
    aStand.kinderInfo = false;
    aStand.xtraInfo = aStand.verzekeraar == kPbOnderlinge && !kindAan;
    for (UitvaartBerekenRijT &rij : aStand.rijen) {
        rij.dienstenAan = rij.waarde > 0 && aStand.dienstenZichtbaar;
        rij.diensten = rij.diensten && rij.dienstenAan;
    }
    if (!aStand.termijn.waarde) {
        aStand.termijn.kiesEerste();
        // A term this insurer does not offer became its first one: the
        // durations and PVA follow the new term (a periodic term's durations
        // are left for the adviser to choose), and the stored premiums no
        // longer stand.
        if (pbIsKoopsom(aStand.termijn.waarde))
            WijzigTermijn(aStand, aStand.termijn.waarde);
        else
            pbZetPeriodiekAan(aStand);
        aStand.herberekenen = true;
    }
}

// ---- changes ---------------------------------------------------------------------------------

std::optional<QString> WijzigTermijn(UitvaartBerekenStandT &aStand, std::optional<int> aTermijn)
{
    aStand.termijn.waarde = aTermijn;
    aStand.herberekenen = true;
    if (pbIsKoopsom(aTermijn)) {
        aStand.totaalDuur.aan = false;
        aStand.totaalDuur.waarde.reset();
        for (UitvaartBerekenRijT &rij : aStand.rijen) {
            rij.duur.aan = false;
            rij.duur.waarde.reset();
        }
        const bool hadPva = aStand.pva;
        aStand.pva = false;
        aStand.pvaAan = false;
        if (hadPva)
            return QStringLiteral("PVA meeverzekeren is niet mogelijk i.c.m. koopsom.");
        return std::nullopt;
    }
    pbZetPeriodiekAan(aStand);
    const auto eerste = [](UitvaartLijstKeuzeT &aKeuze) {
        if (!aKeuze.aan)
            return;
        aKeuze.waarde.reset();
        aKeuze.kiesEerste();
    };
    eerste(aStand.totaalDuur);
    for (UitvaartBerekenRijT &rij : aStand.rijen)
        eerste(rij.duur);
    return std::nullopt;
}

void MarkeerHerberekenen(UitvaartBerekenStandT &aStand)
{
    aStand.herberekenen = true;
}

// ---- the calculation -------------------------------------------------------------------------

UitvaartModuleAanroepT UitvaartModuleAanroepT::standaard()
{
    UitvaartModuleAanroepT a;
    a.klaverblad = [](KlaverbladBBT &m) { return m.berekenPremie(); };
    a.dela = [](DelaBBT &m) { return m.berekenPremie(); };
    a.onderlinge = [](OnderlingeBegrafenisverzekeringBBT &m) { return m.berekenPremie(); };
    a.maakOnderlinge = [] { return std::make_unique<OnderlingeBegrafenisverzekeringBBT>(ProductDb::instance()); };
    return a;
}

namespace {

// One insurer's run: the text of its failure, or nothing when every asked
// row succeeded.
std::optional<QString> pbBerekenKlaverblad(UitvaartBerekenStandT &aStand, const UitvaartModuleAanroepT &anAanroep)
{
    KlaverbladBBT module;
    const int termijn = aStand.termijn.waarde.value_or(pbTermijnE::Koopsom);
    module.setPremieTermijn(termijn);
    module.Indexatie = aStand.indexatie;
    module.Pva = aStand.pva;
    std::optional<QString> fout;
    for (UitvaartBerekenRijT &rij : aStand.rijen) {
        if (!(rij.waarde > 0))
            continue;
        // After a failure the later rows are not asked: they show 0.00
        // rather than a premium of an earlier run.
        if (fout || rij.kind) {
            rij.premie = 0;
            continue;
        }
        const int maanden = rij.duur.waarde.value_or(kPbTot80) == kPbTot80 ? 960 - 12 * rij.leeftijd
                                                                       : UitvaartDuurMaanden(rij.duur.waarde);
        module.setKapitaal(rij.waarde);
        module.setPremieduur(maanden);
        module.Leeftijd = rij.leeftijd;
        module.setGeslacht(rij.geslacht);
        const int r = anAanroep.klaverblad(module);
        rij.premie = r == 0 ? module.Premie : 0;
        aStand.totaal += rij.premie;
        if (r != 0)
            fout = module.Foutmelding;
    }
    return fout;
}

std::optional<QString> pbBerekenDela(UitvaartBerekenStandT &aStand, const UitvaartModuleAanroepT &anAanroep)
{
    DelaBBT module;
    for (int r = 0; r < kUitvaartBerekenRijen; ++r) {
        const UitvaartBerekenRijT &rij = aStand.rijen[r];
        // Each row's own insured (twins included): its record's birth date.
        if (!(rij.waarde > 0) || rij.record < 0)
            continue;
        module.Geboortedatums[r] = rij.geboorte;
        module.Geslachten[r] = std::uint8_t(rij.geslacht);
        module.Kapitalen[r] = rij.waarde;
        module.NaturaDekkingen[r] = rij.diensten;
        module.Kinderpolissen[r] = rij.kind;
    }
    module.Indexatie = aStand.indexatie;
    module.Verzorgingsclausule = aStand.verzorgingsclausule;
    module.setPremieTermijn(aStand.termijn.waarde.value_or(pbTermijnE::Koopsom));
    module.PremieduurKeuze = std::uint8_t(aStand.totaalDuur.waarde.value_or(kPbTot80));
    // The policy's own start, not the moment of calculating.
    module.setIngangsdatum(aStand.ingang);
    const int uitkomst = anAanroep.dela(module);
    aStand.totaal = uitkomst == 0 ? module.Premie : 0;
    for (int r = 0; r < kUitvaartBerekenRijen; ++r) {
        UitvaartBerekenRijT &rij = aStand.rijen[r];
        if (rij.waarde > 0)
            rij.premie = uitkomst == 0 ? module.KoopsomPremies[r] + module.PeriodiekePremies[r] : 0;
    }
    if (uitkomst != 0)
        return module.Foutmelding;
    return std::nullopt;
}

std::optional<QString> pbBerekenOnderlinge(UitvaartBerekenStandT &aStand, const UitvaartModuleAanroepT &anAanroep)
{
    UitvaartBerekenRijT &rij = aStand.rijen[0];
    if (!(rij.waarde > 0))
        return std::nullopt;
    std::unique_ptr<OnderlingeBegrafenisverzekeringBBT> module = anAanroep.maakOnderlinge();
    // The policy's own start, not today.
    module->setIngangsdatum(aStand.ingang);
    module->setKapitaal(rij.waarde);
    module->setPremieTermijn(aStand.termijn.waarde.value_or(pbTermijnE::Koopsom));
    module->setPremieduur(UitvaartDuurMaanden(rij.duur.waarde));
    module->setGeboortedatum(rij.geboorte);
    module->setGeslacht(rij.geslacht);
    const int r = anAanroep.onderlinge(*module);
    rij.premie = r == 0 ? module->Premie : 0;
    aStand.totaal += rij.premie;
    if (r != 0)
        return module->Foutmelding;
    return std::nullopt;
}

} // namespace

bool PremieViaWebdienst(const UitvaartBerekenStandT &aStand)
{
    return aStand.verzekeraar == kPbKlaverblad;
}

std::optional<QString> BerekenPremieBereken(UitvaartBerekenStandT &aStand, const UitvaartVerzekeringDataT &aPolis,
                                            const UitvaartModuleAanroepT &anAanroep)
{
    Q_UNUSED(aPolis);
    aStand.totaal = 0;
    aStand.kind = false;
    aStand.volwassene = false;
    for (const UitvaartBerekenRijT &rij : aStand.rijen) {
        aStand.kind = aStand.kind || (rij.gevuld && rij.kind);
        aStand.volwassene = aStand.volwassene || (rij.gevuld && rij.leeftijd >= 18);
    }
    if (aStand.kind && !aStand.volwassene)
        return QStringLiteral("Kinderpolis is enkel mogelijk i.c.m. een ouder.");
    if (!pbIsKoopsom(aStand.termijn.waarde))
        for (const UitvaartBerekenRijT &rij : aStand.rijen)
            if (rij.waarde > 0 && aStand.rijDuurZichtbaar && !rij.duur.waarde)
                return QStringLiteral("Kies s.v.p. een betalingslooptijd.");
    std::optional<QString> fout;
    switch (aStand.verzekeraar) {
    case kPbKlaverblad:
        fout = pbBerekenKlaverblad(aStand, anAanroep);
        break;
    case kPbDela:
        fout = pbBerekenDela(aStand, anAanroep);
        break;
    case kPbOnderlinge:
        fout = pbBerekenOnderlinge(aStand, anAanroep);
        break;
    default:
        break;
    }
    if (fout) {
        if (fout->trimmed().isEmpty())
            *fout = QStringLiteral("De premie kon niet worden berekend.");
        // The rows now show 0.00 where no premium came: not to be left so.
        aStand.herberekenen = true;
        return fout;
    }
    aStand.herberekenen = false;
    return std::nullopt;
}

std::optional<QString> ValideerPremieBereken(const UitvaartBerekenStandT &aStand)
{
    if (aStand.herberekenen)
        return QStringLiteral("U moet eerst de berekening d.m.v. de berekenknop uitvoeren alvorens verder te kunnen gaan.");
    return std::nullopt;
}

void BewaarPremieBereken(const UitvaartBerekenStandT &aStand, UitvaartVerzekeringDataT &aPolis)
{
    const bool koopsom = pbIsKoopsom(aStand.termijn.waarde);
    aPolis.indexatie.setValue(aStand.indexatie);
    aPolis.pva.setValue(aStand.pva);
    aPolis.verzorgingsclausule.setValue(aStand.verzorgingsclausule);
    aPolis.premieduur.setValue(aStand.totaalDuur.waarde.value_or(kPbTot80));
    if (koopsom)
        aPolis.totaalKoopsom.setValue(aStand.totaal);
    else
        aPolis.totaalPremie.setValue(aStand.totaal);
    // This page computes no highest cover.
    aPolis.hoogsteDekking.setValue(0);
    aPolis.PremieTotLeeftijd.setValue(1);
    aPolis.termijn.setValue(aStand.termijn.waarde.value_or(pbTermijnE::Koopsom));
    auto &lijst = aPolis.UitvaartDekkingPerVerzekerde;
    for (const UitvaartBerekenRijT &rij : aStand.rijen) {
        // Each row into the record it was loaded from: twins keep their own.
        if (!rij.gevuld || rij.record < 0 || rij.record >= lijst.getCount())
            continue;
        auto &d = lijst.getUitvaartDekkingPerVerzekerde(rij.record);
        d.Diensten.setValue(rij.diensten);
        d.Kinderpolis.setValue(rij.kind);
        d.PremiePM65.setValue(rij.premie);
        d.PremiePM85.setValue(rij.premie);
        d.Koopsom.setValue(rij.premie);
        d.tot65polis.setValue(false);
        d.tot85polis.setValue(false);
        d.eenmaligpolis.setValue(koopsom);
        d.Premieduur.setValue(rij.duur.waarde.value_or(kPbTot80));
    }
}
