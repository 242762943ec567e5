#include "exchange/creditcheck/EDRInfoHandler.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Numbers.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"

QDomDocument EDRInfoHandler::BuildAanvraag(NewDossierDataT &aDossier, bool aPreCheck, int aSoort)
{
    EDRAanvraagT aanvraag(EDRBronVan(aDossier), Now(), InstellingenObjectT::getInstance());
    QDomDocument doc = aanvraag.bouw(aPreCheck, aSoort);
    fFactuur = aanvraag.factuurRegels();
    return doc;
}

EDRResultCreditCheckT EDRInfoHandler::ParseCreditCheck(const QString &anAntwoord, double aKrediet)
{
    return LeesEDRCreditCheck(anAntwoord, aKrediet);
}

QString EDRInfoHandler::GetCreditCheckData(NewDossierDataT &aDossier)
{
    const EDRBronT bron = EDRBronVan(aDossier);
    const EDRWoonlastenT w = EDRWoonlastenVan(bron, false);
    const AnalyseAlgemeenDataT &a = bron.huidig().getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    const auto postcodeNr = [](const PersoonsGegevensFieldT &p) {
        return p.Postcode.getValue() + p.Huisnummer.getValue();
    };
    // One pass over the placeholders: a "%" typed in a postcode stays text.
    const QString tekst =
        QStringLiteral("advies=%1;PostcodeNr1=%2;PostcodeNr2=%3;finbehoefte=%4;Marktwaarde=%5;")
            .arg(QString::number(EDRAfgekapt(RoundHalfEven(EDRBedragenVan(bron).krediet()))),
                 postcodeNr(a.ClientGegevens), postcodeNr(a.PartnerGegevens),
                 QString::number(w.restantHypotheekSchuld), QString::number(w.vve));
    return tekst.toLower();
}

double EDRInfoHandler::GetBrutoMaandInkomen(const InkomenItemDataT &anInkomen)
{
    return EDRBrutoMaandInkomen(anInkomen);
}

qint64 EDRInfoHandler::GetErfpachtcanon(NewDossierDataT &aDossier)
{
    return EDRErfpachtcanon(EDRBronVan(aDossier), Now());
}
