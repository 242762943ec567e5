#include "ui/advice/AdviceDossier.h"

#include <QStringList>

QString BrowseNameOfClient(const AdviceClientT &aClient)
{
    QString name = aClient.achternaam.trimmed();
    const QString voornaam = aClient.voornaam.trimmed();
    if (!voornaam.isEmpty())
        name += QStringLiteral(", ") + voornaam;
    name += QLatin1Char(' ') + aClient.voorvoegsel.trimmed();
    return name.trimmed();
}

namespace {

// The texts of the calculations in their order, each once, blanks left out.
QString genoemd(const QList<AdviceBerekeningT> &aBerekeningen, QString AdviceBerekeningT::*aTekst)
{
    QStringList teksten;
    for (const AdviceBerekeningT &berekening : aBerekeningen) {
        const QString tekst = (berekening.*aTekst).trimmed();
        if (!tekst.isEmpty() && !teksten.contains(tekst))
            teksten << tekst;
    }
    return teksten.join(QStringLiteral(" / "));
}

} // namespace

AdviceSaveFieldsT ComputeSaveFields(const AdviceSaveInputT &anInput)
{
    AdviceSaveFieldsT fields;
    if (anInput.gewijzigd)
        fields.wijzigingsDatum = anInput.now;
    fields.browseOnlyNaamClient = BrowseNameOfClient(anInput.client);
    fields.browseOnlyGeboorteDatumClient = anInput.client.geboorteDatum;
    fields.hdnStatus = anInput.hdnStatus;
    fields.hdnActie = anInput.hdnActie;
    fields.lastUserLog = anInput.userName;
    // What the lists of dossiers (the dossier window among them) show of a
    // calculation: its description, lender and kind of transaction.
    // A dossier with several calculations names each of them with its own
    // product line: the row of the last one worked on must not hide the others.
    if (anInput.berekening) {
        const QList<AdviceBerekeningT> alle =
            anInput.berekeningen.isEmpty() ? QList<AdviceBerekeningT>{*anInput.berekening} : anInput.berekeningen;
        fields.setsSoortAanvraag = true;
        fields.browseOnlyMij = genoemd(alle, &AdviceBerekeningT::geldverstrekker);
        fields.browseOnlySoortAanvraag = anInput.berekening->soortScenario;
        if (!anInput.naamGetypt)
            fields.browseOnlyOmschrijving = genoemd(alle, &AdviceBerekeningT::omschrijving);
    }
    if (anInput.orientatie) {
        fields.setsSoortAanvraag = true;
        fields.browseOnlyMij = QStringLiteral("nvt");
        fields.browseOnlySoortAanvraag = 8;
    }
    if (anInput.startkeuze == 4) {
        fields.setsSoortAanvraag = true;
        fields.browseOnlyMij = QStringLiteral("nvt");
        fields.browseOnlySoortAanvraag = 10;
    }
    return fields;
}
