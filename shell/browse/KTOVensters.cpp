#include "shell/browse/KTOVensters.h"

#include "core/base/Exceptions.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace ktovenster {

const QString kUitgeschakeld =
    QStringLiteral("De module Klant Tevredenheids Onderzoek (KTO) is uitgeschakeld in de kantoorinstellingen!");
const QString kGeenAbonnement = QStringLiteral("Er is nog geen KTO abonnement ingesteld in de kantoorinstellingen!");

// Runs aWerk on a worker thread and hands its result to aKlaar on the GUI
// thread, only while aDoel still exists. A failure of the work is handed to
// aFout (on the GUI thread, regardless of aDoel) when given, else dropped.
template <class R>
void opAchtergrond(QPointer<QObject> aDoel, std::function<R()> aWerk, std::function<void(const R &)> aKlaar,
                   std::function<void(const QString &, const QString &)> aFout = {})
{
    (void)QtConcurrent::run([aDoel, aWerk = std::move(aWerk), aKlaar = std::move(aKlaar), aFout = std::move(aFout)] {
        try {
            R r = aWerk();
            QMetaObject::invokeMethod(
                qApp, [aDoel, r = std::move(r), aKlaar] { if (aDoel) aKlaar(r); }, Qt::QueuedConnection);
        } catch (const SYDFoutT &e) {
            if (aFout)
                QMetaObject::invokeMethod(
                    qApp, [aFout, k = e.klasse(), t = e.tekst()] { aFout(k, t); }, Qt::QueuedConnection);
        } catch (const std::exception &e) {
            if (aFout)
                QMetaObject::invokeMethod(
                    qApp, [aFout, t = QString::fromUtf8(e.what())] { aFout(QStringLiteral("Exception"), t); },
                    Qt::QueuedConnection);
        }
    });
}

QLabel *label(QWidget *aParent) { return new QLabel(aParent); }

// The "Klant" block: rows "Naam:" and "Email adres:", columns "Client" and
// "Partner".
QGroupBox *klantBlok(QWidget *aParent, QLabel *&cn, QLabel *&ce, QLabel *&pn, QLabel *&pe, QLabel **aPartnerKop)
{
    auto *blok = new QGroupBox(QStringLiteral("Klant"), aParent);
    auto *g = new QGridLayout(blok);
    g->addWidget(new QLabel(QStringLiteral("Cliënt"), blok), 0, 1);
    auto *kop = new QLabel(QStringLiteral("Partner"), blok);
    g->addWidget(kop, 0, 2);
    if (aPartnerKop)
        *aPartnerKop = kop;
    g->addWidget(new QLabel(QStringLiteral("Naam:"), blok), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Email adres:"), blok), 2, 0);
    g->addWidget(cn = label(blok), 1, 1);
    g->addWidget(ce = label(blok), 2, 1);
    g->addWidget(pn = label(blok), 1, 2);
    g->addWidget(pe = label(blok), 2, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    return blok;
}

void vulKlant(const KTOHuishoudenT &h, QLabel *cn, QLabel *ce, QLabel *pn, QLabel *pe)
{
    cn->setText(KTOVolledigeNaam(h.client));
    ce->setText(h.client.Email);
    pn->setText(h.heeftPartner ? KTOVolledigeNaam(h.partner) : QString());
    pe->setText(h.heeftPartner ? h.partner.Email : QString());
    pn->setVisible(h.heeftPartner);
    pe->setVisible(h.heeftPartner);
}

KTOAccountT accountOfGeen(const KTODienstenT &d)
{
    return d.account ? d.account() : KTOAccountT{};
}

} // namespace ktovenster

// ---- windows

TfrmKTO::TfrmKTO(QWidget *aParent) : QDialog(aParent)
{
    setWindowTitle(QStringLiteral("Klant Tevredenheids Onderzoek"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(ktovenster::klantBlok(this, lblClientNaam, lblClientEmail, lblPartnerNaam, lblPartnerEmail, &lblPartnerKop));
    btnVerstuur = new QPushButton(QStringLiteral("Verstuur nieuw onderzoek"), this);
    auto *knop = new QHBoxLayout;
    knop->addWidget(btnVerstuur);
    knop->addStretch();
    v->addLayout(knop);
    lvHistorie = new QTreeWidget(this);
    lvHistorie->setRootIsDecorated(false);
    lvHistorie->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Bestemming"), QStringLiteral("Type"),
                                 QStringLiteral("Onderzoek"), QStringLiteral("Naam onderzoek"),
                                 QStringLiteral("Context"), QStringLiteral("Bedrijfsnaam"),
                                 QStringLiteral("Positionering")});
    lvHistorie->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    lvHistorie->setContextMenuPolicy(Qt::ActionsContextMenu);
    actCriteria = new QAction(QStringLiteral("Criteria bekijken"), lvHistorie);
    lvHistorie->addAction(actCriteria);
    v->addWidget(lvHistorie, 1);
    btnSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    auto *onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(btnSluiten);
    v->addLayout(onder);
    resize(900, 480);
}

TfrmKTOVersturen::TfrmKTOVersturen(QWidget *aParent) : QDialog(aParent)
{
    setWindowTitle(QStringLiteral("Verstuur een Klant Tevredenheids Onderzoek"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(ktovenster::klantBlok(this, lblClientNaam, lblClientEmail, lblPartnerNaam, lblPartnerEmail, nullptr));
    auto *keuze = new QGroupBox(QStringLiteral("Gericht aan:"), this);
    auto *k = new QHBoxLayout(keuze);
    k->addWidget(rbClient = new QRadioButton(QStringLiteral("Cliënt"), keuze));
    k->addWidget(rbPartner = new QRadioButton(QStringLiteral("Partner"), keuze));
    k->addWidget(rbBeiden = new QRadioButton(QStringLiteral("Beiden"), keuze));
    v->addWidget(keuze);
    v->addWidget(new QLabel(QStringLiteral("Onderzoek"), this));
    v->addWidget(lbOnderzoek = new QListWidget(this), 1);
    auto *onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(btnVersturen = new QPushButton(QStringLiteral("Versturen"), this));
    onder->addWidget(btnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this));
    v->addLayout(onder);
    resize(520, 420);
}

TfrmKTOCriteriaLijst::TfrmKTOCriteriaLijst(QWidget *aParent) : QDialog(aParent)
{
    setWindowTitle(QStringLiteral("Klant Tevredenheids Onderzoek | Criteria Lijst"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(lbCriteria = new QListWidget(this), 1);
    auto *onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(btnSluiten = new QPushButton(QStringLiteral("Sluiten"), this));
    v->addLayout(onder);
    connect(btnSluiten, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 360);
}

// ---- the survey window

KTOControllerT::KTOControllerT(KTODienstenT aDiensten, QWidget *aParent) : fDiensten(std::move(aDiensten))
{
    if (!ktovenster::accountOfGeen(fDiensten).aan)
        throw ETarvoError(ktovenster::kUitgeschakeld);
    fForm = new TfrmKTO(aParent);
    fForm->setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(fForm->btnSluiten, &QPushButton::clicked, fForm, &QDialog::accept);
    QObject::connect(fForm->btnVerstuur, &QPushButton::clicked, fForm, [this] { verstuurNieuw(); });
    const auto criteria = [this] {
        try {
            toonCriteria();
        } catch (const ETarvoError &e) {
            if (fDiensten.meld)
                fDiensten.meld(fForm, QApplication::applicationName(), e.message(), KTOMeldingT::Fout);
        }
    };
    QObject::connect(fForm->actCriteria, &QAction::triggered, fForm, criteria);
    QObject::connect(fForm->lvHistorie, &QTreeWidget::itemDoubleClicked, fForm, criteria);
}

KTOControllerT::~KTOControllerT()
{
    delete fForm.data();
}

void KTOControllerT::vul(const NewDossierDataT &aDossier)
{
    fHuishouden = KTOHuishoudenVan(aDossier);
    ktovenster::vulKlant(fHuishouden, fForm->lblClientNaam, fForm->lblClientEmail, fForm->lblPartnerNaam,
             fForm->lblPartnerEmail);
    fForm->lblPartnerKop->setVisible(fHuishouden.heeftPartner);
    laadHistorie();
}

void KTOControllerT::Show(const NewDossierDataT &aDossier)
{
    vul(aDossier);
    fForm->exec();
}

void KTOControllerT::laadHistorie()
{
    fForm->lvHistorie->clear();
    fRecords.clear();
    std::shared_ptr<ISYD> klant = fDiensten.klant ? fDiensten.klant() : nullptr;
    if (!klant)
        return; // not configured: an empty history, nothing called
    const KTOAccountT account = ktovenster::accountOfGeen(fDiensten);
    const std::vector<KTOHistorieAdresT> adressen = KTOHistorieAdressen(fHuishouden);
    QPointer<TfrmKTO> form = fForm;
    // One worker for all addresses; each address's rows are handed over
    // as soon as they are read, so a later failure keeps the earlier rows.
    (void)QtConcurrent::run([this, form, klant, account, adressen] {
        for (const KTOHistorieAdresT &a : adressen) {
            std::vector<KTOHistorieRijT> rijen;
            try {
                rijen = KTOHistorieRijen(klant->getVerzendHistorie(account.naam, account.wachtwoord, a.email),
                                         a.bestemming);
            } catch (...) {
                return; // the load ends silently
            }
            QMetaObject::invokeMethod(
                qApp,
                [this, form, rijen = std::move(rijen)] {
                    if (!form)
                        return; // the window closed before the answer came
                    for (const KTOHistorieRijT &r : rijen) {
                        auto *item = new QTreeWidgetItem(form->lvHistorie, r.kolommen);
                        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
                        item->setData(0, Qt::UserRole, int(fRecords.size()));
                        fRecords.push_back(r.record);
                    }
                    if (form->lvHistorie->topLevelItemCount() > 0)
                        form->lvHistorie->setCurrentItem(form->lvHistorie->topLevelItem(0));
                },
                Qt::QueuedConnection);
        }
    });
}

const VerzendHistorieT &KTOControllerT::geselecteerd() const
{
    const QTreeWidgetItem *item = fForm->lvHistorie->currentItem();
    const int i = item ? item->data(0, Qt::UserRole).toInt() : -1;
    if (!item || !item->isSelected() || i < 0 || i >= int(fRecords.size()))
        throw ETarvoError(QStringLiteral("Er is geen geldig onderzoek geselecteerd!"));
    return fRecords[std::size_t(i)];
}

void KTOControllerT::toonCriteria()
{
    KTOCriteriaLijstControllerT criteria(fDiensten, geselecteerd(), fForm);
    criteria.Show();
}

void KTOControllerT::verstuurNieuw()
{
    KTOVerstuurControllerT verstuur(fDiensten, fHuishouden, fForm);
    verstuur.Show();
}

// ---- the send dialog

KTOVerstuurControllerT::KTOVerstuurControllerT(KTODienstenT aDiensten, KTOHuishoudenT aHuishouden,
                                               QWidget *aParent)
    : fDiensten(std::move(aDiensten)), fHuishouden(std::move(aHuishouden)), fEigenaar(aParent)
{
    fForm = new TfrmKTOVersturen(aParent);
    QObject::connect(fForm->btnAnnuleren, &QPushButton::clicked, fForm, &QDialog::reject);
    QObject::connect(fForm->btnVersturen, &QPushButton::clicked, fForm, [this] {
        try {
            verstuur();
        } catch (const ETarvoError &e) {
            if (fDiensten.meld)
                fDiensten.meld(fForm, QApplication::applicationName(), e.message(), KTOMeldingT::Fout);
        }
    });
}

KTOVerstuurControllerT::~KTOVerstuurControllerT()
{
    delete fForm.data();
}

void KTOVerstuurControllerT::vul()
{
    fForm->lbOnderzoek->clear();
    ktovenster::vulKlant(fHuishouden, fForm->lblClientNaam, fForm->lblClientEmail, fForm->lblPartnerNaam,
             fForm->lblPartnerEmail);
    switch (KTOStandaardKeuze(fHuishouden)) {
    case KTOGerichtAanT::Client:
        fForm->rbClient->setChecked(true);
        break;
    case KTOGerichtAanT::Partner:
        fForm->rbPartner->setChecked(true);
        break;
    case KTOGerichtAanT::Beiden:
        fForm->rbBeiden->setChecked(true);
        break;
    }
    std::shared_ptr<ISYD> klant = fDiensten.klant ? fDiensten.klant() : nullptr;
    if (!klant)
        return;
    const KTOAccountT account = ktovenster::accountOfGeen(fDiensten);
    QPointer<TfrmKTOVersturen> form = fForm;
    ktovenster::opAchtergrond<OnderzoekLijstT>(
        form.data(), [klant, account] { return klant->getOnderzoekLijst(account.naam, account.wachtwoord); },
        [form](const OnderzoekLijstT &aLijst) {
            form->lbOnderzoek->clear();
            for (const OnderzoekT &o : aLijst) {
                auto *item = new QListWidgetItem(KTOOnderzoekItem(o), form->lbOnderzoek);
                item->setData(Qt::UserRole, o.ID);
            }
            if (form->lbOnderzoek->count() > 0)
                form->lbOnderzoek->setCurrentRow(0);
        });
}

void KTOVerstuurControllerT::Show()
{
    vul();
    fForm->exec();
}

KTOGerichtAanT KTOVerstuurControllerT::gerichtAan() const
{
    if (fForm->rbPartner->isChecked())
        return KTOGerichtAanT::Partner;
    if (fForm->rbBeiden->isChecked())
        return KTOGerichtAanT::Beiden;
    return KTOGerichtAanT::Client;
}

void KTOVerstuurControllerT::verstuur()
{
    if (fDiensten.bevestigVersturen && !fDiensten.bevestigVersturen(fForm))
        return;
    const QListWidgetItem *item = fForm->lbOnderzoek->currentItem();
    if (!item)
        throw ETarvoError(QStringLiteral("Er is geen onderzoek gekozen!"));
    const int id = item->data(Qt::UserRole).toInt();
    const KTOVerzendDoelT doel = KTOVerzendDoel(fHuishouden, gerichtAan());
    std::shared_ptr<ISYD> klant = fDiensten.klant ? fDiensten.klant() : nullptr;
    if (!klant)
        throw ETarvoError(kKTONietIngesteld);
    const KTOAccountT account = ktovenster::accountOfGeen(fDiensten);
    // The dialog closes at once; the outcome is reported over the survey
    // window while it is open, else without an owner.
    const QPointer<QWidget> eigenaar = fEigenaar;
    const KTODienstenT diensten = fDiensten;
    const auto meld = [diensten, eigenaar](const QString &aTitel, const QString &aTekst, KTOMeldingT aSoort) {
        if (diensten.meld)
            diensten.meld(eigenaar.data(), aTitel, aTekst, aSoort);
    };
    ktovenster::opAchtergrond<QString>(
        qApp, [klant, account, id, doel] {
            return klant->sendOnderzoek(account.naam, account.wachtwoord, id, doel.email, doel.aanhef);
        },
        [meld, id, doel](const QString &anAntwoord) {
            meld(QStringLiteral("Onderzoek verstuurd"), KTOVerstuurdTekst(id, doel.aanhef, anAntwoord),
                 KTOMeldingT::Informatie);
        },
        [meld](const QString &aKlasse, const QString &aTekst) {
            meld(QStringLiteral("Fout bij versturen"), KTOVerzendFoutTekst(aKlasse, aTekst), KTOMeldingT::Fout);
        });
    fForm->accept();
}

// ---- the criteria window

KTOCriteriaLijstControllerT::KTOCriteriaLijstControllerT(KTODienstenT aDiensten, const VerzendHistorieT &aRecord,
                                                         QWidget *aParent)
    : fDiensten(std::move(aDiensten)), fRecord(aRecord)
{
    fForm = new TfrmKTOCriteriaLijst(aParent);
}

KTOCriteriaLijstControllerT::~KTOCriteriaLijstControllerT()
{
    delete fForm.data();
}

void KTOCriteriaLijstControllerT::vul()
{
    fForm->lbCriteria->clear();
    fForm->lbCriteria->addItems(fRecord.Onderzoek.Criteria);
    if (fForm->lbCriteria->count() > 0)
        fForm->lbCriteria->setCurrentRow(0);
    // A sign of life to the service; its answer and any failure are of no
    // concern to the window.
    std::shared_ptr<ISYD> klant = fDiensten.klant ? fDiensten.klant() : nullptr;
    if (klant)
        ktovenster::opAchtergrond<QString>(
            fForm.data(), [klant] { return klant->echoTest(QStringLiteral("test")); }, [](const QString &) {});
}

void KTOCriteriaLijstControllerT::Show()
{
    vul();
    fForm->exec();
}

// ---- the results

bool KTOResultatenControllerT::Download(const KTODienstenT &d, bool anOpenen, QWidget *aParent)
{
    const KTOAccountT account = ktovenster::accountOfGeen(d);
    if (!account.aan)
        throw ETarvoError(ktovenster::kGeenAbonnement);
    std::unique_ptr<ISYD> klant = d.klant ? d.klant() : nullptr;
    if (!klant)
        throw ETarvoError(kKTONietIngesteld);
    const QString map = d.documentenMap ? d.documentenMap() : QString();
    const QString voorstel = QDir(map).filePath(KTOResultatenBestandsnaam(QDate::currentDate()));
    const QString pad = d.kiesBestand ? d.kiesBestand(aParent, voorstel) : QString();
    if (pad.isEmpty())
        return false;
    const auto meld = [&](const QString &aTekst) {
        if (d.meld)
            d.meld(aParent, QApplication::applicationName(), aTekst, KTOMeldingT::Fout);
    };
    try {
        const QByteArray zip = klant->getOnderzoeksData(account.naam, account.wachtwoord);
        QSaveFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly) || bestand.write(zip) != zip.size() || !bestand.commit())
            throw ETarvoError(QStringLiteral("Het bestand %1 kan niet worden geschreven: %2")
                                  .arg(QDir::toNativeSeparators(pad), bestand.errorString()));
    } catch (const SYDFoutT &e) {
        meld(e.isSoapFout() ? e.tekst()
                            : QStringLiteral("Fout bij ophalen of opslaan: [") + e.klasse() + QStringLiteral("] ") +
                                  e.tekst());
        return false;
    } catch (const ETarvoError &e) {
        meld(QStringLiteral("Fout bij ophalen of opslaan: [EInOutError] ") + e.message());
        return false;
    }
    if (anOpenen && d.openBestand)
        d.openBestand(pad);
    return true;
}

// ---- the program's services

KTODienstenT KTOProgrammaDiensten()
{
    KTODienstenT d;
    d.account = [] {
        KTOAccountT a;
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        if (KantoorDataT *k = database ? database->getKantoor() : nullptr) {
            a.aan = k->SYDAan.getValue();
            a.naam = k->SYDNaam.getValue();
            a.wachtwoord = k->SYDPass.getGeheim();
        }
        return a;
    };
    d.klant = [] { return GetISYD(); };
    d.bevestigVersturen = [](QWidget *aParent) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Bevestig"),
                        QStringLiteral("Wilt u het onderzoek versturen?"), QMessageBox::Yes | QMessageBox::No,
                        aParent);
        box.setDefaultButton(QMessageBox::No);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        return box.exec() == QMessageBox::Yes;
    };
    d.meld = [](QWidget *aParent, const QString &aTitel, const QString &aTekst, KTOMeldingT aSoort) {
        QMessageBox box(aSoort == KTOMeldingT::Fout ? QMessageBox::Critical : QMessageBox::Information, aTitel, aTekst,
                        QMessageBox::Ok, aParent);
        box.exec();
    };
    d.kiesBestand = [](QWidget *aParent, const QString &aVoorstel) {
        return QFileDialog::getSaveFileName(aParent, QString(), aVoorstel, QStringLiteral("Zip-bestand (*.zip)"));
    };
    d.openBestand = [](const QString &aPad) { QDesktopServices::openUrl(QUrl::fromLocalFile(aPad)); };
    d.documentenMap = [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); };
    return d;
}
