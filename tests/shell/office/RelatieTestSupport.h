#pragma once

// The office's reference data in memory: a source that keeps the rows of the
// estate agents, notaries and purchasing combinations and records every
// write, so a test sees what reached the database and when.

#include "model/ModelAdressen.h"
#include "model/ModelKantoor.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace relatietest {

template <class T> std::unique_ptr<T> kopie(const T &anItem)
{
    auto nieuw = std::make_unique<T>();
    nieuw->assign(anItem);
    return nieuw;
}

class FakeAdressenBronT : public KantoorAdressenBronT
{
public:
    std::vector<std::unique_ptr<MakelaarDataT>> loadMakelaars() override
    {
        std::vector<std::unique_ptr<MakelaarDataT>> r;
        for (const auto &m : makelaars) {
            r.push_back(kopie(*m));
            r.back()->setGUID(m->getGUID());
        }
        return r;
    }
    std::vector<std::unique_ptr<NotarisDataT>> loadNotarissen() override
    {
        std::vector<std::unique_ptr<NotarisDataT>> r;
        for (const auto &n : notarissen)
            r.push_back(kopie(*n));
        return r;
    }
    std::vector<std::unique_ptr<InkoopCombinatieDataT>> loadInkoopCombinaties() override
    {
        std::vector<std::unique_ptr<InkoopCombinatieDataT>> r;
        for (const auto &i : combinaties) {
            r.push_back(kopie(*i));
            r.back()->setRijId(i->getRijId());
        }
        return r;
    }
    std::vector<std::unique_ptr<DAtemplateDataT>> loadDAtemplates() override { return {}; }

    void updateInkoopCombinatie(const InkoopCombinatieDataT &anItem) override
    {
        schrijfacties << QStringLiteral("inkoop:") + anItem.InkComBedrijfsNaam.getValue();
        for (auto &i : combinaties)
            if (i->getRijId() == anItem.getRijId())
                i->assign(anItem);
    }
    void saveNotaris(bool anInsert, NotarisDataT &anItem) override
    {
        schrijfacties << (anInsert ? QStringLiteral("notaris+:") : QStringLiteral("notaris:"))
                             + anItem.BedrijfsNaam.getValue();
        if (anInsert) {
            anItem.NotarisGUID.setValue(QStringLiteral("N%1").arg(++fTeller));
            notarissen.push_back(kopie(anItem));
        } else {
            for (auto &n : notarissen)
                if (n->NotarisGUID.getValue() == anItem.NotarisGUID.getValue())
                    n->assign(anItem);
        }
    }
    void saveMakelaar(bool anInsert, MakelaarDataT &anItem) override
    {
        schrijfacties << (anInsert ? QStringLiteral("makelaar+:") : QStringLiteral("makelaar:"))
                             + anItem.MakBedrijfsNaam.getValue();
        if (anInsert) {
            anItem.setGUID(QStringLiteral("M%1").arg(++fTeller));
            makelaars.push_back(kopie(anItem));
            makelaars.back()->setGUID(anItem.getGUID());
        } else {
            for (auto &m : makelaars)
                if (m->getGUID() == anItem.getGUID())
                    m->assign(anItem);
        }
    }
    void insertDAtemplate(const DAtemplateDataT &) override {}
    void deleteNotaris(const NotarisDataT &anItem) override
    {
        schrijfacties << QStringLiteral("notaris-:") + anItem.BedrijfsNaam.getValue();
        std::erase_if(notarissen, [&](const auto &n) { return n->NotarisGUID.getValue() == anItem.NotarisGUID.getValue(); });
    }
    void deleteMakelaar(const MakelaarDataT &anItem) override
    {
        schrijfacties << QStringLiteral("makelaar-:") + anItem.MakBedrijfsNaam.getValue();
        std::erase_if(makelaars, [&](const auto &m) { return m->getGUID() == anItem.getGUID(); });
    }
    void deleteDAtemplate(const DAtemplateDataT &) override {}

    InkoopCombinatieDataT &voegCombinatieToe(const QString &aNaam, const QString &anHDN, int aMogelijk = 0)
    {
        auto item = std::make_unique<InkoopCombinatieDataT>();
        item->InkComBedrijfsNaam.setValue(aNaam);
        item->InkComHDNnummer.setValue(anHDN);
        item->InkComMogelijk.setValue(aMogelijk);
        item->setRijId(static_cast<qint32>(combinaties.size()) + 1);
        combinaties.push_back(std::move(item));
        return *combinaties.back();
    }

    std::vector<std::unique_ptr<MakelaarDataT>> makelaars;
    std::vector<std::unique_ptr<NotarisDataT>> notarissen;
    std::vector<std::unique_ptr<InkoopCombinatieDataT>> combinaties;
    QStringList schrijfacties;

private:
    int fTeller = 0;
};

} // namespace relatietest
