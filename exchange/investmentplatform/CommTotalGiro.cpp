#include "exchange/investmentplatform/CommTotalGiro.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/AntwoordWacht.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/EenmaligePost.h"
#include "core/platform/Wachttijd.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "products/calculationservice/SoapKlant.h"
#include "products/constants/Constanten.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace {

using namespace VierlanderTeksten;

constexpr qint64 kMaxOpalBestand = 32 * 1024 * 1024;

QString tgDatum(const DataDateFieldT &aVeld)
{
    return QDateFromDate(aVeld.getValue()).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00");
}

QString tgBedrag(double aWaarde)
{
    // The service reads its numbers with a decimal point, whatever the
    // language of the adviser's machine.
    QLocale l = QLocale::c();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(aWaarde, 'g', QLocale::FloatingPointShortest);
}

struct PostAntwoordT
{
    int status = 0;
    QByteArray inhoud;
    QString fout;
};

// One plain XML post; redirects are not followed, so the caller sees them.
PostAntwoordT tgPost(const QUrl &anAdres, const QByteArray &aBody)
{
    QNetworkAccessManager transport;
    transport.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkRequest verzoek(anAdres);
    verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    verzoek.setRawHeader("Content-Type", "text/xml");
    QNetworkReply *antwoord = PostEenmalig(transport, verzoek, aBody);
    const bool teLaat = WachtOpAntwoord(*antwoord, {.tijdslimietMs = BegrensdeWachttijdMs(60000)}) ==
                        AntwoordWachtUitkomstT::TeLaat;
    PostAntwoordT uit;
    uit.status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    uit.inhoud = antwoord->readAll();
    if (teLaat)
        uit.fout = QStringLiteral("Vierlander gaf geen antwoord binnen de tijd.");
    else if (antwoord->error() != QNetworkReply::NoError && uit.status == 0)
        uit.fout = QStringLiteral("Vierlander kon niet worden bereikt (%1).").arg(VerbindingsFoutTekst(*antwoord));
    antwoord->deleteLater();
    return uit;
}

// The platform answers an XML document with its messages.
bool isPlatformAntwoord(const QByteArray &anInhoud)
{
    QDomDocument doc;
    if (!doc.setContent(anInhoud))
        return false;
    return !doc.documentElement().elementsByTagName(QStringLiteral("Messages")).isEmpty()
        || doc.documentElement().tagName() == QLatin1String("Messages");
}

} // namespace

QUrl VierlanderAdres()
{
    const RegistryT r(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Vierlander"), false);
    QString host = r.readString(QStringLiteral("Host")).value_or(QString()).trimmed();
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    QUrl adres(host);
    adres.setPath(QString::fromLatin1(kVierlanderPad));
    return adres;
}

TCommTotalGiro::TCommTotalGiro(NewDossierDataT &aDossier, WaarschuwingT aWaarschuwing, QUrl anAdres)
    : fDossier(aDossier), fWaarschuwing(std::move(aWaarschuwing)), fAdres(std::move(anAdres))
{
}

BeleggingsrekeningDataT *TCommTotalGiro::FindVierlanderRekening() const
{
    HypotheekBerekeningItemDataT *b = fDossier.getHypotheekBerekening();
    if (!b)
        return nullptr;
    LeningdeelArrayFieldT &delen = b->HypotheekConstructie.getObject().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i) {
        BeleggingsrekeningDataT &r = delen.getObjects(i).BelegingsRekening.getObject();
        if (r.Product.getValue() == ConstantenT::CodeBeleggingsRekeningVierlander)
            return &r;
    }
    return nullptr;
}

QString TCommTotalGiro::OpalMap() const
{
    // The key names a folder only when it is a plain name.
    const QString id = fDossier.HypotheekId.getValue().trimmed();
    if (id.isEmpty() || !PlatformPathsT::isPlainFileName(id))
        return {};
    const QString map = QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder())
                            .filePath(id + QStringLiteral("/Opal/"));
    QDir().mkpath(map);
    return QDir::cleanPath(map) + QLatin1Char('/');
}

QDomElement TCommTotalGiro::AddElement(QDomElement aParent, const QString &aNaam, const QString &aTekst)
{
    if (aParent.isNull())
        throw ETarvoError(QStringLiteral("OpalImport func: AddElement msg: ParentNode = nil"));
    QDomElement e = fRequest.createElement(aNaam);
    if (!aTekst.isEmpty())
        e.appendChild(fRequest.createTextNode(aTekst));
    aParent.appendChild(e);
    return e;
}

void TCommTotalGiro::voegAanvragerToe(QDomElement aParent, const QString &aNaam, const PersoonsGegevensFieldT &p)
{
    QDomElement a = AddElement(aParent, aNaam, QString());
    QDomElement id = AddElement(a, QStringLiteral("Identification"), QString());
    AddElement(id, QStringLiteral("Number"), p.LegitimatieNummer.getValue());
    AddElement(id, QStringLiteral("ValidityPeriod"), tgDatum(p.LegitimatieDatum));
    AddElement(id, QStringLiteral("Type"), p.LegitimatieType.getDisplayName());
    QDomElement contact = AddElement(a, QStringLiteral("ContactDetails"), QString());
    QDomElement adres = AddElement(contact, QStringLiteral("Address"), QString());
    AddElement(adres, QStringLiteral("Street"), p.Straat.getValue());
    AddElement(adres, QStringLiteral("HouseNumber"), p.Huisnummer.getValue());
    AddElement(adres, QStringLiteral("HouseNumberSuffix"), p.Huisnummertoevoeging.getValue());
    AddElement(adres, QStringLiteral("PostalCode"), p.Postcode.getValue());
    AddElement(adres, QStringLiteral("City"), p.Plaats.getValue());
    AddElement(adres, QStringLiteral("Country"), QStringLiteral("Netherlands"));
    AddElement(contact, QStringLiteral("PhoneMobile"), QString());
    AddElement(a, QStringLiteral("SOFINumber"), p.Sofinummer.getValue());
    AddElement(a, QStringLiteral("BirthDate"), tgDatum(p.GeboorteDatum));
    AddElement(a, QStringLiteral("Sex"), p.Geslacht.getValue() == 1 ? QStringLiteral("V") : QStringLiteral("M"));
    AddElement(a, QStringLiteral("Initials"), p.vnmVoluit.getValue());
    AddElement(a, QStringLiteral("Title"), QString());
    AddElement(a, QStringLiteral("LastName"), p.Achternaam.getValue());
}

void TCommTotalGiro::voegRekeningToe(QDomElement d, const BeleggingsrekeningDataT &r)
{
    enum { Storting = 0, Opname = 1 };
    double eenmalig = 0;
    const ExtraStortingDataT *storting = nullptr;
    const ExtraStortingDataT *opname = nullptr;
    for (int i = 0; i < r.ExtraStortingen.getCount(); ++i) {
        const ExtraStortingDataT &e = r.ExtraStortingen.getExtraStortingen(i);
        const int soort = e.OpnameStorting.getValue();
        const bool periodiek = e.Termijn.getValue() != 0;
        if (soort == Storting && !periodiek)
            eenmalig = e.Bedrag.getValue();
        else if (soort == Storting)
            storting = &e;
        else if (soort == Opname && periodiek)
            opname = &e;
    }
    AddElement(d, QStringLiteral("FirstDeposit"), tgBedrag(eenmalig));
    // The platform's names, kept as it reads them: its "withdrawal" elements
    // describe the periodic deposit and its "deposit" elements the periodic
    // withdrawal.
    const auto periodiek = [&](const QString &aVlag, const QString &aPeriode, const QString &aBedrag,
                               const ExtraStortingDataT *e) {
        const double b = e ? e->Bedrag.getValue() : 0.0;
        AddElement(d, aVlag, b > 0 ? QStringLiteral("true") : QStringLiteral("false"));
        if (e) {
            static const char *const kPerioden[] = {nullptr, "maand", nullptr, "kwartaal", "halfjaar", "jaar"};
            const int t = e->Termijn.getValue();
            if (t >= 0 && t <= 5 && kPerioden[t])
                AddElement(d, aPeriode, QString::fromLatin1(kPerioden[t]));
        }
        AddElement(d, aBedrag, tgBedrag(b));
    };
    periodiek(QStringLiteral("PeriodicWithdrawal"), QStringLiteral("PeriodWithdrawal"),
              QStringLiteral("PeriodicWithdrawalAmount"), storting);
    periodiek(QStringLiteral("PeriodicDeposit"), QStringLiteral("PeriodDeposit"),
              QStringLiteral("PeriodicDepositAmount"), opname);
    AddElement(d, QStringLiteral("Ledger"), QString());
    AddElement(d, QStringLiteral("Remisier"), QStringLiteral("Tarvo"));
    AddElement(d, QStringLiteral("ContactPerson"), QString());
    const int profiel = r.BeleggingProfiel.getValue();
    if (profiel >= 1 && profiel <= 8)
        AddElement(d, QStringLiteral("ModelPortfolio"), QString::number(profiel));
    QDomElement opal = AddElement(d, QStringLiteral("OPALData"), QString());
    AddElement(opal, QStringLiteral("OPALInput"), leesOpalBestand(QStringLiteral("projectdata.xml")));
    AddElement(opal, QStringLiteral("OPALOutput"), leesOpalBestand(QStringLiteral("portfolioresults.xml")));
}

QString TCommTotalGiro::leesOpalBestand(const QString &aNaam) const
{
    const QString map = OpalMap();
    if (map.isEmpty())
        return {};
    QFile f(map + aNaam);
    if (!f.exists() || f.size() > kMaxOpalBestand || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool TCommTotalGiro::MaakTGRequest(const QString &aGebruiker, const QString &aWachtwoord)
{
    if ((aGebruiker.isEmpty() || aWachtwoord.isEmpty()) && fWaarschuwing)
        fWaarschuwing(kInlogIncorrect);
    fRequest = QDomDocument();
    fRequest.appendChild(fRequest.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    QDomElement root = fRequest.createElement(QStringLiteral("TGRequest"));
    root.setAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    root.setAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    root.setAttribute(QStringLiteral("username"), aGebruiker);
    root.setAttribute(QStringLiteral("password"), aWachtwoord);
    fRequest.appendChild(root);

    const HuidigeSituatieDataT &h = fDossier.HuidigeSituatie.getHuidigeSituatie();
    const AnalyseAlgemeenDataT &alg = h.AlgemeneGegevens.getAnalyseAlgemeen();
    QDomElement d = AddElement(root, QStringLiteral("UpdateRequestData"), QString());
    AddElement(d, QStringLiteral("IncludeOPALData"), QStringLiteral("1"));
    AddElement(d, QStringLiteral("AccountNumber"), QString());
    voegAanvragerToe(d, QStringLiteral("Applicant"), alg.ClientGegevens);
    if (h.heeftPartner())
        voegAanvragerToe(d, QStringLiteral("SecondApplicant"), alg.PartnerGegevens);
    AddElement(d, QStringLiteral("MoneyAccountHolder"), alg.ClientGegevens.Achternaam.getValue());
    AddElement(d, QStringLiteral("MoneyAccount"), alg.ClientGegevens.getRekeningnummer().getValue());
    AddElement(d, QStringLiteral("MoneyAccountBank"), QString());
    AddElement(d, QStringLiteral("MoneyAccountBankCity"), QString());
    if (const BeleggingsrekeningDataT *r = FindVierlanderRekening())
        voegRekeningToe(d, *r);
    return true;
}

void TCommTotalGiro::Verstuur()
{
    if (fRequest.isNull()) {
        if (fWaarschuwing)
            fWaarschuwing(kGeenXml);
        return;
    }
    const QUrl adres = fAdres.isEmpty() ? VierlanderAdres() : fAdres;
    if (adres.isEmpty())
        throw ETarvoError(kNietIngesteld);
    // Login, sofi numbers and IBAN never cross a network in the clear.
    const QString schema = adres.scheme().toLower();
    if (!(schema == QLatin1String("https") ||
          (schema == QLatin1String("http") && soap::onversleuteldToegestaan(adres))))
        throw ETarvoError(QStringLiteral("Het adres %1 wordt geweigerd: de aanvraag gaat alleen over https.")
                              .arg(adres.toString()));

    const PostAntwoordT a = tgPost(adres, fRequest.toByteArray(-1));
    if (a.status == 301 || a.status == 302)
        return;
    if (!a.fout.isEmpty() || a.status >= 400)
        throw ETarvoError(QStringLiteral("De aanvraag kon niet worden verstuurd naar Vierlander: ") +
                          (a.fout.isEmpty() ? QStringLiteral("HTTP ") + QString::number(a.status) : a.fout));
    const QString antwoord = QString::fromUtf8(a.inhoud);
    const QString map = OpalMap();
    if (!map.isEmpty()) {
        QFile log(map + QStringLiteral("sendlog.txt"));
        if (log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            log.write((QString(antwoord).remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
                       QLatin1Char('\n'))
                          .toUtf8());
    }
    if (antwoord.contains(QLatin1String(kVierlanderFoutMarker))) {
        if (fWaarschuwing)
            fWaarschuwing(kNietVerstuurd);
        return;
    }
    // A page that is no answer of the platform (a proxy's or a maintenance
    // page with status 200) confirms nothing: the account is not marked
    // sent, so that the adviser checks before sending again.
    if (!isPlatformAntwoord(a.inhoud)) {
        if (fWaarschuwing)
            fWaarschuwing(kOnleesbaar);
        return;
    }
    if (fWaarschuwing)
        fWaarschuwing(kVerstuurd);
    if (BeleggingsrekeningDataT *r = FindVierlanderRekening())
        r->GiroIsVerstuurd.setValue(true);
}
