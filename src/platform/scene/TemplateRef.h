/*
 * Pairs a template's name with its shared, read-only document, and declares the codec that reads
 * and writes the pair as a JSON field.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/FieldCodec.h"

namespace engine {

// A declaration is enough for the shared pointer below.
struct SceneDocument;

// A field naming a template (templates/<Name>.json); SceneManager::Instantiate builds it.
class TemplateRef {
  public:
    TemplateRef() = default;
    TemplateRef(std::string name, std::shared_ptr<const SceneDocument> document)
        : name_(std::move(name)), document_(std::move(document)) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<const SceneDocument>& document() const { return document_; }
    // Tests the document, not the name: a name with a null document counts as empty.
    explicit operator bool() const { return document_ != nullptr; }

  private:
    std::string name_;
    std::shared_ptr<const SceneDocument> document_;
};

template <>
struct FieldCodec<TemplateRef> {
    static bool Read(const Json& in, TemplateRef& out, FieldContext& context);
    static void Write(Json& out, const TemplateRef& value, FieldContext& context);
};

}  // namespace engine
