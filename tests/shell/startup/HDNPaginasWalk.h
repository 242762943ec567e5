#pragma once

// The adviser's road through the data pages of the HDN process to its send
// page: on each page what the lender requires is filled in (a choice gets
// its first offered value, an amount 0, a text, a number, today's date),
// the applicants are jointly liable, the reward follows the construction's
// commission, and the adviser goes forward. When a send asks her name as
// the lender's contact person she types it.

#include "core/base/Clock.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/hdn/DialogContactpersoon.h"
#include "pages/hdn/HDNProces.h"
#include "persistence/BDEBrowse.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/FormRunner.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

namespace hdn_walk {

// Types the adviser's name into the send's question for the contact
// person over what it offers, as she would, and presses OK; the dialog's
// answer.
inline int beantwoordContactpersoon(TdlgContactpersoon &aDialoog, const QString &anAchternaam = QStringLiteral("Visser"),
                                    const QString &aVoorletters = QStringLiteral("A."))
{
    for (auto [veld, tekst] : {std::pair{aDialoog.edtAchternaam(), anAchternaam},
                               std::pair{aDialoog.edtVoorletters(), aVoorletters}}) {
        veld->setFocus();
        veld->selectAll();
        QTest::keyClick(veld, Qt::Key_Backspace);
        QTest::keyClicks(veld, tekst);
    }
    QTest::mouseClick(aDialoog.btnOk(), Qt::LeftButton);
    return aDialoog.result();
}

// The logged-in office's record as its row in the office database holds
// it, read afresh beside the program's own; none without one.
inline std::unique_ptr<BDEObjectTreeStorageT> opgeslagenKantoor()
{
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
    KantoorDataT *huidig = database ? database->getKantoor() : nullptr;
    if (!huidig)
        return nullptr;
    auto filter = std::make_unique<BDEBrowseFilterT>();
    filter->addExactConstraint(QStringLiteral("KantoorId"), huidig->kantoorId.getValue().toUpper());
    auto browser = database->browse(std::move(filter));
    browser->next();
    return browser->getIdentifier() ? database->readStorage(*browser->getIdentifier()) : nullptr;
}

// While it lives, the send's question for the contact person (the
// logged-in office user, else the first, has no surname or initials on a
// fresh installation) is answered with the adviser's name, "Visser" and
// "A.", after checking that it offers what the office record holds. Every
// other window goes to the runner before it; a runner made later answers
// them all itself and passes this question here through run().
// Answering, the send saves the office record, and with it what the test
// set on it directly (its folders, numbers): at its end the office
// database gets back the row it held when this was made, for the tests
// after it.
class ContactpersoonAntwoordT final : public FormRunnerT
{
public:
    ContactpersoonAntwoordT(KantoorDataT &aKantoor, const QString &anInlognaam)
        : fKantoor(aKantoor), fInlognaam(anInlognaam), fRij(opgeslagenKantoor()), fVorige(SetFormRunner(this))
    {
    }
    ~ContactpersoonAntwoordT() override
    {
        SetFormRunner(fVorige);
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        KantoorDataT *huidig = database ? database->getKantoor() : nullptr;
        const auto *rij = fRij ? dynamic_cast<const KantoorDataT *>(fRij->getObject()) : nullptr;
        if (fGevraagd > 0 && huidig && rij) {
            huidig->assign(*rij);
            database->saveKantoor();
        }
    }
    ContactpersoonAntwoordT(const ContactpersoonAntwoordT &) = delete;
    ContactpersoonAntwoordT &operator=(const ContactpersoonAntwoordT &) = delete;

    int run(QDialog &aForm) override
    {
        auto *vraag = qobject_cast<TdlgContactpersoon *>(&aForm);
        if (!vraag)
            return fVorige ? fVorige->run(aForm) : int(QDialog::Rejected);
        ++fGevraagd;
        if (const GebruikerDataT *gebruiker = contactGebruiker()) {
            EXPECT_EQ(vraag->edtAchternaam()->text(), gebruiker->Achternaam.getValue().trimmed());
            EXPECT_EQ(vraag->edtVoorletters()->text(), gebruiker->Voorletters.getValue().trimmed());
        }
        return beantwoordContactpersoon(*vraag);
    }
    QString openFileName(const OpenFileRequestT &aRequest) override
    {
        return fVorige ? fVorige->openFileName(aRequest) : QString();
    }
    // How often the question came.
    int gevraagd() const { return fGevraagd; }

private:
    const GebruikerDataT *contactGebruiker() const
    {
        if (const GebruikerDataT *gebruiker = fKantoor.getGebruiker(fInlognaam))
            return gebruiker;
        return fKantoor.Gebruikers.getCount() > 0 ? &fKantoor.Gebruikers.getGebruiker(0) : nullptr;
    }

    KantoorDataT &fKantoor;
    QString fInlognaam;
    std::unique_ptr<BDEObjectTreeStorageT> fRij;
    FormRunnerT *fVorige;
    int fGevraagd = 0;
};

// The adviser names herself as the contact person when the send asks: keep
// the answer while the sends run.
[[nodiscard]] inline std::unique_ptr<ContactpersoonAntwoordT> noemContactpersoon(KantoorDataT &aKantoor,
                                                                                const QString &anInlognaam)
{
    return std::make_unique<ContactpersoonAntwoordT>(aKantoor, anInlognaam);
}

inline void vulVerplicht(ViewPlaneT &aPlane)
{
    for (int i = 0; i < aPlane.getControlCount(); ++i) {
        ControlAdapterT *a = aPlane.getControls(i);
        auto *simple = dynamic_cast<SimpleDataControlAdapterT *>(a);
        if (!simple || !a->IsRequired() || !a->GetEnabled() || !a->GetVisible() || !simple->IsEmpty())
            continue;
        if (auto *keuze = dynamic_cast<EnumerationControlAdapterT *>(a))
            keuze->SelectFirst();
        else if (auto *bedrag = dynamic_cast<FloatControlAdapterT *>(a))
            bedrag->SetValue(0);
        else if (auto *getal = dynamic_cast<IntegerControlAdapterT *>(a))
            getal->SetValue(1);
        else if (auto *datum = dynamic_cast<DateTimeControlAdapterT *>(a))
            datum->SetValue(std::floor(Now()));
        else if (auto *tekst = dynamic_cast<StringControlAdapterT *>(a))
            tekst->SetText(QStringLiteral("Almere"));
    }
}

// Fills the shown HDN data page; false on any other page.
inline bool vulHDNPagina(WizardPageControllerT *aPage, NewDossierDataT &aDossier)
{
    if (auto *h = dynamic_cast<HDNHeaderPageControllerT *>(aPage)) {
        HDNHeaderViewPlaneT &p = h->Plane();
        if (p.Adviesmatch->IsEmpty()) {
            p.Adviesmatch->SetValue(0);
            h->Changed(p.Adviesmatch);
        }
        const HypotheekBerekeningItemDataT *b = aDossier.getHypotheekBerekening();
        if (p.BeloningVariant->GetEnabled() && p.BeloningVariant->GetAllowedValues().count() > 1)
            p.BeloningVariant->SetValue(b && b->getAfsluitprovisie() > 0 ? 1 : 0);
        vulVerplicht(p);
        return true;
    }
    if (auto *o = dynamic_cast<HDNOnderpandPageControllerT *>(aPage)) {
        HDNOnderpandViewPlaneT &p = o->Plane();
        if (p.VerbouwDepot->IsEmpty()) {
            p.VerbouwDepot->SetValue(1);
            o->Changed(p.VerbouwDepot);
        }
        vulVerplicht(p);
        return true;
    }
    if (auto *a = dynamic_cast<HDNAanvragerPageControllerT *>(aPage)) {
        HDNAanvragerViewPlaneT &p = a->Plane();
        for (HDNAanvragerPersoonT *r : {&p.Client, &p.Partner})
            if (r->HoofdAanspr->GetEnabled())
                r->HoofdAanspr->SetValue(true);
        vulVerplicht(p);
        return true;
    }
    if (auto *w = dynamic_cast<HDNWerkgeverPageControllerT *>(aPage)) {
        vulVerplicht(w->Plane());
        return true;
    }
    return false;
}

} // namespace hdn_walk
