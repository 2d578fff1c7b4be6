#pragma once
// SavedSingletonAsset<T>: the singleton base of the framework's settings assets (T is the
// concrete data asset: `class GameSettings : public SavedSingletonAsset<GameSettings>`).
//
// Instance() takes the asset named after T (GameSettings -> resources/GameSettings.json) from the
// asset store, loading it on first use; the first time it takes an asset it runs the asset's
// creation step (OnCreate: logs "<T>:Awake" and registers it) and then OnActivate, where a subclass
// may read its saved copy (LoadFromPersistentData). When no such asset can be loaded, an error is
// logged once and a default-constructed T with the code defaults takes its place for the rest of
// the run, so readers never meet a null. Main thread only.
//
// A subclass that keeps a JSON copy overrides FileName(); the base raises a not-implemented error,
// so LoadFromPersistentData / SaveToPersistentData of an asset without a file throw.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/utilities/JsonUtils.h"

namespace Orvik::Utilities::Singleton {

/// Settings-asset singleton base; T derives from SavedSingletonAsset<T> and declares VisitFields.
template <class T>
class SavedSingletonAsset : public engine::Asset {
  public:
    /// The live T: the designer's asset, or the code defaults when it is missing. Never null.
    static T* Instance();

    /// File name of the JSON copy in the persistent data folder; the base throws.
    virtual std::string FileName() {
        throw std::logic_error("The method or operation is not implemented.");
    }
    /// Overwrites the fields from the JSON copy (a missing file changes nothing).
    void LoadFromPersistentData() {
        JsonUtils::LoadFromPersistentData(static_cast<T&>(*this), FileName());
    }
    /// Writes the fields to the JSON copy.
    void SaveToPersistentData() {
        JsonUtils::SaveToPersistentData(static_cast<const T&>(*this), FileName());
    }

  protected:
    /// Creation step: logs that the asset wakes and registers it unless another T is registered.
    virtual void OnCreate();
    /// Runs after OnCreate when the asset is first taken (GameSettings reads its file here).
    virtual void OnActivate() {}

  private:
    static inline engine::Ref<T> instance_;
    bool woken_ = false;
};

template <class T>
T* SavedSingletonAsset<T>::Instance() {
    static_assert(std::is_base_of_v<SavedSingletonAsset<T>, T> && engine::HasVisitFields<T>);
    if (T* live = instance_.Get())
        return live;
    engine::AssetStore& store = engine::AssetStore::Current();
    if (!store.HasLoader(typeid(T)))
        store.template RegisterDataAsset<T>();
    const std::string name = engine::ReadableTypeName(typeid(T));
    std::string error;
    T* asset = dynamic_cast<T*>(store.Load(typeid(T), name, error));
    if (!asset) {
        // The stand-in is kept by the store under the asset's name, so this is logged once a run.
        engine::Debug::LogError(
            name + ":Instance: " +
            (error.empty() ? "no asset \"" + name + "\" in the resources folder" : error) +
            "; using the code defaults");
        asset = store.Add<T>(name, std::make_unique<T>()).Get();
    }
    SavedSingletonAsset<T>* base = asset;  // the steps are protected in T
    if (!base->woken_) {
        base->woken_ = true;
        base->OnCreate();
        base->OnActivate();
    }
    if (!instance_)
        instance_ = asset;
    return instance_.Get();
}

template <class T>
void SavedSingletonAsset<T>::OnCreate() {
    const std::string name = engine::ReadableTypeName(typeid(T));
    engine::Debug::Log(name + ":Awake");
    T* self = static_cast<T*>(this);
    if (T* live = instance_.Get(); live && live != self) {
        // The store owns assets; a duplicate is left unregistered rather than freed in its call.
        engine::Debug::LogWarning(name + ":Awake: another " + name +
                                  " is registered; this one "
                                  "is not used");
        return;
    }
    instance_ = self;
}

}  // namespace Orvik::Utilities::Singleton
