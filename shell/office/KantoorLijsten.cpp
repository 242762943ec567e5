// The four list editors of the office settings dialog: users, intermediary
// numbers, intermediaries and their groups. They work on the copy of the
// office record that the dialog edits.

#include "core/base/Texts.h"
#include "model/ModelKantoor.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "shell/office/KantoorController.h"
#include "shell/office/KantoorInstellingenForm.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>

namespace {

// Refills a list box with lines in record order and selects the line again.
void vulLijst(QListWidget *aLijst, const QStringList &aRegels, int aSelectie)
{
    aLijst->clear();
    aLijst->addItems(aRegels);
    if (aSelectie >= 0 && aSelectie < aLijst->count())
        aLijst->setCurrentRow(aSelectie);
}

bool vraagVerwijderen()
{
    return MessageBoxEx(KantoorTeksten::kVerwijderen, KantoorTeksten::kBevestiging, MB_YESNO | MB_ICONQUESTION)
           == IDYES;
}

void meld(const QString &aTekst)
{
    MessageBoxEx(aTekst, KantoorTeksten::kMelding, MB_OK);
}

constexpr int kMan = 0; // the sex enumeration's "Man"
constexpr int kVrouw = 1;

} // namespace

// ---- users ----

void KantoorControllerT::vulGebruikers()
{
    QStringList regels;
    const auto &lijst = fBewerking->Gebruikers;
    for (int i = 0; i < lijst.getCount(); ++i) {
        const GebruikerDataT &g = lijst.getGebruiker(i);
        regels << g.Inlognaam.getValue() + QStringLiteral(" (") + g.getVolledigeNaam() + QStringLiteral(" )");
    }
    vulLijst(fForm->lstbxGebruikerSelecteren, regels, fGebruiker);
}

void KantoorControllerT::toonGebruiker()
{
    TfrmKantoorInstellingen &f = *fForm;
    fVult = true;
    const bool gekozen = fGebruiker >= 0 && fGebruiker < fBewerking->Gebruikers.getCount();
    const GebruikerDataT leeg;
    const GebruikerDataT &g = gekozen ? fBewerking->Gebruikers.getGebruiker(fGebruiker) : leeg;
    f.edtUserAchternaam->setText(g.Achternaam.getValue());
    f.edtUserVoorvoegsels->setText(g.Voorvoegsel.getValue());
    f.edtUserVoorletters->setText(g.Voorletters.getValue());
    f.rdbtnMan->setChecked(gekozen && g.Geslacht.getValue() == kMan);
    f.rdbtnVrouw->setChecked(gekozen && g.Geslacht.getValue() == kVrouw);
    f.edtUserEmail->setText(g.Email.getValue());
    f.edtUserTelefoon->setText(g.Telefoon.getValue());
    f.chkbxUserBeheerdersrechten->setChecked(g.Beheerderrechten.getValue());
    f.edtUserInlognaam->setText(g.Inlognaam.getValue());
    // Passwords are kept as hashes: nothing to show; empty means unchanged.
    f.edtUserWachtwoord->clear();
    f.edtUserHerhaalWachtwoord->clear();
    f.edtSNS_SASbediendenummer->setText(g.SNS_SASbediendenummer.getValue());
    // The office's first user keeps its rights and cannot be deleted.
    f.chkbxUserBeheerdersrechten->setEnabled(fGebruiker > 0);
    f.btnGebruikerVerwijderen->setEnabled(fGebruiker > 0);
    fVult = false;
}

bool KantoorControllerT::bewaarGebruiker()
{
    if (fGebruiker < 0 || fGebruiker >= fBewerking->Gebruikers.getCount())
        return true;
    TfrmKantoorInstellingen &f = *fForm;
    GebruikerDataT &g = fBewerking->Gebruikers.getGebruiker(fGebruiker);
    if (f.edtUserInlognaam->text().isEmpty()) {
        meld(KantoorTeksten::kInlognaamLeeg);
        f.edtUserInlognaam->setText(g.Inlognaam.getValue());
    }
    bool goed = true;
    const QString wachtwoord = f.edtUserWachtwoord->text();
    const QString herhaal = f.edtUserHerhaalWachtwoord->text();
    if (!wachtwoord.isEmpty()) {
        if (!(wachtwoord == herhaal && g.checkWachtwoord(wachtwoord))) {
            if (fDiensten.checkNewPassword
                && fDiensten.checkNewPassword(f.edtUserInlognaam->text(), wachtwoord, herhaal, *fBewerking)) {
                g.setWachtwoord(wachtwoord);
            } else {
                meld(KantoorTeksten::kWachtwoordOngeldig);
                goed = false;
            }
        }
    } else if (!herhaal.isEmpty()) {
        meld(KantoorTeksten::kWachtwoordOngeldig);
        goed = false;
    }
    // The other fields are taken whatever became of the password.
    g.Achternaam.setValue(CapitalizeFirst(f.edtUserAchternaam->text()));
    g.Voorvoegsel.setValue(f.edtUserVoorvoegsels->text());
    g.Voorletters.setValue(CapitalizeFirst(f.edtUserVoorletters->text()));
    g.Inlognaam.setValue(CapitalizeFirst(f.edtUserInlognaam->text()));
    if (f.rdbtnMan->isChecked())
        g.Geslacht.setValue(kMan);
    else if (f.rdbtnVrouw->isChecked())
        g.Geslacht.setValue(kVrouw);
    g.Email.setValue(f.edtUserEmail->text());
    g.Telefoon.setValue(f.edtUserTelefoon->text());
    g.Beheerderrechten.setValue(f.chkbxUserBeheerdersrechten->isChecked());
    g.SNS_SASbediendenummer.setValue(f.edtSNS_SASbediendenummer->text());
    return goed;
}

void KantoorControllerT::gebruikerKlik(int aRij)
{
    fForm->grpbxGeselecteerd->setEnabled(true);
    bewaarGebruiker();
    fGebruiker = aRij;
    toonGebruiker();
}

void KantoorControllerT::gebruikerToevoegen()
{
    bewaarGebruiker();
    GebruikerDataT &nieuw = fBewerking->Gebruikers.addNew();
    const QString naam = QStringLiteral("gebruiker") + QString::number(fBewerking->Gebruikers.getCount());
    nieuw.Achternaam.setValue(naam);
    nieuw.Inlognaam.setValue(naam);
    fGebruiker = fBewerking->Gebruikers.getCount() - 1;
    toonGebruiker();
    vulGebruikers();
    fForm->grpbxGeselecteerd->setEnabled(true);
}

void KantoorControllerT::gebruikerVerwijderen()
{
    // The first user of an office is never deleted.
    if (fGebruiker <= 0 || !vraagVerwijderen())
        return;
    fBewerking->Gebruikers.removeAt(fGebruiker);
    --fGebruiker;
    toonGebruiker();
    vulGebruikers();
}

// ---- intermediary numbers ----

void KantoorControllerT::vulTPIDs()
{
    QStringList regels;
    for (int i = 0; i < fBewerking->TPIDs.getCount(); ++i)
        regels << fBewerking->TPIDs.getTPID(i).mijdid.getValue();
    vulLijst(fForm->lstbxTPIDSelecteren, regels, fTPID);
}

void KantoorControllerT::toonTPID()
{
    if (fTPID < 0 || fTPID >= fBewerking->TPIDs.getCount())
        return;
    TfrmKantoorInstellingen &f = *fForm;
    const TPIDDataT &t = fBewerking->TPIDs.getTPID(fTPID);
    // The combo box offers only its items: an unknown name leaves it empty.
    f.cmbxTPIDMij->setCurrentIndex(f.cmbxTPIDMij->findText(t.mijdid.getValue(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    f.edtTPIDArrNr->setText(t.arrangementnaam.getValue());
    f.edtTPIDTPNr->setText(t.tpnummer.getValue());
    f.edtTPIDTPVerzNr->setText(t.tpnummerverzekeraar.getValue());
    vulTPIDs();
}

bool KantoorControllerT::bewaarTPID()
{
    if (fTPID < 0 || fTPID >= fBewerking->TPIDs.getCount())
        return true;
    TfrmKantoorInstellingen &f = *fForm;
    TPIDDataT &t = fBewerking->TPIDs.getTPID(fTPID);
    t.mijdid.setValue(f.cmbxTPIDMij->currentText());
    t.arrangementnaam.setValue(f.edtTPIDArrNr->text());
    t.tpnummer.setValue(f.edtTPIDTPNr->text());
    t.tpnummerverzekeraar.setValue(f.edtTPIDTPVerzNr->text());
    return true;
}

void KantoorControllerT::tpidKlik(int aRij)
{
    fForm->grpbxTPnummerSelected->setEnabled(true);
    bewaarTPID();
    fTPID = aRij;
    toonTPID();
}

void KantoorControllerT::tpidToevoegen()
{
    bewaarTPID();
    fBewerking->TPIDs.addNew().mijdid.setValue(QStringLiteral("<nieuw>"));
    fTPID = fBewerking->TPIDs.getCount() - 1;
    toonTPID();
    vulTPIDs();
    fForm->grpbxTPnummerSelected->setEnabled(true);
}

void KantoorControllerT::tpidVerwijderen()
{
    if (fTPID < 0 || !vraagVerwijderen())
        return;
    fBewerking->TPIDs.removeAt(fTPID);
    --fTPID;
    toonTPID();
    vulTPIDs();
}

// ---- intermediaries ----

int KantoorControllerT::lijstNaarRecord(int aLijstPositie) const
{
    const QListWidgetItem *item = fForm->lstbxHKTPTPselecteren->item(aLijstPositie);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

int KantoorControllerT::recordNaarLijst(int aRecordPositie) const
{
    const QListWidget *lijst = fForm->lstbxHKTPTPselecteren;
    for (int i = 0; i < lijst->count(); ++i)
        if (lijst->item(i)->data(Qt::UserRole).toInt() == aRecordPositie)
            return i;
    return 0;
}

void KantoorControllerT::vulTussenpersonen()
{
    QListWidget *lijst = fForm->lstbxHKTPTPselecteren;
    lijst->clear();
    for (int i = 0; i < fBewerking->HKTPTPS.getCount(); ++i) {
        auto *item = new QListWidgetItem(fBewerking->HKTPTPS.getHKTPTussenpersoon(i).bedrijfsnaam.getValue());
        item->setData(Qt::UserRole, i);
        lijst->addItem(item);
    }
    lijst->sortItems();
    if (fTussenpersoon >= 0 && fTussenpersoon < lijst->count())
        lijst->setCurrentRow(fTussenpersoon);
}

void KantoorControllerT::toonTussenpersoon()
{
    TfrmKantoorInstellingen &f = *fForm;
    fPostcodeTussenpersoonAan = false;
    f.cmbxGroepen->clear();
    for (int i = 0; i < f.lstbxHKTPTPGRPselecteren->count(); ++i)
        f.cmbxGroepen->addItem(f.lstbxHKTPTPGRPselecteren->item(i)->text());
    const int record = fTussenpersoon >= 0 ? lijstNaarRecord(fTussenpersoon) : -1;
    QLineEdit *const edits[] = {f.edtHKTPNaam,      f.edtHKTPStraat, f.edtHKTPHuisnummer, f.edtHKTPtoevoegsel,
                                f.edtHKTPPostcode,  f.edtHKTPPlaats, f.edtHKTPTelefoon,   f.edtHKTPFax,
                                f.edtHKTPEmail,     f.edtHKTPHKTPNummer, f.edtTPnummer,   f.edtHKTPKvKnr,
                                f.edtHKTPFDvergunningnr};
    if (record < 0) {
        for (QLineEdit *e : edits)
            e->clear();
        f.chkbxEmailNotification->setChecked(false);
        f.cmbxGroepen->setCurrentIndex(-1);
        f.grpbxHKTPTPgeselecteerd->setEnabled(false);
    } else {
        const HKTPTussenpersoonDataT &t = fBewerking->HKTPTPS.getHKTPTussenpersoon(record);
        const DataStringFieldT *const velden[] = {&t.bedrijfsnaam, &t.straatnaam, &t.huisnummer,
                                                  &t.huisnummertoevoeging, &t.postcode, &t.plaatsnaam,
                                                  &t.telefoon, &t.fax, &t.email, &t.HKTPNummer, &t.TPNummer,
                                                  &t.KvKnr, &t.FDvergunningNr};
        for (int i = 0; i < int(std::size(edits)); ++i)
            edits[i]->setText(velden[i]->getValue());
        f.chkbxEmailNotification->setChecked(t.HKTPEmailNotification.getValue());
        const int groep = t.HKTPGroepIndex.isNull() ? -1 : t.HKTPGroepIndex.getValue();
        f.cmbxGroepen->setCurrentIndex(groep < f.cmbxGroepen->count() ? groep : -1);
        vulTussenpersonen();
    }
    // What was said of the intermediary shown before goes.
    if (fPostcodeTussenpersoon)
        fPostcodeTussenpersoon->Wis();
    fPostcodeTussenpersoonAan = true;
}

bool KantoorControllerT::bewaarTussenpersoon()
{
    const int record = fTussenpersoon >= 0 ? lijstNaarRecord(fTussenpersoon) : -1;
    if (record < 0 || record >= fBewerking->HKTPTPS.getCount())
        return true;
    TfrmKantoorInstellingen &f = *fForm;
    if (f.edtHKTPNaam->text().isEmpty()) {
        meld(KantoorTeksten::kBedrijfsnaamLeeg);
        f.edtHKTPNaam->setText(QStringLiteral("Bedrijf <") + QString::number(record) + QLatin1Char('>'));
    }
    if (f.edtHKTPHKTPNummer->text().isEmpty()) {
        meld(KantoorTeksten::kHKTPNummerLeeg);
        f.edtHKTPHKTPNummer->setText(QString::number(record));
    }
    HKTPTussenpersoonDataT &t = fBewerking->HKTPTPS.getHKTPTussenpersoon(record);
    t.bedrijfsnaam.setValue(f.edtHKTPNaam->text());
    t.straatnaam.setValue(f.edtHKTPStraat->text());
    t.huisnummer.setValue(f.edtHKTPHuisnummer->text());
    t.huisnummertoevoeging.setValue(f.edtHKTPtoevoegsel->text());
    t.postcode.setValue(f.edtHKTPPostcode->text().trimmed().isEmpty() ? QString() : f.edtHKTPPostcode->text());
    t.plaatsnaam.setValue(f.edtHKTPPlaats->text());
    t.telefoon.setValue(f.edtHKTPTelefoon->text());
    t.fax.setValue(f.edtHKTPFax->text());
    t.email.setValue(f.edtHKTPEmail->text());
    t.HKTPNummer.setValue(f.edtHKTPHKTPNummer->text());
    t.TPNummer.setValue(f.edtTPnummer->text());
    t.HKTPGroepIndex.setValue(f.cmbxGroepen->currentIndex());
    t.HKTPEmailNotification.setValue(f.chkbxEmailNotification->isChecked());
    t.KvKnr.setValue(f.edtHKTPKvKnr->text());
    t.FDvergunningNr.setValue(f.edtHKTPFDvergunningnr->text());
    return true;
}

void KantoorControllerT::tussenpersoonKlik(int aRij)
{
    fForm->grpbxHKTPTPgeselecteerd->setEnabled(true);
    const int record = lijstNaarRecord(aRij);
    bewaarTussenpersoon();
    // A changed name can move lines: the selection follows the record.
    vulTussenpersonen();
    fTussenpersoon = recordNaarLijst(record);
    toonTussenpersoon();
}

void KantoorControllerT::tussenpersoonToevoegen()
{
    bewaarTussenpersoon();
    HKTPTussenpersoonDataT &nieuw = fBewerking->HKTPTPS.addNew();
    const int n = fBewerking->HKTPTPS.getCount() - 1;
    nieuw.bedrijfsnaam.setValue(QStringLiteral("Bedrijf <") + QString::number(n) + QLatin1Char('>'));
    nieuw.HKTPNummer.setValue(QString::number(n));
    nieuw.HKTPGroepIndex.setValue(-1);
    vulTussenpersonen();
    fTussenpersoon = recordNaarLijst(n);
    fForm->grpbxHKTPTPgeselecteerd->setEnabled(true);
    toonTussenpersoon();
}

void KantoorControllerT::tussenpersoonVerwijderen()
{
    if (fTussenpersoon < 0 || !vraagVerwijderen())
        return;
    fBewerking->HKTPTPS.removeAt(lijstNaarRecord(fTussenpersoon));
    --fTussenpersoon;
    vulTussenpersonen();
    toonTussenpersoon();
}

// ---- groups ----

void KantoorControllerT::vulGroepen()
{
    QStringList regels;
    for (int i = 0; i < fBewerking->HKTPTPGRPS.getCount(); ++i)
        regels << fBewerking->HKTPTPGRPS.getHKTPTussenpersoonGroep(i).groepnaam.getValue();
    vulLijst(fForm->lstbxHKTPTPGRPselecteren, regels, fGroep);
}

void KantoorControllerT::toonGroep()
{
    TfrmKantoorInstellingen &f = *fForm;
    if (fGroep < 0 || fGroep >= fBewerking->HKTPTPGRPS.getCount()) {
        f.edtHKTPGRPNaam->clear();
        f.edtHKTPGRPOmschrijving->clear();
        f.grpbxHKTPTPGRPgeselecteerd->setEnabled(false);
        return;
    }
    const HKTPTussenpersoonGroepDataT &g = fBewerking->HKTPTPGRPS.getHKTPTussenpersoonGroep(fGroep);
    f.edtHKTPGRPNaam->setText(g.groepnaam.getValue());
    f.edtHKTPGRPOmschrijving->setText(g.omschrijving.getValue());
    vulGroepen();
}

bool KantoorControllerT::bewaarGroep()
{
    if (fGroep < 0 || fGroep >= fBewerking->HKTPTPGRPS.getCount())
        return true;
    TfrmKantoorInstellingen &f = *fForm;
    if (f.edtHKTPGRPNaam->text().isEmpty()) {
        meld(KantoorTeksten::kGroepnaamLeeg);
        f.edtHKTPGRPNaam->setText(QStringLiteral("Groep <") + QString::number(fGroep) + QLatin1Char('>'));
    }
    HKTPTussenpersoonGroepDataT &g = fBewerking->HKTPTPGRPS.getHKTPTussenpersoonGroep(fGroep);
    g.groepnaam.setValue(f.edtHKTPGRPNaam->text());
    g.omschrijving.setValue(f.edtHKTPGRPOmschrijving->text());
    return true;
}

void KantoorControllerT::groepKlik(int aRij)
{
    fForm->grpbxHKTPTPGRPgeselecteerd->setEnabled(true);
    bewaarGroep();
    fGroep = aRij;
    toonGroep();
}

void KantoorControllerT::groepToevoegen()
{
    bewaarGroep();
    fBewerking->HKTPTPGRPS.addNew().groepnaam.setValue(
        QStringLiteral("Groep <") + QString::number(fBewerking->HKTPTPGRPS.getCount() - 1) + QLatin1Char('>'));
    fGroep = fBewerking->HKTPTPGRPS.getCount() - 1;
    fForm->grpbxHKTPTPGRPgeselecteerd->setEnabled(true);
    toonGroep();
    vulGroepen();
}

void KantoorControllerT::groepVerwijderen()
{
    if (fGroep < 0 || !vraagVerwijderen())
        return;
    // The intermediaries keep pointing at their own group: members of the
    // deleted group get none, those of later groups move one up.
    bewaarTussenpersoon();
    const int weg = fGroep;
    fBewerking->HKTPTPGRPS.removeAt(weg);
    for (int i = 0; i < fBewerking->HKTPTPS.getCount(); ++i) {
        DataIntegerFieldT &index = fBewerking->HKTPTPS.getHKTPTussenpersoon(i).HKTPGroepIndex;
        if (index.isNull())
            continue;
        if (index.getValue() == weg)
            index.setValue(-1);
        else if (index.getValue() > weg)
            index.setValue(index.getValue() - 1);
    }
    --fGroep;
    toonGroep();
    vulGroepen();
    toonTussenpersoon();
}
