#pragma once

// Page BR.tp, "Specificatie energie, tv, internet en bellen": the household's
// energy contract, its TV, internet and fixed-phone subscriptions and the
// health insurance of client and partner. The energy and health groups are
// shown by the flags of the savings main page, the TV group always. All of
// it in the savings report; see BespaarRapportPagina.h.

#include "modules/savingscheck/BespaarRapportPagina.h"

#include <QStringList>

#include <span>

class TfrmBespaarTriplePlay : public TfrmBespaarRapport
{
    Q_OBJECT
public:
    explicit TfrmBespaarTriplePlay(QWidget *aParent = nullptr);

    // The supplier choices' own items: the energy suppliers with a tab
    // after every entry but the first; the health insurers with the labels
    // of a parent (other than UVIT) indented by three blanks.
    static QStringList EnergieLeveranciers();
    static QStringList ZorgVerzekeraars();
};

class BespaarRapportTriplePlayViewPlaneT : public BespaarRapportViewPlaneT
{
public:
    BespaarRapportTriplePlayViewPlaneT();
    static std::span<const BespaarVeldT> Velden();
};

class BespaarRapportTriplePlayPageControllerT : public BespaarRapportPageControllerT
{
public:
    BespaarRapportTriplePlayPageControllerT();
    BespaarRapportTriplePlayViewPlaneT &Plane()
    {
        return static_cast<BespaarRapportTriplePlayViewPlaneT &>(RapportPlane());
    }

    // The header, the partner's health column only with a partner, then
    // the package rule.
    void Activate() override;
    // The format check and the premium rule; leaving the package premium
    // then applies the package rule.
    void ControlExit(ControlAdapterT *anAdapter) override;
    // The nine checks; the first that fails shows its message.
    bool Validate() override;

    // A package premium above 0 empties the separate TV, internet and
    // fixed-phone rows; they are open only while it is 0 or empty.
    void PakketRegel();
    static std::span<const BespaarStempelT> Stempels();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void ToonGroepen(const BespaarRapportXML &aRapport) override;
};
