/*
 * Converts the colour templates to and from JSON, leaving the list under "templates" to the vector
 * codec in both directions.
 */
#include "remote/TemplateVariante.h"

#include "remote/NamedMapCodec.h"

namespace engine {

bool FieldCodec<game::TemplateVariante>::Read(const Json& in, game::TemplateVariante& out,
                                              FieldContext& context) {
    // The key is checked before it is indexed; on this failure `out` keeps the templates it had.
    if (!in.is_object() || !in.contains("templates")) {
        context.Error("expected {\"templates\": [...]}");
        return false;
    }
    return FieldCodec<std::vector<game::TemplateVariante::Template>>::Read(in["templates"],
                                                                           out.templates, context);
}

void FieldCodec<game::TemplateVariante>::Write(Json& out, const game::TemplateVariante& value,
                                               FieldContext& context) {
    // Starting from an empty object drops whatever `out` held before.
    out = Json::object();
    FieldCodec<std::vector<game::TemplateVariante::Template>>::Write(out["templates"],
                                                                     value.templates, context);
}

}  // namespace engine
