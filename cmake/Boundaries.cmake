# Include boundaries. Every library gets an include root of its own in the build tree, holding
# only its folder under the name it is included by ("platform/core/...", "hero/..."), so a target
# sees the headers of what it links and nothing else; an include across a boundary the build does
# not allow fails to compile. The allowed directions are the link lines:
#   - engine modules (src/platform/<module>) link engine modules only, never a game folder;
#   - the bottom game subsystems (services, remote) link the engine and each other, never a
#     gameplay subsystem;
#   - the gameplay subsystems (flow, hero, webs, enemies, props, ui, meta, daily) form one layer:
#     each sees the whole layer and the bottom, and they link as one group, since they call each
#     other both ways.
# tests/boundaries proves the rule with includes that must not compile.

set(WEBHERO_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)

# Publishes `path` of src/ (a folder or a file) under the include root of `target`, by the same
# name it is included by.
function(webhero_publish target path)
  set(root ${WEBHERO_INCLUDE_ROOTS}/${target})
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
