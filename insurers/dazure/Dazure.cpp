#include "insurers/dazure/Dazure.h"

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
#include <QUuid>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

constexpr DekkingRijT kDazureDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, false, false, 2, 1, 3},
    {"Annuitair dalend", true, false, true, 4, 2, 2},
};

constexpr DazureRijT kDazureRijen[] = {
    {.module = {"DGI", "GoedIdee Nabestaandenverzekering", "Dazure B.V.", 318, 4}},
    {.module = {"DGIN", "GoudIdee Nabestaandenverzekering", "Dazure B.V.", 318, 4}, .premieSoort = 1},
};

// Smoking: stopped less than two years ago (3) or smoking (4). The family
// header of this rule cannot be included here: a batch neighbour has a
// function of its name.
bool dazureRookt(int aRookgedrag)
{
    return aRookgedrag == 3 || aRookgedrag == 4;
}

QString dazureDatum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("yyyy-mm-dd"));
}

// One insured person as the request gives it.
struct DazurePersoonT
{
    TDateTime geboorte = 0;
    int geslacht = 0;
    int rookgedrag = 0;
    double bedrag = 0;
    QString dekking;
    double percentage = 0;
};

DazurePersoonT dazurePersoon(const VerzekeringBlackboxT::InvoerT &in, bool aPartner)
{
    if (aPartner)
        return {in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerRookgedragPartner,
                in.invoerPartnerBedrag, in.invoerPartnerDekkingMethode, in.invoerPartnerPercentage};
    return {in.invoerGeboorteDatumClient, in.invoerGeslachtClient, in.invoerRookgedragClient, in.invoerClientBedrag,
            in.invoerClientDekkingMethode, in.invoerClientPercentage};
}

} // namespace

GoedIdeeBBT::GoedIdeeBBT(ProductDb &aDb, const DazureRijT &aRij) : VerzekeringBlackboxT(aDb), fRij(aRij) {}

VerzekeringModuleInfoT GoedIdeeBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

void GoedIdeeBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = dekkingNamen(kDazureDekkingen);
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen.clear();
    invoerDirect().invoerPremieSoort = fRij.premieSoort;
}

void GoedIdeeBBT::InitUitgangsPositie()
{
    UitgangsPositie() = BlackboxUitgangsPositieT::alleen({7, 21});
}

std::unique_ptr<BlackBoxRisicoDekkingT> GoedIdeeBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kDazureDekkingen, aNaam);
}

bool GoedIdeeBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return false;
}

bool GoedIdeeBBT::BedragenGelijkHouden(const QString &) const
{
    return true;
}

int GoedIdeeBBT::ControleerInvoer()
{
    const InvoerT &in = invoer();
    if (in.invoerMaandenLooptijd > 600)
        return weiger(QStringLiteral("Maximale looptijd 50 jaar"));
    const TDateTime start = in.invoerAanvangstDatum;
    const TDateTime eind = AddMonths(in.invoerMaandenLooptijd, start);
    for (const bool partner : {false, true}) {
        if (!(partner ? in.invoerPartnerVerzekerd : in.invoerClientVerzekerd))
            continue;
        const DazurePersoonT p = dazurePersoon(in, partner);
        const int leeftijd = WholeYearsBetween(start, p.geboorte);
        if (leeftijd < 18)
            return weiger(QStringLiteral("Minimale leeftijd is 18 jaar"));
        if (leeftijd > 65)
            return weiger(QStringLiteral("Maximale leeftijd is 65 jaar"));
        if (WholeYearsBetween(eind, p.geboorte) > 85)
            return weiger(QStringLiteral("Maximale eindleeftijd is 85 jaar"));
        if (p.bedrag < 10000)
            return weiger(QStringLiteral("Minimale verzekerd bedrag is 10.000 euro"));
    }
    return 0;
}

QByteArray GoedIdeeBBT::InvoerXML() const
{
    const InvoerT &in = invoer();
    // The first insured is the client, or the partner when only the partner
    // is insured; a second insured only when both are.
    const bool eersteIsPartner = !in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const bool tweede = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const DazurePersoonT eerste = dazurePersoon(in, eersteIsPartner);

    QByteArray tekst;
    QXmlStreamWriter xml(&tekst);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("InputParams"));
    xml.writeTextElement(QStringLiteral("IngangsdatumContract"), dazureDatum(in.invoerAanvangstDatum));
    switch (in.invoerPremieTermijn) {
    case 1: xml.writeTextElement(QStringLiteral("Betaalvorm"), QStringLiteral("maandpremie")); break;
    case 3: xml.writeTextElement(QStringLiteral("Betaalvorm"), QStringLiteral("kwartaalpremie")); break;
    case 4: xml.writeTextElement(QStringLiteral("Betaalvorm"), QStringLiteral("halfjaarpremie")); break;
    case 5: xml.writeTextElement(QStringLiteral("Betaalvorm"), QStringLiteral("jaarpremie")); break;
    default: break;
    }
    if (eerste.dekking == QLatin1String("Gelijkblijvend")) {
        xml.writeTextElement(QStringLiteral("verzekeringsvorm"), QStringLiteral("Gelijkblijvenrisico"));
    } else if (eerste.dekking == QLatin1String("Lineair dalend")) {
        xml.writeTextElement(QStringLiteral("verzekeringsvorm"), QStringLiteral("Lineardalendrisico"));
    } else if (eerste.dekking == QLatin1String("Annuitair dalend")) {
        xml.writeTextElement(QStringLiteral("verzekeringsvorm"), QStringLiteral("annuitairdalendrisico"));
        xml.writeTextElement(QStringLiteral("AnnuiteitsPercentage"), FixedText(eerste.percentage / 100, 2, u'.'));
    }
    auto persoon = [&](const QString &aVoorvoegsel, const DazurePersoonT &p) {
        xml.writeTextElement(aVoorvoegsel + QStringLiteral("OverlijdensrisicoBedrag"),
                             QString::number(qint64(std::trunc(p.bedrag))));
        xml.writeTextElement(aVoorvoegsel + QStringLiteral("Geboortedatum"), dazureDatum(p.geboorte));
        xml.writeTextElement(aVoorvoegsel + QStringLiteral("Geslacht"),
                             p.geslacht == 0 ? QStringLiteral("Man") : QStringLiteral("Vrouw"));
        xml.writeTextElement(aVoorvoegsel + QStringLiteral("Roker"),
                             dazureRookt(p.rookgedrag) ? QStringLiteral("True") : QStringLiteral("False"));
    };
    persoon(QStringLiteral("Verz1"), eerste);
    if (tweede)
        persoon(QStringLiteral("Verz2"), dazurePersoon(in, true));
    xml.writeTextElement(QStringLiteral("looptijd"), QString::number(in.invoerMaandenLooptijd / 12));
    xml.writeTextElement(QStringLiteral("PartnerVerzekeren"), tweede ? QStringLiteral("True") : QStringLiteral("False"));
    xml.writeTextElement(QStringLiteral("InbouwProvisie"), QStringLiteral("100"));
    xml.writeEndElement();
    xml.writeEndDocument();
    return tekst;
}

int GoedIdeeBBT::LeesUitvoer(const QByteArray &anUitvoer)
{
    UitvoerT &u = uitvoerDirect();
    u.uitvoerPremie = 0;
    QDomDocument doc;
    if (!doc.setContent(anUitvoer))
        return weiger(nietVolgensSpecificatieTekst());
    const QDomElement uit = doc.documentElement();
    if (uit.tagName() != QLatin1String("OutputParams"))
        return weiger(nietVolgensSpecificatieTekst());
    const QDomElement fout = uit.firstChildElement(QStringLiteral("ErrorInfo"));
    const QDomElement duur = uit.firstChildElement(QStringLiteral("DurationPremiumPayment"));
    const QDomElement premie = uit.firstChildElement(QStringLiteral("InsurancePremium"));
    if (!fout.isNull() && !fout.text().trimmed().isEmpty())
        return weiger(fout.text());
    // A document without one of its three elements is not the program's
    // answer.
    if (fout.isNull() || duur.isNull() || premie.isNull())
        return weiger(nietVolgensSpecificatieTekst());
    bool jarenGelezen = false;
    const int jaren = duur.text().trimmed().toInt(&jarenGelezen);
    if (!jarenGelezen)
        return weiger(OnleesbaarAntwoordTekst(ProgrammaNaam(), QStringLiteral("DurationPremiumPayment")));
    if (jaren * 12 != invoer().invoerMaandenLooptijdPremieBetalen)
        return weiger(QStringLiteral("De duur van premiebetaling moet gelijk zijn aan %1 jaar.").arg(jaren));
    const std::optional<double> bedrag = ProgramFormatT::leesGetal(premie.text());
    if (!bedrag)
        return weiger(OnleesbaarAntwoordTekst(ProgrammaNaam(), QStringLiteral("InsurancePremium")));
    u.uitvoerPremie = *bedrag;
    foutmelding.clear();
    return 0;
}

int GoedIdeeBBT::berekenPremie()
{
    uitvoerDirect().uitvoerPremie = 0;
    if (ControleerInvoer() != 0)
        return 1;
    const QByteArray invoerXml = InvoerXML();
    const QString programma = ZoekInMap(GetModuleMap(), ProgrammaSubmap() + QLatin1Char('/') + ProgrammaNaam());
    if (programma.isEmpty())
        return weiger(geenUitvoerTekst());
    const QString naam = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    const QString invoerNaam = naam + QStringLiteral(".xml");
    const QString uitvoerNaam = naam + QStringLiteral("_out.xml");
    WerkmapT werkmap;
    const RekenProgrammaT run = RekenProgrammaT(programma, {QStringLiteral("-F:") + werkmap.pad(invoerNaam)})
                                    .inMap(werkmap.map())
                                    .metTijdslimiet(TijdslimietMs);
    const BestandUitwisselingT::UitkomstT uitkomst =
        BestandUitwisselingT::voerUit(werkmap, run, {{invoerNaam, invoerXml}}, uitvoerNaam, ProgrammaNaam());
    UitwisselLogT::schrijf(QStringLiteral("DazureInvoer.xml"), invoerXml);
    if (!uitkomst.gelukt)
        return weiger(uitkomst.run.klaar() ? geenUitvoerTekst() : uitkomst.melding);
    UitwisselLogT::schrijf(QStringLiteral("DazureUitvoer.xml"), uitkomst.antwoord);
    return LeesUitvoer(uitkomst.antwoord);
}

void registreerDazureFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<GoedIdeeBBT>(aRegistry, kDazureRijen);
}
