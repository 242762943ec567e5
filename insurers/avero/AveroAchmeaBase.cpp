#include "insurers/avero/AveroAchmeaBase.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"
#include "insurers/avero/Raadll.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/bridge/Werkmap.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace {

// Numbered 1..15 in this order: bedrag, daalt naar, percentage, input type,
// cover type, order (= the number).
constexpr DekkingRijT kAveroDekkingen[] = {
    {"110% u.w. / vast minimum", true, false, false, 2, 0, 1},
    {"Ann. dalend met minimum en 110%", true, true, true, 5, 2, 2},
    {"Lin. dalend met minimum en 110%", true, true, false, 3, 1, 3},
    {"90% unitwaarde", false, false, false, 0, 4, 4},
    {"110% unitwaarde", false, false, false, 0, 4, 5},
    {"Ann. dalend, geen minimum, 110%", true, false, true, 4, 2, 6},
    {"Lin. dalend, geen minimum, 110%", true, false, false, 2, 1, 7},
    {"Premierestitutie", false, false, false, 0, 4, 8},
    {"Gelijkbl. tijdelijke overl.verz.", true, false, false, 2, 0, 9},
    {"Lin. dalende tijdelijke overl.verz.", true, true, false, 3, 1, 10},
    {"Ann. dalende tijdelijke overl.verz.", true, true, true, 5, 2, 11},
    {"Gelijkblijvend", true, false, false, 2, 0, 12},
    {"Gelijkblijvend met Verzorging", true, false, false, 2, 0, 13},
    {"Gelijkblijvend met Ongevallen", true, false, false, 2, 0, 14},
    {"Gelijkblijvend met Ongv. \xC3\xA9n Vrzg.", true, false, false, 2, 0, 15},
};

const char *const kEngineMeldingen[] = {
    "Geen fout",
    "CTR: Directories rekenset zijn niet aanwezig (b.v. niet in de cfg).",
    "ALL: Ingangsdatum allocatie ligt voorbij einddatum allocatie.",
    "CTR: De contractverjaring is niet correct.",
    "CTR: Einddatum storting is niet aanwezig.",
    "CTR: Er zijn geen doelvermogen percentages aanwezig",
    "CTR: Er zijn GEEN fondsgegevens doorgegeven.",
    "CTR: Er zijn geen vermogensdekkingen (OP/KAP/etc..) aanwezig op contract niveau.",
    "CTR: Het aantal maanden te berekenen is nul.",
    "CTR: Ingangsdatum berekening niet correct.",
    "CTR: Ingangsdatum mutatie ligt voor ingangsdatum berekening.",
    "DEKKING: Type dekking (Bijv. BLG, PP1 ofzo) is niet bekend.",
    "FONDS: Er is geen fluctuerend fonds aanwezig voor na de initiele periode.",
    "FONDS: Fondsverhouding fluctuerend(e) fonds(en) is niet 100%.",
    "FONDS: Fondsverhouding statisch(e) fonds(en) is niet 100%.",
    "STORTING: De ingangsdatum is niet correct (ligt mogelijk voor de ID polis).",
    "STORTING: De premie termijn is niet (correct) doorgegeven.",
    "VZD: De geboortedatum is niet correct.",
    "VZD: Het persoonsnummer is niet correct.",
    "VZD: Er is geen geslacht meegegeven.",
    "DUP: Duplicatie is fout gegaan.",
    "CTR: Horizontale kolommen konden niet worden aangemaakt.",
    "MEM: Allocatie is fout gegaan.",
    "TAG: Type variabele is niet bekend.",
    "STR: Rente overbruggingspensioen kleiner dan nul. Dit is niet toegestaan.",
    "STR: Rente prepensioen kleiner dan nul. Dit is niet toegestaan.",
    "CTR: De waarde van de unitfondsen is bij aanvang nul. Dit kan niet.",
    "CTR: Er zijn geen fondsen op dit contract.",
    "STR: De datum in diensttreding is niet aanwezig.",
    "STR: Berekenen ouderdomspensioen is kleiner dan of gelijk aan 0.",
    "STR: Berekend doelvermogen blijft negatief. Premie te laag?",
    "STR: Code ANW-hiaat is onbekend.",
    "STR: Code arbeidsongeschiktheid eerste jaar is onbekend.",
    "STR: Code arbeidsongeschiktheid na eerste jaars is onbekend.",
    "STR: Code hoge premie is onbekend.",
    "STR: Code kapitaal is onbekend.",
    "STR: Code koopsom is onbekend.",
    "STR: Code ouderdomspensioen is onbekend.",
    "STR: Code overbruggingspensioen is onbekend.",
    "STR: Code partnerpensioenna is onbekend.",
    "STR: Code premie is onbekend.",
    "STR: Code prepensioen grondslagpercentage is onbekend.",
    "STR: Code prepensioen is onbekend.",
    "STR: Code PVI is onbekend.",
    "STR: Code wezenpensioen is onbekend.",
    "STR: De premie is te laag voor de gekozen dekkingen.",
    "STR: Het OP doelvermogen is nul.",
    "STR: OP niet aanwezig. Benodigd om OVP te kunnen berekenen.",
    "STR: partnerpensioen voor is onbekend.",
    "DEKKING: Op de srtvzr %s is geen einddatum vermeld.",
    "DEKKING: Er ontbreekt een verzekerde.",
    "VERT: Een kolom op een risicodekking is niet aangemaakt.",
    "READ: Type variabele is niet bekend.",
    "XML: Fout in de invoer.",
    "CTR: Berekening communicatiepremies is fout gegaan. Berekening is afgebroken",
    "TRADBOX: De indicatie OP kon niet worden berekend.",
    "VZD: De pensioengrondslag is negatief. Er kan niet worden gerekend.",
    "FONDS: De poliswaarde wordt negatief.",
    "FONDS: Het zelfgekozen rendementspercentage is hoger dan het historisch rendement. Dit is niet toegestaan.",
    "REND: Bestand rend.dat is niet gevonden of beschadigd.",
    "DEKKING: Kind is te oud voor wezenpensioen.",
    "DEKKING: (WAO hiaat) Verzekerde heeft 58-jarige leeftijd reeds bereikt.",
    "DEKKING: (ANW hiaat) Medeverzekerde heeft 65-jarige leeftijd reeds bereikt.",
    "STR: Code overlijdensrisico is onbekend.",
    "STR: Code depot is onbekend.",
    "DEKKING: Het verzekerd bedrag is negatief.",
};

// The tag of an answer line: up to the first blank, or without one up to the
// first ">".
QString avrTag(const QString &aRegel)
{
    const qsizetype blanco = aRegel.indexOf(QLatin1Char(' '));
    if (blanco >= 0)
        return aRegel.left(blanco);
    const qsizetype sluit = aRegel.indexOf(QLatin1Char('>'));
    return sluit >= 0 ? aRegel.left(sluit) : aRegel;
}

// An attribute's value: NAME="value" (the name as a whole word), at most 20
// characters; empty when the line lacks it.
QString avrAttribuut(const QString &aRegel, const char *aNaam)
{
    const QString sleutel = QLatin1String(aNaam) + QStringLiteral("=\"");
    for (qsizetype i = aRegel.indexOf(sleutel); i >= 0; i = aRegel.indexOf(sleutel, i + 1)) {
        if (i > 0 && !aRegel.at(i - 1).isSpace())
            continue;
        const qsizetype begin = i + sleutel.size();
        const qsizetype eind = aRegel.indexOf(QLatin1Char('"'), begin);
        return aRegel.mid(begin, std::min<qsizetype>(eind < 0 ? aRegel.size() - begin : eind - begin, 20));
    }
    return QString();
}

double avrGetal(const QString &aRegel, const char *aNaam)
{
    return ProgramFormatT::leesGetalOf0(avrAttribuut(aRegel, aNaam));
}

// The library's handle is per instance, so no busy guard is needed; the
// messages name the insurer.
const QString kVoor = QStringLiteral("Avero Achmea");

} // namespace

AveroAchmeaBaseBBT::AveroAchmeaBaseBBT(ProductDb &aDb, const AveroRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

AveroAchmeaBaseBBT::~AveroAchmeaBaseBBT() = default;

VerzekeringModuleInfoT AveroAchmeaBaseBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

const QStringList &AveroAchmeaBaseBBT::AveroDekkingen()
{
    static const QStringList theNamen = dekkingNamen(kAveroDekkingen);
    return theNamen;
}

int AveroAchmeaBaseBBT::DekkingNummer(const QString &aNaam)
{
    return int(AveroDekkingen().indexOf(aNaam)) + 1;
}

QString AveroAchmeaBaseBBT::RekenbibliotheekNaam() const
{
    return QStringLiteral("Raadll.dll");
}

QString AveroAchmeaBaseBBT::EngineMelding(int aCode)
{
    if (aCode < 0 || aCode >= int(std::size(kEngineMeldingen)))
        return QStringLiteral("RAA: Onbekende fout.");
    return QString::fromUtf8(kEngineMeldingen[aCode]);
}

void AveroAchmeaBaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.RendementInfoTekst.clear();
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen.clear();
    for (int k = 0; k < 64; ++k)
        if (bevat(fRij.beroepsklassen, k))
            i.infoBeroepsKlassen << QString::number(k);
    i.infoRisicoDekkingen.clear();
    for (int n = 1; n <= int(AveroDekkingen().size()); ++n)
        if (bevat(fRij.dekkingen, n))
            i.infoRisicoDekkingen << AveroDekkingen().at(n - 1);
    i.infoPremieDepotMogelijk = false;
}

void AveroAchmeaBaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(fRij.posities);
}

std::unique_ptr<BlackBoxRisicoDekkingT> AveroAchmeaBaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    auto d = risicoDekking(kAveroDekkingen, aNaam);
    if (d)
        d->naam.clear();
    return d;
}

bool AveroAchmeaBaseBBT::DekkingsMethodenGelijk(const QString &) const
{
    return true;
}

int AveroAchmeaBaseBBT::berekenKapitaal()
{
    return BerekenAvero();
}

int AveroAchmeaBaseBBT::berekenPremie()
{
    return BerekenAvero();
}

// ---- Request forms -------------------------------------------------------------------------------

QString AveroAchmeaBaseBBT::datum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("dd-mm-yyyy"));
}

QString AveroAchmeaBaseBBT::bedrag(double aWaarde)
{
    // Fixed notation with two decimals, also for large amounts.
    return ProgramFormatT::puntVast(aWaarde, 2);
}

QString AveroAchmeaBaseBBT::attribuut(const char *aNaam, const QString &aWaarde)
{
    return QLatin1String(aNaam) + QStringLiteral("=\"") + aWaarde.toHtmlEscaped() + QStringLiteral("\" ");
}

QString AveroAchmeaBaseBBT::termijnAttribuut() const
{
    switch (invoer().invoerPremieTermijn) {
    case 3:
        return attribuut("TERMIJN", QStringLiteral("K"));
    case 4:
        return attribuut("TERMIJN", QStringLiteral("H"));
    case 5:
        return attribuut("TERMIJN", QStringLiteral("J"));
    default:
        return attribuut("TERMIJN", QStringLiteral("M"));
    }
}

TDateTime AveroAchmeaBaseBBT::einde() const
{
    return AddMonths(invoer().invoerMaandenLooptijd, invoer().invoerAanvangstDatum);
}

TDateTime AveroAchmeaBaseBBT::premieEinde() const
{
    return AddMonths(invoer().invoerMaandenLooptijdPremieBetalen, invoer().invoerAanvangstDatum);
}

void AveroAchmeaBaseBBT::schrijfStortingen(QStringList &r, bool aSpaar) const
{
    const InvoerT &in = invoer();
    const int p = HuidigeUitgangssituatie;
    const QString start = datum(in.invoerAanvangstDatum);
    const TDateTime wisselEinde = AddMonths(12 * in.invoerAantalWisselStortingen, in.invoerAanvangstDatum);
    bool dekking = false;
    if (p < 3 || p == 6) {
        r << QStringLiteral("<STORTING ") + attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("2"))
                 + attribuut("BEDRAG", bedrag(in.invoerPremie)) + attribuut("TYPE", QStringLiteral("PRM"))
                 + attribuut("INGANGSDATUM", start) + attribuut("EINDDATUM", datum(premieEinde())) + termijnAttribuut()
                 + QStringLiteral("/>");
        r << vermogensdekking(true);
        dekking = true;
    } else if (p >= 7 && p <= 9) {
        r << vermogensdekking(false);
        dekking = true;
        r << QStringLiteral("<STORTING ") + attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("5"))
                 + attribuut("TYPE", QStringLiteral("PRM")) + attribuut("INGANGSDATUM", start)
                 + attribuut("EINDDATUM", datum(premieEinde())) + termijnAttribuut() + QStringLiteral("/>");
    }
    if (p == 2 || p == 9)
        r << QStringLiteral("<STORTING ") + attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("2"))
                 + attribuut("TYPE", QStringLiteral("HPR")) + attribuut("INGANGSDATUM", start)
                 + attribuut("EINDDATUM", datum(wisselEinde)) + attribuut("BEDRAG", bedrag(in.invoerPremieWissel))
                 + attribuut("TERMIJN", QStringLiteral("J")) + QStringLiteral("/>");
    if (p == 6)
        r << QStringLiteral("<STORTING ")
                 + attribuut("CODE_BEREKENINGSWIJZE", aSpaar ? QStringLiteral("5") : QStringLiteral("4"))
                 + attribuut("TYPE", QStringLiteral("HPR")) + attribuut("INGANGSDATUM", start)
                 + attribuut("EINDDATUM", datum(wisselEinde))
                 + attribuut("VERHOUDING", bedrag(in.invoerHoogLaagVerhouding - 1)) + termijnAttribuut()
                 + QStringLiteral("/>");
    if (p == 1 || p == 8 || p == 14)
        r << QStringLiteral("<STORTING ") + attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("2"))
                 + attribuut("TYPE", QStringLiteral("KPS")) + attribuut("INGANGSDATUM", start)
                 + attribuut("BEDRAG", bedrag(GetAanvangsStortingTotaal())) + QStringLiteral("/>");
    if (!dekking)
        r << vermogensdekking(true);
}

QString AveroAchmeaBaseBBT::AveroInvoerTekst()
{
    QStringList r{QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"),
                  QStringLiteral("<!DOCTYPE REKENSET SYSTEM \"raa.dtd\">"), QStringLiteral("<REKENSET>")};
    foutmelding.clear();
    if (!SchrijfAveroInvoer(r) || !foutmelding.isEmpty())
        return QString();
    r << QStringLiteral("</CTR>") << QStringLiteral("</REKENSET>");
    return r.join(QStringLiteral("\r\n"));
}

// ---- The calculation -------------------------------------------------------------------------------

int AveroAchmeaBaseBBT::BerekenAvero()
{
    const InvoerT &in = invoer();
    if (in.invoerClientVerzekerd && WholeYearsBetween(einde(), in.invoerGeboorteDatumClient) > 80)
        return weiger(QStringLiteral("De leeftijd van de cliënt op einddatum is groter dan 80 jaar. Verkort de looptijd "
                                     "van de verzekering."));
    if (in.invoerPartnerVerzekerd && WholeYearsBetween(einde(), in.invoerGeboorteDatumPartner) > 80)
        return weiger(QStringLiteral("De leeftijd van de partner op einddatum is groter dan 80 jaar. Verkort de looptijd "
                                     "van de verzekering."));
    if (in.invoerMaandenLooptijd < in.invoerMaandenLooptijdPremieBetalen)
        return weiger(QStringLiteral("De duur van premiebetaling moet altijd korter of gelijk zijn aan de duur van de "
                                     "verzekering."));
    if (in.invoerPremieSoort == 1)
        return 1;

    const QString tekst = AveroInvoerTekst();
    if (tekst.isEmpty())
        return 1;
    WerkmapT werkmap;
    if (!werkmap.schrijf(InvoerNaam(), Windows1252T::encode(tekst)))
        return weiger(QStringLiteral("Het invoergegevens-bestand ") + werkmap.pad(InvoerNaam())
                      + QStringLiteral(" kon niet worden aangemaakt."));

    if (!fBibliotheek->geprobeerd()) {
        RekenmoduleGeladen = true;
        QString pad = ZoekInMap(GetModuleMap(), RekenbibliotheekNaam());
        if (pad.isEmpty())
            pad = GetModuleMap() + RekenbibliotheekNaam();
        if (!fBibliotheek->laad(pad, {AVERO_INGANG_RAAREKEN})) {
            const QString melding = NietBenaderdTekst(RekenbibliotheekNaam(), kVoor, QStringLiteral("\r\n"));
            MeldLaadFout(melding, pad + QStringLiteral(": ") + fBibliotheek->reden());
            return weiger(melding);
        }
    }
    ClearUitvoer();
    if (!fBibliotheek->geladen())
        return weiger(QStringLiteral("De rekenmodule van Avero Achmea geeft een foutmelding.\r\nDe berekening kan niet "
                                     "worden gemaakt."));
    // A stale answer is never read.
    werkmap.wis(UitvoerNaam());
    const auto raaReken = fBibliotheek->functie<AveroRaaRekenF>(AVERO_INGANG_RAAREKEN);
    const QByteArray invoerPad = NaarAnsi(werkmap.pad(InvoerNaam()));
    const QByteArray uitvoerPad = NaarAnsi(werkmap.pad(UitvoerNaam()));
    raaReken(invoerPad.constData(), uitvoerPad.constData());

    if (!werkmap.bestaat(UitvoerNaam()))
        return weiger(QStringLiteral("Het bestand dat de resultaten zou moeten bevatten, bestaat niet.\r\n") + UitvoerNaam());
    const std::optional<QByteArray> antwoord = werkmap.leesEnWis(UitvoerNaam());
    if (!antwoord)
        return weiger(QStringLiteral("Het bestand dat de resultaten bevat kon niet gelezen worden.\r\n") + UitvoerNaam()
                      + QStringLiteral("\r\nSysteemfout: \"niet leesbaar\""));
    if (!LeesAveroUitvoer(Windows1252T::decode(*antwoord)))
        return 1;
    foutmelding.clear();
    return 0;
}

bool AveroAchmeaBaseBBT::LeesAveroUitvoer(const QString &anAntwoord)
{
    QString rekenset;
    QString vermogensdekkingRegel;
    std::vector<QStringList> groepen;
    QStringList afkoop;
    bool inGroep = false;
    for (const QString &ruw : anAntwoord.split(QLatin1Char('\n'))) {
        const QString regel = ruw.trimmed();
        const QString tag = avrTag(regel);
        if (tag == QLatin1String("<REKENSET_UITVOER"))
            rekenset = regel;
        else if (tag == QLatin1String("<AFKOOPWAARDE")) {
            groepen.push_back({regel});
            inGroep = true;
        } else if (tag == QLatin1String("</AFKOOPWAARDE"))
            inGroep = false;
        else if (tag == QLatin1String("<FONDS") && inGroep)
            groepen.back() << regel;
        else if (tag == QLatin1String("<AFKOOP"))
            afkoop << regel;
        else if (tag == QLatin1String("<UITVOER_VERMOGENSDEKKING"))
            vermogensdekkingRegel = regel;
    }
    // An answer without its result line is no result.
    if (rekenset.isEmpty()) {
        foutmelding = OntbrekendAntwoordTekst(UitvoerNaam(), QStringLiteral("REKENSET_UITVOER"));
        return false;
    }
    fFoutcode = int(avrGetal(rekenset, "FOUTCODE"));
    if (fFoutcode != 0) {
        if (foutmelding.isEmpty())
            foutmelding = QStringLiteral("De rekenmodule van Avero Achmea geeft de volgende foutmelding:\r\n")
                          + EngineMelding(fFoutcode) + QStringLiteral("\r\nDe berekening kan niet worden uitgevoerd.");
        return false;
    }

    const InvoerT &in = invoer();
    UitvoerT &u = uitvoerDirect();
    u.uitvoerPremie = avrGetal(rekenset, "BEREKENDEPREMIE");
    if (u.uitvoerPremie == 0)
        u.uitvoerPremie = avrGetal(rekenset, "TOTALE_TERMIJNPREMIE");
    u.uitvoerKapitaal = avrGetal(rekenset, "VOORBEELDKAPITAAL");
    if (u.uitvoerKapitaal == 0 && in.invoerKapitaal == 0)
        u.uitvoerKapitaal = avrGetal(vermogensdekkingRegel, "VERZEKERDBEDRAG");
    if (u.uitvoerKapitaal == 0 && in.invoerKapitaal > 0)
        u.uitvoerKapitaal = in.invoerKapitaal;
    u.uitvoerPremieWissel = avrGetal(rekenset, "BEREKENDEHOGEPREMIE");
    if (u.uitvoerPremieWissel == 0)
        u.uitvoerPremieWissel = in.invoerPremieWissel;
    u.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    u.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();

    double minimum = 0;
    switch (in.invoerPremieTermijn) {
    case 1: minimum = 45; break;
    case 3: minimum = 135; break;
    case 4: minimum = 270; break;
    case 5: minimum = 540; break;
    default: break;
    }
    if (u.uitvoerPremie < minimum) {
        const ProgramFormatT f;
        foutmelding = QStringLiteral("De premie moet minimaal ") + f.algemeen(minimum) + QStringLiteral(" euro bedragen.")
                      + QStringLiteral("\r\nMet het nu gewenste doelvermogen en risicodekkingen is de premie ")
                      + f.algemeen(u.uitvoerPremie) + QStringLiteral(" euro.")
                      + QStringLiteral("\r\nGeef een hoger doelkapitaal en/of risicodekking op.");
        return false;
    }

    BlackBoxJaarResultaatT &eind = uitvoerTotaalResultaat();
    using S = BlackBoxFondsT;
    for (const QStringList &groep : groepen) {
        const QString type = avrAttribuut(groep.first(), "TYPE");
        const double product = avrGetal(groep.first(), "PRODUCTRENDEMENT");
        const double totaal = avrGetal(groep.first(), "UNITWAARDETOTAAL");
        if (type == QLatin1String("USER")) {
            u.uitvoerProductRendementKeuze = product;
            eind.KapitaalKeuze = totaal;
        } else if (type == QLatin1String("VIER_PROCENT_BRUTO")) {
            u.uitvoerProductRendementStandaard = product;
            eind.KapitaalStandaard = eind.KapitaalStandaard2 = totaal;
        } else if (type == QLatin1String("HISTORISCH")) {
            u.uitvoerProductRendementGemiddeld = product;
            eind.KapitaalGemiddeld = eind.KapitaalGemiddeld2 = totaal;
        } else if (type == QLatin1String("PESSIMISTISCH")) {
            u.uitvoerProductRendementPessimistisch = product;
            eind.KapitaalPessimistisch = totaal;
        } else {
            continue;
        }
        for (qsizetype n = 1; n < groep.size(); ++n) {
            const QString code = avrAttribuut(groep.at(n), "CODE");
            const double waarde = avrGetal(groep.at(n), "UNITWAARDE");
            for (BlackBoxFondsT &f : GetFondsController().fondsen()) {
                if (f.Code.compare(code, Qt::CaseInsensitive) != 0)
                    continue;
                if (type == QLatin1String("USER")) {
                    f.KapitaalKeuze = waarde;
                    f.FondsRendement[S::Keuze].SetBrutoRendement(in.invoerRendement);
                } else if (type == QLatin1String("VIER_PROCENT_BRUTO")) {
                    f.KapitaalStandaard = f.KapitaalStandaard2 = waarde;
                    f.FondsRendement[S::Standaard4].SetBrutoRendement(4);
                } else if (type == QLatin1String("HISTORISCH")) {
                    f.KapitaalGemiddeld = f.KapitaalGemiddeld2 = waarde;
                    f.FondsRendement[S::Historisch].SetBrutoRendement(f.GetHistorischRendement());
                } else {
                    f.KapitaalPessimistisch = waarde;
                    f.FondsRendement[S::Pessimistisch].SetBrutoRendement(avrGetal(groep.at(n), "PESSIMISTISCH_RENDEMENT"));
                }
            }
        }
    }

    std::vector<BlackBoxJaarResultaatT> &rijen = uitvoerJaarResultaten();
    rijen.clear();
    const int jaren = CeilToInt(in.invoerMaandenLooptijd / 12.0);
    for (int i = 1; i <= jaren; ++i) {
        for (const QString &regel : afkoop) {
            const int jaar = int(avrGetal(regel, "JAARNR"));
            if (jaar != i && !(i == jaren && jaar == 999))
                continue;
            BlackBoxJaarResultaatT rij;
            rij.Jaar = i;
            rij.KapitaalGemiddeld = rij.KapitaalStandaard = rij.KapitaalPessimistisch = rij.KapitaalKeuze =
                avrGetal(regel, "AFKOOPWAARDE");
            rijen.push_back(rij);
            break;
        }
    }
    return true;
}
