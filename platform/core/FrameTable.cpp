/*
 * Keeps one list per frame step, sorted by priority at insertion, so Run only has to walk a list
 * from front to back. Callbacks may add or remove entries while a step is running: both bump
 * version_, and Run compares it around each call to know when its index has gone stale. Exceptions
 * from an entry are logged and do not stop the entries behind it.
 */
#include "platform/core/FrameTable.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/core/Debug.h"

namespace engine {

std::string_view FrameStepName(FrameStep step) {
    switch (step) {
        case FrameStep::Clocks:
            return "Clocks";
        case FrameStep::FirstFrame:
            return "FirstFrame";
        case FrameStep::FixedStep:
            return "FixedStep";
        case FrameStep::Input:
            return "Input";
        case FrameStep::Frame:
            return "Frame";
        case FrameStep::DelayedCalls:
            return "DelayedCalls";
        case FrameStep::Routines:
            return "Routines";
        case FrameStep::Tweens:
            return "Tweens";
        case FrameStep::Animation:
            return "Animation";
        case FrameStep::LateFrame:
            return "LateFrame";
        case FrameStep::Render:
            return "Render";
        case FrameStep::EndOfFrame:
            return "EndOfFrame";
    }
    return "?";
}

FrameTable::List* FrameTable::ListOf(FrameStep step) {
    const int index = static_cast<int>(step);
    // Guards the array index against values cast into the enumeration. Add turns the null into an
    // exception, while Run silently does nothing.
    return index >= 0 && index < kFrameStepCount ? &steps_[index] : nullptr;
}

int FrameTable::Add(FrameStep step, int priority, std::string name, std::function<void()> fn) {
    List* list = ListOf(step);
    if (!list)
        throw std::logic_error("FrameTable: no frame step " +
                               std::to_string(static_cast<int>(step)) + " for \"" + name + "\"");
    // Finds the first entry whose priority is not lower, which is both the insertion point that
    // keeps the list sorted and the only place an equal priority could sit.
    auto at = std::lower_bound(list->begin(), list->end(), priority,
                               [](const auto& e, int p) { return e->priority < p; });
    if (at != list->end() && (*at)->priority == priority)
        throw std::logic_error("FrameTable: step " + std::string(FrameStepName(step)) +
                               " already runs \"" + (*at)->name + "\" at priority " +
                               std::to_string(priority) + "; \"" + name +
                               "\" needs a priority of its own");
    auto entry = std::make_shared<Entry>();
    entry->id = nextId_++;
    entry->priority = priority;
    entry->name = std::move(name);
    entry->fn = std::move(fn);
    list->insert(at, std::move(entry));
    ++version_;
    return nextId_ - 1;
}

void FrameTable::Remove(int id) {
    for (List& list : steps_) {
        auto it =
            std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
        if (it != list.end()) {
            list.erase(it);
            ++version_;
            return;
        }
    }
}

void FrameTable::Run(FrameStep step) {
    List* list = ListOf(step);
    if (!list)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The local share keeps an entry that removes itself alive until its call returns.
        std::shared_ptr<Entry> entry = (*list)[i];
        // Read before the trace and the entry run, so a list change made by either is noticed
        // below.
        const std::uint64_t version = version_;
        if (trace_)
            trace_(step, entry->name);
        try {
            entry->fn();
        } catch (...) {
            // Building the log text can itself throw; swallowing that keeps the remaining entries
            // of the step running.
            try {
                Debug::LogException(std::current_exception(), entry->name,
                                    "frame step " + std::string(FrameStepName(step)));
            } catch (...) {
            }
        }
        if (version_ != version) {
            // The list changed under the call: go on after the priority that just ran.
            auto next = std::upper_bound(list->begin(), list->end(), entry->priority,
                                         [](int p, const auto& e) { return p < e->priority; });
            // Example: with priorities 0, 100 and 200, the entry at 0 removes itself. The search
            // then finds 100 at index 0, i becomes the largest size_t, and ++i brings it back to
            // 0, so 100 runs next.
            i = static_cast<std::size_t>(next - list->begin()) - 1;  // wraps; ++i restores
        }
    }
}

std::vector<FrameEntryInfo> FrameTable::Entries() const {
    std::vector<FrameEntryInfo> out;
    for (int s = 0; s < kFrameStepCount; ++s)
        for (const auto& e : steps_[s])
            out.push_back({static_cast<FrameStep>(s), e->priority, e->name});
    return out;
}

void FrameTable::SetTrace(std::function<void(FrameStep, const std::string&)> trace) {
    trace_ = std::move(trace);
}

}  // namespace engine
