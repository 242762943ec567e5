#include "insurers/callas/CallasRisico.h"

#include "core/base/Dates.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "insurers/Rookgedrag.h"
#include "insurers/SubmapBibliotheek.h"
#include "insurers/callas/CallasAbi.h"
#include "products/bridge/ComponentTekst.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDate>
#include <cmath>

namespace {

constexpr DekkingRijT kCallasDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, false, false, 2, 1, 2},
    {"Annuitair dalend", true, false, true, 4, 2, 3},
};

// The shortened premium duration offers no level cover.
constexpr DekkingRijT kCallasVerkortDekkingen[] = {
    {"Lineair dalend", true, false, false, 2, 1, 1},
    {"Annuitair dalend", true, false, true, 4, 2, 2},
};

const CallasRisicoBBT::RijT kCallasRijen[] = {
    {{"CLSORV", "Callas Overlijdensrisicoverzekering", "Algemeen", 366, 4}, kCallasDekkingen, 2},
    {{"CLSORVVP", "Callas Overlijdensrisicoverzekering verkorte premieduur", "Algemeen", 366, 4},
     kCallasVerkortDekkingen, 1},
};

constexpr const char *kCallasFouten[] = {
    nullptr,
    "Verzekerd bedrag niet toegestaan.",
    "Ongeldige parameter in verzekerden.",
    "Ongeldige parameter in Ingangsdatum.",
    "Ongeldige parameter in Looptijd.",
    "Ongeldige parameter in Premiebetaling per.",
    "Ongeldige parameter in Vorm verzekerd bedrag.",
    "Ongeldige parameter in Annuïteitspercentage.",
    "Ongeldige parameter in Geboortedatum verzekerde.",
    "Ongeldige parameter in PremiebetalingKort.",
    "Ongeldige parameter in Rookgedrag verzekerde.",
    "Ongeldige parameter in Geboortedatum Medeverzekerde.",
    nullptr,
    "Ongeldige parameter in Rookgedrag medeverzekerde.",
    "Leeftijd verzekerde niet toegestaan.",
    "Eindleeftijd verzekerde niet toegestaan.",
    "Leeftijd medeverzekerde niet toegestaan.",
    "Eindleeftijd medeverzekerde niet toegestaan.",
    "Ingangsdatum niet toegestaan.",
    nullptr,
    "Rekenprocedure nog niet geactiveerd.",
};

QString callasDatum(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("ddMMyyyy"));
}

int callasRookt(int aRookgedrag)
{
    return rookgedrag::rookt(aRookgedrag) ? 1 : 2;
}

} // namespace

void CallasRisicoBBT::Create()
{
    ErasmusBaseBBT::Create();
    info().infoRisicoDekkingen = dekkingNamen(fRij.dekkingen);
    info().infoTermijnen = {1, 3, 4, 5};
}

std::unique_ptr<BlackBoxRisicoDekkingT> CallasRisicoBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(fRij.dekkingen, aNaam);
}

bool CallasRisicoBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

QString CallasRisicoBBT::foutTekst(int aCode)
{
    if (aCode <= 0)
        return QString();
    if (aCode < int(std::size(kCallasFouten)) && kCallasFouten[aCode])
        return QString::fromUtf8(kCallasFouten[aCode]);
    return QStringLiteral("Onbekende fout (%1) opgetreden.").arg(aCode);
}

QString CallasRisicoBBT::controleer() const
{
    const InvoerT &in = invoer();
    const int looptijd = in.invoerMaandenLooptijd;
    if (looptijd < 120 || looptijd > 420)
        return QStringLiteral("Looptijd verzekering is minimaal 10 jaar en maximaal 35 jaar.");
    const TDateTime start = in.invoerAanvangstDatum;
    const int jaren = looptijd / 12;
    const auto leeftijdFout = [&](TDateTime aGeboorte, const QString &aWie, int &aLeeftijd) -> QString {
        aLeeftijd = WholeYearsBetween(start, aGeboorte);
        if (aLeeftijd < 18 || aLeeftijd > 65)
            return QStringLiteral("Leeftijd %1 moet minimaal 18 jaar en maximaal 65 jaar zijn.").arg(aWie);
        if (aLeeftijd + jaren > 75)
            return QStringLiteral("Leeftijd %1 op einddatum maximaal 75 jaar.").arg(aWie);
        return QString();
    };
    const auto persoonFout = [&](TDateTime aGeboorte, double aBedrag, const QString &aDekking, double aPercentage,
                                 const QString &aWie) -> QString {
        int leeftijd = 0;
        const QString fout = leeftijdFout(aGeboorte, aWie, leeftijd);
        if (!fout.isEmpty())
            return fout;
        if (aBedrag < 25000)
            return QStringLiteral("Verzekerd bedrag moet minimaal € 25.000 bedragen.");
        if (leeftijd < 50 && aBedrag > 500000)
            return QStringLiteral("Verzekerd bedrag mag maximaal € 500.000 bedragen.");
        if (leeftijd >= 50 && aBedrag > 300000)
            return QStringLiteral("Verzekerd bedrag mag maximaal € 300.000 bedragen.");
        if (aDekking == QLatin1String("Annuitair dalend")) {
            // One decimal at most: ten times the percentage is whole (within
            // the rounding of a double).
            const double tien = aPercentage * 10;
            if (std::fabs(tien - std::round(tien)) > 1e-7)
                return QStringLiteral("Annuitair percentage mag maximaal 1 decimaal bevatten.");
            if (aPercentage < 1 || aPercentage > 15)
                return QStringLiteral("Annuitair percentage moet tussen 1 en 15 liggen.");
        }
        return QString();
    };
    if (in.invoerClientVerzekerd) {
        const QString fout = persoonFout(in.invoerGeboorteDatumClient, in.invoerClientBedrag,
                                         in.invoerClientDekkingMethode, in.invoerClientPercentage, QStringLiteral("cliënt"));
        if (!fout.isEmpty() || !in.invoerPartnerVerzekerd)
            return fout;
        int leeftijd = 0;
        return leeftijdFout(in.invoerGeboorteDatumPartner, QStringLiteral("partner"), leeftijd);
    }
    return persoonFout(in.invoerGeboorteDatumPartner, in.invoerPartnerBedrag, in.invoerPartnerDekkingMethode,
                       in.invoerPartnerPercentage, QStringLiteral("partner"));
}

CallasRisicoBBT::ArgumentenT CallasRisicoBBT::argumenten() const
{
    const InvoerT &in = invoer();
    ArgumentenT a;
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    a.bedrag = client || !partner ? in.invoerClientBedrag : in.invoerPartnerBedrag;
    a.aantalVerzekerden = (client ? 1 : 0) + (partner ? 1 : 0);
    a.ingangsdatum = callasDatum(in.invoerAanvangstDatum);
    a.looptijdMaanden = in.invoerMaandenLooptijd;
    a.verkortePremieduur = fRij.verkortePremieduur;
    switch (in.invoerPremieTermijn) {
    case 3:
        a.premiePer = 2;
        break;
    case 4:
        a.premiePer = 3;
        break;
    case 5:
        a.premiePer = 4;
        break;
    default:
        a.premiePer = 1;
    }
    const bool eersteIsPartner = !client && partner;
    const QString &methode = eersteIsPartner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode;
    a.vorm = methode == QLatin1String("Gelijkblijvend") ? 1 : methode == QLatin1String("Lineair dalend") ? 2 : 3;
    a.annuiteitPercentage = eersteIsPartner ? in.invoerPartnerPercentage : in.invoerClientPercentage;
    a.geboortedatum = callasDatum(eersteIsPartner ? in.invoerGeboorteDatumPartner : in.invoerGeboorteDatumClient);
    a.rookgedrag = callasRookt(eersteIsPartner ? in.invoerRookgedragPartner : in.invoerRookgedragClient);
    if (client && partner) {
        a.geboortedatumMedeverzekerde = callasDatum(in.invoerGeboorteDatumPartner);
        a.rookgedragMedeverzekerde = callasRookt(in.invoerRookgedragPartner);
    }
    return a;
}

bool CallasRisicoBBT::laad()
{
    if (fBibliotheek.geladen())
        return true;
    if (!laadUitSubmap(fBibliotheek, {TUtility::GetApplicationFolder(), PlatformPathsT::programFolder()},
                       QStringLiteral("Callas"), QLatin1String(kBestand), {CALLAS_ORV_PREMIE}, QStringLiteral("Callas"),
                       foutmelding))
        return false;
    // The version entry is optional: looked up beside the bound entries.
    RekenBibliotheekT versie;
    if (versie.laad(fBibliotheek.pad(), {CALLAS_VERSIE}))
        versie.functie<CallasVersieT>(CALLAS_VERSIE)(&fVersie);
    return true;
}

int CallasRisicoBBT::berekenPremie()
{
    foutmelding.clear();
    uitvoerDirect().uitvoerPremie = 0;
    if (!laad())
        return 1;
    const QString fout = controleer();
    if (!fout.isEmpty())
        return weiger(fout);
    const ArgumentenT a = argumenten();
    const QByteArray start = NaarAnsi(a.ingangsdatum);
    const QByteArray geboorte = NaarAnsi(a.geboortedatum);
    const QByteArray mede = NaarAnsi(a.geboortedatumMedeverzekerde);
    double premie = 0;
    int32_t premieduur = 0;
    int32_t code = 0;
    fBibliotheek.functie<CallasOrvPremieT>(CALLAS_ORV_PREMIE)(
        a.bedrag, a.aantalVerzekerden, start.constData(), a.looptijdMaanden, a.verkortePremieduur, a.premiePer, a.vorm,
        a.annuiteitPercentage, geboorte.constData(), a.rookgedrag, mede.constData(), a.rookgedragMedeverzekerde,
        &premie, &premieduur, &code);
    if (code != 0) {
        uitvoerDirect().uitvoerPremie = 0;
        const QString tekst = foutTekst(code);
        return weiger(tekst.isEmpty() ? QStringLiteral("Onbekende fout (%1) opgetreden.").arg(code) : tekst);
    }
    set(&InvoerT::invoerMaandenLooptijdPremieBetalen, int(premieduur));
    uitvoerDirect().uitvoerPremie = premie;
    return 0;
}

void registreerCallasFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<CallasRisicoBBT>(aRegistry, kCallasRijen);
}
