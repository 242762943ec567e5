#include "reports/variables/DocVar.h"

#include "reports/framework/Report.h"
#include "reports/variables/DocVarMarkers.h"

#include <QVariant>

namespace {

// The sets that a template requires or takes when present, in the order
// they are written. A set is written when the template has the marker or
// the second marker and the slot holds it. When the slot is empty, the
// template has the marker, not the exempting marker, and (for the
// income-protection set) no PDF form takes the set's place, the document is
// refused with the message; without message a set is never required.
struct DocVarRequiredSetT
{
    const char *marker;
    int slot;
    const char *message;
    const char *alsoWrittenBy = nullptr;
    const char *exemptedBy = nullptr;
    bool pdfFormReplaces = false;
};

const DocVarRequiredSetT kDocVarRequiredSets[] = {
    {docvar_marker::kGoudseRisico, DocVarT::kSlotGoudseRisicoVerzekering,
     "Er moet een Risicopolis gedefineerd zijn."},
    {docvar_marker::kGoudseAOV, DocVarT::kSlotAOVVerzekering,
     "Er moet een AOV-verzekering gedefineerd zijn.", docvar_marker::kAOVifExist,
     docvar_marker::kAOVifExist, true},
    {docvar_marker::kGoudseBeleg, DocVarT::kSlotGoudseBelegging,
     "Er moet een Goudse Beleggingsrekening gedefineerd zijn."},
    {docvar_marker::kGoudsePrive, DocVarT::kSlotGoudsePrive, "Goudse Privé moet gedefineerd zijn."},
    {docvar_marker::kSchadeUnigarant, DocVarT::kSlotUnigarantSchade,
     "SchadeUnigarant moet gedefineerd zijn."},
    {docvar_marker::kTaxatie, DocVarT::kSlotTaxatie,
     "Er moet een taxatieaanvraag gedefineerd zijn."},
    {docvar_marker::kOL, DocVarT::kSlotOnderlinge,
     "Er moet een gemengde verzekering van Onderlinge gedefineerd zijn."},
    {docvar_marker::kSpaar, DocVarT::kSlotSpaarHypotheek, "Spaarhypotheek moet gedefineerd zijn."},
    {docvar_marker::kSpaarIfExist, DocVarT::kSlotSpaarHypotheek, nullptr},
    {docvar_marker::kNIABasisPolis, DocVarT::kSlotNIABasisPolis,
     "BasisPolis moet gedefineerd zijn."},
    {docvar_marker::kABNAMRO, DocVarT::kSlotABNAMRO,
     "Er moet een ABN AMRO beleggingsprofiel gedefineerd zijn."},
    {docvar_marker::kUitvaart, DocVarT::kSlotUitvaart, "Er moet een uitvaart gedefineerd zijn."},
    {docvar_marker::kAegon, DocVarT::kSlotAegon, "Er moet een Aegon verzekering gedefineerd zijn."},
    {docvar_marker::kAegonIfExists, DocVarT::kSlotAegon, nullptr},
    {docvar_marker::kAegonAVR, DocVarT::kSlotAegonAVR,
     "Er moet een Aegon vermogensrekening gedefinieerd zijn.", docvar_marker::kAegonAVRIfExist,
     docvar_marker::kAegonAVRIfExist},
};

// The existing provisions written with the loan parts, in this order: life
// policies and term-life policies, investment accounts, income protection,
// savings policies.
const std::pair<int, int> kDocVarExistingProvisions[] = {
    {DocVarT::kSlotBestaandeLeven, 8},  // 41-48: life 1-4, term life 1-4
    {DocVarT::kSlotBestaandeBelRek, 4}, // 37-40
    {DocVarT::kSlotBestaandeAOV, 2},    // 35-36
    {DocVarT::kSlotBestaandeSpaar, 4},  // 49-52
};

} // namespace

DocVarT::DocVarT() = default;

DocVarT::~DocVarT() = default;

DocVarBasisT *DocVarT::SubSet(int aSlot) const
{
    return aSlot >= 0 && aSlot < kSlotCount ? fSubSets[std::size_t(aSlot)].get() : nullptr;
}

void DocVarT::attachSet(DocVarBasisT *aSet)
{
    if (aSet)
        aSet->Attach(Report(), Progress());
}

void DocVarT::Attach(ReportT *aReport, VoortgangT *aProgress)
{
    DocVarBasisT::Attach(aReport, aProgress);
    attachSet(fClientSet.get());
    attachSet(fPartnerSet.get());
    const std::pair<int, int> attachedHere[] = {{0, 10},  {13, 24}, {28, 28}, {30, 30},
                                                {33, 33}, {35, 76}, {81, 83}};
    for (const auto &[first, last] : attachedHere)
        for (int slot = first; slot <= last; ++slot)
            attachSet(SubSet(slot));
}

template <class SetT, class... Args>
SetT *DocVarT::prepare(int aSlot, bool anAttachAlways, Args... anArgs)
{
    auto &slot = fSubSets[std::size_t(aSlot)];
    const bool create = !slot;
    if (create)
        slot = std::make_unique<SetT>(anArgs...);
    if (create || anAttachAlways)
        attachSet(slot.get());
    return static_cast<SetT *>(slot.get());
}

template <class SetT> SetT *DocVarT::prepareGroup(int aFirst, int aCount, int aNumber)
{
    for (int n = 1; n <= aCount; ++n)
        prepare<SetT>(aFirst + n - 1, true, n);
    return aNumber >= 1 && aNumber <= aCount ? static_cast<SetT *>(SubSet(aFirst + aNumber - 1))
                                             : nullptr;
}

DocVarPersoonT *DocVarT::PreparePersoonClient()
{
    if (!fClientSet)
        fClientSet = std::make_unique<DocVarPersoonT>(true);
    attachSet(fClientSet.get());
    return fClientSet.get();
}

DocVarPersoonT *DocVarT::PreparePersoonPartner()
{
    if (!fPartnerSet)
        fPartnerSet = std::make_unique<DocVarPersoonT>(false);
    attachSet(fPartnerSet.get());
    return fPartnerSet.get();
}

void DocVarT::setIncomeFlags()
{
    bool *const client[] = {&InkomenClient1aanwezig, &InkomenClient2aanwezig,
                            &InkomenClient3aanwezig};
    bool *const partner[] = {&InkomenPartner1aanwezig, &InkomenPartner2aanwezig,
                             &InkomenPartner3aanwezig};
    bool *const either[] = {&Inkomen1aanwezig, &Inkomen2aanwezig, &Inkomen3aanwezig};
    for (int k = 0; k < 3; ++k) {
        *client[k] = SubSet(kSlotInkomenClient + k) != nullptr;
        *partner[k] = SubSet(kSlotInkomenPartner + k) != nullptr;
        *either[k] = *client[k] || *partner[k];
    }
}

DocVarInkomenT *DocVarT::PrepareInkomenClient(int anIndex)
{
    if (anIndex < 0 || anIndex > 2)
        return nullptr;
    DocVarInkomenT *set =
        prepare<DocVarInkomenT>(kSlotInkomenClient + anIndex, true, true, anIndex);
    setIncomeFlags();
    return set;
}

DocVarInkomenT *DocVarT::PrepareInkomenPartner(int anIndex)
{
    if (anIndex < 0 || anIndex > 2)
        return nullptr;
    DocVarInkomenT *set =
        prepare<DocVarInkomenT>(kSlotInkomenPartner + anIndex, true, false, anIndex);
    setIncomeFlags();
    return set;
}

DocVarGemVerzekeringT *DocVarT::PrepareGemVerzekering(int aNumber)
{
    if (aNumber < 1 || aNumber > 5)
        return nullptr;
    return prepare<DocVarGemVerzekeringT>(kSlotGemVerzekering + aNumber - 1, true, aNumber);
}

DocVarLeningdeelT *DocVarT::PrepareLeningdeel(int aNumber)
{
    if (aNumber < 1 || aNumber > 5)
        return nullptr;
    DocVarLeningdeelT *set =
        prepare<DocVarLeningdeelT>(kSlotLeningdeel + aNumber - 1, true, aNumber);
    bool *const present[] = {&Lening1aanwezig, &Lening2aanwezig, &Lening3aanwezig, &Lening4aanwezig,
                             &Lening5aanwezig};
    for (int k = 0; k < 5; ++k)
        *present[k] = SubSet(kSlotLeningdeel + k) != nullptr;
    return set;
}

DocVarSchadeAllBasisT *DocVarT::PrepareSchadeAllBasis()
{
    return prepare<DocVarSchadeAllBasisT>(kSlotSchadeAllBasis, true);
}
DocVarUitvaartT *DocVarT::PrepareUitvaart()
{
    return prepare<DocVarUitvaartT>(kSlotUitvaart, true);
}
DocVarGoudsePriveT *DocVarT::PrepareGoudsePrive()
{
    return prepare<DocVarGoudsePriveT>(kSlotGoudsePrive, false);
}
DocVarUnigarantSchadeT *DocVarT::PrepareUnigarantSchade()
{
    return prepare<DocVarUnigarantSchadeT>(kSlotUnigarantSchade, true);
}
DocVarGoudseRisicoVerzekeringT *DocVarT::PrepareGoudseRisicoVerzekering()
{
    return prepare<DocVarGoudseRisicoVerzekeringT>(kSlotGoudseRisicoVerzekering, true);
}
DocVarRisicoVerzekeringT *DocVarT::PrepareRisicoVerzekering()
{
    return prepare<DocVarRisicoVerzekeringT>(kSlotRisicoVerzekering, true);
}
DocVarAOVVerzekeringT *DocVarT::PrepareAOVVerzekering()
{
    return prepare<DocVarAOVVerzekeringT>(kSlotAOVVerzekering, true);
}
DocVarFlexxT *DocVarT::PrepareFlexx()
{
    return prepare<DocVarFlexxT>(kSlotFlexx, true);
}
DocVarGoudseBeleggingT *DocVarT::PrepareGoudseBelegging()
{
    return prepare<DocVarGoudseBeleggingT>(kSlotGoudseBelegging, true);
}
DocVarTaxatieT *DocVarT::PrepareTaxatie()
{
    return prepare<DocVarTaxatieT>(kSlotTaxatie, true);
}
DocVarOnderlingeT *DocVarT::PrepareOnderlinge()
{
    return prepare<DocVarOnderlingeT>(kSlotOnderlinge, true);
}
DocVarSpaarHypotheekT *DocVarT::PrepareSpaarHypotheek()
{
    return prepare<DocVarSpaarHypotheekT>(kSlotSpaarHypotheek, true);
}
DocVarNIABasisPolisT *DocVarT::PrepareNIABasisPolis()
{
    return prepare<DocVarNIABasisPolisT>(kSlotNIABasisPolis, true);
}
DocVarAegonT *DocVarT::PrepareAegon()
{
    return prepare<DocVarAegonT>(kSlotAegon, true);
}
DocVarAegonAVRT *DocVarT::PrepareAegonAVR()
{
    return prepare<DocVarAegonAVRT>(kSlotAegonAVR, true);
}
DocVarKlantProfielT *DocVarT::PrepareKlantProfiel()
{
    return prepare<DocVarKlantProfielT>(kSlotKlantProfiel, true);
}
DocVarBankgarantieT *DocVarT::PrepareBankgarantie()
{
    return prepare<DocVarBankgarantieT>(kSlotBankgarantie, true);
}
DocVarMotivatieT *DocVarT::PrepareMotivatie()
{
    return prepare<DocVarMotivatieT>(kSlotMotivatie, true);
}
DocVarBeleggingsrekeningT *DocVarT::PrepareBeleggingsrekening()
{
    return prepare<DocVarBeleggingsrekeningT>(kSlotBeleggingsrekening, true);
}
DocVarABNAMROT *DocVarT::PrepareABNAMRO()
{
    return prepare<DocVarABNAMROT>(kSlotABNAMRO, true);
}
DocVarLijfrenteT *DocVarT::PrepareLijfrente()
{
    return prepare<DocVarLijfrenteT>(kSlotLijfrente, true);
}
DocVarZonnepaneelT *DocVarT::PrepareZonnepaneel()
{
    return prepare<DocVarZonnepaneelT>(kSlotZonnepaneel, true);
}
PdfAovVarT *DocVarT::PreparePdfAov()
{
    return prepare<PdfAovVarT>(kSlotPdfAov, true);
}
PdfOrvVarT *DocVarT::PreparePdfOrv()
{
    return prepare<PdfOrvVarT>(kSlotPdfOrv, true);
}

DocVarBestaandeAOVT *DocVarT::PrepareBestaandeAOV(int aNumber)
{
    return prepareGroup<DocVarBestaandeAOVT>(kSlotBestaandeAOV, 2, aNumber);
}
DocVarBestaandeBelRekT *DocVarT::PrepareBestaandeBelRek(int aNumber)
{
    return prepareGroup<DocVarBestaandeBelRekT>(kSlotBestaandeBelRek, 4, aNumber);
}
DocVarBestaandeLevenT *DocVarT::PrepareBestaandeLeven(int aNumber)
{
    return prepareGroup<DocVarBestaandeLevenT>(kSlotBestaandeLeven, 4, aNumber);
}
DocVarBestaandeRisicoT *DocVarT::PrepareBestaandeRisico(int aNumber)
{
    return prepareGroup<DocVarBestaandeRisicoT>(kSlotBestaandeRisico, 4, aNumber);
}
DocVarBestaandeSpaarT *DocVarT::PrepareBestaandeSpaar(int aNumber)
{
    return prepareGroup<DocVarBestaandeSpaarT>(kSlotBestaandeSpaar, 4, aNumber);
}
DocVarBestaandeLijfrenteT *DocVarT::PrepareBestaandeLijfrente(int aNumber)
{
    return prepareGroup<DocVarBestaandeLijfrenteT>(kSlotBestaandeLijfrente, 4, aNumber);
}
DocVarBestaandeLijfrenteuitkeringT *DocVarT::PrepareBestaandeLijfrenteuitkering(int aNumber)
{
    return prepareGroup<DocVarBestaandeLijfrenteuitkeringT>(kSlotBestaandeLijfrenteuitkering, 4,
                                                            aNumber);
}
DocVarBestaandeBancaireLijfrenteT *DocVarT::PrepareBestaandeBancaireLijfrente(int aNumber)
{
    return prepareGroup<DocVarBestaandeBancaireLijfrenteT>(kSlotBestaandeBancaireLijfrente, 4,
                                                           aNumber);
}
DocVarBestaandeSpaarTegoedT *DocVarT::PrepareBestaandeSpaarTegoed(int aNumber)
{
    return prepareGroup<DocVarBestaandeSpaarTegoedT>(kSlotBestaandeSpaarTegoed, 4, aNumber);
}
DocVarBestaandeAandelenTegoedT *DocVarT::PrepareBestaandeAandelenTegoed(int aNumber)
{
    return prepareGroup<DocVarBestaandeAandelenTegoedT>(kSlotBestaandeAandelenTegoed, 4, aNumber);
}
DocVarBestaandeOnroerendGoedT *DocVarT::PrepareBestaandeOnroerendGoed(int aNumber)
{
    return prepareGroup<DocVarBestaandeOnroerendGoedT>(kSlotBestaandeOnroerendGoed, 4, aNumber);
}

bool DocVarT::templateHas(const char *aMarker) const
{
    return Report() && Report()->Contains(QString::fromLatin1(aMarker));
}

void DocVarT::write(int aSlot)
{
    if (DocVarBasisT *set = SubSet(aSlot))
        set->FillAll();
}

bool DocVarT::Validate(QString &aMessage)
{
    bool result = DocVarBasisT::Validate(aMessage);
    if (templateHas(docvar_marker::kAegonLLW) && KantoorTPnummerLeven.trimmed().isEmpty()) {
        aMessage = QStringLiteral(
            "Het Tp nummer Leven bij AEGON is niet ingevuld of het nummer is ongeldig.");
        result = false;
    }
    if (templateHas(docvar_marker::kAegonHypotheek) && KantoorTPnummer.trimmed().isEmpty()) {
        aMessage = QStringLiteral(
            "Het TP nummer Hypotheken bij AEGON is niet ingevuld of het nummer is ongeldig.");
        result = false;
    }
    return result;
}

bool DocVarT::writeRequiredSets(QString &aMessage)
{
    for (const DocVarRequiredSetT &row : kDocVarRequiredSets) {
        const bool asked = templateHas(row.marker);
        if (!asked && !(row.alsoWrittenBy && templateHas(row.alsoWrittenBy)))
            continue;
        if (SubSet(row.slot)) {
            write(row.slot);
            continue;
        }
        const bool required = asked && row.message &&
                              !(row.exemptedBy && templateHas(row.exemptedBy)) &&
                              !(row.pdfFormReplaces && HasPdfAov());
        if (required) {
            aMessage = QString::fromUtf8(row.message);
            return false;
        }
    }

    // Without the Goudse investment account its choice variables are
    // emptied, so the template shows no field codes.
    if (templateHas(docvar_marker::kGoudseBelegIfExist)) {
        if (SubSet(kSlotGoudseBelegging))
            write(kSlotGoudseBelegging);
        else if (Report())
            for (const char *name : {"blKeuzeKapitaal", "blKeuzeperc", "blfondsnaam"})
                Report()->SetVariable(QString::fromLatin1(name), QStringLiteral(" "));
    }
    return true;
}

bool DocVarT::FillForTemplate(QString &aMessage)
{
    aMessage.clear();
    for (const char *name :
         {"SoortAanvraag", "d_AnalyseDatum", "OmschrijvingAnalyse", "Valuta", "NHGjanee"})
        FillVariable(QString::fromLatin1(name));

    bool answer = true;
    if (templateHas(docvar_marker::kCardifTPNrVerplicht) &&
        KantoorCardifTPnummer.trimmed().isEmpty()) {
        aMessage =
            QStringLiteral("Cardif Agentnummer") +
            QStringLiteral(" is een verplicht gegeven voor dit document.\r") +
            QStringLiteral(
                " Vul dit nummer in bij het \"TP nummer Hypotheken\" van Cardif, bij "
                "Kantoorinstellingen, tab Communicatie.");
        answer = false;
    }

    const auto fail = [&](const QString &aText) {
        aMessage = aText;
        return false;
    };

    if (templateHas(docvar_marker::kAegonLLW) || templateHas(docvar_marker::kAegonHypotheek)) {
        QString message;
        if (!Validate(message))
            return fail(message);
    }

    if (templateHas(docvar_marker::kBasis)) {
        FillAll();
        if (!fClientSet)
            return fail(QStringLiteral("Er moeten cliënt-gegevens gedefinieerd zijn."));
        QString message;
        if (!fClientSet->Validate(message))
            return fail(message);
        fClientSet->FillAll();
        if (fPartnerSet) {
            if (!fPartnerSet->Validate(message))
                return fail(message);
            fPartnerSet->FillAll();
        }
        for (int k = 0; k < 3; ++k)
            write(kSlotInkomenClient + k);
        if (fPartnerSet)
            for (int k = 0; k < 3; ++k)
                write(kSlotInkomenPartner + k);
    }

    if (templateHas(docvar_marker::kGoudse)) {
        if (auto *flexx = SubSetAs<DocVarFlexxT>(kSlotFlexx)) {
            HeeftFlexx = true;
            WriteGoudseFlexxVersion(*flexx);
        } else if (auto *goudse =
                       SubSetAs<DocVarGoudseRisicoVerzekeringT>(kSlotGoudseRisicoVerzekering)) {
            WriteGoudseVersion(*goudse);
        } else {
            bbversie = QStringLiteral(" ");
            VerzProvisiecode = QStringLiteral(" ");
            HeeftFlexx = false;
            SetVariable(QStringLiteral("bbversie"), QStringLiteral("goudse"));
            SetVariable(QStringLiteral("VerzProvisiecode"), QStringLiteral("flexx"));
        }
    }

    if (templateHas(docvar_marker::kRisico))
        write(kSlotRisicoVerzekering);

    if (templateHas(docvar_marker::kGoudseFlexx) || templateHas(docvar_marker::kGoudseHypotheek)) {
        if (SubSet(kSlotFlexx))
            write(kSlotFlexx);
        else if (templateHas(docvar_marker::kGoudseFlexx) &&
                 !templateHas(docvar_marker::kGoudseFlexxIfExist))
            return fail(QStringLiteral("Er moet een FlexxVermogensplan gedefineerd zijn."));
    }

    if (!writeRequiredSets(aMessage))
        return false;

    if (templateHas(docvar_marker::kGoudseHypotheek) || templateHas(docvar_marker::kHypotheek)) {
        for (int k = 0; k < 5; ++k)
            write(kSlotLeningdeel + k);
        if (!SubSet(kSlotLeningdeel))
            return fail(QStringLiteral("Er moet minstens 1 leningdeel gedefineerd zijn."));
        for (const auto &[first, count] : kDocVarExistingProvisions)
            for (int k = 0; k < count; ++k)
                write(first + k);
    }

    if (templateHas(docvar_marker::kVrijeInvoerGemKap) || templateHas(docvar_marker::kKapVerz)) {
        for (int k = 0; k < 5; ++k) {
            auto *insurance = SubSetAs<DocVarGemVerzekeringT>(kSlotGemVerzekering + k);
            if (!insurance)
                continue;
            if (!insurance->CalculationOk)
                return fail(
                    QStringLiteral("De berekening van de verzekering verloopt niet correct.\r"));
            insurance->FillAll();
        }
    }

    if (templateHas(docvar_marker::kKlantProfiel)) {
        if (!SubSet(kSlotKlantProfiel))
            return fail(QStringLiteral("Gegevens zijn onvolledig voor klantprofiel\r"));
        write(kSlotKlantProfiel);
    }

    if (SubSet(kSlotBeleggingsrekening))
        write(kSlotBeleggingsrekening);
    else if (templateHas(docvar_marker::kVSM))
        return fail(QStringLiteral("Voor dit document is een V.S.M. Obligatie rekening nodig.\r"));

    write(kSlotPdfAov);
    write(kSlotPdfOrv);
    return answer;
}
