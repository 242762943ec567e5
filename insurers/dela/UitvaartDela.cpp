#include "insurers/dela/UitvaartDela.h"

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "core/platform/Registry.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/KPRResultaat.h"
#include "products/calculationservice/UniversalWebservice.h"

#include <QDate>
#include <QXmlStreamWriter>

#include <cmath>
#include <optional>

namespace {

QString uvDelaDelaInstelling(const char *aNaam, const char *aStandaard)
{
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Dela"), false);
    const QString waarde = reg.readString(QLatin1String(aNaam)).value_or(QString()).trimmed();
    return waarde.isEmpty() ? QString::fromLatin1(aStandaard) : waarde;
}

QString uvDelaDelaDatum(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("dd-MM-yyyy"));
}

// The premium element of a term (UitvaartPremieTermijnEnumerationT).
QString uvDelaPremieElement(int aTermijn)
{
    static const char *const kNamen[] = {"KOOPSOMPREMIE_VRZ", "MAANDPREMIE_VRZ", "KWARTAALPREMIE_VRZ",
                                         "HALFJAARPREMIE_VRZ", "JAARPREMIE_VRZ"};
    return QLatin1String(kNamen[aTermijn >= 0 && aTermijn <= 4 ? aTermijn : 1]);
}

// EINDLEEFTIJD_BETALING of an adult: "koopsom", "80", "65" or empty.
QString uvDelaEindLeeftijd(int aTermijn, int aDuurKeuze)
{
    if (aTermijn == 0)
        return QStringLiteral("koopsom");
    if (aDuurKeuze == 0)
        return QStringLiteral("80");
    if (aDuurKeuze == 10)
        return QStringLiteral("65");
    return QString();
}

QDomElement uvDelaKind(const QDomElement &anOuder, const char *aNaam)
{
    return anOuder.firstChildElement(QLatin1String(aNaam));
}

} // namespace

QString DelaBBT::afzenderCode()
{
    return uvDelaDelaInstelling("Afzendercode", "ATP");
}

QString DelaBBT::inschrijverNummer()
{
    return uvDelaDelaInstelling("Inschrijvernummer", "10005");
}

TDateTime DelaBBT::ingang() const
{
    return NextMonthStart(std::floor(Ingangsdatum));
}

QString DelaBBT::bericht() const
{
    // Written by an XML writer: every value escaped, whatever it holds.
    const QString start = uvDelaDelaDatum(ingang());
    const QString afzender = afzenderCode();
    QString uit;
    QXmlStreamWriter w(&uit);
    w.writeStartElement(QStringLiteral("DELA"));
    w.writeStartElement(QStringLiteral("PL69_IN"));
    w.writeStartElement(QStringLiteral("INPUTBLOK"));
    w.writeTextElement(QStringLiteral("BERICHTTYPE"), QStringLiteral("PL69"));
    w.writeTextElement(QStringLiteral("INITIATOR_ID"), afzender);
    w.writeTextElement(QStringLiteral("RESPONDENT_ID"), QStringLiteral("DELA"));
    w.writeTextElement(QStringLiteral("BEDRIJFSCODE"), afzender);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("POLISBLOK"));
    w.writeTextElement(QStringLiteral("INSCHRIJVERNUMMER"), inschrijverNummer());
    w.writeTextElement(QStringLiteral("BEREKENING_ID"), QStringLiteral("2"));
    w.writeTextElement(QStringLiteral("COMMERCIEEL_PRODUCT"), QStringLiteral("D"));
    w.writeTextElement(QStringLiteral("INGANGSDATUM_POLISMUTATIE"), start);
    int teller = 0;
    const QString eind = uvDelaEindLeeftijd(PremieTermijn, PremieduurKeuze);
    for (int i = 0; i < kMaxVerzekerden; ++i) {
        if (!(Kapitalen[i] > 0))
            continue;
        const bool kindPolis = Kinderpolissen[i];
        const auto blok = [&](const char *aProduct, bool aKapitaal) {
            w.writeStartElement(QStringLiteral("DEKKINGBLOK"));
            w.writeTextElement(QStringLiteral("DEKKING_ID_DEK"), QString::number(++teller));
            w.writeTextElement(QStringLiteral("ELEMENTAIR_PRODUCT_ID"), QLatin1String(aProduct));
            w.writeTextElement(QStringLiteral("INGANGSDATUM_DEKKING"), start);
            if (!kindPolis)
                w.writeTextElement(QStringLiteral("EINDLEEFTIJD_BETALING"), eind);
            if (aKapitaal)
                w.writeTextElement(QStringLiteral("KAPITAAL_VERZEKERD"),
                                   QString::number(qint64(std::trunc(Kapitalen[i]))));
            w.writeStartElement(QStringLiteral("VERZEKERDEBLOK"));
            w.writeTextElement(QStringLiteral("GEB_DAT"), uvDelaDelaDatum(Geboortedatums[i]));
            w.writeTextElement(QStringLiteral("GESLACHT"), Geslachten[i] == 1 ? QStringLiteral("M") : QStringLiteral("V"));
            w.writeEndElement();
            w.writeEndElement();
        };
        if (NaturaDekkingen[i])
            blok(kindPolis ? "110" : "300", false);
        blok(kindPolis ? "210" : "400", true);
    }
    w.writeEndDocument();
    return uit;
}

int DelaBBT::berekenPremie()
{
    Foutmelding.clear();
    Premie = 0;
    KoopsomPremies.fill(0);
    PeriodiekePremies.fill(0);
    TKPRTekstRequest verzoek = kprDelaDup();
    verzoek.XMLInvoer = bericht();
    TKPRResultaat r = ExecuteKPRRequest(verzoek);
    if (!r.Success()) {
        Foutmelding = r.Message();
        return 1;
    }
    if (r.ErrorCount() >= 1) {
        // The insurer's refusal fails the calculation with its first text.
        Foutmelding = r.FirstError();
        if (Foutmelding.trimmed().isEmpty())
            Foutmelding = nietUitvoerbaarTekst();
        return 1;
    }
    const std::optional<QDomDocument> xml = r.AsXML();
    if (!r.Success()) {
        Foutmelding = r.Message();
        return 1;
    }
    return leesAntwoord(xml ? *xml : QDomDocument());
}

int DelaBBT::leesAntwoord(const QDomDocument &anAntwoord)
{
    Premie = 0;
    KoopsomPremies.fill(0);
    PeriodiekePremies.fill(0);
    // Read whole before anything is kept: a reply that lacks a part leaves
    // no half-filled premiums behind.
    const auto mislukt = [this] {
        Premie = 0;
        KoopsomPremies.fill(0);
        PeriodiekePremies.fill(0);
        Foutmelding = nietUitvoerbaarTekst();
        return 1;
    };
    const QDomElement root = anAntwoord.documentElement();
    const QDomElement uit = root.tagName() == QLatin1String("PL69_OUT") ? root : uvDelaKind(root, "PL69_OUT");
    const QDomElement polis = uvDelaKind(uit, "POLISBLOK");
    if (polis.isNull())
        return mislukt();
    const QString element = uvDelaPremieElement(PremieTermijn);
    std::array<double, kMaxVerzekerden> perVerzekerde{};
    double totaal = 0;
    for (QDomElement dekking = uvDelaKind(polis, "DEKKINGBLOK"); !dekking.isNull();
         dekking = dekking.nextSiblingElement(QStringLiteral("DEKKINGBLOK"))) {
        const QDomElement verzekerde = uvDelaKind(dekking, "VERZEKERDEBLOK");
        const QDomElement naw = uvDelaKind(verzekerde, "NAW_ID_VRZ");
        const QDomElement premie = uvDelaKind(verzekerde, element.toLatin1().constData());
        if (verzekerde.isNull() || naw.isNull() || premie.isNull())
            return mislukt();
        bool ok = false;
        const int n = naw.text().trimmed().right(2).toInt(&ok);
        if (!ok)
            return mislukt();
        const double bedrag = ProgramFormatT::leesGetalOf0(premie.text());
        // An insured who took no part keeps premium 0, whatever the reply names.
        if (n >= 1 && n <= kMaxVerzekerden && Kapitalen[n - 1] > 0) {
            perVerzekerde[n - 1] += bedrag;
            totaal += bedrag;
        }
    }
    if (!(totaal > 0))
        return mislukt();
    Premie = totaal;
    if (PremieTermijn == 0)
        KoopsomPremies = perVerzekerde;
    else
        PeriodiekePremies = perVerzekerde;
    return 0;
}
