#include "insurers/axa/AxaBase.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "products/bridge/BestandUitwisseling.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/UitwisselLog.h"
#include "products/bridge/Werkmap.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

const QString kAxaVersieBegin = QStringLiteral("AXAcc.exe v");

void axaElement(QXmlStreamWriter &aXml, const QString &aNaam, const QString &aWaarde)
{
    aXml.writeTextElement(aNaam, aWaarde);
}

// The number of a child element; 0 when it is missing or unreadable.
double axaGetal(const QDomElement &anOuder, const QString &aNaam)
{
    const QDomElement e = anOuder.firstChildElement(aNaam);
    return e.isNull() ? 0 : ProgramFormatT::leesGetalOf0(e.text().trimmed());
}

struct AxaPremieT
{
    double waarde = 0;
    bool tweede = false; // a "verzekerde2" was there
};

// verzekerde1 plus verzekerde2 of one premium kind.
AxaPremieT axaPremie(const QDomElement &aPremies, const QString &aSoort, const QString &aVeld)
{
    const QDomElement soort = aPremies.firstChildElement(aSoort);
    AxaPremieT premie;
    premie.waarde = axaGetal(soort.firstChildElement(QStringLiteral("verzekerde1")), aVeld);
    const QDomElement tweede = soort.firstChildElement(QStringLiteral("verzekerde2"));
    if (!tweede.isNull()) {
        premie.tweede = true;
        premie.waarde += axaGetal(tweede, aVeld);
    }
    return premie;
}

} // namespace

VerzekeringModuleInfoT AXAbaseBBT::moduleInfo() const
{
    VerzekeringModuleInfoT info;
    info.maatschappijNaam = QStringLiteral("AXA Verzekeringen B.V.");
    info.maatschappijId = 231;
    info.vorm = 0;
    return info;
}

void AXAbaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoPremieSplitsingen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend")};
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                            QStringLiteral("6")};
}

void AXAbaseBBT::InitUitgangsPositie()
{
    VerzekeringBlackboxT::InitUitgangsPositie();
    for (int p : {0, 1, 7, 8, 11, 21})
        UitgangsPositie().zet(p);
}

std::unique_ptr<BlackBoxRisicoDekkingT> AXAbaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    if (aNaam != QLatin1String("Gelijkblijvend"))
        return nullptr;
    return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 2, 0, 1, aNaam);
}

int AXAbaseBBT::berekenKapitaal()
{
    return RekenAXA();
}

int AXAbaseBBT::berekenPremie()
{
    return RekenAXA();
}

int AXAbaseBBT::berekenPremieenpremieEenmalig()
{
    return RekenAXA();
}

int AXAbaseBBT::berekenPremieenpremieWissel()
{
    return RekenAXA();
}

QString AXAbaseBBT::AxaBedrag(double aBedrag)
{
    return FixedText(aBedrag, 2, u'.');
}

QString AXAbaseBBT::AxaDatum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("yyyy-mm-dd"));
}

bool AXAbaseBBT::eersteIsPartner() const
{
    return !invoer().invoerClientVerzekerd && invoer().invoerPartnerVerzekerd;
}

bool AXAbaseBBT::tweeVerzekerden() const
{
    return invoer().invoerClientVerzekerd && invoer().invoerPartnerVerzekerd;
}

QByteArray AXAbaseBBT::SchrijfInvoerXML()
{
    const InvoerT &in = invoer();
    const TDateTime start = in.invoerAanvangstDatum;
    const TDateTime eind = AddMonths(in.invoerMaandenLooptijd, start);
    QByteArray tekst;
    QXmlStreamWriter xml(&tekst);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("accparameters"));
    axaElement(xml, QStringLiteral("productcode"), QStringLiteral("VHP"));

    xml.writeStartElement(QStringLiteral("relaties"));
    auto persoon = [&](const QString &anElement, bool aPartner) {
        const TDateTime geboorte = aPartner ? in.invoerGeboorteDatumPartner : in.invoerGeboorteDatumClient;
        const int geslacht = aPartner ? in.invoerGeslachtPartner : in.invoerGeslachtClient;
        xml.writeStartElement(anElement);
        axaElement(xml, QStringLiteral("geboortedatum"), AxaDatum(geboorte));
        axaElement(xml, QStringLiteral("geslacht"), geslacht == 0 ? QStringLiteral("M") : QStringLiteral("V"));
        if (aPartner ? in.invoerPremievrijstellingAOPartner : in.invoerPremievrijstellingAOClient) {
            const QString klasse = aPartner ? in.invoerBeroepsklassePartner : in.invoerBeroepsklasseClient;
            xml.writeStartElement(QStringLiteral("beroep"));
            axaElement(xml, QStringLiteral("klasse"), QString::number(klasse.trimmed().toInt() - 1));
            axaElement(xml, QStringLiteral("eindleeftijd"), QString::number(WholeYearsBetween(eind, geboorte)));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    };
    if (in.invoerClientVerzekerd || in.invoerPartnerVerzekerd)
        persoon(QStringLiteral("verzekerde1"), eersteIsPartner());
    if (tweeVerzekerden())
        persoon(QStringLiteral("verzekerde2"), true);
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("verzekering"));
    axaElement(xml, QStringLiteral("ingangsdatum"), AxaDatum(start));
    axaElement(xml, QStringLiteral("einddatum"), AxaDatum(eind));
    axaElement(xml, QStringLiteral("datumdoelkapitaal"), AxaDatum(eind));
    axaElement(xml, QStringLiteral("doelkapitaalop2levens"), tweeVerzekerden() ? QStringLiteral("J") : QStringLiteral("N"));
    axaElement(xml, QStringLiteral("verzekeringsvorm"), in.invoerKEW ? QStringLiteral("KEW") : QStringLiteral("KAP"));
    axaElement(xml, QStringLiteral("aobeoordeling"), QStringLiteral("W"));
    VoegProductDeelToe(xml);
    xml.writeStartElement(QStringLiteral("dekkingen"));
    xml.writeStartElement(QStringLiteral("financiering"));
    VoegFinancieringToe(xml);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("overlijdensrisico"));
    VoegOverlijdensrisicoToe(xml);
    xml.writeEndElement();
    xml.writeEndElement(); // dekkingen
    xml.writeEndElement(); // verzekering

    const QString nul = AxaBedrag(0);
    xml.writeStartElement(QStringLiteral("provisie"));
    axaElement(xml, QStringLiteral("inbouwafsluitprovisiepremie"), nul);
    axaElement(xml, QStringLiteral("inbouwdoorlopendeprovpremie"), nul);
    axaElement(xml, QStringLiteral("inbouwafsluitprovextrastortingen"), nul);
    axaElement(xml, QStringLiteral("einddatumdoorlopendeprovisie"), AxaDatum(AddMonths(180, start)));
    axaElement(xml, QStringLiteral("percentageafsluitprovisie"), QStringLiteral("3.00"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("kosten"));
    axaElement(xml, QStringLiteral("inbouweerstekostenprelaag"), nul);
    axaElement(xml, QStringLiteral("inbouweerstekostenprehoog"), nul);
    axaElement(xml, QStringLiteral("inbouweerstekostenextrastortingen"), nul);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("administratie"));
    axaElement(xml, QStringLiteral("polopslvermindering"), nul);
    auto acceptatie = [&](const QString &aRelatie) {
        const QString geen = QStringLiteral("1900-01-01");
        xml.writeStartElement(QStringLiteral("afwijkendeacceptatie"));
        axaElement(xml, QStringLiteral("relatie"), aRelatie);
        axaElement(xml, QStringLiteral("oversterfte"), nul);
        axaElement(xml, QStringLiteral("einddatumoversterfte"), geen);
        axaElement(xml, QStringLiteral("leeftijdopslag"), QStringLiteral("0"));
        axaElement(xml, QStringLiteral("einddatumleeftijdopslag"), geen);
        axaElement(xml, QStringLiteral("nominaleopslag"), nul);
        axaElement(xml, QStringLiteral("einddatumnominaleopslag"), geen);
        axaElement(xml, QStringLiteral("aoopslag"), nul);
        axaElement(xml, QStringLiteral("einddatumaoopslag"), geen);
        xml.writeEndElement();
    };
    acceptatie(QStringLiteral("Vz1"));
    if (tweeVerzekerden())
        acceptatie(QStringLiteral("Vz2"));
    xml.writeEndElement(); // administratie
    xml.writeEndElement(); // accparameters
    xml.writeEndDocument();
    return tekst;
}

int AXAbaseBBT::RekenAXA()
{
    const QString programma = ZoekInMap(GetModuleMap(), ProgrammaNaam());
    const QString producten = ZoekInMap(GetModuleMap(), ProductBestand());
    if (programma.isEmpty() || producten.isEmpty())
        return weiger(NietBenaderdTekst(GetModuleMap() + (programma.isEmpty() ? ProgrammaNaam() : ProductBestand()),
                                        QStringLiteral("AXA")));
    const QByteArray verzoek = SchrijfInvoerXML();
    WerkmapT werkmap;
    const RekenProgrammaT run =
        RekenProgrammaT(programma, {QStringLiteral("/VHP"), QStringLiteral("/p"), producten, QStringLiteral("/i"),
                                    werkmap.pad(InvoerNaam()), QStringLiteral("/o"), werkmap.pad(UitvoerNaam())})
            .inMap(werkmap.map())
            .metTijdslimiet(TijdslimietMs);
    const BestandUitwisselingT::UitkomstT uitkomst =
        BestandUitwisselingT::voerUit(werkmap, run, {{InvoerNaam(), verzoek}}, UitvoerNaam(), ProgrammaNaam());
    UitwisselLogT::schrijf(InvoerNaam(), verzoek);
    if (!uitkomst.gelukt)
        return weiger(uitkomst.melding);
    UitwisselLogT::schrijf(UitvoerNaam(), uitkomst.antwoord);
    if (!LeesUitvoerXML(uitkomst.antwoord))
        return 1;
    // Without the version in the answer: the program file's date and time.
    if (!uitkomst.antwoord.contains(kAxaVersieBegin.toLatin1())) {
        const QDateTime gewijzigd = QFileInfo(programma).lastModified();
        setVersie(ProgramFormatT().datum(DateTimeFromQDateTime(gewijzigd))
                  + gewijzigd.toString(QStringLiteral(" HH:mm:ss")));
    }
    return 0;
}

bool AXAbaseBBT::LeesUitvoerXML(const QByteArray &anAntwoord)
{
    QDomDocument doc;
    QString reden;
    if (!doc.setContent(anAntwoord, &reden)) {
        foutmelding = OnleesbaarAntwoordTekst(ProgrammaNaam(), reden);
        return false;
    }
    const QString tekst = QString::fromUtf8(anAntwoord);
    const qsizetype v = tekst.indexOf(kAxaVersieBegin);
    if (v >= 0) {
        const qsizetype begin = v + kAxaVersieBegin.size();
        const qsizetype copyright = tekst.indexOf(QLatin1String("Copyright"), begin);
        setVersie(copyright >= 0 ? tekst.mid(begin, copyright - begin).trimmed() : tekst.mid(begin, 2));
    }

    const InvoerT &in = invoer();
    UitvoerT &u = uitvoerDirect();
    const QDomElement rendementen = doc.documentElement()
                                        .firstChildElement(QStringLiteral("dekkingen"))
                                        .firstChildElement(QStringLiteral("depotrendementen"));
    const QDomElement doel = rendementen.firstChildElement(QStringLiteral("doelkapitaal"));
    u.uitvoerKapitaal = axaGetal(doel, QStringLiteral("rekenrendement"));
    BlackBoxJaarResultaatT &totaal = uitvoerTotaalResultaat();
    totaal.KapitaalKeuze = u.uitvoerKapitaal;
    totaal.KapitaalGemiddeld = axaGetal(doel, QStringLiteral("historischrendement"));
    totaal.KapitaalStandaard = axaGetal(doel, QStringLiteral("brutorendement"));
    totaal.KapitaalPessimistisch = axaGetal(doel, QStringLiteral("pessimistischrendement"));

    const QDomElement premies = rendementen.firstChildElement(QStringLiteral("premies"));
    u.uitvoerPremie = axaPremie(premies, QStringLiteral("vast"), QStringLiteral("premie")).waarde;
    u.uitvoerAanvangsStorting = axaPremie(premies, QStringLiteral("extrastorting"), QStringLiteral("es")).waarde;
    const AxaPremieT hoog = axaPremie(premies, QStringLiteral("hoog"), QStringLiteral("premie"));
    u.uitvoerPremieWissel = hoog.waarde;
    if (hoog.tweede)
        u.uitvoerHoogLaagVerhouding = in.invoerHoogLaagVerhouding;

    std::vector<BlackBoxJaarResultaatT> jaren;
    const int aantal = CeilToInt(in.invoerMaandenLooptijd / 12.0);
    QDomElement verloop = rendementen.firstChildElement(QStringLiteral("waardeverlopen"))
                              .firstChildElement(QStringLiteral("waardeverloop"));
    for (int n = 1; n <= aantal && !verloop.isNull(); ++n) {
        BlackBoxJaarResultaatT jaar;
        jaar.Jaar = n;
        jaar.KapitaalKeuze = axaGetal(verloop, QStringLiteral("waardebeginjaar"));
        jaren.push_back(jaar);
        verloop = verloop.nextSiblingElement(QStringLiteral("waardeverloop"));
    }
    uitvoerJaarResultaten() = std::move(jaren);
    return true;
}

// ---- AXA Verzekerd HypotheekPlan ---------------------------------------------------

VerzekeringModuleInfoT AXAvhpBBT::klasseInfo()
{
    VerzekeringModuleInfoT info;
    info.code = QStringLiteral("AXAVHP");
    info.naam = QStringLiteral("AXA Verzekerd HypotheekPlan");
    info.maatschappijNaam = QStringLiteral("AXA Verzekeringen B.V.");
    info.maatschappijId = 231;
    info.vorm = 1;
    return info;
}

VerzekeringModuleInfoT AXAvhpBBT::moduleInfo() const
{
    return klasseInfo();
}

void AXAvhpBBT::InitUitgangsPositie()
{
    AXAbaseBBT::InitUitgangsPositie();
    for (int p : {23, 24, 25})
        UitgangsPositie().zet(p, false);
}

void AXAvhpBBT::VoegProductDeelToe(QXmlStreamWriter &aXml)
{
    const InvoerT &in = invoer();
    const QString nul = AxaBedrag(0);
    aXml.writeStartElement(QStringLiteral("uldepot"));
    axaElement(aXml, QStringLiteral("doelkapitaal"), AxaBedrag(in.invoerKapitaal));
    axaElement(aXml, QStringLiteral("extraaanvangsstorting"), AxaBedrag(in.invoerAanvangsStortingZonderInbreng));
    axaElement(aXml, QStringLiteral("conversiewaarde"), nul);
    axaElement(aXml, QStringLiteral("premieverdeling"), AxaBedrag(100));
    aXml.writeStartElement(QStringLiteral("depot"));
    for (const BlackBoxFondsT &f : GetFondsController().fondsen()) {
        if (f.Deelname <= 0)
            continue;
        aXml.writeStartElement(QStringLiteral("fondsdepot"));
        axaElement(aXml, QStringLiteral("depotnr"), f.Code);
        axaElement(aXml, QStringLiteral("verdeling"), AxaBedrag(f.Deelname));
        axaElement(aXml, QStringLiteral("rekenrendement"), AxaBedrag(in.invoerRendement));
        axaElement(aXml, QStringLiteral("vrijrendement"), nul);
        aXml.writeEndElement();
    }
    aXml.writeEndElement(); // depot
    aXml.writeEndElement(); // uldepot

    aXml.writeStartElement(QStringLiteral("hrrdepot"));
    for (const char *naam : {"doelkapitaal", "extraaanvangsstorting", "conversiewaarde", "premieverdeling"})
        axaElement(aXml, QLatin1String(naam), nul);
    aXml.writeStartElement(QStringLiteral("depot"));
    aXml.writeStartElement(QStringLiteral("fondsdepot"));
    axaElement(aXml, QStringLiteral("depotnr"), QStringLiteral("HRR"));
    for (const char *naam : {"verdeling", "rekenrendement", "vrijrendement"})
        axaElement(aXml, QLatin1String(naam), nul);
    aXml.writeEndElement();
    aXml.writeEndElement(); // depot
    aXml.writeEndElement(); // hrrdepot

    const bool vrijstelling = eersteIsPartner() ? in.invoerPremievrijstellingAOPartner : in.invoerPremievrijstellingAOClient;
    axaElement(aXml, QStringLiteral("premievrijstelling"), vrijstelling ? QStringLiteral("J") : QStringLiteral("N"));
}

void AXAvhpBBT::VoegFinancieringToe(QXmlStreamWriter &aXml)
{
    const InvoerT &in = invoer();
    const TDateTime start = in.invoerAanvangstDatum;
    const int p = HuidigeUitgangssituatie;
    axaElement(aXml, QStringLiteral("ugv"), p == 7 || p == 8 || p == 12 ? QStringLiteral("S") : QStringLiteral("P"));
    // The premium course by starting position; a target capital with a
    // premium ratio (11) runs as the ratio course, as 12 does.
    int verloop = 1;
    if (p == 1 || p == 8)
        verloop = 2;
    else if (p == 2 || p == 9)
        verloop = 4;
    else if (p == 11 || p == 12)
        verloop = 3;
    axaElement(aXml, QStringLiteral("premieverloop"), QString::number(verloop));
    axaElement(aXml, QStringLiteral("premieverhouding"),
               verloop == 3 ? QString::number(qint64(std::trunc(in.invoerHoogLaagVerhouding))) : QStringLiteral("0"));
    const QString splitsing = in.invoerPremieSplitsing.trimmed();
    axaElement(aXml, QStringLiteral("premiesplitsing"),
               splitsing == QLatin1String("1")   ? QStringLiteral("R")
               : splitsing == QLatin1String("2") ? QStringLiteral("V")
                                                 : QStringLiteral("N"));
    QString termijn = QStringLiteral("M");
    if (in.invoerPremieTermijn == 3)
        termijn = QStringLiteral("4");
    else if (in.invoerPremieTermijn == 4)
        termijn = QStringLiteral("2");
    else if (in.invoerPremieTermijn == 5)
        termijn = QStringLiteral("1");
    axaElement(aXml, QStringLiteral("betalingstermijn"), termijn);
    axaElement(aXml, QStringLiteral("koopsom"), AxaBedrag(in.invoerPremie));
    axaElement(aXml, QStringLiteral("premie"), AxaBedrag(in.invoerPremie));
    axaElement(aXml, QStringLiteral("einddatumpremie"), AxaDatum(AddMonths(in.invoerMaandenLooptijdPremieBetalen, start)));
    axaElement(aXml, QStringLiteral("premiehoog"), AxaBedrag(in.invoerPremieWissel));
    axaElement(aXml, QStringLiteral("einddatumpremiehoog"), AxaDatum(AddMonths(12 * in.invoerAantalWisselStortingen, start)));
}

void AXAvhpBBT::VoegOverlijdensrisicoToe(QXmlStreamWriter &aXml)
{
    const InvoerT &in = invoer();
    // The first insured's amount first: the partner's when only the partner is
    // insured.
    double eerste = 0;
    double tweede = 0;
    if (in.invoerClientVerzekerd)
        eerste = in.invoerClientBedrag;
    else if (in.invoerPartnerVerzekerd)
        eerste = in.invoerPartnerBedrag;
    if (tweeVerzekerden())
        tweede = in.invoerPartnerBedrag;
    axaElement(aXml, QStringLiteral("uitkovlvz1"), AxaBedrag(eerste));
    axaElement(aXml, QStringLiteral("uitkovlvz2"), AxaBedrag(tweede));
}

void registreerAxaFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<AXAvhpBBT>();
}
