#include "modules/savingscheck/Bankpakket.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "exchange/knab/KnabData.h"
#include "exchange/knab/KnabService.h"
#include "model/ModelDossier.h"
#include "model/ModelLosseProducten.h"
#include "products/calculationservice/SoapKlant.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

#define BANK_VELD(naam) [](BankpakketDataT &b) -> DataSimpleFieldT & { return b.naam; }

const BankInvoerT kPriveInvoer[] = {
    {"edtNrGezamelijkRekeningen", "Aantal gezamenlijke rekeningen", false, BANK_VELD(NrGezamelijkRekeningen)},
    {"edtNrGezamelijkPassen", "Aantal betaalpassen gezamenlijke rekeningen", false, BANK_VELD(NrGezamelijkPassen)},
    {"edtNrClientRekeningen", "Aantal persoonlijke rekeningen", false, BANK_VELD(NrClientRekeningen)},
    {"edtNrClientPassen", "Aantal persoonlijke betaalpassen", false, BANK_VELD(NrClientPassen)},
    {"edtNrCreditcards", "Totaal aantal creditcards", false, BANK_VELD(NrGezamelijkCreditcards)},
    {"edtCreditSaldo", "U heeft gemiddeld een creditsaldo van", true, BANK_VELD(GemiddeldCreditSaldo)},
    {"edtDebetSaldo", "Als u rood staat is dat voor een bedrag van", true, BANK_VELD(GemiddeldDebetSaldo)},
    {"edtDagenDebet", "Aantal dagen per maand dat u rood staat", false, BANK_VELD(GemiddeldAantalDagenDebet)},
    {"edtSpaarbedrag", "Spaarproduct met een saldo van", true, BANK_VELD(Spaarbedrag)},
};

const BankInvoerT kZakelijkInvoer[] = {
    {"edtZakelijkAantalRekeningen", "Aantal zakelijke rekeningen", false, BANK_VELD(ZakelijkAantalRekeningen)},
    {"edtZakelijkAantalbankpassen", "Aantal betaalpassen", false, BANK_VELD(ZakelijkAantalbankpassen)},
    {"edtZakelijkTransacties", "Te verwachten gemiddeld aantal transacties per maand", false,
     BANK_VELD(ZakelijkTransacties)},
    {"edtZakelijkAantalCreditcards", "Aantal creditcards", false, BANK_VELD(ZakelijkAantalCreditcards)},
    {"edtZakelijkSaldo", "U heeft gemiddeld een creditsaldo van", true, BANK_VELD(ZakelijkSaldo)},
    {"edtZakelijkSpaar", "Spaarproduct met een saldo van", true, BANK_VELD(ZakelijkSpaar)},
};

#undef BANK_VELD

QColor bankVerplichtKleur()
{
    const quint32 bgr = EnvironmentInstellingenObjectT::getInstance().getVerplichtKleur();
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

PageFormSpecT bankFormSpec(std::span<const BankInvoerT> someInvoer)
{
    PageGroupSpecT groep;
    groep.name = QStringLiteral("grpbxInvoer");
    groep.caption = QStringLiteral("Uw situatie");
    for (const BankInvoerT &i : someInvoer) {
        PageControlSpecT c{i.bedrag ? PageControlKindT::Amount : PageControlKindT::Number, QLatin1String(i.naam)};
        c.currency = i.bedrag;
        c.digits = i.bedrag ? 9 : 4;
        groep.rows.push_back({QString::fromUtf8(i.caption), c, {}, {}, {}});
    }
    return {groep};
}

// The remark of a result for the message box: name, CR, the trimmed message.
QString bankOpmerking(const QString &aNaam, const QString &aFoutmelding)
{
    return aNaam + QStringLiteral("\r") + aFoutmelding.trimmed();
}

} // namespace

// ---- the form and the view ---------------------------------------------

TfrmBankpakket::TfrmBankpakket(std::span<const BankInvoerT> someInvoer, const BankGridOpzetT &anOpzet,
                               QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, bankFormSpec(someInvoer)))
{
    setObjectName(QStringLiteral("frmBankpakket"));
    QWidget *paneel = referentiePanel();
    auto *stapel = qobject_cast<QBoxLayout *>(paneel->layout());
    if (!stapel)
        stapel = new QVBoxLayout(paneel);
    // The results take the room below the inputs.
    if (QLayoutItem *laatste = stapel->count() > 0 ? stapel->itemAt(stapel->count() - 1) : nullptr;
        laatste && laatste->spacerItem()) {
        stapel->removeItem(laatste);
        delete laatste;
    }
    // The check box of a wished financial plan stays hidden and unchecked:
    // the service is never asked for one.
    auto *plan = new QCheckBox(QStringLiteral("Financieel plan gewenst"), paneel);
    plan->setObjectName(QStringLiteral("chkFinancieelPlan"));
    plan->setVisible(false);
    lblMelding = new QLabel(paneel);
    lblMelding->setObjectName(QStringLiteral("lblMelding"));
    lblMelding->setStyleSheet(QStringLiteral("color: #B00000;"));
    lblMelding->setWordWrap(true);
    lblMelding->setVisible(false);
    stapel->addWidget(lblMelding);
    pcResultaten = new QTabWidget(paneel);
    pcResultaten->setObjectName(QStringLiteral("pcResultaten"));
    grdResultaten = new QTableView(pcResultaten);
    grdResultaten->setObjectName(QStringLiteral("grdResultaten"));
    chtResultaten = new QChartView(pcResultaten);
    chtResultaten->setObjectName(QStringLiteral("chtResultaten"));
    chtResultaten->setRenderHint(QPainter::Antialiasing);
    chtResultaten->setMinimumHeight(20 * anOpzet.rijen + 25);
    ZetBankGrafiekOp(*chtResultaten->chart());
    pcResultaten->addTab(grdResultaten, QStringLiteral("Resultaten in getallen"));
    pcResultaten->addTab(chtResultaten, QStringLiteral("Resultaten in grafiek"));
    pcResultaten->setCurrentIndex(0);
    stapel->addWidget(pcResultaten, 1);
}

QChart *TfrmBankpakket::Grafiek() const { return chtResultaten->chart(); }

BankpakketViewPlaneT::BankpakketViewPlaneT(const QString &aPageCode, std::span<const BankInvoerT> someInvoer,
                                           const BankGridOpzetT &anOpzet)
    : ViewPlaneT(new TfrmBankpakket(someInvoer, anOpzet), true, aPageCode)
{
    fForm = static_cast<TfrmBankpakket *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    for (const BankInvoerT &i : someInvoer) {
        const QString naam = QLatin1String(i.naam);
        SimpleDataControlAdapterT *a = nullptr;
        if (i.bedrag)
            a = AddFloat(c.find(naam), c.label(naam));
        else
            a = AddInteger(c.find(naam), c.label(naam));
        fInvoer[naam] = a;
    }
    fGrid = new BankGridModelT(anOpzet, fForm);
    fForm->grdResultaten->setModel(fGrid);
    fForm->grdResultaten->setItemDelegate(new BankGridDelegateT(anOpzet, bankVerplichtKleur(), fForm->grdResultaten));
    ZetBankGridOp(*fForm->grdResultaten, anOpzet);
}

IntegerControlAdapterT *BankpakketViewPlaneT::Aantal(const char *aNaam) const
{
    return dynamic_cast<IntegerControlAdapterT *>(Invoer(aNaam));
}

FloatControlAdapterT *BankpakketViewPlaneT::Bedrag(const char *aNaam) const
{
    return dynamic_cast<FloatControlAdapterT *>(Invoer(aNaam));
}

bool BankpakketViewPlaneT::IsInvoer(const ControlAdapterT *anAdapter) const
{
    for (const auto &[naam, a] : fInvoer)
        if (a == anAdapter)
            return true;
    return false;
}

// ---- what both pages share ---------------------------------------------

BankpakketPaginaBasisT::BankpakketPaginaBasisT(QString aTitel, QString anOmschrijving, QString aPageCode,
                                               std::span<const BankInvoerT> someInvoer, BankGridOpzetT anOpzet)
    : PlanePageControllerT(std::move(aTitel), std::move(anOmschrijving)), fPageCode(std::move(aPageCode)),
      fInvoer(someInvoer), fOpzet(std::move(anOpzet))
{
}

std::unique_ptr<WizardPageViewT> BankpakketPaginaBasisT::CreateView()
{
    auto plane = std::make_unique<BankpakketViewPlaneT>(fPageCode, fInvoer, fOpzet);
    QObject::connect(plane->Form().grdResultaten, &QTableView::clicked, plane->Form().grdResultaten,
                     [this](const QModelIndex &anIndex) { GridSelectCell(anIndex.row(), anIndex.column()); });
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

BankpakketDataT *BankpakketPaginaBasisT::pakket() const
{
    if (!fDossier)
        return nullptr;
    if (fDossier->Bankpakket.getCount() == 0)
        fDossier->Bankpakket.addNew();
    return &fDossier->Bankpakket.getItems(0);
}

void BankpakketPaginaBasisT::transfer(TransferDirectionT aRichting)
{
    BankpakketDataT *b = pakket();
    if (!b)
        return;
    for (const BankInvoerT &i : fInvoer)
        TransferAdapterValue(*Plane().Invoer(i.naam), i.veld(*b), aRichting);
}

void BankpakketPaginaBasisT::SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening)
{
    fDossier = aDossier;
    fBerekening = aBerekening;
    GetView();
    fBezig = true;
    transfer(TransferDirectionT::FieldToControl);
    ZetStandaarden();
    fBezig = false;
    AfterChange();
    SetModified(false);
}

void BankpakketPaginaBasisT::GetData() { transfer(TransferDirectionT::ControlToField); }

void BankpakketPaginaBasisT::Laad(const BesparenPaginaDataT &aData) { SetData(aData.dossier, aData.berekening); }

QString BankpakketPaginaBasisT::Bewaar()
{
    GetData();
    return {};
}

void BankpakketPaginaBasisT::Changed(ControlAdapterT *anAdapter)
{
    if (fBezig)
        return;
    PlanePageControllerT::Changed(anAdapter);
}

void BankpakketPaginaBasisT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    if (Plane().IsInvoer(anAdapter))
        Bereken();
}

int BankpakketPaginaBasisT::Aantal(const char *aNaam) const
{
    IntegerControlAdapterT *a = const_cast<BankpakketPaginaBasisT *>(this)->Plane().Aantal(aNaam);
    return a->IsEmpty() ? 0 : a->GetValue();
}

double BankpakketPaginaBasisT::Bedrag(const char *aNaam) const
{
    FloatControlAdapterT *a = const_cast<BankpakketPaginaBasisT *>(this)->Plane().Bedrag(aNaam);
    return a->IsEmpty() ? 0.0 : a->GetValue();
}

QString BankpakketPaginaBasisT::Melding() const
{
    return const_cast<BankpakketPaginaBasisT *>(this)->Plane().Form().lblMelding->text();
}

void BankpakketPaginaBasisT::ZetMelding(const QString &aMelding)
{
    QLabel *l = Plane().Form().lblMelding;
    l->setText(aMelding);
    l->setVisible(!aMelding.isEmpty());
}

void BankpakketPaginaBasisT::LeegKolommen(int vanRij)
{
    Plane().Grid().LeegKolommen(vanRij, 1, fOpzet.kolommen - 1);
    fOpmerkingen = QStringList(fOpzet.kolommen, QString());
}

void BankpakketPaginaBasisT::LeegResultaten(const QString &aMelding)
{
    LeegKolommen(0);
    VulBankGrafiek(*Plane().Form().Grafiek(), {});
    ZetMelding(aMelding);
}

void BankpakketPaginaBasisT::VulKolom(int aKolom, const QString &aNaam, const QStringList &someTeksten)
{
    BankGridModelT &g = Plane().Grid();
    g.ZetTekst(0, aKolom, aNaam);
    for (int i = 0; i < someTeksten.size() && i + 1 < fOpzet.rijen; ++i)
        g.ZetTekst(i + 1, aKolom, someTeksten.at(i));
}

void BankpakketPaginaBasisT::ZetOpmerking(int aKolom, int aRij, const QString &aNaam, const QString &aFoutmelding)
{
    Plane().Grid().ZetTekst(aRij, aKolom,
                            aFoutmelding.trimmed().isEmpty() ? QStringLiteral("-") : QStringLiteral("<klik>"));
    fOpmerkingen[aKolom] = bankOpmerking(aNaam, aFoutmelding);
}

void BankpakketPaginaBasisT::GridSelectCell(int aRij, int aKolom)
{
    if (aRij != fOpzet.opmerkingRij || aKolom < 1 || aKolom >= fOpzet.kolommen)
        return;
    const QString tekst = Plane().Grid().Tekst(aRij, aKolom);
    if (tekst.isEmpty() || tekst == QLatin1String("-"))
        return;
    ShowMelding(fOpmerkingen.value(aKolom));
}

// ---- BP.1 ----------------------------------------------------------------

namespace {

constexpr int kPriveResultaten = 10;
constexpr int kPriveReferentie = 10;
constexpr int kPriveStaven = 9;

// The value rows 1-10 of BP.1, in the grid's order.
constexpr TKnabOutBankdata::VeldT kPriveRijen[] = {
    TKnabOutBankdata::PakketKosten,       TKnabOutBankdata::ExtraBetaalpas,    TKnabOutBankdata::ExtraBetaalRekening,
    TKnabOutBankdata::CreditCard,         TKnabOutBankdata::RenteBetaalrekening, TKnabOutBankdata::DebetRente,
    TKnabOutBankdata::GemisteDebetRente,  TKnabOutBankdata::RenteSpaarrekening, TKnabOutBankdata::GemisteCreditrente,
    TKnabOutBankdata::TotaleKosten,
};

// The answer text of one call, or the page's message in aMelding.
template <class Roep> bool bankVraag(Roep aRoep, QString &anUit, QString &aMelding)
{
    std::unique_ptr<IKnabservice> dienst = GetIKnabservice();
    if (!dienst) {
        aMelding = kKnabserviceNietIngesteld;
        return false;
    }
    try {
        aRoep(*dienst, anUit);
        return true;
    } catch (const soap::SoapFoutT &e) {
        aMelding = e.tekst();
    } catch (const std::exception &e) {
        aMelding = QString::fromUtf8(e.what());
    }
    return false;
}

} // namespace

BankpakketPageControllerT::BankpakketPageControllerT()
    : BankpakketPaginaBasisT(QStringLiteral("Vergelijking bankpakketten"),
                             QStringLiteral("Hier kunt u bankpakketten vergelijken voor uw situatie."),
                             QStringLiteral("BP.1"), kPriveInvoer, GridOpzet())
{
}

const BankGridOpzetT &BankpakketPageControllerT::GridOpzet()
{
    static const BankGridOpzetT opzet{
        13,
        11,
        230,
        QStringLiteral("Kosten per maand"),
        {QStringLiteral("Pakketkosten"), QStringLiteral("Extra betaalpas"),
         QStringLiteral("Extra betaalrekening (zonder pas)"), QStringLiteral("Creditcard"),
         QStringLiteral("Rente op betaalrekening"), QStringLiteral("Debettrente"),
         QStringLiteral("Gemiste debetrente door autom. aanvullen"), QStringLiteral("Rente spaarrekening"),
         QStringLiteral("Gemiste spaarrente door autom aanvullen"),
         QStringLiteral("Totaal bedrag (opbrengsten minus kosten)"), QStringLiteral("Nadeel t.o.v. Knab plusrekening"),
         QStringLiteral("Opmerking")},
        11,
        10,
        12,
    };
    return opzet;
}

void BankpakketPageControllerT::ZetStandaarden()
{
    for (const char *naam : {"edtNrGezamelijkRekeningen", "edtNrGezamelijkPassen"})
        if (Plane().Aantal(naam)->IsEmpty())
            Plane().Aantal(naam)->SetValue(1);
}

void BankpakketPageControllerT::AfterChange()
{
    // A pass count only while there are accounts of its kind; a disabled
    // count is cleared.
    const std::pair<const char *, const char *> paren[] = {{"edtNrGezamelijkRekeningen", "edtNrGezamelijkPassen"},
                                                            {"edtNrClientRekeningen", "edtNrClientPassen"}};
    const bool bezig = fBezig;
    fBezig = true;
    for (const auto &[rekeningen, passen] : paren) {
        IntegerControlAdapterT *pas = Plane().Aantal(passen);
        const bool aan = Aantal(rekeningen) > 0;
        pas->SetEnabled(aan);
        if (!aan && !pas->IsEmpty())
            pas->Clear();
    }
    fBezig = bezig;
}

void BankpakketPageControllerT::Bereken()
{
    TKnabInputdata in;
    const std::pair<TKnabInputdata::VeldT, const char *> aantallen[] = {
        {TKnabInputdata::AantalGezamenlijkeRekeningen, "edtNrGezamelijkRekeningen"},
        {TKnabInputdata::AantalGezamenlijkeBetaalpassen, "edtNrGezamelijkPassen"},
        {TKnabInputdata::AantalPersoonlijkerekeningen, "edtNrClientRekeningen"},
        {TKnabInputdata::AantalPersoonlijkebetaalpassen, "edtNrClientPassen"},
        {TKnabInputdata::AantalCreditcard, "edtNrCreditcards"},
        {TKnabInputdata::AantalDagenDebet, "edtDagenDebet"},
    };
    for (const auto &[veld, naam] : aantallen)
        in.SetWaarde(veld, Aantal(naam));
    in.SetWaarde(TKnabInputdata::CreditSaldo, TKnabInputdataBase::Euros(Bedrag("edtCreditSaldo")));
    in.SetWaarde(TKnabInputdata::DebetSaldo, TKnabInputdataBase::Euros(Bedrag("edtDebetSaldo")));
    in.SetWaarde(TKnabInputdata::SaldoSpaarrekening, TKnabInputdataBase::Euros(Bedrag("edtSpaarbedrag")));

    QString uitTekst;
    QString melding;
    BeginWait();
    const bool ok = bankVraag([&](IKnabservice &d, QString &uit) { d.Calculate(in.ToXML(), uit); }, uitTekst, melding);
    EndWait();
    if (!ok) {
        LeegResultaten(melding);
        return;
    }
    TKnabOutputData uit;
    if (!uit.FromXML(uitTekst)) {
        LeegResultaten(uit.Foutmelding);
        return;
    }
    ZetMelding(QString());
    LeegKolommen(0);
    const bool referentie = uit.Ontvangen(kPriveReferentie);
    const double r = referentie ? uit.Resultaat(kPriveReferentie).Getal(TKnabOutBankdata::TotaleKosten) : 0.0;
    std::vector<BankStaafT> staven;
    for (int k = 1; k <= kPriveResultaten; ++k) {
        if (!uit.Ontvangen(k)) {
            VulKolom(k, QString(), QStringList(GridOpzet().rijen - 1, QStringLiteral("-")));
            continue;
        }
        const TKnabOutBankdata &b = uit.Resultaat(k);
        const double totaal = b.Getal(TKnabOutBankdata::TotaleKosten);
        QStringList teksten;
        for (TKnabOutBankdata::VeldT veld : kPriveRijen)
            teksten << BedragOfStreepje(-b.Getal(veld));
        teksten << (referentie ? BedragOfStreepje(totaal - r) : QString());
        VulKolom(k, b.Naam, teksten);
        ZetOpmerking(k, GridOpzet().opmerkingRij, b.Naam, b.Foutmelding);
        if (referentie && k <= kPriveStaven)
            staven.push_back({b.Naam, (totaal - r) * 12.0});
    }
    VulBankGrafiek(*Plane().Form().Grafiek(), staven);
}

// ---- BP.2 ----------------------------------------------------------------

namespace {

constexpr int kZakelijkResultaten = 4;
constexpr int kZakelijkReferentie = 4;
constexpr int kZakelijkStaven = 3;

} // namespace

BankpakketZakelijkPageControllerT::BankpakketZakelijkPageControllerT()
    : BankpakketPaginaBasisT(QStringLiteral("Vergelijking zakelijke bankpakketten"),
                             QStringLiteral("Hier kunt u zakelijke bankpakketten vergelijken voor uw situatie."),
                             QStringLiteral("BP.2"), kZakelijkInvoer, GridOpzet())
{
}

const BankGridOpzetT &BankpakketZakelijkPageControllerT::GridOpzet()
{
    static const BankGridOpzetT opzet{
        14,
        5,
        260,
        QString(),
        {QStringLiteral("Pakketkosten op jaarbasis"), QStringLiteral("Kosten betaalpas(sen)"),
         QStringLiteral("Kosten internetbankieren"), QStringLiteral("Gemiddelde variabele kosten betalingsverkeer"),
         QStringLiteral("Kosten creditcard"), QStringLiteral("Rente op betaalrekening"),
         QStringLiteral("Rente op spaarrekening"), QStringLiteral("Opbrengst vanwege autom. sparen"),
         QStringLiteral("Totaal bedrag (kosten minus eventuele opbrengsten)"),
         QStringLiteral("Nadeel t.o.v. Knab zakelijke rekening"), QStringLiteral("Opmerking"),
         QStringLiteral("Starters: kosten eerste jaar"), QStringLiteral("Starters: kosten tweede jaar")},
        10,
        11,
        11,
    };
    return opzet;
}

void BankpakketZakelijkPageControllerT::ZetStandaarden()
{
    const std::pair<const char *, int> standaarden[] = {
        {"edtZakelijkAantalRekeningen", 1}, {"edtZakelijkAantalbankpassen", 1}, {"edtZakelijkTransacties", 10}};
    for (const auto &[naam, waarde] : standaarden)
        if (Plane().Aantal(naam)->IsEmpty())
            Plane().Aantal(naam)->SetValue(waarde);
}

void BankpakketZakelijkPageControllerT::Bereken()
{
    if (Aantal("edtZakelijkAantalRekeningen") <= 0 || Aantal("edtZakelijkAantalbankpassen") <= 0) {
        LeegKolommen(1);
        VulBankGrafiek(*Plane().Form().Grafiek(), {});
        ZetMelding(QString());
        return;
    }
    TKnabZakelijkInputdata in;
    in.SetWaarde(TKnabZakelijkInputdata::AantalRekeningen, Aantal("edtZakelijkAantalRekeningen"));
    in.SetWaarde(TKnabZakelijkInputdata::AantalBetaalpassen, Aantal("edtZakelijkAantalbankpassen"));
    in.SetWaarde(TKnabZakelijkInputdata::AantalCreditcard, Aantal("edtZakelijkAantalCreditcards"));
    in.SetWaarde(TKnabZakelijkInputdata::CreditSaldo, TKnabInputdataBase::Euros(Bedrag("edtZakelijkSaldo")));
    in.SetWaarde(TKnabZakelijkInputdata::SaldoSpaarrekening, TKnabInputdataBase::Euros(Bedrag("edtZakelijkSpaar")));
    in.SetWaarde(TKnabZakelijkInputdata::AantalTransacties, Aantal("edtZakelijkTransacties"));

    QString uitTekst;
    QString melding;
    BeginWait();
    const bool ok =
        bankVraag([&](IKnabservice &d, QString &uit) { d.CalculateZakelijk(in.ToXML(), uit); }, uitTekst, melding);
    EndWait();
    if (!ok) {
        LeegResultaten(melding);
        return;
    }
    TKnabZakelijkOutputData uit;
    if (!uit.FromXML(uitTekst)) {
        LeegResultaten(uit.Foutmelding);
        return;
    }
    ZetMelding(QString());
    LeegKolommen(0);
    using V = TKnabZakelijkOutBankdata;
    const bool referentie = uit.Ontvangen(kZakelijkReferentie);
    const double r = referentie ? uit.Resultaat(kZakelijkReferentie).Getal(V::TotaleKosten) : 0.0;
    const bool creditcards = Aantal("edtZakelijkAantalCreditcards") > 0;
    std::vector<BankStaafT> staven;
    for (int k = 1; k <= kZakelijkResultaten; ++k) {
        if (!uit.Ontvangen(k)) {
            VulKolom(k, QString(), QStringList(GridOpzet().rijen - 1, QStringLiteral("-")));
            continue;
        }
        const V &b = uit.Resultaat(k);
        const double totaal = b.Getal(V::TotaleKosten);
        QStringList t;
        for (V::VeldT veld : {V::PakketKosten, V::Betaalpas, V::InternetBankieren, V::TransactieKosten,
                              V::CreditCardkosten})
            t << BedragOfStreepje(b.Getal(veld));
        // The reference package has no credit card.
        if (k == kZakelijkReferentie && creditcards)
            t[4] = QStringLiteral("niet mogelijk");
        for (V::VeldT veld : {V::RenteBetaalrekening, V::RenteSpaarrekening, V::Afromen})
            t << BedragOfStreepje(-b.Getal(veld));
        t << BedragOfStreepje(totaal) << (referentie ? BedragOfStreepje(totaal - r) : QString()) << QString()
          << BedragOfStreepje(b.Getal(V::TotaleKostenJaar1)) << BedragOfStreepje(b.Getal(V::TotaleKostenJaar2));
        VulKolom(k, b.Naam, t);
        ZetOpmerking(k, GridOpzet().opmerkingRij, b.Naam, b.Foutmelding);
        if (referentie && k <= kZakelijkStaven)
            staven.push_back({b.Naam, totaal - r});
    }
    VulBankGrafiek(*Plane().Form().Grafiek(), staven);
}
