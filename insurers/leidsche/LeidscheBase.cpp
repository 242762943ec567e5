#include "insurers/leidsche/LeidscheBase.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/leidsche/LRMBibliotheek.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDomDocument>
#include <cmath>

namespace {

const LeidscheRijT kLeidscheBasisRij{.module = {"LDVbase", "Leidsche BaseClass", "Algemeen", 146, 0}};

constexpr LeidscheRijT kLeidscheRijen[] = {
    // LeidscheRisicoBBT
    {.module = {"LDVRIS", "Leidsche Risicoverzekering", "Algemeen", 146, 4}, .product = "05"},
    // LeidscheRisicoSLBBT
    {.module = {"LDVRISSL", "Leidsche Risicoverzekering Variabele premie", "Algemeen", 146, 4}, .product = "01",
     .variabelePremie = true, .aantalVerzekerden = 1},
};

// Covers: bedrag, daalt naar, percentage, input type, cover type, order.
constexpr DekkingRijT kLeidscheDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend tot nul", true, false, false, 2, 1, 2},
    {"Annuitair dalend tot nul", true, false, true, 4, 2, 3},
};

// Occupation categories A and B (BBBeroepsKlasse "3 klassen, A" and "B").
const QString kCategorieA = QStringLiteral("7");
const QString kCategorieB = QStringLiteral("9");

QString ldvDatum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("ddmmyyyy"));
}

QString ldvElement(const char *aNaam, const QString &aWaarde)
{
    const QString naam = QLatin1String(aNaam);
    return QLatin1Char('<') + naam + QLatin1Char('>') + aWaarde.toHtmlEscaped() + QStringLiteral("</") + naam
           + QLatin1Char('>');
}

QString ldvRookgedrag(int aRookgedrag)
{
    switch (aRookgedrag) {
    case 4:
        return QStringLiteral("1");
    case 2:
        return QStringLiteral("2");
    case 1:
        return QStringLiteral("3");
    default:
        return QString();
    }
}

QString ldvPersoon(const char *aNaam, TDateTime aGeboorte, int aGeslacht, int aRookgedrag, bool aPva,
                   const QString &aBeroep)
{
    const QString naam = QLatin1String(aNaam);
    return QLatin1Char('<') + naam + QLatin1Char('>') + ldvElement("geboortedatum", ldvDatum(aGeboorte))
           + ldvElement("geslacht", aGeslacht == 0 ? QStringLiteral("M") : QStringLiteral("F"))
           + ldvElement("rookgedrag", ldvRookgedrag(aRookgedrag)) + ldvElement("zelfstandige", QStringLiteral("N"))
           + ldvElement("metpva", aPva ? QStringLiteral("J") : QStringLiteral("N"))
           + ldvElement("aantalaoklassen", QStringLiteral("6")) + QStringLiteral("<beroep>")
           + ldvElement("beroepscode", aBeroep.trimmed() == kCategorieA ? QStringLiteral("5630") : QStringLiteral("5260"))
           + QStringLiteral("</beroep></") + naam + QLatin1Char('>');
}

} // namespace

LeidscheBaseBBT::LeidscheBaseBBT(ProductDb &aDb)
    : LeidscheBaseBBT(aDb, kLeidscheBasisRij)
{
}

LeidscheBaseBBT::LeidscheBaseBBT(ProductDb &aDb, const LeidscheRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

LeidscheBaseBBT::~LeidscheBaseBBT() = default;

VerzekeringModuleInfoT LeidscheBaseBBT::klasseInfo()
{
    return ::moduleInfo(kLeidscheBasisRij.module);
}

VerzekeringModuleInfoT LeidscheBaseBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

const QStringList &LeidscheBaseBBT::LeidscheDekkingen()
{
    static const QStringList theNamen = dekkingNamen(kLeidscheDekkingen);
    return theNamen;
}

QString LeidscheBaseBBT::LeidscheProduct() const
{
    return QString::fromLatin1(fRij.product);
}

void LeidscheBaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = LeidscheDekkingen();
    i.infoRookGedrag = {4, 5};
    i.infoTermijnen = {1};
    i.infoBeroepsKlassen = {kCategorieA, kCategorieB};
    i.infoPremieDepotMogelijk = false;
    i.AantalMogelijkeVerzekerden = fRij.aantalVerzekerden;
    i.VariabelePremieMogelijk = fRij.variabelePremie;
    // The fixed settings of this family: the first cover block, a partner
    // may be insured alone.
    i.toonDekkingsblok1 = true;
    i.infoPartnerAlleenMogelijk = true;
}

void LeidscheBaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21, 22}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> LeidscheBaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kLeidscheDekkingen, aNaam);
}

bool LeidscheBaseBBT::DekkingsMethodenGelijk(const QString &) const
{
    return true;
}

bool LeidscheBaseBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

QString LeidscheBaseBBT::AanvraagTekst() const
{
    const InvoerT &in = invoer();
    const bool beide = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    // Where only the partner is insured the partner's cover is the one
    // insured (the client's inputs belong to nobody insured).
    const bool partnerAlleen = !in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const QString dekking = partnerAlleen ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode;
    const double percentage = partnerAlleen ? in.invoerPartnerPercentage : in.invoerClientPercentage;
    const double ubo = in.invoerClientVerzekerd ? in.invoerClientBedrag : in.invoerPartnerBedrag;

    QString r = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><aanvraag><verzekeringsgegevens>");
    r += ldvElement("product", LeidscheProduct());
    r += ldvElement("ingangsdatum", ldvDatum(in.invoerAanvangstDatum));
    r += ldvElement("looptijd", QString::number(in.invoerMaandenLooptijd / 12));
    r += ldvElement("verzekerden", beide ? QStringLiteral("2") : QStringLiteral("1"));
    r += QStringLiteral("<risicoperioden><risicoperiode>");
    r += ldvElement("oplevenvan", beide ? QStringLiteral("B") : QStringLiteral("1"));
    r += ldvElement("ubo", QString::number(std::llround(ubo)));
    if (dekking == QLatin1String("Gelijkblijvend"))
        r += ldvElement("dekkingtype", QStringLiteral("GB"));
    else if (dekking == QLatin1String("Lineair dalend tot nul"))
        r += ldvElement("dekkingtype", QStringLiteral("LD"));
    else if (dekking == QLatin1String("Annuitair dalend tot nul")) {
        r += ldvElement("dekkingtype", QStringLiteral("AD"));
        r += ldvElement("ubodalingperc", ProgramFormatT().vast(percentage, 2));
    }
    r += QStringLiteral("</risicoperiode></risicoperioden>");
    r += ldvElement("berekeningsmethode", QStringLiteral("1"));
    QString betaling;
    switch (in.invoerPremieTermijn) {
    case 0: betaling = QStringLiteral("00"); break;
    case 1: betaling = QStringLiteral("12"); break;
    case 3: betaling = QStringLiteral("04"); break;
    case 4: betaling = QStringLiteral("02"); break;
    case 5: betaling = QStringLiteral("01"); break;
    default: break;
    }
    r += ldvElement("premiebetaling", betaling);
    const QString provisie = in.invoerPremieSoort == 2 ? QStringLiteral("10") : QStringLiteral("0");
    r += ldvElement("provisieperc", provisie) + ldvElement("provisieperckps", provisie);
    r += ldvElement("autincasso", QStringLiteral("J"));
    r += QStringLiteral("</verzekeringsgegevens>");
    if (in.invoerClientVerzekerd)
        r += ldvPersoon("verzekerdegegevens", in.invoerGeboorteDatumClient, in.invoerGeslachtClient,
                        in.invoerRookgedragClient, in.invoerPremievrijstellingAOClient, in.invoerBeroepsklasseClient);
    if (in.invoerPartnerVerzekerd)
        r += ldvPersoon(in.invoerClientVerzekerd ? "medeverzekerdegegevens" : "verzekerdegegevens",
                        in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerRookgedragPartner,
                        in.invoerPremievrijstellingAOPartner, in.invoerBeroepsklassePartner);
    return r + QStringLiteral("</aanvraag>");
}

int LeidscheBaseBBT::berekenPremie()
{
    if (!fBibliotheek->geprobeerd()) {
        QString pad = ZoekInMap(GetModuleMap(), BibliotheekNaam());
        if (pad.isEmpty())
            pad = GetModuleMap() + BibliotheekNaam();
        if (!fBibliotheek->laad(pad, {LRM_INGANG_BEREKENOFFERTEXML})) {
            fLaadFout = NietBenaderdTekst(pad, QStringLiteral("Leidsche Verzekeringen"), QStringLiteral("\r\n"));
            MeldLaadFout(fLaadFout, fBibliotheek->reden());
        }
    }
    if (!fBibliotheek->geladen())
        return weiger(fLaadFout);
    foutmelding.clear();
    ClearUitvoer();

    const QByteArray verzoek = NaarAnsi(AanvraagTekst());
    const auto roep = fBibliotheek->functie<LRMBerekenOfferteXMLF>(LRM_INGANG_BEREKENOFFERTEXML);
    const ComponentAntwoordT antwoord =
        LeesAnsiAntwoord(kAntwoordCapaciteit, [&](char *aBuffer, int aCapaciteit, int *aLengte) {
            return roep(verzoek.constData(), aBuffer, aCapaciteit, aLengte);
        });
    if (antwoord.status == ComponentAntwoordT::StatusT::TeLang)
        return weiger(AntwoordTeLangTekst(BibliotheekNaam(), kAntwoordCapaciteit));
    if (!antwoord.gereed())
        return weiger(GeenAntwoordTekst(BibliotheekNaam()));
    leesAntwoord(antwoord.tekst);
    return foutmelding.isEmpty() ? 0 : 1;
}

void LeidscheBaseBBT::leesAntwoord(const QString &anAntwoord)
{
    QDomDocument document;
    QString reden;
    if (!document.setContent(anAntwoord, &reden)) {
        foutmelding = OnleesbaarAntwoordTekst(BibliotheekNaam(), reden);
        return;
    }
    const QDomElement lrm = document.documentElement();
    const QDomElement gegevens = lrm.firstChildElement(QStringLiteral("premiegegevens"));
    const QString termijnpremie = gegevens.firstChildElement(QStringLiteral("termijnpremie")).text().trimmed();
    const InvoerT &in = invoer();
    if (termijnpremie.isEmpty()) {
        foutmelding = lrm.firstChildElement(QStringLiteral("fouten")).firstChildElement(QStringLiteral("fout_01")).text();
        // An answer without a premium and without the library's message is
        // no result either.
        if (foutmelding.isEmpty())
            foutmelding = OntbrekendAntwoordTekst(BibliotheekNaam(), QStringLiteral("termijnpremie"));
        return;
    }
    UitvoerT &u = uitvoerDirect();
    u.uitvoerPremie = ProgramFormatT::leesGetalOf0(termijnpremie);
    if (!fRij.variabelePremie)
        return;
    int perJaar = 1;
    switch (in.invoerPremieTermijn) {
    case 1: perJaar = 12; break;
    case 3: perJaar = 4; break;
    case 4: perJaar = 2; break;
    default: break;
    }
    std::vector<double> premies;
    const std::size_t hoogstens = std::size_t(in.invoerMaandenLooptijd / 12 + 1);
    const QDomElement verloop = gegevens.firstChildElement(QStringLiteral("verloop"));
    for (QDomElement e = verloop.firstChildElement(QStringLiteral("eenjrispremdata")); !e.isNull() && premies.size() < hoogstens;
         e = e.nextSiblingElement(QStringLiteral("eenjrispremdata")))
        premies.push_back(ProgramFormatT::leesGetalOf0(e.firstChildElement(QStringLiteral("premie")).text().trimmed()) / perJaar);
    u.uitvoerJaarPremies = JaarPremieWrapperT(premies).getTekst();
}

void registreerLeidscheFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<LeidscheBaseBBT>(aRegistry, kLeidscheRijen);
}
