#include "pages/results/scenario/ScenarioGridColumnsHandler.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "pages/results/scenario/ScenarioGridBron.h"

#include <QChart>

#include <algorithm>

ScenarioGridColumnsHandlerT::ScenarioGridColumnsHandlerT(ScenarioGridBronT &aBron, bool aHintsAan, bool aPlain,
                                                         bool isHuidigeSituatie)
    : fBron(aBron)
    , fHintsAan(aHintsAan)
    , fPlain(aPlain)
    , fIndeling(isHuidigeSituatie, aBron.soortNaam())
    , fLevel(isHuidigeSituatie ? SOLLOS_SAMENVATTING : SOL_SAMENVATTING)
{
}

ScenarioGridColumnsHandlerT::~ScenarioGridColumnsHandlerT() = default;

// Every column of the catalogue; the numbers without a column of their own
// ("Onbekend", always 0) are left out, so the column chooser does not offer
// dozens of empty columns.
ResultaatKolomSetT ScenarioGridColumnsHandlerT::getColumns() const
{
    const ResultaatScenarioBaseEngineColumnHandlerT &catalogus = fBron.kolommen();
    ResultaatKolomSetT set;
    for (int nummer = 0; nummer < ResultaatKolom::kAantal; ++nummer) {
        if (catalogus.getHeaderItems(nummer).heeftKolom())
            set.voegToe(nummer);
    }
    set.setVlag(fBron.kolomSet().getVlag());
    return set;
}

ResultaatKolomSetT ScenarioGridColumnsHandlerT::getChartColumns() const
{
    return ScenarioGrafiekKolommen(fBron.kolommen());
}

HeaderInfoT ScenarioGridColumnsHandlerT::getHeaderInfo(ScenarioLevelT, int aKolom) const
{
    HeaderInfoT info;
    info.kind = fBron.kolommen().getFormaat(aKolom);
    info.sourceColumn = aKolom;
    info.footer = false;
    info.caption = fBron.kolommen().getCaption(aKolom);
    return info;
}

LevelInfoT ScenarioGridColumnsHandlerT::getLevelInfo(ScenarioLevelT aLevel) const
{
    LevelInfoT info;
    if (aLevel != SOL_SAMENVATTING && aLevel != SOLLOS_SAMENVATTING)
        return info;
    info.caption = QStringLiteral("Samenvatting");
    BandInfoT band;
    band.caption = aLevel == SOL_SAMENVATTING ? QStringLiteral("Samenvatting") : QStringLiteral("Samenvatting los");
    band.width = kBandBreedte;
    // The band points at the drawn columns' headers, which live as long as
    // the table is not filled again.
    for (const ScenarioGridKolomT &kolom : fGridKolommen)
        band.headers.push_back(const_cast<HeaderInfoT *>(&kolom.header));
    info.bands.push_back(std::move(band));
    return info;
}

QString ScenarioGridColumnsHandlerT::getCellTexts(int aKolom, int aRij) const
{
    return fBron.celTekst(aKolom, aRij);
}

void ScenarioGridColumnsHandlerT::fillGrid(ScenarioLevelT aLevel, bool aNetto)
{
    fGridKolommen.clear();
    fCellen.clear();
    fLevel = aLevel;
    fNetto = aNetto;

    const ResultaatKolomSetT set = getColumns();
    for (int nummer = 0; nummer < ResultaatKolom::kAantal; ++nummer) {
        if (!set.bevat(nummer))
            continue;
        ScenarioGridKolomT kolom;
        kolom.nummer = nummer;
        kolom.header = getHeaderInfo(aLevel, nummer);
        kolom.positie = int(fGridKolommen.size());
        fGridKolommen.push_back(std::move(kolom));
    }

    const int rijen = fBron.rijen();
    fCellen.reserve(size_t(std::max(rijen, 0)));
    for (int rij = 0; rij < rijen; ++rij) {
        QStringList cellen;
        for (const ScenarioGridKolomT &kolom : fGridKolommen)
            cellen << ResultaatScenarioBaseEngineColumnHandlerT::getCelTekst(kolom.nummer,
                                                                             getCellTexts(kolom.nummer, rij));
        fCellen.push_back(std::move(cellen));
    }

    if (!fPlain)
        applyAllColumns();
}

int ScenarioGridColumnsHandlerT::positieVan(const ScenarioGridKolomT &aKolom) const
{
    if (const std::optional<int> opgeslagen = fIndeling.volgorde(aKolom.nummer))
        return *opgeslagen + 1;
    return fBron.kolommen().getHeaderItems(aKolom.nummer).getStandaardPositie();
}

void ScenarioGridColumnsHandlerT::applyColumnLayout(ScenarioGridKolomT &aKolom)
{
    ResultaatScenarioBaseEngineColumnItemT *item = fBron.kolommen().findByCaption(aKolom.header.caption);
    if (!item)
        return;
    if (!fPlain)
        aKolom.kiesbaar = item->isKiesbaar();

    aKolom.zichtbaar = fIndeling.zichtbaar(item->getNummer()).value_or(item->isStandaardZichtbaar());
    if (aKolom.zichtbaar && !fPlain) {
        const bool tegenModus = (item->isAltijdNetto() && !fNetto) || (item->isAltijdBruto() && fNetto);
        aKolom.kopStijl = tegenModus ? kStijlAltijdBruto : kStijlKop;
        aKolom.breedte = fIndeling.breedte(item->getNummer()).value_or(kStandaardBreedte);
    }
    aKolom.positie = positieVan(aKolom);
    aKolom.grafiekMarkering = item->isGrafiekMarkering();
}

void ScenarioGridColumnsHandlerT::applyColumnPosition(ScenarioGridKolomT &aKolom)
{
    if (fPlain || !aKolom.zichtbaar || !fBron.kolommen().findByCaption(aKolom.header.caption))
        return;
    aKolom.positie = positieVan(aKolom);
}

void ScenarioGridColumnsHandlerT::applyAllColumns()
{
    for (ScenarioGridKolomT &kolom : fGridKolommen)
        applyColumnLayout(kolom);
}

std::vector<const ScenarioGridKolomT *> ScenarioGridColumnsHandlerT::getoondeKolommen() const
{
    std::vector<const ScenarioGridKolomT *> getoond;
    for (const ScenarioGridKolomT &kolom : fGridKolommen) {
        if (kolom.zichtbaar)
            getoond.push_back(&kolom);
    }
    std::stable_sort(getoond.begin(), getoond.end(),
                     [](const ScenarioGridKolomT *a, const ScenarioGridKolomT *b) { return a->positie < b->positie; });
    return getoond;
}

void ScenarioGridColumnsHandlerT::saveColumnLayout()
{
    ResultaatScenarioBaseEngineColumnHandlerT &catalogus = fBron.kolommen();
    const std::vector<const ScenarioGridKolomT *> getoond = getoondeKolommen();
    for (const ScenarioGridKolomT &kolom : fGridKolommen) {
        ResultaatScenarioBaseEngineColumnItemT &item = catalogus.getHeaderItems(kolom.nummer);
        item.zichtbaar = kolom.zichtbaar;
        const auto plek = std::find(getoond.begin(), getoond.end(), &kolom);
        item.positie = plek != getoond.end() ? int(plek - getoond.begin()) : kolom.positie;
        item.breedte = kolom.breedte;
    }
    std::vector<ScenarioKolomIndelingT::KolomT> indeling;
    for (const ScenarioGridKolomT &kolom : fGridKolommen) {
        const ResultaatScenarioBaseEngineColumnItemT &item = catalogus.getHeaderItems(kolom.nummer);
        indeling.push_back({kolom.nummer, item.zichtbaar, item.positie, item.breedte});
    }
    fIndeling.bewaar(indeling);
}

void ScenarioGridColumnsHandlerT::resetColumnLayout() { fIndeling.herstel(); }

QString ScenarioGridColumnsHandlerT::gridCel(int anIndex, int aRij) const
{
    if (aRij < 0 || aRij >= rijAantal() || anIndex < 0 || anIndex >= fCellen[size_t(aRij)].size())
        return {};
    return fCellen[size_t(aRij)].at(anIndex);
}

ScenarioGridKolomT *ScenarioGridColumnsHandlerT::zoekKolom(int aNummer)
{
    const auto plek = std::find_if(fGridKolommen.begin(), fGridKolommen.end(),
                                   [aNummer](const ScenarioGridKolomT &k) { return k.nummer == aNummer; });
    return plek != fGridKolommen.end() ? &*plek : nullptr;
}

QString ScenarioGridColumnsHandlerT::kolomHint(const QString &aCaption) const
{
    return fBron.kolommen().getHint(aCaption);
}

std::vector<ScenarioGrafiekReeksT> ScenarioGridColumnsHandlerT::grafiekReeksen(int aRijen) const
{
    int rijen = fBron.rijen();
    if (aRijen != -1 && aRijen < rijen)
        rijen = std::max(aRijen, 0);
    return ScenarioGrafiekReeksen(fBron.kolommen(), getChartColumns(), rijen,
                                  [this](int aKolom, int aRij) { return getCellTexts(aKolom, aRij); });
}

void ScenarioGridColumnsHandlerT::buildChart(QChart &aChart, int aRijen, const QString &aTitel) const
{
    ScenarioGrafiek::vul(aChart, grafiekReeksen(aRijen), aTitel);
}
