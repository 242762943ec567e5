#include "model/ModelAdressen.h"

#include "core/base/Texts.h"

TARVO_DATA_CLASS_DEFINITION(MakelaarDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(NotarisDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(InkoopCombinatieDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(DAtemplateDataT, DataObjectT)

namespace {
KantoorAdressenBronT *gStandaardBron = nullptr;
} // namespace

KantoorAdressenBronT *KantoorAdressenBronT::standaard() { return gStandaardBron; }

void KantoorAdressenBronT::setStandaard(KantoorAdressenBronT *aBron) { gStandaardBron = aBron; }

void RaiseGeenKantoorDatabase()
{
    throw ETarvoError(QStringLiteral("De kantoordatabase is niet geopend; de adressenlijst kan niet worden bijgewerkt."));
}

QString NotarisDataT::getOmschrijving() const
{
    QString result = BedrijfsNaam.getValue().trimmed() + QStringLiteral(", ");
    result += Voorletters.getValue().trimmed();
    if (!Voorletters.isNull() && !TussenVoegsels.isNull())
        result += QLatin1Char(' ');
    result += TussenVoegsels.getValue().trimmed();
    const QString achternaam = AchterNaam.getValue().trimmed();
    if (!achternaam.isEmpty())
        result = result.trimmed() + QLatin1Char(' ') + achternaam;
    const QString plaats = Plaatsnaam.getValue().trimmed();
    if (!plaats.isEmpty())
        result = result.trimmed() + QStringLiteral(", ") + plaats;
    return result;
}

MakelaarDataT &MakelaarsArrayT::add(std::unique_ptr<MakelaarDataT> anItem)
{
    load();
    requireBron().saveMakelaar(true, *anItem);
    MakelaarDataT &result = *anItem;
    append(std::move(anItem));
    return result;
}

void MakelaarsArrayT::update(MakelaarDataT &anItem)
{
    load();
    requireBron().saveMakelaar(false, anItem);
}

void MakelaarsArrayT::remove(MakelaarDataT &anItem)
{
    load();
    requireBron().deleteMakelaar(anItem);
    removeItem(&anItem);
}

NotarisDataT &NotarissenArrayT::add(std::unique_ptr<NotarisDataT> anItem)
{
    load();
    requireBron().saveNotaris(true, *anItem);
    NotarisDataT &result = *anItem;
    append(std::move(anItem));
    return result;
}

void NotarissenArrayT::update(NotarisDataT &anItem)
{
    load();
    requireBron().saveNotaris(false, anItem);
}

void NotarissenArrayT::remove(NotarisDataT &anItem)
{
    load();
    requireBron().deleteNotaris(anItem);
    removeItem(&anItem);
}

NotarisDataT *NotarissenArrayT::findByGUID(const QString &aGUID)
{
    const QString wanted = UpperCaseText(aGUID);
    for (int i = 0; i < getCount(); ++i) {
        NotarisDataT &notaris = getNotaris(i);
        if (notaris.NotarisGUID.getValue() == wanted)
            return &notaris;
    }
    return nullptr;
}

void InkoopCombinatiesArrayT::update(InkoopCombinatieDataT &anItem)
{
    load();
    requireBron().updateInkoopCombinatie(anItem);
}

void InkoopCombinatiesArrayT::getHDNnummer(const QString &aBedrijfsNaam, QString &anHDNnummer)
{
    for (int i = 0; i < getCount(); ++i) {
        const InkoopCombinatieDataT &item = getInkoopCombinatie(i);
        if (SameTextI(item.InkComBedrijfsNaam.getValue(), aBedrijfsNaam)) {
            anHDNnummer = item.InkComHDNnummer.getValue();
            return;
        }
    }
}

DAtemplateDataT &DAtemplatesArrayT::add(std::unique_ptr<DAtemplateDataT> anItem)
{
    load();
    requireBron().insertDAtemplate(*anItem);
    DAtemplateDataT &result = *anItem;
    append(std::move(anItem));
    return result;
}

void DAtemplatesArrayT::remove(DAtemplateDataT &anItem)
{
    load();
    requireBron().deleteDAtemplate(anItem);
    const QString naam = anItem._DAnaam.getValue();
    for (int i = getCount() - 1; i >= 0; --i)
        if (getDAtemplate(i)._DAnaam.getValue() == naam)
            removeItem(&getDAtemplate(i));
}
