#include "pages/inventory/BronRijen.h"

#include "model/ModelVermogen.h"
#include "pages/support/ModelLists.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <algorithm>

namespace {

template <class F> F &bronVeld(DataObjectT &anItem, const char *aName)
{
    auto *field = dynamic_cast<F *>(anItem.getFieldForPath(QString::fromLatin1(aName)));
    if (!field)
        throw ETarvoError(QStringLiteral("%1 heeft geen veld %2.")
                              .arg(anItem.className(), QString::fromLatin1(aName)));
    return *field;
}

DataFloatFieldT &bodembedrag(DataObjectT &anItem)
{
    return bronVeld<DataFloatFieldT>(anItem, "Bodembedrag");
}

// Selects the first entry with the text; the empty entry when none has it.
void kiesTekst(StringControlAdapterT &aLijst, const QString &aTekst)
{
    aLijst.SetText(aTekst);
    if (aLijst.GetItemIndex() < 0 && aLijst.GetItemCount() > 0)
        aLijst.SetItemIndex(0);
}

} // namespace

PageGroupSpecT BronnenGroep(const QString &aCaption, const QString &aBron, const QString &aBodem,
                            const QString &aBodemInfo)
{
    PageGroupSpecT bronnen;
    bronnen.name = QStringLiteral("grpBronnen");
    bronnen.caption = aCaption;
    bronnen.layout = PageGroupSpecT::LayoutT::Numbered;
    bronnen.count = BronRijenT::kRijen;
    bronnen.columns = {
        {QStringLiteral("Bron"), {PageControlKindT::List, aBron, 280}, {}},
        {QStringLiteral("Bodembedrag"), AmountFromZero(aBodem), aBodemInfo},
    };
    return bronnen;
}

DataObjectT *BronLink(DataObjectT &anItem)
{
    return bronVeld<DataLinkFieldT>(anItem, "LinkedObject").getLinkedObject();
}

QString BronTekst(DataObjectT &anItem)
{
    return bronVeld<DataStringFieldT>(anItem, "Omschrijving").getValue();
}

BronRijenT::BronRijenT(const std::array<StringControlAdapterT *, kRijen> &aLijsten,
                       const std::array<FloatControlAdapterT *, kRijen> &aBodems)
    : fLijsten(aLijsten), fBodems(aBodems)
{
}

int BronRijenT::Keuze(int aRij) const
{
    return std::max(0, Lijst(aRij).GetItemIndex());
}

void BronRijenT::MaakLeeg(int aRij)
{
    if (Lijst(aRij).GetItemCount() > 0)
        Lijst(aRij).SetItemIndex(0);
}

void BronRijenT::Vul(DataArrayFieldT &aKandidaten,
                     AnalyseBestaandeVoorzieningenDataT *aVoorzieningen)
{
    aKandidaten.clear();
    QStringList teksten;
    auto kandidaat = [&](DataObjectT &anAsset, const QString &aTekst) {
        DataObjectT &item = aKandidaten.addNew();
        bronVeld<DataLinkFieldT>(item, "LinkedObject").setLinkedObject(&anAsset);
        bronVeld<DataStringFieldT>(item, "Omschrijving").setValue(aTekst);
        bodembedrag(item).setValue(0);
        teksten << aTekst;
    };
    if (aVoorzieningen) {
        AnalyseBestaandeVoorzieningenDataT &v = *aVoorzieningen;
        for (int i = 0; i < v.AantalBestaandeSpaartegoeden.getValue(); ++i) {
            AnalyseHuidigVermogenDataT &tegoed = ItemAt(v.BestaandeSpaartegoeden, i);
            kandidaat(tegoed, tegoed.Omschrijving.getValue());
        }
        for (int i = 0; i < v.AantalBestaandeAandelentegoeden.getValue(); ++i) {
            AnalyseHuidigVermogenDataT &tegoed = ItemAt(v.BestaandeAandelentegoeden, i);
            kandidaat(tegoed, tegoed.Omschrijving.getValue());
        }
        for (int i = 0; i < v.AantalBestaandeBeleggingsRekeningen.getValue(); ++i) {
            BeleggingsrekeningDataT &rekening = ItemAt(v.BestaandeBeleggingsRekeningen, i);
            kandidaat(rekening, rekening.Product.getValue());
        }
    }
    for (StringControlAdapterT *lijst : fLijsten) {
        lijst->ClearItems();
        lijst->AddItem(QString());
        for (const QString &tekst : teksten)
            lijst->AddItem(tekst);
        lijst->SetItemIndex(0);
    }
}

void BronRijenT::Laad(DataArrayFieldT &aBronnen, DataArrayFieldT &aKandidaten)
{
    fGetoond.Clear();
    for (int rij = 0; rij < kRijen; ++rij) {
        MaakLeeg(rij);
        Bodem(rij).Clear();
    }
    for (int rij = 0; rij < std::min(kRijen, aBronnen.getCount()); ++rij) {
        DataObjectT &bron = aBronnen.getObjects(rij);
        fGetoond.Add(bron);
        kiesTekst(Lijst(rij), BronTekst(bron));
        if (DataObjectT *asset = BronLink(bron))
            for (int k = 0; k < aKandidaten.getCount(); ++k)
                if (BronLink(aKandidaten.getObjects(k)) == asset) {
                    Lijst(rij).SetItemIndex(k + 1);
                    break;
                }
        TransferAdapterValue(Bodem(rij), bodembedrag(bron), TransferDirectionT::FieldToControl);
    }
}

void BronRijenT::Bewaar(DataArrayFieldT &aBronnen, DataArrayFieldT &aKandidaten)
{
    QList<int> rijen;
    for (int rij = 0; rij < kRijen; ++rij)
        if (Gekozen(rij) && Keuze(rij) <= aKandidaten.getCount())
            rijen << rij;
    fGetoond.Store(aBronnen, int(rijen.size()), [&](DataObjectT &aBron, int n) {
        const int rij = rijen.at(n);
        DataObjectT &kandidaat = aKandidaten.getObjects(Keuze(rij) - 1);
        bronVeld<DataStringFieldT>(aBron, "Omschrijving").setValue(Lijst(rij).GetText());
        TransferAdapterValue(Bodem(rij), bodembedrag(aBron), TransferDirectionT::ControlToField);
        bronVeld<DataLinkFieldT>(aBron, "LinkedObject").setLinkedObject(BronLink(kandidaat));
    });
}
