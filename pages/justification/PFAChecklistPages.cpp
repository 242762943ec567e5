#include "pages/justification/PFAChecklistPages.h"

#include "model/ModelRapportKeuzes.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kTitel = QStringLiteral("Rapportage Persoonlijk Financieel Advies");

std::vector<PFAChecklistT> maakTabel()
{
    std::vector<PFAChecklistT> t(kPFAChecklisten);
    t[pfaFiscaliteiten] = {
        QStringLiteral("PCF.1"),
        QStringLiteral("Fiscaliteiten"),
        QStringLiteral("Hier kunt u de checklist Fiscaliteiten invullen."),
        QStringLiteral("Checklist Fiscaliteiten"),
        true,
        12,
        {{QStringLiteral("Fiscale aftrekbaarheid gedurende maximaal 30 jaar"),
          {QStringLiteral("Is aan de cliënt aangegeven wanneer de periode van renteaftrek eindigt?"),
           QStringLiteral("Is bij het berekenen van de maximale aftrek gedurende 30 jaar rekening gehouden met eerder "
                          "door de cliënt afgesloten hypotheken?")}},
         {QStringLiteral("Niet fiscaal aftrekbare rente over diverse meegefinancierde kosten"),
          {QStringLiteral("Is in de uitgangspunten rekening gehouden met het niet aftrekbaar zijn van de rente ten "
                          "gevolge van in de hypotheek overgesloten kredieten?"),
           QStringLiteral("Is in de uitgangspunten rekening gehouden met het niet aftrekbaar zijn van de rente ten "
                          "gevolge van de mee gefinancierde boeterenten en andere soortgelijke (oversluit)kosten?"),
           QStringLiteral("Is in de uitgangspunten rekening gehouden met het niet aftrekbaar zijn van de rente als "
                          "gevolg van de meegefinancierde koopsom voor een woonlastenverzekering?"),
           QStringLiteral("Is in de uitgangspunten rekening gehouden met het niet aftrekbaar zijn van de rente "
                          "tengevolge van eventueel extra opgenomen bedragen met een mogelijk consumptief karakter in "
                          "de (nieuwe) hypotheek?")}},
         {QStringLiteral("Fiscaliteiten (weergave bruto netto woonlasten)"),
          {QStringLiteral("Heeft de cliënt een overzicht ontvangen van de bruto en netto maandlasten gedurende "
                          "minimaal de rentevast periode?"),
           QStringLiteral("Is cliënt duidelijk gemaakt dat het overzicht indicatief is en niet automatisch "
                          "doorgetrokken kan worden na de rentevast periode?"),
           QStringLiteral("Is bij de berekening van de netto hypotheeklasten rekening gehouden met het beëindigen van "
                          "de renteaftrek na 30 jaar?"),
           QStringLiteral("Is bij de berekening van de netto hypotheeklasten rekening gehouden met het eventueel "
                          "wegvallen van een deel van het inkomen in geval van pensionering of uitvoering wens minder "
                          "te werken?")}},
         {QStringLiteral("Fiscaliteiten bijleenregeling"),
          {QStringLiteral("Is er rekening gehouden met de gevolgen van de bijleenregeling (box 1 / box 3)?"),
           QStringLiteral("Sluit de einddatum van de KEW polis aan op de reeds benutte rente aftrek?")}}}};
    t[pfaOversluiten] = {
        QStringLiteral("PFA.2"),
        QStringLiteral("Oversluiten"),
        QStringLiteral("Hier kunt u de checklist Oversluiten invullen."),
        QStringLiteral("Checklist Oversluiten"),
        false,
        12,
        {{QStringLiteral("Oversluiten algemeen"),
          {QStringLiteral("Vormt het eventueel oversluiten van de hypotheek een adequaat antwoord op de door de "
                          "consument geuite wens?"),
           QStringLiteral("Is de volledige persoonlijke situatie van de consument in kaart gebracht?"),
           QStringLiteral("Bestaat volledig inzicht in de gegevens van de bestaande hypotheek?"),
           QStringLiteral("Is de resterende hypotheeksom van de bestaande hypotheek bekend?"),
           QStringLiteral("Is de resterende rentevast periode van de bestaande hypotheek bekend?"),
           QStringLiteral("Bestaat volledig inzicht in de aan de bestaande hypotheek verbonden polissen?")}},
         {QStringLiteral("Oversluiten met doel lagere maandlasten"),
          {QStringLiteral("Is er een volledige vergelijking gemaakt van de kosten verbonden aan het laten doorlopen "
                          "van de bestaande dan wel nieuwe hypotheek?"),
           QStringLiteral("Worden de kosten van het oversluiten van de hypotheek terugverdiend in de nieuwe rentevast "
                          "periode?"),
           QStringLiteral("Zijn bij de kostenvergelijkingen consequent de juiste op de cliënt toepasselijke fiscale "
                          "regels toegepast?")}},
         {QStringLiteral("Oversluiten met doel extra financiële ruimte (verbouwing)"),
          {QStringLiteral("Is er een kostenoverzicht gemaakt van verhoging van de bestaande hypotheek?"),
           QStringLiteral("Is er een kostenoverzicht gemaakt van het aangaan van een tweede hypotheek voor de "
                          "benodigde extra financiële ruimte?"),
           QStringLiteral("Is er een kostenoverzicht gemaakt van het oversluiten van de bestaande hypotheek naar een "
                          "nieuwe hypotheek?")}}}};
    t[pfaOverlijdensrisico] = {QStringLiteral("PFA.3"),
                               QStringLiteral("Overlijdensrisicoverzekering"),
                               QStringLiteral("Hier kunt u de checklist Overlijdensrisicoverzekering invullen."),
                               QStringLiteral("Checklist Overlijdensrisicoverzekering"),
                               true,
                               13,
                               {}};
    t[pfaArbeidsongeschiktheid] = {
        QStringLiteral("PFA.4"),
        QStringLiteral("Arbeidsongeschiktheidsverzekering"),
        QStringLiteral("Hier kunt u de checklist Arbeidsongeschiktheidsverzekering invullen."),
        QStringLiteral("Checklist Arbeidsongeschiktheidsverzekering"),
        true,
        6,
        {}};
    t[pfaWerkeloosheid] = {QStringLiteral("PFA.5"),
                           QStringLiteral("Werkeloosheidsverzekering"),
                           QStringLiteral("Hier kunt u de checklist Werkeloosheidsverzekering invullen."),
                           QStringLiteral("Checklist Werkeloosheidsverzekering"),
                           true,
                           3,
                           {}};
    t[pfaHypothecairKrediet] = {
        QStringLiteral("PFA.6"),
        QStringLiteral("HypothecairKrediet"),
        QStringLiteral("Hier kunt u de checklist Hypothecair Krediet invullen."),
        QStringLiteral("Checklist hypothecair krediet"),
        true,
        6,
        {{QStringLiteral("Aflossing hypothecair krediet"),
          {QStringLiteral("1.  Heeft de consument uitgesproken hoeveel hij van de hypothecaire schuld wil aflossen "
                          "door gedurende de hypotheek een kapitaal op te bouwen?"),
           QStringLiteral("2.  Is aan de consument inzicht verschaft welke gevolgen deze wens voor kapitaalopbouw "
                          "heeft voor de maandelijkse woonlasten gedurende de looptijd van de hypotheek?"),
           QStringLiteral("3.  Indien de consument geen kapitaal wenst op te bouwen waarmee de hypotheek op "
                          "einddatum volledig kan worden afgelost, is er dan een analyse beschikbaar waaruit blijkt "
                          "dat het inkomen van de consument op einddatum van de hypotheek voldoende is de lasten van "
                          "de overblijvende schuldpositie te dragen?"),
           QStringLiteral("4.  Is er bij de analyse zoals hiervoor genoemd rekening gehouden met voorzienbare "
                          "wijzigingen in de financiële positie van de consument, zoals pensionering en de gevolgen "
                          "van het aflopen van de termijn waarover fiscale aftrek kan worden genoten?"),
           QStringLiteral("5.  Is er vastgesteld in welke mate de consument die wel kapitaal wil opbouwen voor de "
                          "aflossing van de hypotheek, zekerheid wil hebben over de hoogte van het eindkapitaal?"),
           QStringLiteral("6.  Zijn met de consument de alternatieven van een Kapitaalverzekering Eigen woning, "
                          "Spaarrekening Eigen Woning en Beleggingsrecht Eigen Woning besproken en toegelicht?")}}}};
    t[pfaViaBeleggingsverzekering] = {
        QStringLiteral("PFA.7"),
        QStringLiteral("HypothecairKredietViaBelVerz"),
        QStringLiteral("Hier kunt u de checklist Hypothecair Krediet (via Beleggingsverzekering) invullen."),
        QStringLiteral("Checklist hypothecair krediet"),
        true,
        8,
        {{QStringLiteral("Aflossing hypothecair krediet via beleggingsverzekering"),
          {QStringLiteral("1.  Is er vastgesteld dat de consument het risico van beleggen kan en wil lopen?"),
           QStringLiteral("2.  Is de beleggingshorizon van de consument vastgesteld?"),
           QStringLiteral("3.  Is er vastgesteld welke fluctuaties in rendement gedurende de opbouwfase voor de "
                          "consument acceptabel zijn?"),
           QStringLiteral("4.  Is er vastgesteld in welke mate de consument afhankelijk is van het wel of niet "
                          "bereiken van het doelvermogen?"),
           QStringLiteral("5.  Is de kennis en ervaring van de consument met beleggingsverzekeringen vastgesteld?"),
           QStringLiteral("6.  Is de consequentie van de keuze voor (zeer) defensief tot en met (zeer) offensief met "
                          "consument besproken?"),
           QStringLiteral("7.  Is de consument geadviseerd ten aanzien van de fondsen die horen binnen de asset mix "
                          "die past bij zijn beleggersprofiel?"),
           QStringLiteral("8.  Is een analyse gemaakt van de kosten van een gecombineerd product waarin beleggen en "
                          "overlijdensrisicoverzekering deel uit maken in vergelijking met een apart "
                          "beleggingsproduct met een aparte overlijdensrisicoverzekering?")}}}};
    return t;
}

QString pfaNaam(const char *aVoor, int aVraag, const PFAChecklistT &aLijst)
{
    return QLatin1String(aVoor) + QString::number(aVraag) + QStringLiteral("PFAChecklist") + aLijst.naam;
}

// The question texts of a list by number; a list the page never shows gets
// its numbers only.
QList<PFAChecklistGroepT> pfaGroepen(const PFAChecklistT &aLijst)
{
    if (!aLijst.groepen.isEmpty())
        return aLijst.groepen;
    PFAChecklistGroepT groep;
    for (int n = 1; n <= aLijst.aantal; ++n)
        groep.vragen << QStringLiteral("Vraag ") + QString::number(n);
    return {groep};
}

} // namespace

QString PFAChecklistT::veldNaam(int aVraag) const
{
    return pfaNaam("Vraag", aVraag, *this);
}

const std::vector<PFAChecklistT> &PFAChecklistTabel()
{
    static const std::vector<PFAChecklistT> tabel = maakTabel();
    return tabel;
}

// --- form ---------------------------------------------------------------------------

TfrmPFAChecklist::TfrmPFAChecklist(const PFAChecklistT &aLijst, QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmPFAChecklist") + aLijst.naam);
    QWidget *panel = referentiePanel();
    delete panel->layout();
    auto *stapel = new QVBoxLayout(panel);
    auto *buiten = new QGroupBox(aLijst.groep, panel);
    buiten->setObjectName(QStringLiteral("grpbxPFAChecklist") + aLijst.naam);
    auto *binnen = new QVBoxLayout(buiten);
    int n = 0;
    for (const PFAChecklistGroepT &g : pfaGroepen(aLijst)) {
        auto *groep = new QGroupBox(g.kop, buiten);
        auto *grid = new QGridLayout(groep);
        grid->setColumnStretch(0, 1);
        for (const QString &tekst : g.vragen) {
            ++n;
            auto *label = new QLabel(tekst, groep);
            label->setObjectName(pfaNaam("lblVraag", n, aLijst));
            label->setWordWrap(true);
            auto *box = new QComboBox(groep);
            box->setObjectName(pfaNaam("cmbVraag", n, aLijst));
            box->setFixedWidth(90);
            const int rij = grid->rowCount();
            grid->addWidget(label, rij, 0);
            grid->addWidget(box, rij, 1, Qt::AlignTop);
        }
        binnen->addWidget(groep);
    }
    stapel->addWidget(buiten);
    stapel->addStretch(1);
}

// --- view ---------------------------------------------------------------------------

PFAChecklistViewT::PFAChecklistViewT(const PFAChecklistT &aLijst)
    : ViewPlaneT(new TfrmPFAChecklist(aLijst), true, aLijst.code)
{
    QWidget *form = Form();
    for (int n = 1; n <= aLijst.aantal; ++n) {
        auto *box = form->findChild<QComboBox *>(pfaNaam("cmbVraag", n, aLijst));
        auto *label = form->findChild<QLabel *>(pfaNaam("lblVraag", n, aLijst));
        EnumerationControlAdapterT *vraag = nullptr;
        if (aLijst.metNVT) {
            vraag = AddControl(EnumerationControlAdapterDecoratorT::make<JaNeeNVTControlAdapterT>(box, label, nullptr));
            vraag->SetAllowedValues(ValueSetT{1, 2, 3});
        } else {
            vraag = AddControl(
                EnumerationControlAdapterDecoratorT::make<EnumerationControlAdapterOfT<JaNeeEnumerationT>>(box, label,
                                                                                                        nullptr));
            vraag->SetAllowedValues(ValueSetT{1, 2});
        }
        vraag->SetRequired(true);
        fVragen.push_back(vraag);
    }
}

EnumerationControlAdapterT *PFAChecklistViewT::Vraag(int aVraag) const
{
    return aVraag >= 1 && aVraag <= AantalVragen() ? fVragen[size_t(aVraag - 1)] : nullptr;
}

// --- page ---------------------------------------------------------------------------

PFAChecklistPageControllerT::PFAChecklistPageControllerT(int anIndex)
    : PlanePageControllerT(kTitel, PFAChecklistTabel().at(size_t(anIndex)).omschrijving), fIndex(anIndex)
{
}

const PFAChecklistT &PFAChecklistPageControllerT::Lijst() const
{
    return PFAChecklistTabel().at(size_t(fIndex));
}

QString PFAChecklistPageControllerT::Melding(int aVraag)
{
    return QStringLiteral("Vraag ") + QString::number(aVraag) + QStringLiteral(" moet nog beantwoord worden");
}

std::unique_ptr<WizardPageViewT> PFAChecklistPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<PFAChecklistViewT>(Lijst()));
}

void PFAChecklistPageControllerT::transfer(bool aNaarVeld)
{
    if (!fRapportage)
        return;
    PFAChecklistViewT &p = Plane();
    for (int n = 1; n <= p.AantalVragen(); ++n) {
        auto *veld = dynamic_cast<DataSimpleFieldT *>(fRapportage->getFieldForPath(Lijst().veldNaam(n)));
        if (veld)
            TransferAdapterValue(*p.Vraag(n), *veld,
                                 aNaarVeld ? TransferDirectionT::ControlToField : TransferDirectionT::FieldToControl);
    }
}

void PFAChecklistPageControllerT::LoadData(RapportageAdviesDataT *aRapportage)
{
    fRapportage = aRapportage;
    transfer(false);
    // Every box is required, whatever the fields' own states say.
    PFAChecklistViewT &p = Plane();
    for (int n = 1; n <= p.AantalVragen(); ++n)
        p.Vraag(n)->SetRequired(true);
    SetModified(false);
}

void PFAChecklistPageControllerT::StoreData()
{
    transfer(true);
}

bool PFAChecklistPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    PFAChecklistViewT &p = Plane();
    for (int n = 1; n <= p.AantalVragen(); ++n) {
        EnumerationControlAdapterT *vraag = p.Vraag(n);
        if (vraag->IsEmpty() || vraag->GetValue() == 0) {
            ShowError(Melding(n), vraag);
            return false;
        }
    }
    return true;
}
