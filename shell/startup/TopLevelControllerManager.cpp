#include "shell/startup/TopLevelControllerManager.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>

TopLevelControllerManagerT &TopLevelControllerManagerT::getInstance()
{
    static TopLevelControllerManagerT instance;
    return instance;
}

TopLevelControllerManagerT::TopLevelControllerManagerT(TerminateFn aTerminate)
    : fTerminate(std::move(aTerminate))
{
    if (!fTerminate) {
        fTerminate = [] {
            if (auto *app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
        };
    }
}

TopLevelControllerManagerT::~TopLevelControllerManagerT()
{
    clear();
}

std::vector<TopLevelControllerManagerT::ItemT *> TopLevelControllerManagerT::items() const
{
    std::vector<ItemT *> levend;
    for (const QPointer<ItemT> &p : fItems)
        if (p)
            levend.push_back(p.data());
    return levend;
}

void TopLevelControllerManagerT::registerController(ItemT *anItem)
{
    fItems.emplace_back(anItem);
}

void TopLevelControllerManagerT::unregisterController(ItemT *anItem)
{
    const auto it = std::find_if(fItems.begin(), fItems.end(),
                                 [anItem](const QPointer<ItemT> &p) { return p.data() == anItem && anItem; });
    if (it != fItems.end()) {
        fItems.erase(it);
        dispose(anItem);
    }
    // Items deleted behind the registry's back no longer count as open windows.
    fItems.erase(std::remove_if(fItems.begin(), fItems.end(), [](const QPointer<ItemT> &p) { return p.isNull(); }),
                 fItems.end());
    if (fItems.empty())
        fTerminate();
}

void TopLevelControllerManagerT::clear()
{
    while (!fItems.empty()) {
        QPointer<ItemT> last = fItems.back();
        fItems.pop_back();
        // An item registered twice is disposed of once.
        if (last && std::none_of(fItems.begin(), fItems.end(), [&](const QPointer<ItemT> &p) { return p == last; }))
            dispose(last.data());
    }
}

void TopLevelControllerManagerT::dispose(ItemT *anItem)
{
    if (!anItem)
        return;
    if (anItem->isWidgetType() && QCoreApplication::instance())
        anItem->deleteLater();
    else
        delete anItem;
}
