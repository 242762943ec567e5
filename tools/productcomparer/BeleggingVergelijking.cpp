#include "tools/productcomparer/BeleggingVergelijking.h"

#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "tools/productcomparer/KapitaalVergelijking.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

namespace bv = belegging_vergelijking;

// The fixed returns per profile of the accounts that are not fund-based.
struct BeleggingVastRijT
{
    const char *code;
    int vanProfiel;
    int totProfiel;
    int waarde;      // a numbered value, 0 for none
    int extraWaarde; // a second numbered value added to it, 0 for none
    double vast;     // the return when there is no numbered value
    const char *tekst;
};

const BeleggingVastRijT kBeleggingVast[] = {
    {"BRNNEK", 1, 1, 168, 0, 0, "Waakzaamheid Plus"},
    {"BRNNEK", 2, 3, 169, 0, 0, "Waakzaamheid"},
    {"BRNNEK", 4, 5, 170, 0, 0, "Balans"},
    {"BRNNEK", 6, 6, 171, 0, 0, "Welvaart"},
    {"BRNNEK", 7, 8, 172, 0, 0, "Welvaart Plus"},
    {"SNSBR", 2, 3, 161, 183, 0, "SNS geel"},
    {"SNSBR", 4, 5, 162, 184, 0, "SNS Oranje"},
    {"SNSBR", 6, 6, 163, 185, 0, "SNS Rood"},
    {"SNSBR", 7, 8, 164, 186, 0, "SNS Paars"},
    {"BRLMBF", 7, 8, 0, 0, 15.0, "15% (alleen koopsom)"},
    {"VSMOBL", 1, 2, 0, 0, 7.0, "4,5% vast + 2,5% variabel"},
    {"VSMOBL", 3, 5, 0, 0, 8.0, "4,5% Vast + 3,5% variabel"},
    {"VSMOBL", 6, 8, 0, 0, 9.0, "4,5% Vast + 4,5% variabel"},
};

const double kBeleggingMonitor[] = {5.4, 6.0, 6.7, 7.2, 7.5, 8.0, 8.2, 8.4};

bool beleggingVasteCode(const QString &aCode)
{
    for (const char *c : {"BRNNEK", "INGVPH1", "INGVPH2", "INGVPH3", "VSMOBL", "SNSBR", "BRLMBF", "BR4LAND"})
        if (aCode == QLatin1String(c))
            return true;
    return false;
}

// The mean of the ING fund returns of kinds van .. tot for a variant.
double beleggingIngGemiddelde(int aVariant, int aVan, int aTot, int aProfiel)
{
    double som = 0;
    for (int soort = aVan; soort <= aTot; ++soort)
        som += ING_VPHfondsenEnumerationT::getRendement(aVariant, soort, aProfiel);
    return som / (aTot - aVan + 1);
}

QString beleggingVast(double aWaarde)
{
    return ProgramFormatT().vast(aWaarde, 1);
}

QString beleggingInleg(double anInleg)
{
    return ProgramFormatT().vast(RoundHalfEven(anInleg), 0);
}

// Runs one deposit into its cells.
void beleggingReken(BeleggingBlackboxT &m, BeleggingVergelijkingRijT &aRij, int anInleg, int anOpmerking)
{
    double inleg = 0;
    if (BeleggingBerekenInleg(m, inleg) == 1) {
        aRij.cellen[anInleg].clear();
        aRij.cellen[anOpmerking] = m.GetFoutmelding();
    } else {
        aRij.cellen[anInleg] = beleggingInleg(inleg);
    }
}

std::optional<BeleggingVergelijkingRijT> beleggingProduct(const QString &aCode, const BeleggingVergelijkingInvoerT &in,
                                                          const VergelijkerBronT &aBron,
                                                          const BeleggingVergelijkingVolgT &aVolg)
{
    const QString code = aCode.trimmed().toUpper();
    if (code == QLatin1String("BRALG") || code == QLatin1String("BRBASIC"))
        return std::nullopt;
    const std::unique_ptr<BeleggingBlackboxT> module = aBron.producten.GetBeleggingBlackbox(code);
    // The free-input accounts have no product of their own to compare.
    if (!module || module->IsAlgemeen)
        return std::nullopt;
    BeleggingBlackboxT &m = *module;
    m.LooptijdMaanden = in.gegevens.looptijd * 12;
    m.InlegTermijn = 1;
    m.DatumAanvang = aBron.aanvang;
    m.AankoopKostenPerc = m.StandaardAankoopKostenPerc;
    m.VerkoopKostenPerc = m.StandaardVerkoopKostenPerc;
    m.BeheerKostenPerc = m.StandaardBeheerKostenPerc;

    BeleggingVergelijkingRijT rij;
    const BlackboxMaatschappijP maatschappij = aBron.producten.GetMaatschappij(m.MaatschappijID);
    rij.cellen[belRekening] = VergelijkerLogoTekst(
        maatschappij ? aBron.maatschappijMap + maatschappij->getIconNaam() : QString(), bool(maatschappij), m.Naam);
    m.ZelfgekozenRendement = KapitaalVergelijkingsrendement(in.profiel);
    m.Doelkapitaal = in.doelvermogen;

    std::vector<BlackBoxFondsT> &fondsen = m.FondsController.fondsen();
    const int profiel = BeleggingFondsProfiel(m, in.profiel);
    std::vector<int> genomen;
    for (int i = 0; i < int(fondsen.size()); ++i)
        if (fondsen[i].Profiel == profiel)
            genomen.push_back(i);
    const bool overslaan = genomen.empty() && m.heeftfondsen;
    if (overslaan)
        rij.cellen[belOpmerkingVergelijking] = bv::kFondsprofielNiet;
    double verwacht = VerdeelKapitaalFondsen(fondsen, genomen, std::nullopt);

    if (!overslaan)
        beleggingReken(m, rij, belInlegVergelijking, belOpmerkingVergelijking);

    if (!m.heeftfondsen) {
        if (!beleggingVasteCode(code)) {
            rij.cellen[belOpmerkingFondsen] = bv::kVrij;
            return rij;
        }
        const BeleggingProfielRendementT vast = BeleggingProfielRendement(in.profiel, code, aVolg.waarde);
        verwacht = vast.rendement;
        rij.cellen[belOpmerkingFondsen] = vast.tekst;
    } else {
        for (const BlackBoxFondsT &f : fondsen)
            rij.fondsen << QStringList{f.Naam, beleggingVast(f.GetHistorischRendement()),
                                       beleggingVast(f.GetBeheerskosten()), QString(), KapitaalProfielNaam(f.Profiel)};
    }
    m.ZelfgekozenRendement = verwacht;
    rij.cellen[belBrutoRendement] = beleggingVast(verwacht);
    if (!overslaan) {
        const QString voor = rij.cellen[belOpmerkingFondsen];
        beleggingReken(m, rij, belInlegFondsen, belOpmerkingFondsen);
        if (!rij.cellen[belInlegFondsen].isEmpty()) {
            rij.cellen[belOpmerkingFondsen] = voor;
            for (int i = 0; i < int(rij.fondsen.size()) && i < int(fondsen.size()); ++i)
                rij.fondsen[i][3] = (fondsen[i].Deelname > 0 ? bv::kMarkering : QString())
                                    + beleggingVast(fondsen[i].Deelname);
        }
    }
    return rij;
}

} // namespace

BeleggingProfielRendementT BeleggingProfielRendement(int aProfiel, const QString &aCode,
                                                     const std::function<double(int anId)> &aWaarde)
{
    const QString code = aCode.toUpper();
    const auto waarde = [&](int anId) { return anId > 0 && aWaarde ? aWaarde(anId) : 0.0; };
    for (const BeleggingVastRijT &r : kBeleggingVast)
        if (code == QLatin1String(r.code) && aProfiel >= r.vanProfiel && aProfiel <= r.totProfiel)
            return {r.waarde > 0 ? waarde(r.waarde) + waarde(r.extraWaarde) : r.vast, QString::fromUtf8(r.tekst)};
    if (code == QLatin1String("BR4LAND") && aProfiel >= 1 && aProfiel <= 8)
        return {kBeleggingMonitor[aProfiel - 1], QStringLiteral("Monitor Portefeuille %1").arg(aProfiel)};
    const QString mix = QStringLiteral("\"Mix van alle fondsen\"");
    if (aProfiel >= 5 && aProfiel <= 8) {
        if (code == QLatin1String("INGVPH1") || code == QLatin1String("INGVPH2"))
            return {beleggingIngGemiddelde(code == QLatin1String("INGVPH1") ? 1 : 2, 1, 4, aProfiel), mix};
        if (code == QLatin1String("INGVPH3"))
            return {beleggingIngGemiddelde(3, 5, 9, aProfiel), mix};
    }
    return {0, bv::kProfielNiet};
}

int BeleggingFondsProfiel(const BeleggingBlackboxT &aModule, int aProfiel)
{
    const std::vector<BlackBoxFondsT> &fondsen = aModule.FondsController.fondsen();
    const auto heeft = [&](int p) {
        return std::any_of(fondsen.begin(), fondsen.end(), [p](const BlackBoxFondsT &f) { return f.Profiel == p; });
    };
    if (heeft(aProfiel))
        return aProfiel;
    if (heeft(aProfiel - 1))
        return aProfiel - 1;
    return 0;
}

int BeleggingBerekenInleg(BeleggingBlackboxT &aModule, double &anInleg)
{
    anInleg = 0;
    aModule.InlegPerTermijn = 1;
    if (aModule.Bereken() == 1)
        return 1;
    const double metEen = aModule.EindkapitaalKeuze;
    // What the account reaches without periodic deposits.
    aModule.InlegPerTermijn = 0;
    if (aModule.Bereken() == 1)
        return 1;
    const double zonder = aModule.EindkapitaalKeuze;
    const double perEuro = metEen - zonder;
    if (perEuro <= 0) {
        aModule.foutmelding = QStringLiteral("Het doelvermogen is met periodieke stortingen niet te bereiken.");
        return 1;
    }
    anInleg = std::max(0.0, (aModule.Doelkapitaal - zonder) / perEuro);
    aModule.InlegPerTermijn = anInleg;
    return aModule.Bereken();
}

void VergelijkBeleggingsrekeningen(const BeleggingVergelijkingInvoerT &anInvoer, const VergelijkerBronT &aBron,
                                   const BeleggingVergelijkingVolgT &aVolg)
{
    const QStringList codes = aBron.producten.GetBeleggingCodes();
    const int aantal = int(codes.size());
    for (int gedaan = 0; gedaan < aantal; ++gedaan) {
        if (aVolg.voortgang)
            aVolg.voortgang(gedaan, aantal);
        const std::optional<BeleggingVergelijkingRijT> rij = beleggingProduct(codes.at(gedaan), anInvoer, aBron, aVolg);
        if (rij && aVolg.rij)
            aVolg.rij(*rij);
    }
}
