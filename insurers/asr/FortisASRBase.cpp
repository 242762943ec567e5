#include "insurers/asr/FortisASRBase.h"

#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"
#include "core/platform/Utility.h"
#include "insurers/asr/BPLeven.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/bridge/UitwisselLog.h"
#include "products/productdb/BlackboxSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Numbered 1..5 in this order: bedrag, daalt naar, percentage, input type,
// cover type, order.
constexpr DekkingRijT kAsrDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, true, false, 3, 1, 3},
    {"Annuitair dalend", true, true, true, 5, 2, 2},
    {"Geen", false, false, false, 0, 6, 4},
    {"Percentage opgebouwde waarde", false, false, false, 0, 3, 5},
};

const QString kAsrVoor = QStringLiteral("ASR");

// The key of a key=value line: the text before the first "=".
QString asrSleutel(const QString &aRegel)
{
    const qsizetype is = aRegel.indexOf(QLatin1Char('='));
    return is < 0 ? aRegel : aRegel.left(is);
}

// The position of the first line with that key (letter case ignored), or -1.
qsizetype asrZoek(const QStringList &aLijst, const QString &aSleutel)
{
    for (qsizetype i = 0; i < aLijst.size(); ++i)
        if (asrSleutel(aLijst.at(i)).compare(aSleutel, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

FortisASRbaseBBT::FortisASRbaseBBT(ProductDb &aDb, const AsrRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

FortisASRbaseBBT::~FortisASRbaseBBT() = default;

std::span<const DekkingRijT> FortisASRbaseBBT::AsrDekkingen()
{
    return kAsrDekkingen;
}

void FortisASRbaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen.clear();
    for (int n = 1; n <= int(std::size(kAsrDekkingen)); ++n)
        if (bevat(fRij.dekkingen, n))
            i.infoRisicoDekkingen << QString::fromUtf8(kAsrDekkingen[n - 1].naam);
    i.infoTermijnen.clear();
    for (int t = 0; t < 64; ++t)
        if (bevat(fRij.termijnen, t))
            i.infoTermijnen.push_back(t);
    i.infoBeroepsKlassen = {QStringLiteral("7"), QStringLiteral("9")};
    i.infoRookGedrag = {4, 5};
    i.infoPremieDepotMogelijk = false;
    if (isRisico())
        i.RendementInfoTekst = QStringLiteral("Risicoverzekeringen hebben geen rendement");
    // The gross term life's premium term follows from the term and the cover
    // (the term-life page's rule).
    if (GetCode() == QLatin1String("FORV"))
        i.infoEigenPremieduur = false;
    i.infoGarantieKapitaal = fRij.product == AsrProductT::Garantie;
    BlackboxLog(QString::fromUtf8(fRij.logRegel));
}

void FortisASRbaseBBT::InitUitgangsPositie()
{
    VerzekeringBlackboxT::InitUitgangsPositie();
    BlackboxUitgangsPositieT &p = UitgangsPositie();
    for (int n = 0; n <= 14; ++n)
        p.zet(n, false);
    p.zet(7);
    p.zet(8);
}

std::unique_ptr<BlackBoxRisicoDekkingT> FortisASRbaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kAsrDekkingen, aNaam);
}

bool FortisASRbaseBBT::BedragenGelijkHouden(const QString &aNaam) const
{
    return isSpaar() || VerzekeringBlackboxT::BedragenGelijkHouden(aNaam);
}

int FortisASRbaseBBT::CheckProductInvoer()
{
    if (fRij.product == AsrProductT::Garantie && invoer().invoerMaandenLooptijd < 120)
        return weiger(QStringLiteral("Looptijd van de garantieverzekering moet minimaal 10 jaar zijn."));
    return 0;
}

bool FortisASRbaseBBT::LaadBPLeven()
{
    if (fBibliotheek->geladen())
        return true;
    RekenmoduleGeladen = true;
    // The program is the module's own file here, so both folders the
    // description names are "FortisASR" beside the program.
    const QString pad = ZoekInMap(GetModuleMap(), QStringLiteral("FortisASR/") + BibliotheekNaam());
    fMap = pad.isEmpty() ? GetModuleMap() + QStringLiteral("FortisASR/") : MapVan(pad);
    if (!fBibliotheek->laad(pad.isEmpty() ? fMap + BibliotheekNaam() : pad, {ASR_INGANG_BPLEVEN})) {
        const QString melding = NietBenaderdTekst(fMap + BibliotheekNaam(), kAsrVoor);
        MeldLaadFout(melding, fBibliotheek->reden());
        foutmelding = melding;
        return false;
    }
    // The library file's version; a file without one leaves it empty.
    fVersie.clear();
    try {
        fVersie = FileVersionInfoRetrieverT(fBibliotheek->pad()).getFileVersionText();
    } catch (const EVersionInfoError &) {
    }
    return true;
}

void FortisASRbaseBBT::ZetSleutel(const QString &aRegel)
{
    const qsizetype i = asrZoek(fInvoer, asrSleutel(aRegel));
    if (i >= 0)
        fInvoer[i] = aRegel;
    else
        fInvoer << aRegel;
}

void FortisASRbaseBBT::ZetSleutel(const QString &aSleutel, const QString &aWaarde)
{
    ZetSleutel(aSleutel + QLatin1Char('=') + aWaarde);
}

QString FortisASRbaseBBT::LeesUitvoer(const QString &aSleutel) const
{
    const qsizetype i = asrZoek(fUitvoer, aSleutel);
    if (i < 0)
        return QStringLiteral("0");
    return fUitvoer.at(i).mid(aSleutel.size() + 1);
}

void FortisASRbaseBBT::zetUitvoer(const QString &anAntwoord)
{
    fUitvoer.clear();
    for (const QString &regel : anAntwoord.split(QLatin1Char('\n'))) {
        QString r = regel;
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
        if (!r.isEmpty())
            fUitvoer << r;
    }
}

QStringList FortisASRbaseBBT::VergelijkMetReferentie(const QStringList &anInvoer, const QStringList &aReferentie)
{
    QStringList uit;
    for (const QString &regel : anInvoer) {
        const qsizetype r = asrZoek(aReferentie, asrSleutel(regel));
        if (r >= 0 && regel.toUpper() != aReferentie.at(r).toUpper())
            uit << regel << aReferentie.at(r) << QStringLiteral(" ");
    }
    uit << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
    for (const QString &regel : anInvoer)
        if (asrZoek(aReferentie, asrSleutel(regel)) < 0)
            uit << regel;
    uit << QStringLiteral(" ") << QStringLiteral(" ") << QStringLiteral(" ");
    for (const QString &regel : aReferentie)
        if (asrZoek(anInvoer, asrSleutel(regel)) < 0)
            uit << regel;
    return uit;
}

// The comparison is a helpdesk diagnostic of the request, which holds
// personal data: it runs only with the blackbox debug setting on, and both
// files live in the user's own log folder.
void FortisASRbaseBBT::vergelijkReferentie() const
{
    if (!BlackboxDebug())
        return;
    QFile referentie(UitwisselLogT::pad(ReferentieNaam()));
    if (!referentie.exists() || !referentie.open(QIODevice::ReadOnly))
        return;
    QStringList regels;
    for (const QString &regel : Windows1252T::decode(referentie.readAll()).split(QLatin1Char('\n'))) {
        const QString r = regel.endsWith(QLatin1Char('\r')) ? regel.chopped(1) : regel;
        if (!r.isEmpty())
            regels << r;
    }
    QSaveFile verschil(UitwisselLogT::pad(VerschilNaam()));
    if (!verschil.open(QIODevice::WriteOnly))
        return;
    verschil.write(Windows1252T::encode(VergelijkMetReferentie(fInvoer, regels).join(QStringLiteral("\r\n"))
                                        + QStringLiteral("\r\n")));
    verschil.commit();
}

int FortisASRbaseBBT::berekenPremie()
{
    uitvoerDirect().uitvoerPremie = 0;
    if (invoer().invoerPremieSoort == 2 && fRij.product == AsrProductT::RisicoNetto) {
        foutmelding.clear();
        return 1;
    }
    if (!LaadBPLeven())
        return 1;
    if (CheckProductInvoer() != 0)
        return 1;
    if (!BouwInvoer())
        return 1;
    vergelijkReferentie();

    const QByteArray verzoek = NaarAnsi(invoerTekst());
    const auto ingang = fBibliotheek->functie<AsrBPLevenIngangF>(ASR_INGANG_BPLEVEN);
    const ComponentAntwoordT antwoord =
        LeesAnsiAntwoord(ASR_BPLEVEN_CAPACITEIT, [&](char *aBuffer, int aCapaciteit, int *aLengte) {
            return ingang(verzoek.constData(), aBuffer, aCapaciteit, 1, aLengte);
        });
    if (antwoord.status == ComponentAntwoordT::StatusT::TeLang)
        return weiger(AntwoordTeLangTekst(BibliotheekNaam(), ASR_BPLEVEN_CAPACITEIT - 1));
    if (!antwoord.gereed())
        return weiger(GeenAntwoordTekst(BibliotheekNaam()));
    zetUitvoer(antwoord.tekst);
    return LeesAntwoord();
}

bool FortisASRbaseBBT::leesGetal(const QString &aSleutel, double &aWaarde)
{
    const std::optional<double> getal = ProgramFormatT::leesGetal(LeesUitvoer(aSleutel));
    if (!getal) {
        foutmelding = OnleesbaarAntwoordTekst(BibliotheekNaam(), aSleutel + QStringLiteral(" is geen getal"));
        return false;
    }
    aWaarde = *getal;
    return true;
}

int FortisASRbaseBBT::LeesAntwoord()
{
    const InvoerT &in = invoer();
    UitvoerT &u = uitvoerDirect();
    uitvoerJaarResultaten().clear();
    const QString premieSleutel = QStringLiteral("Premie.dBedrag[1]");
    // An answer without the premium is no result, whatever else it holds.
    const bool heeftPremie = asrZoek(fUitvoer, premieSleutel) >= 0 && !LeesUitvoer(premieSleutel).trimmed().isEmpty();
    double premie = 0;
    double garantie = 0;
    if (heeftPremie && !leesGetal(premieSleutel, premie))
        return 1;
    if (!leesGetal(QStringLiteral("dGarantieEerstePremielaag"), garantie))
        return 1;
    u.uitvoerPremie = premie;
    u.uitvoerKapitaal = in.invoerKapitaal;
    u.uitvoerPremieWissel = in.invoerPremieWissel;
    u.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    u.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    u.uitvoerGarantieKapitaal = garantie;
    setVersie(fVersie);

    const QString fout = LeesUitvoer(QStringLiteral("error.serror[1]"));
    if (!fout.isEmpty() && fout != QLatin1String("0"))
        return weiger(fout);
    if (!heeftPremie)
        return weiger(OntbrekendAntwoordTekst(BibliotheekNaam(), premieSleutel));
    foutmelding.clear();

    std::vector<BlackBoxJaarResultaatT> rijen;
    for (int jaar = 1; jaar <= in.invoerMaandenLooptijd / 12; ++jaar) {
        const QString m = QString::number(12 * jaar) + QLatin1Char(']');
        BlackBoxJaarResultaatT rij;
        rij.Jaar = jaar;
        if (!leesGetal(QStringLiteral("dVbldKapMndBedrag[1][") + m, rij.KapitaalGemiddeld)
            || !leesGetal(QStringLiteral("dVbldKapMndBedrag[2][") + m, rij.KapitaalStandaard)
            || !leesGetal(QStringLiteral("dVbldKapMndBedrag[3][") + m, rij.KapitaalPessimistisch))
            return 1;
        if (isSpaar()) {
            if (!leesGetal(QStringLiteral("dGarMndBedrag[1][") + m, rij.KapitaalKeuze))
                return 1;
        } else if (fRij.product == AsrProductT::Hybride) {
            rij.KapitaalKeuze = rij.KapitaalStandaard;
        } else if (!leesGetal(QStringLiteral("dVbldKapMndBedrag[4][") + m, rij.KapitaalKeuze)) {
            return 1;
        }
        rijen.push_back(rij);
    }
    uitvoerJaarResultaten() = std::move(rijen);
    return 0;
}
