#include "model/KlantProfielStand.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKlantProfiel.h"
#include "model/RisicoProfiel.h"

namespace {

const char *const kKpsDelen[] = {"Doelstellingen", "Inkomensvoorzieningen", "Risicobereidheid"};

} // namespace

const QStringList &KlantProfielStandVelden()
{
    static const QStringList velden = [] {
        QStringList uit = RisicoProfielVelden();
        for (const char *deel : kKpsDelen)
            if (!uit.contains(QString::fromLatin1(deel)))
                uit << QString::fromLatin1(deel);
        return uit;
    }();
    return velden;
}

KlantProfielStandT KlantProfielStand(const KlantProfielDataT &aKeuze, const KlantProfielNewDataT &aVragenlijst)
{
    KlantProfielStandT stand;
    if (const RisicoProfielT profiel = BerekenRisicoProfiel(aVragenlijst);
        aKeuze.KlantProfielOnNew.getValue() && profiel.OnderwerpGevraagd()) {
        stand.soort = KlantProfielSoortT::Standaard;
        stand.score = profiel.Totaal;
        stand.risicoprofiel = RisicoProfielNaam(profiel, profiel.Totaal);
        stand.doelstellingen = aVragenlijst.Doelstellingen.getValue();
        stand.inkomensvoorzieningen = aVragenlijst.Inkomensvoorzieningen.getValue();
        stand.risicobereidheid = aVragenlijst.Risicobereidheid.getValue();
    } else if (aKeuze.KlantprofielVrij.getValue()) {
        stand.soort = KlantProfielSoortT::Vrij;
    }
    return stand;
}

QString KlantProfielStandTekst(const KlantProfielStandT &aStand)
{
    if (aStand.standaard())
        return QStringLiteral("Ingevoerd, risicoprofiel %1 (score %2)").arg(aStand.risicoprofiel).arg(aStand.score.value_or(0));
    if (aStand.vrij())
        return QStringLiteral("Ingevoerd (vrij klantprofiel)");
    return QStringLiteral("Niet ingevoerd");
}

KlantProfielStandT KlantProfielStand(const AnalyseAlgemeenDataT &aAlgemeen)
{
    return KlantProfielStand(aAlgemeen.KlantProfiel.getKlantProfiel(), aAlgemeen.KlantProfielNew.getKlantProfielNew());
}

KlantProfielStandT KlantProfielStandUitRijen(bool aStandaardGekozen, bool aVrijGekozen,
                                             const KlantProfielKolomT &aVragenlijst)
{
    KlantProfielDataT keuze;
    keuze.KlantProfielOnNew.setValue(aStandaardGekozen);
    keuze.KlantprofielVrij.setValue(aVrijGekozen);
    KlantProfielNewDataT vragen;
    for (const QString &naam : KlantProfielStandVelden()) {
        const std::optional<qint32> waarde = aVragenlijst(naam);
        if (!waarde)
            continue;
        DataFieldT *veld = vragen.root().getFieldForName(naam);
        if (auto *vlag = dynamic_cast<DataBooleanFieldT *>(veld))
            vlag->setValue(*waarde != 0);
        else if (auto *antwoord = dynamic_cast<DataEnumerationFieldT *>(veld))
            antwoord->setValue(*waarde);
    }
    return KlantProfielStand(keuze, vragen);
}
