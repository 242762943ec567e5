#include "standins/dazure/DazureStandin.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"

#include <QDate>
#include <QXmlStreamWriter>

namespace si::dazure {

namespace {

PersoonT dazurePersoon(const XmlKnoopT &aVerzoek, const QString &aVoorvoegsel, const QDate &aStart)
{
    PersoonT p;
    const QDate geboorte =
        QDate::fromString(aVerzoek.waarde(aVoorvoegsel + QStringLiteral("Geboortedatum")), QStringLiteral("yyyy-MM-dd"));
    p.leeftijd = geboorte.isValid() && aStart.isValid() ? geboorte.daysTo(aStart) / 365.25 : 40;
    p.vrouw = aVerzoek.waarde(aVoorvoegsel + QStringLiteral("Geslacht")) == QLatin1String("Vrouw");
    p.roker = aVerzoek.waarde(aVoorvoegsel + QStringLiteral("Roker")) == QLatin1String("True");
    return p;
}

int dazurePerJaar(const QString &aBetaalvorm)
{
    if (aBetaalvorm == QLatin1String("maandpremie"))
        return 12;
    if (aBetaalvorm == QLatin1String("kwartaalpremie"))
        return 4;
    if (aBetaalvorm == QLatin1String("halfjaarpremie"))
        return 2;
    return 1;
}

} // namespace

QByteArray antwoord(const QByteArray &aVerzoek, ScenarioT aScenario)
{
    if (aScenario == ScenarioT::Leeg)
        return QByteArray();
    const std::optional<XmlKnoopT> gelezen = XmlKnoopT::lees(QString::fromUtf8(aVerzoek));
    const XmlKnoopT leeg;
    const XmlKnoopT &v = gelezen ? *gelezen : leeg;
    const int jaren = v.geheel(QStringLiteral("looptijd"));

    QString fout;
    double premie = 0;
    if (aScenario == ScenarioT::Weigering) {
        fout = weigeringTekst(QLatin1String(kComponent));
    } else if (!gelezen || jaren <= 0) {
        fout = QStringLiteral("Demonstratie: de looptijd ontbreekt in het verzoek.");
    } else {
        const QDate start =
            QDate::fromString(v.waarde(QStringLiteral("IngangsdatumContract")), QStringLiteral("yyyy-MM-dd"));
        DekkingT dekking;
        dekking.maanden = 12 * jaren;
        const QString vorm = v.waarde(QStringLiteral("verzekeringsvorm"));
        if (vorm == QLatin1String("Lineardalendrisico")) {
            dekking.verloop = VerloopT::Lineair;
        } else if (vorm == QLatin1String("annuitairdalendrisico")) {
            dekking.verloop = VerloopT::Annuitair;
            dekking.rente = v.getal(QStringLiteral("AnnuiteitsPercentage")) * 100;
        }
        double jaar = 0;
        for (const QString &verz : {QStringLiteral("Verz1"), QStringLiteral("Verz2")}) {
            if (v.waarde(verz + QStringLiteral("OverlijdensrisicoBedrag")).isEmpty())
                continue;
            dekking.bedrag = v.getal(verz + QStringLiteral("OverlijdensrisicoBedrag"));
            jaar += risicoJaarpremie(dazurePersoon(v, verz, start), dekking, dekking.maanden);
        }
        premie = jaar / dazurePerJaar(v.waarde(QStringLiteral("Betaalvorm")));
    }

    QByteArray uit;
    QXmlStreamWriter xml(&uit);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("OutputParams"));
    xml.writeTextElement(QStringLiteral("ErrorInfo"), fout);
    xml.writeTextElement(QStringLiteral("DurationPremiumPayment"), QString::number(fout.isEmpty() ? jaren : 0));
    if (aScenario != ScenarioT::Ontbrekend)
        xml.writeTextElement(QStringLiteral("InsurancePremium"), bedrag(premie));
    xml.writeEndElement();
    xml.writeEndDocument();
    return uit;
}

} // namespace si::dazure
