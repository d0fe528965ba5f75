/*
 * Builds and tracks the program's top-level windows by design name. show hands back an open window
 * brought to the front, or else builds the designer or a FormWindow from windowTable's table,
 * records it in open_ and shows it. The QPointer entries turn null once a window closes and
 * deletes itself, so find then reports nullptr and the next show builds afresh.
 */
#include "window_registry.h"

#include "designer_ui/calculator_link.h"
#include "designer_ui/designer_window.h"
#include "form_window.h"
#include "help_form.h"
#include "registry.h"

namespace kestrum {

const WindowTable* windowTable(std::string_view formName)
{
    if (formName == help::form().name) return &help::form();
    // findForm may match an alias, so its result counts only when the table's own name equals
    // formName exactly.
    const WindowTable* form = findForm(formName);
    // By design name only: the command line's aliases are not window names.
    return form && form->name == formName ? form : nullptr;
}

WindowRegistry::WindowRegistry(Services services) : services_(services) {}

QWidget* WindowRegistry::find(std::string_view formName) const
{
    const auto it = open_.find(formName);
    return it == open_.end() ? nullptr : it->second.data();
}

QWidget* WindowRegistry::show(std::string_view formName)
{
    if (QWidget* window = find(formName)) {
        window->showNormal();
        window->raise();
        window->activateWindow();
        return window;
    }
    QWidget* window = nullptr;
    if (formName == designer_ui::kDesignerWindowName) {
        auto* designer = new designer_ui::DesignerWindow(services_);
        designer->setWindowOpener([this](std::string_view name) { return show(name); });
        window = designer;
    } else {
        const WindowTable* table = windowTable(formName);
        if (!table) return nullptr;
        window = new FormWindow(*table, services_);
        // The check action goes through show, so an open designer is reused rather than duplicated
        // before it takes the prefill.
        if (designer_ui::handsOver(formName))
            designer_ui::addCheckAction(
                *window, formName, services_.messages, [this](const designer_ui::Prefill& prefill) {
                    if (auto* d = qobject_cast<designer_ui::DesignerWindow*>(show(designer_ui::kDesignerWindowName)))
                        d->handOver(prefill);
                });
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Overwrites a stale entry whose window has already been deleted.
    open_[std::string(formName)] = window;
    window->show();
    window->activateWindow();
    return window;
}

}  // namespace kestrum
