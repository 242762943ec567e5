#include "insurers/ing/INGbase.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "insurers/ing/IOASYS_ING.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace {

constexpr DekkingRijT kINGRisicoDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, false, false, 2, 1, 2},
    {"Annuitair dalend", true, false, true, 4, 2, 3},
};

constexpr DekkingRijT kINGKapitaalDekkingen[] = {
    {"90%", true, false, false, 2, 0, 1},
    {"110%", true, false, false, 2, 0, 2},
    {"Kapitaal", true, false, false, 2, 0, 3},
};

constexpr INGRijT kINGRijen[] = {
    {.module = {"INGMWH", "ING maatwerkhypotheek", "ING Verzekeringen", 273, 1}, .risico = false},
    {.module = {"INGRIS", "ING risicoverzekering", "ING Verzekeringen", 273, 4}, .risico = true},
};

std::span<const DekkingRijT> ingDekkingen(bool aRisico)
{
    if (aRisico)
        return kINGRisicoDekkingen;
    return kINGKapitaalDekkingen;
}

QString ingElement(const QString &aNaam, const QString &aWaarde)
{
    return QLatin1Char('<') + aNaam + QLatin1Char('>') + aWaarde + QStringLiteral("</") + aNaam + QLatin1Char('>');
}

QString ingElement(const char *aNaam, const QString &aWaarde)
{
    return ingElement(QLatin1String(aNaam), aWaarde);
}

QString ingGeheel(double aBedrag)
{
    return QString::number(qint64(RoundHalfEven(aBedrag)));
}

// Stopped less than two years ago (3) and smoker (4) smoke.
QString ingRookt(int aRookgedrag)
{
    return aRookgedrag == 3 || aRookgedrag == 4 ? QStringLiteral("J") : QStringLiteral("N");
}

QString ingGeslacht(int aGeslacht)
{
    return aGeslacht == 1 ? QStringLiteral("V") : QStringLiteral("M");
}

QString ingJaNee(bool aJa)
{
    return aJa ? QStringLiteral("J") : QStringLiteral("N");
}

int ingTermijnen(int aTermijn)
{
    switch (aTermijn) {
    case 3: return 4;
    case 4: return 2;
    case 5: return 1;
    default: return 12;
    }
}

} // namespace

INGbaseBBT::INGbaseBBT(ProductDb &aDb, const INGRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

INGbaseBBT::~INGbaseBBT() = default;

void INGbaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoTermijnen = {1, 3, 4, 5};
    i.PremievrijstellingKeuze = 0;
    i.infoRisicoDekkingen = dekkingNamen(ingDekkingen(fRij.risico));
    i.infoPaginaBerekent = !fRij.risico;
    i.infoPremieDepotMogelijk = false;
    i.infoLooptijdInMaanden = false;
    fVerzoekXML.clear();
}

void INGbaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(fRij.risico ? nummers({7, 21}) : nummers({7, 8, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> INGbaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    std::unique_ptr<BlackBoxRisicoDekkingT> dekking = risicoDekking(ingDekkingen(fRij.risico), aNaam);
    if (dekking)
        dekking->naam.clear();
    return dekking;
}

QString INGbaseBBT::Datum(TDateTime aDatum, bool aDagHoogstens28)
{
    if (aDatum == 0)
        return QString();
    quint16 jaar = 0, maand = 0, dag = 0;
    DecodeDateParts(aDatum, jaar, maand, dag);
    if (aDagHoogstens28 && dag > 28)
        dag = 28;
    return QStringLiteral("%1%2%3")
        .arg(dag, 2, 10, QLatin1Char('0'))
        .arg(maand, 2, 10, QLatin1Char('0'))
        .arg(jaar, 4, 10, QLatin1Char('0'));
}

QString INGbaseBBT::LeesWaarde(const QString &anAntwoord, const QString &aNaam)
{
    const bool melding = aNaam.compare(QLatin1String("melding"), Qt::CaseInsensitive) == 0;
    const QString open = QLatin1Char('<') + aNaam + (melding ? QString() : QStringLiteral(">"));
    const qsizetype begin = anAntwoord.indexOf(open, 0, Qt::CaseInsensitive);
    if (begin < 0)
        return QString();
    const qsizetype eindeOpen = anAntwoord.indexOf(QLatin1Char('>'), begin);
    if (eindeOpen < 0)
        return QString();
    // "<meldingen>" is no "<melding ...>".
    if (melding) {
        const qsizetype na = begin + open.size();
        const QChar volgend = na < anAntwoord.size() ? anAntwoord.at(na) : QChar();
        if (volgend != QLatin1Char('>') && !volgend.isSpace())
            return QString();
    }
    const qsizetype sluit = anAntwoord.indexOf(QStringLiteral("</") + aNaam + QLatin1Char('>'), 0, Qt::CaseInsensitive);
    if (sluit <= eindeOpen)
        return QString();
    return anAntwoord.mid(eindeOpen + 1, sluit - eindeOpen - 1);
}

std::optional<QString> INGbaseBBT::MaakVerzoek()
{
    const InvoerT &in = invoer();
    const bool risico = fRij.risico;
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    // Only insured persons are sent.
    if (!client && !partner) {
        weiger(QStringLiteral("Er is geen verzekerde opgegeven."));
        return std::nullopt;
    }
    const ProgramFormatT f;
    const auto e = [](const char *aNaam, const QString &aWaarde) { return ingElement(aNaam, aWaarde); };
    QString t = QStringLiteral("<?xml version = '1.0'?><Functionrequest naam = 'BerekenXML' product='")
        + (risico ? QStringLiteral("OR") : QStringLiteral("MWH")) + QStringLiteral("'>");

    // 2. The insured persons; a partner insured alone is insured 1.
    const bool twee = client && partner;
    if (twee) {
        t += e("AantalVerzekerden", QStringLiteral("2")) + e("GebDatum1", Datum(in.invoerGeboorteDatumClient, false))
            + e("GebDatum2", Datum(in.invoerGeboorteDatumPartner, false)) + e("Sexe1", ingGeslacht(in.invoerGeslachtClient))
            + e("Sexe2", ingGeslacht(in.invoerGeslachtPartner));
        if (risico)
            t += e("ROKENVERZEKERDE1", ingRookt(in.invoerRookgedragClient))
                + e("RokenVerzekerde2", ingRookt(in.invoerRookgedragPartner)) + e("LftOpslag1", QStringLiteral("0"))
                + e("LftOpslag2", QStringLiteral("0"));
    } else {
        t += e("AantalVerzekerden", QStringLiteral("1"))
            + e("GebDatum1", Datum(client ? in.invoerGeboorteDatumClient : in.invoerGeboorteDatumPartner, false))
            + e("LftOpslag1", QStringLiteral("0"))
            + e("Sexe1", ingGeslacht(client ? in.invoerGeslachtClient : in.invoerGeslachtPartner));
        if (risico)
            t += e("ROKENVERZEKERDE1", ingRookt(client ? in.invoerRookgedragClient : in.invoerRookgedragPartner));
    }

    // 3. The funds of the capital insurance.
    bool renteFonds = false;
    if (!risico) {
        for (const BlackBoxFondsT &fonds : GetFondsController().fondsen()) {
            if (!(fonds.Deelname > 0))
                continue;
            t += ingElement(fonds.Code, f.algemeen(fonds.Deelname));
            if (fonds.Code == QLatin1String("HypotheekRenteFondsPerc") && fonds.Deelname == 100)
                renteFonds = true;
        }
    }

    // 4. The cover: the first method either person has, in this order.
    const auto heeft = [&](const char *aMethode) {
        return in.invoerClientDekkingMethode == QLatin1String(aMethode)
            || in.invoerPartnerDekkingMethode == QLatin1String(aMethode);
    };
    if (heeft("Gelijkblijvend"))
        t += e("Tarief", QStringLiteral("GL"));
    else if (heeft("Lineair dalend"))
        t += e("Tarief", QStringLiteral("LD"));
    else if (heeft("Annuitair dalend"))
        t += e("Tarief", QStringLiteral("AD")) + e("AnnuiteitenPerc", f.algemeen(in.invoerClientPercentage));
    else if (heeft("90%"))
        t += e("RisicoDekkingen", QStringLiteral("1"));
    else if (heeft("110%"))
        t += e("RisicoDekkingen", QStringLiteral("2"));
    else if (heeft("Kapitaal"))
        t += e("RisicoDekkingen", QStringLiteral("3"));

    // 5. to 8. Term and payments.
    const TDateTime start = in.invoerAanvangstDatum;
    t += e("IngangsDatum", Datum(start, true)) + e("DuurInJaren", QString::number(in.invoerMaandenLooptijd / 12))
        + e("DuurInMaanden", QStringLiteral("0")) + e("Termijnen1", QString::number(ingTermijnen(in.invoerPremieTermijn)));

    // 9. The insured amounts.
    const double eerste = client ? in.invoerClientBedrag : in.invoerPartnerBedrag;
    const QString eindeRisico = Datum(AddMonths(in.invoerMaandenLooptijdPremieBetalen / 12 * 12, start), true);
    const QString einde = Datum(AddMonths(in.invoerMaandenLooptijd / 12 * 12, start), true);
    if (risico) {
        t += e("Kapitaal1", ingGeheel(eerste));
        if (twee)
            t += e("Kapitaal2", ingGeheel(in.invoerPartnerBedrag));
        // 10. The end of the term life.
        t += e("Einddatum", einde) + e("SoortBerekening", QStringLiteral("P"));
    } else {
        if (twee)
            t += e("InitieleVerzekerdeSom1", ingGeheel(eerste)) + e("InitieleVerzekerdeSom2", ingGeheel(in.invoerPartnerBedrag))
                + e("EinddatumRisicoDekking1", eindeRisico) + e("EinddatumRisicoDekking2", eindeRisico);
        else
            t += e("InitieleVerzekerdeSom1", ingGeheel(eerste)) + e("EinddatumRisicoDekking1", eindeRisico);
        // 11. The capital insurance's own elements.
        if (!in.invoerNHG && !renteFonds)
            t += e("Rendement4", f.algemeen(in.invoerRendement));
        t += e("JaarlijkseAfkoopwaarden", QStringLiteral("N")) + e("DoelKapitaal", ingGeheel(in.invoerKapitaal))
            + e("Einddatum1", einde) + e("Interest", f.algemeen(in.invoerHypotheekRente)) + e("NHG", ingJaNee(in.invoerNHG))
            + e("KEW", ingJaNee(in.invoerKEW));
        const double inleg = GetAanvangsStortingTotaal();
        if (inleg > 0)
            t += e("InitielePremie", ingGeheel(inleg));
    }
    return t + e("PrintAanvraag", QStringLiteral("N")) + QStringLiteral("</Functionrequest>");
}

QString INGbaseBBT::bibliotheekPad() const
{
    const QString relatief = BibliotheekMap() + QLatin1Char('/') + BibliotheekNaam();
    const QString modulePad = QDir(GetModuleMap()).filePath(relatief);
    if (QFileInfo::exists(modulePad))
        return modulePad;
    return QDir(PlatformPathsT::programFolder()).filePath(relatief);
}

bool INGbaseBBT::laad()
{
    if (fBibliotheek->geladen())
        return true;
    const QString pad = bibliotheekPad();
    RekenmoduleGeladen = fBibliotheek->laad(pad, {ING_INGANG_BEREKENXML});
    if (!RekenmoduleGeladen) {
        // A missing library, like a missing entry, is reported.
        const QString tekst = QStringLiteral("Het bestand ") + QDir::toNativeSeparators(pad)
            + QStringLiteral(" kan niet worden benaderd.\rHierdoor kunnen berekeningen niet worden gemaakt.");
        MeldLaadFout(tekst, fBibliotheek->reden());
        weiger(tekst);
        return false;
    }
    fDllVersie.clear();
    try {
        fDllVersie = FileVersionInfoRetrieverT(pad).getFileVersionText();
    } catch (const EVersionInfoError &) {
    }
    return true;
}

int INGbaseBBT::berekenPremie()
{
    foutmelding.clear();
    uitvoerDirect().uitvoerPremie = 0;
    int resultaat = 1;
    if (laad()) {
        const std::optional<QString> verzoek = MaakVerzoek();
        if (verzoek) {
            fVerzoekXML = *verzoek;
            const auto roep = fBibliotheek->functie<INGBerekenXMLF>(ING_INGANG_BEREKENXML);
            const std::vector<TarvoUtf16> tekst = NaarUtf16(fVerzoekXML);
            const ComponentAntwoordT antwoord = LeesUtf16Antwoord(
                kAntwoordCapaciteit, [&](TarvoUtf16 *aBuffer, int aGrootte, int *aLengte) {
                    return roep(tekst.data(), aBuffer, aGrootte, aLengte);
                });
            if (antwoord.status == ComponentAntwoordT::StatusT::TeLang)
                weiger(AntwoordTeLangTekst(BibliotheekNaam(), kAntwoordCapaciteit));
            else if (!antwoord.gereed())
                weiger(GeenAntwoordTekst(BibliotheekNaam()));
            else
                resultaat = leesAntwoord(antwoord.tekst);
            setVersie(fDllVersie);
        }
    }
    // With this commission choice ING gives no premium; the reason is said.
    if (invoer().invoerProvisieModus == 1) {
        uitvoerDirect().uitvoerPremie = 0;
        return weiger(QStringLiteral("Met deze provisiekeuze berekent de rekenmodule van ING geen premie."));
    }
    return resultaat;
}

int INGbaseBBT::leesAntwoord(const QString &anAntwoord)
{
    const InvoerT &in = invoer();
    const QString melding = LeesWaarde(anAntwoord, QStringLiteral("melding")).trimmed();
    if (!melding.isEmpty())
        return weiger(melding);
    UitvoerT &u = uitvoerDirect();
    u.uitvoerKapitaal = in.invoerKapitaal;
    u.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    const QString status = LeesWaarde(anAntwoord, QStringLiteral("status")).trimmed();
    if (status != QLatin1String("3"))
        return weiger(QStringLiteral("De rekenmodule van ING heeft geen premie berekend (status ")
                      + (status.isEmpty() ? QStringLiteral("onbekend") : status) + QStringLiteral(")."));
    const QString naam = fRij.risico ? QStringLiteral("TotaalPremieOut") : QStringLiteral("TermijnPremieOut");
    // The library writes a point as its decimal sign.
    bool ok = false;
    const double premie = QLocale::c().toDouble(LeesWaarde(anAntwoord, naam).trimmed(), &ok);
    if (!ok || !std::isfinite(premie))
        return weiger(OnbekendeFoutTekst());
    u.uitvoerPremie = premie;
    return 0;
}

void registreerINGFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<INGbaseBBT>(aRegistry, kINGRijen);
}
