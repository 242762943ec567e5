#include "pages/mortgage/financing/conversion/HypotheekOmzettenPage.h"

#include "core/base/Clock.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "pages/mortgage/financing/common/FinancieringsFormulier.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QLabel>

#include <algorithm>

using namespace huidige_leningdelen;

namespace {

PageRowSpecT omzetNotitie(const QString &aNaam)
{
    return {QString(), {PageControlKindT::Value, aNaam}, {}, {}, {}};
}

const PageFormSpecT &omzettenSpec()
{
    static const PageFormSpecT spec = [] {
        using namespace financieringsformulier;
        PageGroupSpecT notities = groep(QStringLiteral("grpbxNotities"), QString(),
                                        {omzetNotitie(QStringLiteral("lblVraag")),
                                         omzetNotitie(QStringLiteral("lblLetOp")),
                                         omzetNotitie(QStringLiteral("lblNotitie1")),
                                         omzetNotitie(QStringLiteral("lblNotitie2")),
                                         omzetNotitie(QStringLiteral("lblNotitie3"))});
        PageGroupSpecT delen = groep(QStringLiteral("grpbxLeningdelen"), QString(), {});
        PageGroupSpecT totaal = groep(
            QStringLiteral("grpbxTotaal"), QString(),
            {uitkomst(QStringLiteral("Totaal om te zetten hypotheekbedrag"), QStringLiteral("lblTotaalBedrag"))});
        return PageFormSpecT{notities, delen, totaal};
    }();
    return spec;
}

// The page's own columns: the two loan-part pages word and order them
// each in their own way.
const QList<KolomT> &omzetKolommen()
{
    static const QList<KolomT> kolommen = [] {
        PageControlSpecT vinkje{PageControlKindT::Check, QStringLiteral("chkbxDeel%1Omzetten")};
        vinkje.text = QStringLiteral(" ja");
        return QList<KolomT>{
            {QStringLiteral("Leningdeel nummer"), {PageControlKindT::Text, QStringLiteral("edtDeel%1nummer")}},
            {QStringLiteral("(resterend) Bedrag Box1"), {PageControlKindT::Value, QStringLiteral("lblbedrag%1Box1")}},
            {QStringLiteral("(resterend)  Bedrag Box3"), {PageControlKindT::Value, QStringLiteral("lblbedrag%1Box3")}},
            {QStringLiteral("Huidige rente:"), {PageControlKindT::Value, QStringLiteral("lblRente%1"), 70}},
            {QStringLiteral("Resterende rentevastper."), {PageControlKindT::Number, QStringLiteral("edtDeel%1RVP")},
             QStringLiteral("mnd")},
            {QStringLiteral("Hypotheekvorm:"), {PageControlKindT::Value, QStringLiteral("lblVorm%1"), 165}},
            {QStringLiteral("Toekomstige rente"),
             {PageControlKindT::Percentage, QStringLiteral("edtDeel%1Toekomstrente")},
             QStringLiteral("%")},
            {QStringLiteral("Omzetten?"), vinkje},
            {QStringLiteral("Originele looptijd"), {PageControlKindT::Number, QStringLiteral("edtDeel%1Looptijd")},
             QStringLiteral("mnd")},
        };
    }();
    return kolommen;
}

const DeelNamenT kOmzetNamen{QStringLiteral("lblbedrag%1Box1"),       QStringLiteral("lblbedrag%1Box3"),
                             QStringLiteral("lblRente%1"),            QStringLiteral("lblVorm%1"),
                             QStringLiteral("edtDeel%1RVP"),          QStringLiteral("edtDeel%1Looptijd"),
                             QStringLiteral("chkbxDeel%1Omzetten"),   QStringLiteral("edtDeel%1Toekomstrente"),
                             QStringLiteral("edtDeel%1nummer")};

void zetOmzetTekst(const PageFormControlsT &aControls, const char *aNaam, const QString &aTekst)
{
    auto *label = aControls.get<QLabel>(QLatin1String(aNaam));
    label->setText(aTekst);
    label->setWordWrap(true);
}

} // namespace

// --- form ---------------------------------------------------------------------------

TfrmHypotheekOmzetten::TfrmHypotheekOmzetten(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, omzettenSpec()))
{
    setObjectName(QStringLiteral("frmHypotheekOmzetten"));
    setWindowTitle(QStringLiteral("Huidige hypotheek omzetten"));
    fPanelen = std::make_unique<LeningdeelPanelenT>(
        *fControls.group(QStringLiteral("grpbxLeningdelen")), omzetKolommen(),
        std::array<QString, kAantalDelen>{QStringLiteral("Label3"), QStringLiteral("Label18"),
                                          QStringLiteral("Label22"), QStringLiteral("Label26")});
    zetOmzetTekst(fControls, "lblVraag",
                  QStringLiteral("Geef aan welke van de bestaande leningdelen omgezet moet worden?"));
    zetOmzetTekst(fControls, "lblLetOp",
                  QStringLiteral("LET OP dit programma valideert niet ten aanzien van omzetten van bestaande "
                                 "leningdelen"));
    zetOmzetTekst(fControls, "lblNotitie1",
                  QStringLiteral("* Dit programma bevat geen informatie of een bestaande hypotheek omgezet "
                                 "kan/mag worden. "));
    zetOmzetTekst(fControls, "lblNotitie2",
                  QStringLiteral("* Dit programma bevat geen informatie over eventuele rente-opslagen bij "
                                 "omzetting van een hypotheek."));
    zetOmzetTekst(fControls, "lblNotitie3",
                  QStringLiteral("* Dit programma bevat geen informatie over eventuele extra acceptatieregels "
                                 "die gelden bij het omzetten van een hypotheek."));
}

// --- view ---------------------------------------------------------------------------

HypotheekOmzettenViewPlaneT::HypotheekOmzettenViewPlaneT()
    : ViewPlaneT(new TfrmHypotheekOmzetten, true, QStringLiteral("H.121"))
{
    fForm = static_cast<TfrmHypotheekOmzetten *>(ViewPlaneT::Form());
    for (int n = 1; n <= kAantalDelen; ++n)
        fDelen[std::size_t(n - 1)] = VoegDeelToe(*this, fForm->Panelen(), kOmzetNamen, n);
    const PageFormControlsT &c = fForm->Controls();
    lblTotaalBedrag = AddCaption(c.find(QStringLiteral("lblTotaalBedrag")), c.label(QStringLiteral("lblTotaalBedrag")));
}

// --- page ---------------------------------------------------------------------------

const QString HypotheekOmzettenPageControllerT::kTitel =
    QStringLiteral("Omzetten van één of meer bestaande leningdelen");
const QString HypotheekOmzettenPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u aangeven welke leningdelen worden omgezet.");

HypotheekOmzettenPageControllerT::HypotheekOmzettenPageControllerT() : PlanePageControllerT(kTitel, kOmschrijving) {}

std::unique_ptr<WizardPageViewT> HypotheekOmzettenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<HypotheekOmzettenViewPlaneT>());
}

void HypotheekOmzettenPageControllerT::SetData(HuidigeSituatieFieldT *aHuidig,
                                               HypotheekBerekeningItemDataT *aBerekening)
{
    GetView();
    fHuidig = aHuidig;
    fBerekening = aBerekening;
    fKoop = fHuidig ? &HuidigeKoop(*fHuidig) : nullptr;
    for (int n = 1; n <= kAantalDelen; ++n)
        fGetoond[std::size_t(n - 1)] = fKoop && huidige_leningdelen::Getoond(*fKoop, n);
    TransferData(1);
}

void HypotheekOmzettenPageControllerT::TransferData(int aRichting)
{
    if (!fKoop)
        return;
    HypotheekOmzettenViewPlaneT &p = Plane();
    for (int n = 1; n <= kAantalDelen; ++n) {
        const DeelAdaptersT &d = p.Deel(n);
        const KoopLeningdeelVeldenT &deel = fKoop->deel(n);
        if (aRichting == 1)
            d.VulCaptions(*fKoop, n);
        if (!fGetoond[std::size_t(n - 1)]) {
            if (aRichting == 0)
                OmzetVeld(*fKoop, n).setValue(false);
            continue;
        }
        const auto richting = std::uint8_t(aRichting);
        TransferAdapterValue(*d.RVP, *deel.RVP, richting);
        TransferAdapterValue(*d.Looptijd, *deel.Looptijd, richting);
        TransferAdapterValue(*d.Vinkje, OmzetVeld(*fKoop, n), richting);
        TransferAdapterValue(*d.ToekomstRente, *deel.ToekomstRente, richting);
        TransferAdapterValue(*d.Nummer, *deel.Nummer, richting);
    }
}

void HypotheekOmzettenPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    HypotheekOmzettenViewPlaneT &p = Plane();
    for (int n = 1; n <= kAantalDelen; ++n)
        p.Deel(n).Group->SetVisible(fGetoond[std::size_t(n - 1)]);
    p.HerschikPanelen();
    for (int n = 1; n <= kAantalDelen; ++n) {
        p.Deel(n).RVP->Highlight();
        p.Deel(n).Looptijd->Highlight();
    }
    for (int n = 1; n <= kAantalDelen; ++n)
        Changed(p.Deel(n).Vinkje);
    if (fKoop)
        for (int n = 1; n <= kAantalDelen; ++n)
            if (fGetoond[std::size_t(n - 1)] && p.Deel(n).ToekomstRente->IsEmpty())
                p.Deel(n).ToekomstRente->SetValue(fKoop->deel(n).Rente->getValue());
    berekenTotaal();
    SetModified(false);
}

void HypotheekOmzettenPageControllerT::berekenTotaal()
{
    std::array<bool, kAantalDelen> delen{};
    for (int n = 1; n <= kAantalDelen; ++n)
        delen[std::size_t(n - 1)] = fGetoond[std::size_t(n - 1)] && Plane().Deel(n).Vinkje->GetValue();
    Plane().lblTotaalBedrag->SetCaption(BedragTekst(fKoop ? Totaal(*fKoop, delen) : 0.0));
}

void HypotheekOmzettenPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    HypotheekOmzettenViewPlaneT &p = Plane();
    for (int n = 1; n <= kAantalDelen; ++n) {
        const DeelAdaptersT &d = p.Deel(n);
        if (anAdapter != d.Vinkje)
            continue;
        const bool aan = d.Vinkje->GetValue();
        for (ControlAdapterT *verplicht : {static_cast<ControlAdapterT *>(d.ToekomstRente),
                                           static_cast<ControlAdapterT *>(d.Nummer)}) {
            if (aan)
                verplicht->Highlight();
            else
                verplicht->Unhighlight();
        }
        berekenTotaal();
    }
}

bool HypotheekOmzettenPageControllerT::Validate()
{
    // The framework's required-field check does not run on this page.
    HypotheekOmzettenViewPlaneT &p = Plane();
    std::array<bool, kAantalDelen> omzetten{};
    for (int n = 1; n <= kAantalDelen; ++n)
        omzetten[std::size_t(n - 1)] = fGetoond[std::size_t(n - 1)] && p.Deel(n).Vinkje->GetValue();
    if (std::none_of(omzetten.begin(), omzetten.end(), [](bool b) { return b; })) {
        ShowErrorText(QStringLiteral("Minimaal één leningdeel moet worden omgezet."));
        return false;
    }
    const auto deel = [&p](int aDeel) -> const DeelAdaptersT & { return p.Deel(aDeel); };
    if (!ControleerDeelInvoer(*this, omzetten, deel))
        return false;
    return ControleerEinddata(omzetten, *fKoop, deel, [this](const QString &aFout) { ShowErrorText(aFout); });
}
