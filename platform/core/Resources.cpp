/*
 * Turns a name and a type into an object kept in one process-wide State. Load asks the cache, then
 * looks for a file that a registered loader can read, then for a part inside a container resource,
 * which it loads through Load as well. A loaded object goes into the cache, which owns it, and its
 * address goes into a second map that serves NameOf. Loaders and part finders must be registered
 * before the Load that needs them, and earlier registrations are tried first. The asset root is
 * searched for on first request and then kept.
 */
#include "platform/core/Resources.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "platform/core/AssetReader.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/SceneFile.h"
#include "platform/core/TextAsset.h"

namespace fig {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------------
// State

namespace {

struct LoaderEntry {
    const TypeInfo* type;
    std::vector<std::string> extensions;
    Resources::Loader load;
    size_t maxBytes;
};

std::unique_ptr<Object> LoadText(std::span<const uint8_t> bytes, std::string_view) {
    return std::make_unique<TextAsset>(std::string(bytes.begin(), bytes.end()));
}

struct PartEntry {
    const TypeInfo* containerType;
    Resources::PartFinder find;
};

struct State {
    std::vector<LoaderEntry> loaders;
    std::vector<PartEntry> partFinders;
    // One name can hold several objects: with a.txt and a.json present, "a" may be cached both as
    // a TextAsset and as an ObjectTemplate.
    std::map<std::string, std::vector<std::unique_ptr<Object>>, std::less<>> cache;
    // Keyed by address, so entries must be dropped together with the objects. Parts are entered
    // too, although their container owns them.
    std::unordered_map<const Object*, std::string> names;
    // (name, loader type) of loads under way: a file that links to itself must not load forever.
    std::set<std::pair<std::string, const TypeInfo*>, std::less<>> loading;
    fs::path root;
    bool rootKnown = false;

    State() {
        // The order counts when the requested type is a base of both: a .json file then becomes a
        // TextAsset, because this loader is tried first.
        loaders.push_back({&TextAsset::StaticType(), {".txt", ".json"}, &LoadText, AssetReader::DefaultMaxBytes});
        loaders.push_back({&ObjectTemplate::StaticType(), {".json"}, &ObjectTemplate::Load, SceneFile::MaxFileSize});
    }
};

// Never freed: cached templates own scene objects, whose destruction must not run during static
// destruction, after the lifecycle lists it calls into. The host empties it with UnloadAll.
State& GetState() {
    static State* state = new State();
    return *state;
}

// Names come from scene files too, so they must stay inside the resources folder.
Object* FindCached(State& state, std::string_view name, const TypeInfo& type) {
    auto it = state.cache.find(name);
    if (it == state.cache.end()) return nullptr;
    for (const std::unique_ptr<Object>& object : it->second)
        if (object->Type().IsA(type)) return object.get();
    return nullptr;
}

// The first loader of a matching type whose asset is listed (its name set in `asset`), or null.
const LoaderEntry* FindAsset(const State& state, std::string_view name, const TypeInfo& type, std::string& asset) {
    for (const LoaderEntry& loader : state.loaders) {
        // A loader for a derived type will do, but one for a base type will not, since what it
        // makes need not be of the requested type.
        if (!loader.type->IsA(type)) continue;
        for (const std::string& extension : loader.extensions) {
            std::string candidate = "resources/" + std::string(name) + extension;
            if (AssetReader::Exists(candidate)) {
                asset = std::move(candidate);
                return &loader;
            }
        }
    }
    return nullptr;
}

// The part `name` names inside a resource that has an asset (see Resources.h), or null. Only a
// container whose asset exists is loaded, so that a name that is neither logs one warning.
Object* FindPart(State& state, std::string_view name, const TypeInfo& type) {
    // Splits at the last slash: "a/b/c" asks container "a/b" for part "c". A name that ends in a
    // slash has no part.
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == name.size()) return nullptr;
    const std::string_view containerName = name.substr(0, slash);
    for (const PartEntry& entry : state.partFinders) {
        std::string asset;
        if (!FindCached(state, containerName, *entry.containerType) &&
            !FindAsset(state, containerName, *entry.containerType, asset))
            continue;
        // The container is cached or has an asset at this point, so this Load does not come back
        // into FindPart.
        const Ref<Object> container = Resources::Load(containerName, *entry.containerType);
        if (!container) continue;
        if (Object* part = entry.find(*container, name.substr(slash + 1), type)) return part;
    }
    return nullptr;
}

fs::path FindAssetsUpwards(fs::path from) {
    std::error_code ec;
    for (fs::path dir = from; !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
        // The parent of "/" is "/" itself, so the loop would not end without this test.
        if (dir == dir.parent_path()) break;
    }
    return {};
}

fs::path SearchAssetRoot() {
    // Taken as given, without checking that the folder exists.
    if (const char* env = std::getenv("FIGURINE_ASSETS"); env && *env) return fs::path(env);
    std::error_code ec;
    // If the working directory cannot be read, current_path returns an empty path, the upward
    // search finds nothing, and the executable's folder is tried next.
    if (fs::path found = FindAssetsUpwards(fs::current_path(ec)); !found.empty()) return found;
    if (fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec)
        if (fs::path found = FindAssetsUpwards(exe.parent_path()); !found.empty()) return found;
    return fs::path("assets");
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Loading

void Resources::RegisterLoader(const TypeInfo& type, std::vector<std::string> extensions, Loader loader,
                               size_t maxBytes) {
    GetState().loaders.push_back({&type, std::move(extensions), std::move(loader), maxBytes});
}

void Resources::RegisterParts(const TypeInfo& containerType, PartFinder find) {
    GetState().partFinders.push_back({&containerType, std::move(find)});
}

Ref<Object> Resources::Load(std::string_view name, const TypeInfo& type) {
    State& state = GetState();
    // The cache can be asked before the name is checked, because names enter it only after passing
    // IsValidName.
    if (Object* cached = FindCached(state, name, type)) return Ref<Object>(cached);
    if (!IsValidName(name)) {
        Log::Warning("Resource name '{0}' is not a valid name", name);
        return {};
    }
    std::string asset;
    const LoaderEntry* loader = FindAsset(state, name, type, asset);
    if (!loader) {
        if (Object* part = FindPart(state, name, type)) {
            // Parts are not put in the cache, so each Load of one comes through FindPart again;
            // emplace then leaves the existing entry as it is.
            state.names.emplace(part, std::string(name));
            return Ref<Object>(part);
        }
        Log::Warning("Resource '{0}' of type {1} not found in {2}", name, type.Name(), AssetReader::Where());
        return {};
    }
    // Uses the loader's type, not the requested one, so that requests for a base and for a derived
    // type count as the same load.
    const auto key = std::make_pair(std::string(name), loader->type);
    // If A's loader loads B and B's loader loads A, the inner Load of A stops here with null while
    // the outer one carries on.
    if (!state.loading.insert(key).second) {
        Log::Error("Resource '{0}' of type {1} links to itself", name, loader->type->Name());
        return {};
    }
    std::unique_ptr<Object> object;
    try {
        std::string error;
        const std::optional<std::vector<uint8_t>> bytes = AssetReader::Read(asset, error, loader->maxBytes);
        if (!bytes) throw std::runtime_error(error);
        // The loader may call Load for other resources, but must not register loaders: `loader`
        // points into that vector and is used again below.
        object = loader->load(*bytes, asset);
    } catch (const std::exception& e) {
        // Needed on failure too, or every later attempt would be reported as a resource that links
        // to itself.
        state.loading.erase(key);
        Log::Error("Resource '{0}' of type {1} could not be loaded: {2}", name, type.Name(), e.what());
        return {};
    }
    state.loading.erase(key);
    // Load<T> casts the result without a check, so an object of the wrong type must not reach the
    // cache.
    if (!object || !object->Type().IsA(*loader->type)) {
        Log::Error("Resource '{0}': the loader for {1} made no {1}", name, loader->type->Name());
        return {};
    }
    object->SetName(std::string(fs::path(name).filename()));
    Object* loaded = object.get();
    state.names.emplace(loaded, std::string(name));
    // Finds the existing list when an object of another type is already cached under this name.
    auto it = state.cache.try_emplace(std::string(name)).first;
    it->second.push_back(std::move(object));
    return Ref<Object>(loaded);
}

std::string Resources::NameOf(const Object& object) {
    const State& state = GetState();
    auto it = state.names.find(&object);
    return it == state.names.end() ? std::string() : it->second;
}

void Resources::UnloadAll() {
    State& state = GetState();
    // Moved to a local first, so that destructors which call back into Resources see an empty
    // cache and not one half torn down.
    auto cache = std::move(state.cache);
    state.cache.clear();
    state.names.clear();
    cache.clear();
}

size_t Resources::LoadedCount() {
    size_t count = 0;
    for (const auto& [name, objects] : GetState().cache) count += objects.size();
    return count;
}

// ---------------------------------------------------------------------------------------------------
// Names and the asset root

bool Resources::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    // Compares whole path parts, so "a..b" passes while "a/../b" does not.
    for (const fs::path& part : fs::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

const fs::path& Resources::AssetRoot() {
    State& state = GetState();
    if (!state.rootKnown) {
        state.root = SearchAssetRoot();
        state.rootKnown = true;
    }
    return state.root;
}

void Resources::SetAssetRoot(fs::path root) {
    State& state = GetState();
    state.root = std::move(root);
    // An empty root leaves this false, which makes the next AssetRoot() search again. Resources
    // already cached stay as they are.
    state.rootKnown = !state.root.empty();
    AssetReader::Reopen();
}

} // namespace fig
