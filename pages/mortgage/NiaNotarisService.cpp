#include "pages/mortgage/NiaNotarisService.h"

#include "calculation/engine/HypInstellingen.h"
#include "ui/controls/FormRunner.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kNaam = QStringLiteral("Notarisservice.");

// The registry costs of the settings are tiered; the service takes the tier
// of a small and of a larger mortgage.
constexpr double kBedragLaag = 40000;
constexpr double kBedragHoog = 150000;

} // namespace

QString NiaNotarisServiceControllerT::Naam()
{
    return kNaam;
}

NiaNotarisServiceControllerT::NiaNotarisServiceControllerT(bool aMetLevering,
                                                           double aHypothecaireInschrijving,
                                                           double aKoopsom, bool aGedeeldPerceel,
                                                           const HypInstellingenT *aInstellingen)
    : fMetLevering(aMetLevering), fInschrijving(aHypothecaireInschrijving), fKoopsom(aKoopsom),
      fGedeeldPerceel(aGedeeldPerceel)
{
    const HypInstellingenT &instellingen =
        aInstellingen ? *aInstellingen : HypInstellingenT::getInstance();
    // The fees carry the VAT of the settings (21 % in 2026), not the fixed
    // 1.19 of a rate that ended in 2012: a fixed factor would state the
    // notary's costs too low.
    fBTW = instellingen.getBTW();
    fKadasterLaag = instellingen.getNotariskostenHypotheekKadastraalRecht(kBedragLaag);
    fKadasterHoog = instellingen.getNotariskostenHypotheekKadastraalRecht(kBedragHoog);
    fTransportKadaster = instellingen.NotariskostenTransportKadastraalRecht;
    fTransportKadasterGedeeld = instellingen.NotariskostenTransportKadastraalRechtGedeeldPerceel;
}

double NiaNotarisServiceControllerT::getHonorariumHypotheek() const
{
    if (fMetLevering)
        return fKoopsom > 350000 ? 450 : 375;
    return fInschrijving > 50000 ? 425 : 375;
}

double NiaNotarisServiceControllerT::getHonorariumLevering() const
{
    if (!fMetLevering)
        return 0;
    return fKoopsom > 350000 ? 450 : 375;
}

double NiaNotarisServiceControllerT::getKadasterHypotheek() const
{
    return fInschrijving > 50000 ? fKadasterHoog : fKadasterLaag;
}

double NiaNotarisServiceControllerT::getKadasterLevering() const
{
    if (!fMetLevering)
        return 0;
    return fGedeeldPerceel ? fTransportKadasterGedeeld : fTransportKadaster;
}

double NiaNotarisServiceControllerT::getBijkomendHypotheek() const
{
    return 25;
}

double NiaNotarisServiceControllerT::getBijkomendLevering() const
{
    return fMetLevering ? 5 : 0;
}

int NiaNotarisServiceControllerT::getKostenHypotheekakte() const
{
    const double factor = 1.0 + fBTW;
    return int(std::trunc(getHonorariumHypotheek() * factor + getKadasterHypotheek() +
                          getBijkomendHypotheek() * factor));
}

int NiaNotarisServiceControllerT::getKostenLeveringsakte() const
{
    const double factor = 1.0 + fBTW;
    return int(std::trunc(getHonorariumLevering() * factor + getKadasterLevering() +
                          getBijkomendLevering() * factor));
}

QString NiaNotarisServiceControllerT::VoorwaardenHtml()
{
    const QStringList regels{
        QStringLiteral("<b><u>") + kNaam + QStringLiteral("</u></b>"),
        QStringLiteral("<p>"),
        QStringLiteral("Voor het passeren van de akte van levering en/of hypotheekakte via de ") +
            kNaam +
            QStringLiteral(" kan uw cliënt voorlopig alleen bij Het Notarieel in Zwolle terecht. "),
        QStringLiteral("In de nabije toekomst zullen we deze dienst in samenwerking met Het "
                       "Notarieel aanbieden op "
                       "meer lokaties."),
        QStringLiteral("<br>"),
        QStringLiteral(
            "Om uw cliënt hierin tegemoet te komen wordt op het totale honorarium een aftrek "
            "toegepast "
            "van € 0,50 voor iedere afgelegde kilometer vanaf het huisadres van cliënt naar het "
            "notariskantoor en terug. "),
        QStringLiteral(
            "Het aantal afgelegde kilometers wordt berekend volgens opgaaf van de routeplanner "
            "\"KPN/CD-foongids\". Deze aftrek zal zichtbaar op de afrekening worden opgenomen."),
        QStringLiteral("<br>"),
        QStringLiteral("Het netto honorarium (excl. BTW) bedraagt:"),
        QStringLiteral("<br>"),
        QStringLiteral("<li>€ 425, doch na aftrek minimaal € 325 voor losse hypotheken;<br>"),
        QStringLiteral("<li>€ 750, doch na aftrek minimaal € 650 voor levering in combinatie met "
                       "hypotheek; koopsom "
                       "maximaal € 350.000;<br>"),
        QStringLiteral("<li>€ 900, doch na aftrek minimaal € 800 voor levering in combinatie met "
                       "hypotheek; koopsom "
                       "maximaal € 650.000<br>"),
        QStringLiteral("<li>Bij koopsommen vanaf € 650.000 wordt het tarief in overleg bepaald met "
                       "een minimaal van "
                       "€ 900.<br>"),
        QStringLiteral("<p>"),
        QStringLiteral("<u>Bijkomende kosten (inclusief b.t.w. en kadaster):</u>"),
        QStringLiteral("<p>"),
        QStringLiteral(
            "<li>kosten vervallenverklaring/royement \"oude\" hypotheek (per doorhaling) € 43,67"),
        QStringLiteral("<br>"),
        QStringLiteral("<li>indien een persoonlijke lening moet worden afgelost (per "
                       "lening)&nbsp&nbsp&nbsp&nbsp&nbsp"
                       "&nbsp&nbsp&nbsp&nbsp&nbsp&nbsp € 41,65"),
        QStringLiteral("<p>"),
        QStringLiteral("<u>In deze tarieven zijn begrepen onze navolgende werkzaamheden:</u>"),
        QStringLiteral("<br>"),
        QStringLiteral("<li>het opstellen en passeren van de akte(n) en het verrichten van de "
                       "daarvoor benodigde "
                       "recherches;<br>"),
        QStringLiteral("<li>het verstrekken van een duidelijke schriftelijke en mondelinge "
                       "toelichting bij het "
                       "ontwerp van de akte(n) en de afrekening;<br>"),
        QStringLiteral("<li>het inschrijven van de benodigde akte(n) bij het kadaster en de "
                       "verzending van afschriften "
                       "aan partijen;<br>"),
        QStringLiteral(
            "<li>het onderhouden van contacten met de financiële adviseur en de financier, "
            "waaronder "
            "begrepen het voeren van correspondentie, telefoongesprekken en dergelijke.<br>"),
        QStringLiteral("<br>"),
    };
    return regels.join(QLatin1Char('\n'));
}

void NiaNotarisServiceControllerT::ToonVoorwaarden(QWidget *aParent)
{
    // The text goes straight into the browser; no file is written, so there
    // is no temporary file to fail on or to leave behind.
    QDialog venster(aParent);
    venster.setObjectName(QStringLiteral("frmNotarisVoorwaarden"));
    venster.setWindowTitle(QStringLiteral("Voorwaarden van de ") + kNaam);
    venster.resize(640, 520);
    auto *layout = new QVBoxLayout(&venster);
    auto *browser = new QTextBrowser(&venster);
    browser->setObjectName(QStringLiteral("Browser"));
    browser->setHtml(VoorwaardenHtml());
    layout->addWidget(browser);
    auto *knoppen = new QDialogButtonBox(QDialogButtonBox::Close, &venster);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &venster, &QDialog::reject);
    layout->addWidget(knoppen);
    GetFormRunner().run(venster);
}
