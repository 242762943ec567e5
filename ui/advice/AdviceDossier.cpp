#include "ui/advice/AdviceDossier.h"

QString BrowseNameOfClient(const AdviceClientT &aClient)
{
    QString name = aClient.achternaam.trimmed();
    const QString voornaam = aClient.voornaam.trimmed();
    if (!voornaam.isEmpty())
        name += QStringLiteral(", ") + voornaam;
    name += QLatin1Char(' ') + aClient.voorvoegsel.trimmed();
    return name.trimmed();
}

AdviceSaveFieldsT ComputeSaveFields(const AdviceSaveInputT &anInput)
{
    AdviceSaveFieldsT fields;
    fields.wijzigingsDatum = anInput.now;
    fields.browseOnlyNaamClient = BrowseNameOfClient(anInput.client);
    fields.browseOnlyGeboorteDatumClient = anInput.client.geboorteDatum;
    fields.hdnStatus = anInput.hdnStatus;
    fields.hdnActie = anInput.hdnActie;
    fields.lastUserLog = anInput.userName;
    // What the lists of dossiers (the dossier window among them) show of a
    // calculation: its description, lender and kind of transaction.
    if (anInput.berekening) {
        fields.setsSoortAanvraag = true;
        fields.browseOnlyMij = anInput.berekening->geldverstrekker;
        fields.browseOnlySoortAanvraag = anInput.berekening->soortScenario;
        fields.browseOnlyOmschrijving = anInput.berekening->omschrijving;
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
