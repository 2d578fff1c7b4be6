/*
 * Keeps a list of observers per name and turns a post into one queued closure. Adding and removing
 * change the lists at once; a post only reads them, copying what delivery needs and handing it to
 * the dispatcher. The closure does not use the center, so a queued delivery still runs if the
 * center is destroyed first. An empty name, or one without observers, ends the post before
 * anything is queued.
 */
#include "services/framework/utilities/NotificationCenter.h"

#include <algorithm>
#include <mutex>

#include "platform/data/Data.h"
#include "services/framework/utilities/MainThreadDispatcher.h"

namespace Orvik::Utilities {

namespace {

engine::Ref<NotificationCenter>& DefaultCenterRef() {
    static engine::Ref<NotificationCenter> center;
    return center;
}

// Guards only the creation of the default center.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

NotificationCenter* NotificationCenter::DefaultCenter() {
    if (NotificationCenter* live = DefaultCenterRef().Get())
        return live;
    std::lock_guard lock(Lock());
    // Looked up again under the lock, because another caller may have created the center since the
    // first look; a second center would split the registrations.
    if (NotificationCenter* live = DefaultCenterRef().Get())
        return live;
    engine::SceneObject* object = engine::SceneObject::Create("Default Notification Center");
    auto* center = object->AddComponent<NotificationCenter>();
    DefaultCenterRef() = center;
    engine::KeepAcrossSceneLoads(object);
    return center;
}

void NotificationCenter::AddObserver(engine::Component* observer, const std::string& name) {
    AddObserver(observer, name, nullptr);
}

void NotificationCenter::AddObserver(engine::Component* observer, const std::string& name,
                                     engine::Component* sender) {
    (void)sender;
    if (name.empty()) {
        engine::Debug::LogWarning("Null name specified for notification in AddObserver.");
        return;
    }
    auto& observers = _notifications[name];
    engine::Ref<engine::Component> ref(observer);
    // The list keeps registration order, which is also the delivery order. Adding the same
    // observer twice leaves one entry.
    if (std::find(observers.begin(), observers.end(), ref) == observers.end())
        observers.push_back(ref);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, const std::string& name) {
    auto it = _notifications.find(name);
    if (it == _notifications.end())
        return;
    auto& observers = it->second;
    engine::Ref<engine::Component> ref(observer);
    observers.erase(std::remove(observers.begin(), observers.end(), ref), observers.end());
    // Erasing the entry ends the life of the list that observers refers to, so this must stay the
    // last use of it.
    if (observers.empty())
        _notifications.erase(it);
}

void NotificationCenter::PostNotification(engine::Component* aSender, const std::string& aName) {
    PostNotification(Notification(aSender, aName));
}

void NotificationCenter::PostNotification(engine::Component* aSender, const std::string& aName,
                                          std::any aData) {
    PostNotification(Notification(aSender, aName, std::move(aData)));
}

void NotificationCenter::PostNotification(const Notification& aNotification) {
    engine::Debug::Log("PostNotification: " + aNotification.name);
    if (aNotification.name.empty()) {
        engine::Debug::LogWarning("Null name sent to PostNotification.");
        return;
    }
    auto it = _notifications.find(aNotification.name);
    if (it == _notifications.end()) {
        engine::Debug::Log("Notify list not found in PostNotification.");
        return;
    }
    // This snapshot fixes who is called: an observer removed between the post and the drain is
    // still called, and one added in that time is not.
    std::vector<engine::Ref<engine::Component>> observers = it->second;
    // MessageName returns a view into the caller's string, so the text is copied to outlive this
    // call.
    std::string message(MessageName(aNotification.name));
    Notification notification = aNotification;
    MainThreadDispatcher::Instance()->RunOnMainThread([observers, message, notification] {
        // Receivers get the whole Notification inside the any, not just its data.
        const std::any argument = notification;
        for (const auto& observer : observers) {
            engine::Component* live = observer.Get();
            if (!live)
                continue;  // destroyed since it registered
            engine::CallByName(live->GetSceneObject(), message, argument,
                               engine::CallByNameOptions::DontRequireReceiver);
        }
    });
}

std::string_view NotificationCenter::MessageName(std::string_view name) {
    auto dot = name.rfind('.');
    // "Game.Level.Done" has its last dot at index 10 and gives "Done"; "Shop." gives an empty
    // name.
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

void NotificationCenter::OnDestroyed() {
    if (DefaultCenterRef().Get() == this)
        DefaultCenterRef() = nullptr;
}

}  // namespace Orvik::Utilities
