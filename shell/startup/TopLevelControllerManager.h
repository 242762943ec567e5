#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

// The registry of the program's open top-level windows (browse window, dossier
// window, advice wizard). The program shows no main form of its own, so it
// ends when the last of these unregisters.
class TopLevelControllerManagerT
{
public:
    // What the registry owns: a controller object or a form. A form is
    // released through deleteLater (after its pending events), anything else
    // is deleted at once.
    using ItemT = QObject;

    static TopLevelControllerManagerT &getInstance();

    // How the application is told to end (tests replace it; default:
    // QCoreApplication::quit, queued so the current event finishes first).
    using TerminateFn = std::function<void()>;
    explicit TopLevelControllerManagerT(TerminateFn aTerminate = {});
    ~TopLevelControllerManagerT();
    TopLevelControllerManagerT(const TopLevelControllerManagerT &) = delete;
    TopLevelControllerManagerT &operator=(const TopLevelControllerManagerT &) = delete;

    int getControllers() const { return static_cast<int>(fItems.size()); }
    // The registered objects still alive, first registered first.
    std::vector<ItemT *> items() const;

    // Appends the object; registering it twice lists it twice. The registry
    // owns it from now on.
    void registerController(ItemT *anItem);
    // Removes the first occurrence and disposes of it; when the list is then
    // empty the application terminates (also when the object was not listed).
    void unregisterController(ItemT *anItem);

    // Disposes of every remaining item, last first (end of the program).
    void clear();

private:
    static void dispose(ItemT *anItem);

    std::vector<QPointer<ItemT>> fItems;
    TerminateFn fTerminate;
};
