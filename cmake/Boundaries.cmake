# Include boundaries. Every library gets an include root of its own in the build tree, holding
# only its folder under the name it is included by ("platform/core/...", "hero/..."), so a target
# sees the headers of what it links and nothing else; an include across a boundary the build does
# not allow fails to compile. The allowed directions are the link lines, lowest first:
#   - engine modules (src/platform/<module>) link engine modules only, never a game folder;
#   - services, then remote: the bottom game subsystems, linking the engine and what is below;
#   - feedback (sound and haptics): the bottom subsystems only; the gameplay layer plays it;
#   - the gameplay subsystems (flow, hero, webs, enemies, weapons, people, props, ui, meta, daily)
#     form one layer over those: each sees the whole layer and what is below, and they link as one
#     group, since they still call each other both ways;
#   - app, over everything.
# The order the gameplay layer is heading for, lowest first, is meta, daily -> webs -> props,
# enemies, weapons, people -> hero -> flow, ui. A folder taken out of the layer goes to its place
# in it, with an event where a lower folder used to call a higher one, and a probe here.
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
