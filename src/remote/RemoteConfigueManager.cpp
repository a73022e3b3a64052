/*
 * Gathers the tunable values of the loaded scenes, sends them out as defaults and puts fetched
 * values back into the components. A scan turns marked fields into AirValue entries, each with a
 * callback that writes its field; other code can add entries through AddAirValue. When the
 * services have started, the defaults go to VexloRemoteConfig and a fetch begins, whose completion
 * runs the callbacks. A registry that starts after the fetch skips that path: its scan takes the
 * values in force through AddAirValue.
 */
#include "remote/RemoteConfigueManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "remote/AirValueAttribute.h"
#include "services/VexloManager.h"

namespace game {

using engine::Log;

namespace {

// A marked field is read and written through its codec, outside any file.
class FieldWriteBack final : public engine::FieldContext {
  public:
    explicit FieldWriteBack(std::string key) : key_(std::move(key)) {}
    void Error(std::string_view message) override {
        Log::Error("RemoteConfigueManager: {} cannot take the fetched value: {}", key_, message);
    }
    engine::GameObject* FindObject(std::string_view) override { return nullptr; }
    std::optional<std::string> PathOf(const engine::GameObject&) override { return std::nullopt; }

  private:
    std::string key_;
};

// A field's value as a remote value: texts and whole numbers are; anything else is not.
std::optional<RemoteValue> AsRemoteValue(const engine::Json& value) {
    if (value.is_string()) return RemoteValue(value.get<std::string>());
    if (value.is_number_integer()) return RemoteValue(value.get<int>());
    if (value.is_boolean()) return RemoteValue(value.get<bool>() ? 1 : 0);
    // A fractional JSON number ends here, even 2.0, so a field encoded that way is never
    // registered.
    return std::nullopt;
}

// The fetched value in the form the field's codec reads: a number for a numeric or true/false
// field, a text for the others.
std::optional<engine::Json> AsFieldValue(const RemoteValue& fetched, const engine::Json& current) {
    if (current.is_string()) return engine::Json(fetched.ToString());
    const std::optional<int> number = fetched.ToInt();
    if (!number) return std::nullopt;
    // A fetched 2 sets a true/false field to true and a numeric one to 2; a value without a whole
    // number has already returned nothing above.
    if (current.is_boolean()) return engine::Json(*number != 0);
    return engine::Json(*number);
}

void ScanObject(engine::GameObject& object, RemoteConfigueManager& registry) {
    // Returning before the children are visited leaves the whole subtree of an inactive object
    // unregistered.
    if (!object.activeInHierarchy()) return;
    const engine::ComponentRegistry& types = engine::ComponentRegistry::Global();
    for (const auto& component : object.components()) {
        const engine::ComponentType* type = types.Find(typeid(*component));
        if (!type) continue;
        for (const engine::ComponentField& field : type->fields()) {
            const AirValueAttribute* attribute = field.FindAttribute<AirValueAttribute>();
            if (!attribute) continue;
            // Without a custom name the key is the bare field name, so two components of one type
            // share it; AddAirValue then keeps the first one scanned.
            const std::string key = attribute->customeName ? attribute->valueName : field.name;
            FieldWriteBack context(key);
            engine::Json current;
            // The codec's write turns the member into JSON, so what the component holds at scan
            // time becomes the registered default.
            field.write(*component, current, context);
            const std::optional<RemoteValue> value = AsRemoteValue(current);
            if (!value) {
                Log::Error(
                    "RemoteConfigueManager: {} is neither a text nor a whole number; it "
                    "is no remote value",
                    key);
                continue;
            }
            // The callback may run long after the scan, once a fetch ends, so it holds a handle
            // and does nothing if the component has gone by then.
            const engine::Handle<engine::Component> target = component.get();
            registry.AddAirValue(
                key, {*value, [target, read = field.read, write = field.write,
                               key](const RemoteValue& fetched) {
                          engine::Component* owner = target.Get();
                          if (!owner) return;
                          FieldWriteBack writeBack(key);
                          engine::Json now;
                          // The field is encoded afresh only to learn its JSON kind, by which
                          // AsFieldValue picks the form; the encoded value itself is discarded.
                          write(*owner, now, writeBack);
                          if (const auto in = AsFieldValue(fetched, now)) {
                              read(*owner, *in, writeBack);
                          } else {
                              writeBack.Error("\"" + fetched.ToString() + "\" is no whole number");
                          }
                      }});
        }
    }
    for (const auto& child : object.children())
        ScanObject(*child, registry);
}

}  // namespace

void RemoteConfigueManager::AddAirValue(const std::string& valueName, AirValue airValue) {
    // An existing entry is left untouched by emplace, so a duplicate's callback is never stored
    // and hears of no fetch.
    auto [entry, added] = airValues.emplace(valueName, std::move(airValue));
    if (!added) {
        Log::Error("RemoteConfigueManager: the key {} is already registered", valueName);
        return;
    }
    if (!VexloRemoteConfig::HasFetched()) return;
    // Too late for the run's fetch: the value in force now, if any.
    const RemoteValue inForce = VexloRemoteConfig::GetValueByKey(valueName);
    // With nothing in force for the key, the entry keeps its default and its callback does not
    // run.
    if (inForce.empty()) return;
    entry->second.value = inForce;
    if (entry->second.fetchedCallback) entry->second.fetchedCallback(inForce);
}

void RemoteConfigueManager::OnCreate() {
    Instance = this;
    // The services facade asks for the fetch once it has started.
    engine::Handle<RemoteConfigueManager> self = this;
    VexloManager::onServicesStarted.Subscribe(*this, [self] {
        if (self) self->FetchConfigValues();
    });
}

void RemoteConfigueManager::OnStart() {
    // A scene opened after the fetch: its marked fields take the values in force.
    if (VexloRemoteConfig::HasFetched() && !sentDefaults_) GetMonobehaviorAirValues();
}

void RemoteConfigueManager::FetchConfigValues() {
    // Set before the scan, so that an OnStart running after the fetch does not scan again and have
    // the marked keys refused as duplicates.
    sentDefaults_ = true;
    // The order matters: this fills `values`, which must be handed over as defaults before the
    // fetch starts.
    LoadValuesFromAirValues();
    VexloRemoteConfig::SetDefaultValues(values);
    engine::Handle<RemoteConfigueManager> self = this;
    VexloRemoteConfig::FetchValues(engine(), [self] {
        if (self) self->FetchComplete();
    });
}

void RemoteConfigueManager::LoadValuesFromAirValues() {
    // Only the snapshot is emptied; airValues keeps its entries, so keys registered earlier by
    // code are sent along with those the scan finds.
    values.clear();
    GetMonobehaviorAirValues();
    for (const auto& [key, airValue] : airValues)
        values[key] = airValue.value;
}

void RemoteConfigueManager::GetMonobehaviorAirValues() {
    for (const auto& scene : engine().scenes()) {
        for (const auto& root : scene->roots())
            ScanObject(*root, *this);
    }
}

void RemoteConfigueManager::FetchComplete() {
    for (const auto& [key, value] : VexloRemoteConfig::GetValuesDictionary()) {
        Log::Info("RemoteConfigueManager [Loaded] : {} : {}", key, value.ToString());
        auto found = airValues.find(key);
        // A fetched key without an entry is logged and otherwise ignored; a registered key the
        // dictionary lacks keeps its default.
        if (found == airValues.end()) continue;
        found->second.value = value;
        if (found->second.fetchedCallback) found->second.fetchedCallback(value);
    }
    onFetchComplete.Raise();
}

}  // namespace game
