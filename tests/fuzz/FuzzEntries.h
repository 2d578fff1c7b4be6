#pragma once
// The loaders fed with arbitrary bytes: one entry function per loader, shared by the libFuzzer
// targets (make fuzz) and by the corpus replay that runs in make test. Each entry builds a fresh
// engine on a scratch data folder, hands the bytes to the loader the way the game would meet them
// (as a file, a stored record or a text) and uses what came out. An entry returns normally for any
// input: a crash, a sanitizer report or an escaped exception is a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzing {

/// One entry function: the bytes of one input.
using FuzzEntry = void (*)(const std::uint8_t* data, std::size_t size);

/// A named entry (the name is also the corpus folder's).
struct FuzzTarget {
    const char* name;
    FuzzEntry entry;
};

/// The preference file at start-up, then a save and a quit.
void FuzzPreferences(const std::uint8_t* data, std::size_t size);
/// The stored player record at start-up (the game manager's load), then a pause save.
void FuzzRecord(const std::uint8_t* data, std::size_t size);
/// A scene file loaded with every type of the game registered.
void FuzzScene(const std::uint8_t* data, std::size_t size);
/// A prefab file loaded, instantiated and copied.
void FuzzPrefab(const std::uint8_t* data, std::size_t size);
/// An animator controller file loaded as a resource.
void FuzzController(const std::uint8_t* data, std::size_t size);
/// An input script parsed.
void FuzzScript(const std::uint8_t* data, std::size_t size);
/// A PNG file decoded by the desktop module.
void FuzzPng(const std::uint8_t* data, std::size_t size);
/// The game settings asset, as the designer's resource and as its saved copy.
void FuzzSettings(const std::uint8_t* data, std::size_t size);
/// The remote values file of the local remote-configuration client, fetched and activated.
void FuzzRemote(const std::uint8_t* data, std::size_t size);

/// Every target, in a fixed order.
const FuzzTarget* Targets(std::size_t& count);
/// The target of this name, or null.
const FuzzTarget* FindTarget(std::string_view name);

}  // namespace fuzzing
