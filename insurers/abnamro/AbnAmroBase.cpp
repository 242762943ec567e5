#include "insurers/abnamro/AbnAmroBase.h"

#include "calculation/engine/IniBestand.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"
#include "products/bridge/BestandUitwisseling.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/UitwisselLog.h"
#include "products/bridge/Werkmap.h"

#include <algorithm>

namespace {

constexpr DekkingRijT kAbnAmroDekkingen[] = {
    {"Percentage opgebouwd waarde", false, false, true, 1, 3, 1},
    {"Gelijkblijvend, of 110% poliswaarde", true, false, false, 2, 0, 2},
    {"Polissplitsing, Gelijkblijvend, of 110% poliswaarde", true, false, false, 2, 5, 3},
    {"Vast bedrag", true, false, false, 2, 0, 4},
    {"110% poliswaarde", false, false, false, 0, 6, 5},
};

const QString kVerzoekNaam = QStringLiteral("abnamro.ini");
const QString kAntwoordNaam = QStringLiteral("abnamro.out");

// The answer's lines, trimmed, with the ":" after the name made "=" (the
// program writes either). Only the first: a colon in a value, such as in the
// program's error text, stays as the program wrote it.
QStringList abnRegels(const QByteArray &anAntwoord)
{
    QStringList regels;
    for (QString r : Windows1252T::decode(anAntwoord).split(QLatin1Char('\n'))) {
        const qsizetype dubbelepunt = r.indexOf(QLatin1Char(':'));
        const qsizetype is = r.indexOf(QLatin1Char('='));
        if (dubbelepunt >= 0 && (is < 0 || dubbelepunt < is))
            r[dubbelepunt] = QLatin1Char('=');
        regels << r.trimmed();
    }
    return regels;
}

// The value of the first line whose name (the text before its first "=")
// is aNaam, letter case ignored; nothing without such a line.
std::optional<QString> abnWaarde(const QStringList &aRegels, const QString &aNaam)
{
    for (const QString &r : aRegels) {
        const qsizetype is = r.indexOf(QLatin1Char('='));
        if (is >= 0 && r.left(is).compare(aNaam, Qt::CaseInsensitive) == 0)
            return r.mid(is + 1);
    }
    return std::nullopt;
}

// A number of the answer when its value is not empty.
std::optional<double> abnBedrag(const QStringList &aRegels, const QString &aNaam)
{
    const std::optional<QString> waarde = abnWaarde(aRegels, aNaam);
    if (!waarde || waarde->trimmed().isEmpty())
        return std::nullopt;
    return ProgramFormatT::leesGetalOf0(waarde->trimmed());
}

double abnBedragOf0(const QStringList &aRegels, const QString &aNaam)
{
    return abnBedrag(aRegels, aNaam).value_or(0.0);
}

bool isPositie(int aPositie, std::initializer_list<int> aPosities)
{
    return std::find(aPosities.begin(), aPosities.end(), aPositie) != aPosities.end();
}

} // namespace

ABNAMROBaseBBT::ABNAMROBaseBBT(ProductDb &aDb, const AbnAmroRijT &aRij) : VerzekeringBlackboxT(aDb), fRij(aRij) {}

VerzekeringModuleInfoT ABNAMROBaseBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

QString ABNAMROBaseBBT::ProductCodeRekenprogramma() const
{
    return QString::fromLatin1(fRij.productCode);
}

void ABNAMROBaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.RendementInfoTekst = QStringLiteral("Bruto rendement (dus voor aftrek van beheerskosten van de fondsen)");
    i.infoRisicoDekkingen = dekkingNamen(kAbnAmroDekkingen);
    i.StandaardDekking = dekkingPercentage();
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen = {QStringLiteral("2"), QStringLiteral("3")};
    i.infoPremieDepotMogelijk = false;
    i.PolisLooptDoorClientMogelijk = true;
    i.PolisLooptDoorPartnerMogelijk = true;
    i.box1Mogelijk = true;
    i.box3Mogelijk = true;
    // Switched off here; the savings members take the loan part as target.
    i.infoDoelkapitaalIsLeningdeel = fRij.spaar;
    if (invoer().invoerAanvangstDatum != 0)
        invoerDirect().invoerAanvangstDatum = NextMonthStart(invoer().invoerAanvangstDatum);
}

void ABNAMROBaseBBT::InitUitgangsPositie()
{
    VerzekeringBlackboxT::InitUitgangsPositie();
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        if (bevat(fRij.posities, p))
            UitgangsPositie().zet(p);
}

std::unique_ptr<BlackBoxRisicoDekkingT> ABNAMROBaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    fGevraagdeDekking = aNaam;
    std::unique_ptr<BlackBoxRisicoDekkingT> dekking = risicoDekking(kAbnAmroDekkingen, aNaam);
    if (dekking)
        dekking->naam.clear();
    return dekking;
}

int ABNAMROBaseBBT::berekenKapitaal()
{
    return BerekenMetProgramma(RichtingT::Kapitaal, RunT::Enkel);
}

int ABNAMROBaseBBT::berekenPremie()
{
    if (invoer().invoerClientDekkingMethode != dekkingSplitsing())
        return BerekenMetProgramma(RichtingT::Premie, RunT::Enkel);
    // One policy per insured: both runs, their results added by the second.
    // A first run that fails (no program, a limit, no answer) ends it.
    if (BerekenMetProgramma(RichtingT::Premie, RunT::SplitsingEerste) != 0)
        return 1;
    return BerekenMetProgramma(RichtingT::Premie, RunT::SplitsingTweede);
}

int ABNAMROBaseBBT::berekenPremieenpremieWissel()
{
    return BerekenMetProgramma(RichtingT::Premie, RunT::Enkel);
}

QString ABNAMROBaseBBT::ZoekRekenprogramma()
{
    RekenmoduleGeladen = true;
    const QString pad = ZoekInMap(GetModuleMap(), ProgrammaSubmap() + QLatin1Char('/') + ProgrammaNaam());
    if (pad.isEmpty()) {
        foutmelding = nietGevondenTekst();
        toonMelding(foutmelding);
    }
    return pad;
}

int ABNAMROBaseBBT::BerekenMetProgramma(RichtingT aRichting, RunT aRun)
{
    const QString programma = ZoekRekenprogramma();
    if (programma.isEmpty())
        return 1;
    if (invoer().invoerAanvangstDatum != 0)
        invoerDirect().invoerAanvangstDatum = NextMonthStart(invoer().invoerAanvangstDatum);
    const InvoerT &in = invoer();
    if (in.invoerMaandenLooptijd > 360)
        return weiger(teLangTekst());
    if (in.invoerMaandenLooptijdPremieBetalen > in.invoerMaandenLooptijd)
        return weiger(premieDuurTekst());
    const TDateTime eind = AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum);
    if (in.invoerClientVerzekerd && YearsBetweenYears(eind, in.invoerGeboorteDatumClient) > 100)
        return weiger(QStringLiteral("De cliënt is op einddatum ouder dan 100 jaar. Dit is niet toegestaan."));
    if (in.invoerPartnerVerzekerd && YearsBetweenYears(eind, in.invoerGeboorteDatumPartner) > 100)
        return weiger(QStringLiteral("De partner is op einddatum ouder dan 100 jaar. Dit is niet toegestaan."));

    const std::optional<IniBestandT> verzoek = MaakVerzoek(aRichting, aRun);
    if (!verzoek)
        return 1;
    fLaatsteVerzoek = Windows1252T::encode(verzoek->tekst());
    WerkmapT werkmap;
    const RekenProgrammaT run = RekenProgrammaT(programma, {kVerzoekNaam})
                                    .inMap(werkmap.map())
                                    .metNaam(ProgrammaNaam())
                                    .metTijdslimiet(TijdslimietMs);
    const BestandUitwisselingT::UitkomstT uitkomst =
        BestandUitwisselingT::voerUit(werkmap, run, {{kVerzoekNaam, fLaatsteVerzoek}}, kAntwoordNaam, ProgrammaNaam());
    UitwisselLogT::schrijf(kVerzoekNaam, fLaatsteVerzoek);
    if (!uitkomst.gelukt) {
        if (!uitkomst.run.klaar())
            return weiger(uitkomst.melding);
        // The program ended without an answer.
        const QString tekst = QStringLiteral("Fout bij lezen van ") + werkmap.pad(kAntwoordNaam)
            + QStringLiteral(": het bestand is door het rekenprogramma niet aangemaakt.");
        toonMelding(tekst);
        return weiger(tekst);
    }
    UitwisselLogT::schrijf(kAntwoordNaam, uitkomst.antwoord);
    return LeesResultaat(uitkomst.antwoord, aRun) ? 0 : 1;
}

bool ABNAMROBaseBBT::LeesResultaat(const QByteArray &anAntwoord, RunT aRun)
{
    const QStringList regels = abnRegels(anAntwoord);
    setVersie(abnWaarde(regels, QStringLiteral("Versie_Nr")).value_or(QString()).trimmed());
    if (aRun == RunT::SplitsingEerste) {
        fEersteRun = regels;
        return true;
    }
    const std::optional<QString> code = abnWaarde(regels, QStringLiteral("Return_Code"));
    if (!code) {
        foutmelding = OntbrekendAntwoordTekst(ProgrammaNaam(), QStringLiteral("Return_Code"));
        return false;
    }
    if (code->trimmed() != QLatin1String("0")) {
        foutmelding = abnWaarde(regels, QStringLiteral("Foutboodschap")).value_or(QString());
        if (foutmelding.trimmed().isEmpty())
            foutmelding = QStringLiteral("Het rekenprogramma %1 geeft foutcode %2 zonder omschrijving.")
                              .arg(ProgrammaNaam(), code->trimmed());
        return false;
    }
    const bool tweede = aRun == RunT::SplitsingTweede;
    const InvoerT &in = invoer();
    UitvoerT &u = uitvoerDirect();
    if (const auto premie = abnBedrag(regels, QStringLiteral("Premie Laag")))
        u.uitvoerPremie = *premie;
    if (tweede)
        u.uitvoerPremie += abnBedragOf0(fEersteRun, QStringLiteral("Premie Laag"));
    u.uitvoerHoogLaagVerhouding = in.invoerHoogLaagVerhouding;
    const int positie = HuidigeUitgangssituatie;
    const std::optional<double> hoog = abnBedrag(regels, QStringLiteral("Premie Hoog"));
    if (isPositie(positie, {2, 9, 12})) {
        if (hoog)
            u.uitvoerPremieWissel = *hoog;
        if (tweede)
            u.uitvoerPremieWissel += abnBedragOf0(fEersteRun, QStringLiteral("Premie Hoog"));
        const double jaarPremie = ConvertTermAmount(in.invoerPremieTermijn, true, u.uitvoerPremie);
        if (jaarPremie != 0)
            u.uitvoerHoogLaagVerhouding =
                ConvertTermAmount(in.invoerTermijnWissel, true, u.uitvoerPremieWissel) / jaarPremie;
    } else if (positie == 8) {
        u.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    } else if (hoog) {
        u.uitvoerAanvangsStorting = *hoog;
    }
    if (const auto doel = abnBedrag(regels, QStringLiteral("Doelkapitaal")))
        u.uitvoerKapitaal = isPositie(positie, {7, 8, 12}) ? in.invoerKapitaal : *doel;

    // The year lines lie between the last line naming "Premie Laag" and the
    // last naming "AO Premie".
    qsizetype laag = -1;
    qsizetype ao = -1;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (regels[i].contains(QLatin1String("Premie Laag")))
            laag = i;
        if (regels[i].contains(QLatin1String("AO Premie")))
            ao = i;
    }
    std::vector<BlackBoxJaarResultaatT> jaren;
    for (qsizetype i = laag + 1; laag >= 0 && i < ao; ++i) {
        const QString &regel = regels[i];
        if (regel.isEmpty())
            continue;
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        const QString naam = regel.left(is).trimmed();
        if (naam == QLatin1String("Left empty"))
            continue;
        bool getal = false;
        const qlonglong datumGetal = naam.toLongLong(&getal);
        if (getal && datumGetal == 0)
            continue;
        const std::optional<TDateTime> datum =
            getal ? ProgramFormatT::leesDatum(naam.rightJustified(8, QLatin1Char('0')), QStringLiteral("ddmmyyyy"))
                  : std::nullopt;
        if (!datum || is < 0) {
            ClearUitvoer();
            foutmelding = OnleesbaarAntwoordTekst(ProgrammaNaam(),
                                                  QStringLiteral("de jaarregel \"%1\" noemt geen datum").arg(regel));
            return false;
        }
        BlackBoxJaarResultaatT jaar;
        jaar.Jaar = YearOfDate(*datum);
        jaar.KapitaalKeuze = ProgramFormatT::leesGetalOf0(regel.mid(is + 1).trimmed());
        if (tweede && i < fEersteRun.size()) {
            const QString &eerste = fEersteRun[i];
            const qsizetype is1 = eerste.indexOf(QLatin1Char('='));
            if (is1 >= 0)
                jaar.KapitaalKeuze += ProgramFormatT::leesGetalOf0(eerste.mid(is1 + 1).trimmed());
        }
        jaren.push_back(jaar);
    }
    uitvoerJaarResultaten() = std::move(jaren);
    return true;
}
