#include "insurers/aegon/AegonLijfrenteWs.h"

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/ModuleRij.h"
#include "insurers/UwsModule.h"
#include "insurers/aegon/AegonBase.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/calculationservice/KPRAegon.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDomDocument>

using uwsmodule::kind;
using uwsmodule::nietGevonden;

namespace {

constexpr ModuleRijT kGi = {"AEGGI", "AEGON Garantie Inkomen", "Aegon Verzekeringen NV", 6, 10};
constexpr ModuleRijT kGk = {"AEGGK", "AEGON Garantie Koopsom", "Aegon Verzekeringen NV", 6, 9};

const QString kLijfrenteKanNiet = QStringLiteral("Kan de berekening niet uitvoeren!");

QString kprDatumTekst(TDateTime aDatum)
{
    return aDatum == 0 ? QString() : QDateFromDate(aDatum).toString(QStringLiteral("dd-MM-yyyy"));
}

QString kprGeslacht(int aGeslacht)
{
    return aGeslacht == 1 ? QStringLiteral("V") : QStringLiteral("M");
}

void zetHeader(TBaseKPRAEGON &aVerzoek)
{
    aVerzoek.AILHeader().zetTekst("ClientID", QStringLiteral("Dravelin"));
}

void aanbod(VerzekeringBlackboxT::InfoT &anInfo)
{
    anInfo.infoTermijnen = {1, 3, 4, 5};
}

// The response's own element: <name> inside <name>.
QDomElement response(const std::optional<QDomDocument> &aXml, const QString &aNaam)
{
    if (!aXml || aXml->documentElement().tagName() != aNaam)
        return {};
    return kind(aXml->documentElement(), aNaam);
}

QString statusFout(const QDomElement &aResponse)
{
    const QDomElement status = kind(kind(aResponse, QStringLiteral("PROCES")), QStringLiteral("STATUST"));
    return status.isNull() ? QString()
                           : QStringLiteral("De blackbox geeft de volgende foutmelding: \r") + status.text();
}

} // namespace

namespace aegonlijfrente {

int maandenPerTermijn(int aUitkeringsTermijn)
{
    constexpr int kMaanden[] = {1, 3, 6, 12};
    return aUitkeringsTermijn >= 0 && aUitkeringsTermijn < 4 ? kMaanden[aUitkeringsTermijn] : 1;
}

QString koopHerkomst(int aFiscaleRegeling)
{
    constexpr const char *kHerkomst[] = {"0", "12", "13", "14"};
    return aFiscaleRegeling >= 0 && aFiscaleRegeling < 4 ? QLatin1String(kHerkomst[aFiscaleRegeling]) : QString();
}

int overlijdenCode(int aOverlijdenDekking)
{
    constexpr int kCodes[] = {600, 300, 0, 610, 0, 0, 0};
    return aOverlijdenDekking >= 0 && aOverlijdenDekking < 7 ? kCodes[aOverlijdenDekking] : 0;
}

QString fiscaleRegeling(int aLijfrenteSoort)
{
    switch (aLijfrenteSoort) {
    case 0:
    case 4:
        return QStringLiteral("LPA");
    case 1:
        return QStringLiteral("KEW");
    case 3:
        return QStringLiteral("PBH");
    case 5:
    case 6:
    case 7:
        return QStringLiteral("GDH");
    case 2:
    case 8:
    case 9:
        return QStringLiteral("SOL");
    default:
        return QString();
    }
}

} // namespace aegonlijfrente

// ---- Garantie Inkomen ----------------------------------------------------------------------

VerzekeringModuleInfoT AegonGIBBT::klasseInfo()
{
    return ::moduleInfo(kGi);
}

VerzekeringModuleInfoT AegonGIBBT::moduleInfo() const
{
    return klasseInfo();
}

void AegonGIBBT::Create()
{
    VerzekeringBlackboxT::Create();
    aanbod(info());
    InitUitgangsPositie();
}

void AegonGIBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 21}));
}

int AegonGIBBT::berekenLijfrenteKoopsom()
{
    foutmelding.clear();
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(AegonBaseBBT::familieNaam());
    if (!slot)
        return weiger(BezigTekst(AegonBaseBBT::familieNaam()));
    const InvoerT &in = invoer();
    std::unique_ptr<TBaseKPRAEGON> verzoek = maakKPRAegonGKI();
    zetHeader(*verzoek);
    KPRObjectT &dossier = verzoek->Aanvraag().object("DOSSIER");
    dossier.zetTekst("_AE_BEHEREND_TP_NUMMER", QStringLiteral("0000"));
    KPRObjectT &polis = dossier.object("CONTRACT_POLIS");
    polis.zetTekst("PRODUCT", QStringLiteral("LIJFRENTE"));
    polis.zetTekst("INGDAT", kprDatumTekst(in.invoerLijfrenteBeginDatumUitkering));
    polis.zetTekst("EXPDAT", kprDatumTekst(in.invoerLijfrenteEindDatumUitkering));
    polis.zetGetal("APRC", 100.0);
    const auto verzekerde = [&](int aNummer, int aGeslacht, TDateTime aGeboorte) {
        KPRObjectT &p = polis.voegToe("_AE_VERZEKERD_OBJECT").object("_AE_OVERIG").object("_AE_OBJECT_PERSOON");
        p.zetGeheel("VOLGNUM", aNummer);
        p.zetTekst("GESLACH", kprGeslacht(aGeslacht));
        p.zetTekst("GEBDAT", kprDatumTekst(aGeboorte));
    };
    verzekerde(1, in.invoerLijfrenteGeslacht1, in.invoerLijfrenteGeboorteDatum1);
    const bool twee = in.invoerLijfrenteAantalVerz == 2;
    if (twee)
        verzekerde(2, in.invoerLijfrenteGeslacht2, in.invoerLijfrenteGeboorteDatum2);
    KPRObjectT &inleg = polis.object("STORTING_INLEG");
    inleg.zetTekst("KOOPHRK", aegonlijfrente::koopHerkomst(in.invoerHerkomstKoopsomUitkering));
    const int maanden = aegonlijfrente::maandenPerTermijn(in.invoerUitkeringsTermijn);
    const int perJaar = 12 / maanden;
    KPRObjectT &garantie = polis.object("_AE_LEVEN_POLIS").object("_AE_POLIS_GARANTIE_INKOMEN");
    garantie.zetGeheel("UITTERM", maanden);
    garantie.zetGetal("OPERLL", in.invoerLijfrentePercentageOvergang1);
    garantie.zetGetal("OPERMV", in.invoerLijfrentePercentageOvergang2);
    garantie.zetGetal("PRCSTRT", in.invoerLijfrenteStijgingUitkering);
    KPRObjectT &dekking = polis.object("DEKKING");
    dekking.zetTekst("VOLGNUM", QStringLiteral("1"));
    dekking.zetTekst("ENTITEI", QStringLiteral("IL"));
    const bool einde = in.invoerLijfrenteEindDatumUitkering != 0;
    dekking.zetTekst("MYCODE", twee ? (einde ? QStringLiteral("774") : QStringLiteral("704"))
                                    : (einde ? QStringLiteral("770") : QStringLiteral("700")));
    const bool koopsomGegeven = in.invoerLijfrenteKoopsom > 0;
    if (koopsomGegeven)
        inleg.zetGetal("_AE_KOOPSM", in.invoerLijfrenteKoopsom);
    else if (in.invoerLijfrenteUitkering > 0)
        dekking.zetGetal("VERZSOM", in.invoerLijfrenteUitkering * perJaar);

    fVerzoek = verzoek->GetXML();
    TKPRResultaat r = ExecuteKPRRequest(*verzoek);
    if (!r.Success())
        return weiger(QStringLiteral("Fout: \r") + r.Message());
    const std::optional<QDomDocument> xml = r.AsXML();
    const QDomElement antwoord = response(xml, QStringLiteral("calculateGKIResponse"));
    if (antwoord.isNull())
        return weiger(nietGevonden(QStringLiteral("calculateGKIResponse")));
    const QString fout = statusFout(antwoord);
    if (!fout.isEmpty())
        return weiger(fout);
    return leesAntwoord(antwoord, koopsomGegeven, perJaar);
}

int AegonGIBBT::leesAntwoord(const QDomElement &aResponse, bool aKoopsomGegeven, int aTermijnenPerJaar)
{
    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerLijfrenteUitkering = 0;
    uit.uitvoerLijfrenteKoopsom = 0;
    const QDomElement polis = kind(kind(aResponse, QStringLiteral("DOSSIER")), QStringLiteral("CONTRACT_POLIS"));
    if (polis.isNull())
        return weiger(nietGevonden(QStringLiteral("CONTRACT_POLIS")));
    if (aKoopsomGegeven) {
        const QDomElement som = kind(kind(polis, QStringLiteral("DEKKING")), QStringLiteral("VERZSOM"));
        if (som.isNull())
            return weiger(nietGevonden(QStringLiteral("VERZSOM")));
        uit.uitvoerLijfrenteUitkering = ProgramFormatT::leesGetalOf0(som.text()) / aTermijnenPerJaar;
    } else {
        const QDomElement koopsom = kind(kind(polis, QStringLiteral("STORTING_INLEG")), QStringLiteral("_AE_KOOPSM"));
        if (koopsom.isNull())
            return weiger(nietGevonden(QStringLiteral("_AE_KOOPSM")));
        uit.uitvoerLijfrenteKoopsom = ProgramFormatT::leesGetalOf0(koopsom.text());
    }
    return uit.uitvoerLijfrenteUitkering > 0 || uit.uitvoerLijfrenteKoopsom > 0 ? 0 : weiger(kLijfrenteKanNiet);
}

// ---- Garantie Koopsom ------------------------------------------------------------------------

VerzekeringModuleInfoT AegonGKBBT::klasseInfo()
{
    return ::moduleInfo(kGk);
}

VerzekeringModuleInfoT AegonGKBBT::moduleInfo() const
{
    return klasseInfo();
}

void AegonGKBBT::Create()
{
    VerzekeringBlackboxT::Create();
    aanbod(info());
    InitUitgangsPositie();
}

void AegonGKBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 8, 21}));
}

int AegonGKBBT::berekenLijfrenteEindkapitaal()
{
    foutmelding.clear();
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(AegonBaseBBT::familieNaam());
    if (!slot)
        return weiger(BezigTekst(AegonBaseBBT::familieNaam()));
    const InvoerT &in = invoer();
    std::unique_ptr<TBaseKPRAEGON> verzoek = maakKPRAegonGKS();
    zetHeader(*verzoek);
    KPRObjectT &polis = verzoek->Aanvraag().object("DOSSIER").object("CONTRACT_POLIS");
    const int soort = in.invoerLijfrenteSoort;
    const bool hoog = soort >= 5 && soort <= 7;
    polis.zetTekst("PRODUCT", hoog ? QStringLiteral("GHD2") : QStringLiteral("GKS2"));
    polis.zetTekst("INGDAT", kprDatumTekst(in.invoerlijfrenteBegindatumOpbouw));
    polis.zetTekst("EXPDAT", kprDatumTekst(in.invoerLijfrenteEinddatumOpbouw));
    polis.zetGetal("TAP", 0);
    polis.zetTekst("_AE_DIGITAALAANLEVER", QStringLiteral("F"));
    KPRObjectT &persoon = polis.object("_AE_VERZEKERD_OBJECT").object("_AE_OVERIG").object("_AE_OBJECT_PERSOON");
    persoon.zetGeheel("VOLGNUM", 1);
    persoon.zetTekst("GEBDAT", kprDatumTekst(in.invoerLijfrenteGeboorteDatum1));
    persoon.zetTekst("GESLACH", kprGeslacht(in.invoerLijfrenteGeslacht1));
    persoon.zetTekst("GSSC", QStringLiteral("I"));
    KPRObjectT &inleg = polis.object("STORTING_INLEG");
    inleg.zetGetal("_AE_KOOPSM", in.invoerLijfrenteKoopsom);
    if (hoog)
        inleg.zetTekst("KOOPHRK", aegonlijfrente::koopHerkomst(in.invoerHerkomstKoopsom));
    polis.object("_AE_LEVEN_POLIS").zetTekst("FISCREG", aegonlijfrente::fiscaleRegeling(soort));
    KPRObjectT &dekking = polis.object("DEKKING");
    const QString code = QString::number(aegonlijfrente::overlijdenCode(in.invoerLijfrenteOverlijdenDekking));
    dekking.zetTekst("VOLGNUM", QStringLiteral("1"));
    dekking.zetTekst("CODE", code);
    dekking.zetTekst("MYCODE", code);
    dekking.zetTekst("ENTITEI", QStringLiteral("IL"));

    fVerzoek = verzoek->GetXML();
    TKPRResultaat r = ExecuteKPRRequest(*verzoek);
    if (!r.Success())
        return weiger(QStringLiteral("Foutje: \r") + r.Message());
    const std::optional<QDomDocument> xml = r.AsXML();
    const QDomElement antwoord = response(xml, QStringLiteral("calculateGKSResponse"));
    if (antwoord.isNull())
        return weiger(nietGevonden(QStringLiteral("calculateGKSResponse")));
    const QString fout = statusFout(antwoord);
    if (!fout.isEmpty()) {
        toonMelding(fout, QString(), MeldingSoortT::Fout);
        return weiger(fout);
    }
    const QDomElement som = kind(kind(kind(kind(antwoord, QStringLiteral("DOSSIER")), QStringLiteral("CONTRACT_POLIS")),
                                      QStringLiteral("DEKKING")),
                                 QStringLiteral("VERZSOM"));
    if (som.isNull())
        return weiger(nietGevonden(QStringLiteral("VERZSOM")));
    uitvoerDirect().uitvoerLijfrenteEindkapitaal = ProgramFormatT::leesGetalOf0(som.text());
    return uitvoer().uitvoerLijfrenteEindkapitaal > 0 ? 0 : weiger(QStringLiteral("Eindkapitaal is niet te berekenen!"));
}

void registreerAegonLijfrenteModules(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<AegonGIBBT>();
    aRegistry.registreer<AegonGKBBT>();
}
