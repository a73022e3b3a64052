/*
 * Stores a template reference in JSON as its name alone, and on reading fetches the document for
 * that name from the content library.
 */
#include "platform/scene/TemplateRef.h"

#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneDocument.h"

namespace engine {

bool FieldCodec<TemplateRef>::Read(const Json& in, TemplateRef& out, FieldContext& context) {
    std::string name;
    if (!field_detail::ReadName(in, name, context)) return false;
    // An empty name is a valid, empty reference and needs no library.
    if (name.empty()) {
        out = {};
        return true;
    }
    auto* content = dynamic_cast<ContentFieldContext*>(&context);
    // Without a content library the name cannot be resolved, and `out` keeps its value.
    if (!content) {
        context.Error("templates can only be named in scene and template files");
        return false;
    }
    std::string error;
    auto document = content->content().Template(name, error);
    if (!document) {
        context.Error(error);
        return false;
    }
    out = TemplateRef(std::move(name), std::move(document));
    return true;
}

void FieldCodec<TemplateRef>::Write(Json& out, const TemplateRef& value, FieldContext&) {
    field_detail::WriteName(out, value.name());
}

}  // namespace engine
