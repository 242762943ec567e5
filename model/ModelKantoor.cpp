#include "model/ModelKantoor.h"

#include "core/base/Texts.h"

#include <initializer_list>

TARVO_DATA_CLASS_DEFINITION(GebruikerDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(TPIDDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(HKTPTussenpersoonDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(HKTPTussenpersoonGroepDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(ProvisieDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(HKTPHoofdkantoorDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(KantoorDossierDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(KantoorBrowseDataT, DataObjectT)

namespace {

// One row of commission defaults: the product codes it applies to and the
// values it sets (none: the field is left alone).
struct ProvisieStandaardT
{
    std::initializer_list<const char *> codes;
    const char *basis;
    const char *doorlopend;
    const char *uitruil;
    const char *keten;
};

// Walked in this order; every matching row sets its values, so a later row
// wins (NNFH matches twice).
const ProvisieStandaardT kProvisieStandaarden[] = {
    {{"REAAL1"}, "0", "0", "0", nullptr},
    {{"VSMOBL"}, "0", nullptr, nullptr, nullptr},
    {{"AEGLLH", "AEGSPR", "AEGLHV"}, "0.0", "0", nullptr, nullptr},
    {{"AEGOVR"}, "0", "0", nullptr, nullptr},
    {{"AEGLLW"}, "0.0", "0", nullptr, nullptr},
    {{"AEGVBW", "AEGVBWG"}, "0.0", "0", nullptr, nullptr},
    {{"AEGVBWHYP", "AEGVBWGHYP"}, "0.0", "0", nullptr, nullptr},
    {{"AEGLR"}, "100", nullptr, nullptr, nullptr},
    {{"DGI"}, "100", nullptr, nullptr, nullptr},
    {{"DL"}, "Basis 0%,    Continuatie    0%, Koopsom 8%", "0%", "0%", nullptr},
    {{"REAALRIS"}, "ja", nullptr, nullptr, nullptr},
    {{"REAAL2"}, "0", "0", "0", nullptr},
    {{"NNFH"}, "0", "0.0", "0", nullptr},
    {{"NN"}, "0", "0", "0", nullptr},
    {{"TUUL"}, "0", nullptr, nullptr, nullptr},
    {{"ZLRISP"}, "0", nullptr, nullptr, nullptr},
    {{"ZLBELEG"}, "100", nullptr, "0", nullptr},
    {{"ZLZWP"}, "0", nullptr, nullptr, nullptr},
    {{"NNFH"}, "2", "0", nullptr, nullptr},
    {{"OL"}, "0", nullptr, nullptr, "Geen Keten"},
    {{"CRDHOP"}, "0", "0", "0", nullptr},
    {{"CRDLC"}, "0", "0", "0", nullptr},
    {{"HTST"}, "NPWL10", "NPWL10", "NPWL10", nullptr},
    {{"DELA"}, "100", nullptr, nullptr, nullptr},
    {{"ALIRNL"}, "0", "0", nullptr, nullptr},
    {{"ALIRNLV"}, "0", "0", nullptr, nullptr},
    {{"FOSH"}, "0", nullptr, nullptr, nullptr},
    {{"ALIPBEL"}, "0", "0", nullptr, nullptr},
};

void zetAls(DataStringFieldT &aField, const char *aValue)
{
    if (aValue)
        aField.setValue(QString::fromUtf8(aValue));
}

// The last head office whose chosen field equals the value without regard to case.
template <class FieldOf>
HKTPHoofdkantoorDataT *laatsteMet(HKTPHoofdkantoorArrayFieldT &aList, FieldOf aField, const QString &aValue)
{
    HKTPHoofdkantoorDataT *result = nullptr;
    for (int i = 0; i < aList.getCount(); ++i) {
        HKTPHoofdkantoorDataT &item = aList.getItems(i);
        if (SameTextI(aField(item).getValue(), aValue))
            result = &item;
    }
    return result;
}

} // namespace

QString GebruikerDataT::getVolledigeNaam() const
{
    QString naam = CapitalizeFirst(Voorletters.getValue());
    if (!Voorletters.isNull() && !Voorvoegsel.isNull())
        naam += QLatin1Char(' ');
    naam += Voorvoegsel.getValue();
    return naam.trimmed() + QLatin1Char(' ') + Achternaam.getValue();
}

const TPIDDataT *TPIDArrayFieldT::find(const QString &aMijId) const
{
    for (int i = 0; i < getCount(); ++i) {
        if (getItems(i).mijdid.getValue() == aMijId)
            return &getItems(i);
    }
    return nullptr;
}

QString TPIDArrayFieldT::getTPNummer(const QString &aMijId) const
{
    const TPIDDataT *tpid = find(aMijId);
    return tpid ? tpid->tpnummer.getValue() : QString();
}

QString TPIDArrayFieldT::getTPNummerVerzekeraar(const QString &aMijId) const
{
    const TPIDDataT *tpid = find(aMijId);
    return tpid ? tpid->tpnummerverzekeraar.getValue() : QString();
}

QString TPIDArrayFieldT::getArrangementnaam(const QString &aMijId) const
{
    const TPIDDataT *tpid = find(aMijId);
    return tpid ? tpid->arrangementnaam.getValue() : QString();
}

HKTPHoofdkantoorDataT *HKTPHoofdkantoorArrayFieldT::findByDisplayNaam(const QString &aNaam)
{
    return laatsteMet(*this, [](HKTPHoofdkantoorDataT &h) -> DataStringFieldT & { return h.displayNaam; }, aNaam);
}

HKTPHoofdkantoorDataT *HKTPHoofdkantoorArrayFieldT::findById(const QString &anId)
{
    return laatsteMet(*this, [](HKTPHoofdkantoorDataT &h) -> DataStringFieldT & { return h.id; }, anId);
}

QStringList HKTPHoofdkantoorArrayFieldT::getDisplayNamen() const
{
    QStringList result;
    for (int i = 0; i < getCount(); ++i)
        result << getItems(i).displayNaam.getValue();
    return result;
}

TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR(KantoorDataT, DataObjectT)
KantoorDataT::KantoorDataT()
    : fMakelaars(std::make_unique<MakelaarsArrayT>()), fNotarissen(std::make_unique<NotarissenArrayT>()),
      fInkoopCombinaties(std::make_unique<InkoopCombinatiesArrayT>()),
      fDAtemplates(std::make_unique<DAtemplatesArrayT>())
{
    NatHypoBondAAN.setValue(true);
}

KantoorDataT::~KantoorDataT() = default;

void KantoorDataT::setAdressenBron(KantoorAdressenBronT *aBron)
{
    fMakelaars->setBron(aBron);
    fNotarissen->setBron(aBron);
    fInkoopCombinaties->setBron(aBron);
    fDAtemplates->setBron(aBron);
}

GebruikerDataT *KantoorDataT::getGebruiker(const QString &anInlognaam)
{
    for (int i = 0; i < Gebruikers.getCount(); ++i) {
        if (SameTextI(Gebruikers.getGebruiker(i).Inlognaam.getValue(), anInlognaam))
            return &Gebruikers.getGebruiker(i);
    }
    return nullptr;
}

HKTPTussenpersoonDataT *KantoorDataT::getTussenpersoon(const QString &aNummer)
{
    for (int i = 0; i < HKTPTPS.getCount(); ++i) {
        if (SameTextI(HKTPTPS.getHKTPTussenpersoon(i).HKTPNummer.getValue(), aNummer))
            return &HKTPTPS.getHKTPTussenpersoon(i);
    }
    return nullptr;
}

QString KantoorDataT::getAdresregel() const
{
    QString regel = straatnaam.getValue();
    if (!straatnaam.isNull() && !huisnummer.isNull())
        regel += QLatin1Char(' ');
    regel += huisnummer.getValue().trimmed();
    if (!huisnummer.isNull() && !huisnummertoevoeging.isNull())
        regel += QLatin1Char(' ');
    regel += huisnummertoevoeging.getValue().trimmed();
    return regel;
}

ProvisieDataT &KantoorDataT::addProvisie(const QString &aProductCode)
{
    ProvisieDataT &provisie = ProvisieInfoList.addNew();
    provisie.GUID.setValue(aProductCode);
    const QString code = UpperCaseText(aProductCode);
    for (const ProvisieStandaardT &rij : kProvisieStandaarden) {
        bool past = false;
        for (const char *c : rij.codes)
            past = past || code == QLatin1String(c);
        if (!past)
            continue;
        zetAls(provisie.Basis, rij.basis);
        zetAls(provisie.Doorlopend, rij.doorlopend);
        zetAls(provisie.Uitruil, rij.uitruil);
        zetAls(provisie.Keten, rij.keten);
    }
    return provisie;
}

bool KantoorDataT::bewaarGeheimenVeilig()
{
    bool changed = false;
    for (KantoorGeheimFieldT *field : {&VierlanderPassWord, &NNEKPassWord, &EDRwachtwoord, &NatHypoBondPass, &SYDPass})
        changed = field->bewaarVeilig() || changed;
    return changed;
}
