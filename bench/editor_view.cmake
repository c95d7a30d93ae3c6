# The editor's view: RebuildView with the first paint, and one placement with its repaint,
# on Qt's offscreen platform.
if(TARGET kelmot_editor_ui)
    add_executable(editor_view_bench ${CMAKE_CURRENT_LIST_DIR}/editor_view_bench.cpp)
    target_link_libraries(editor_view_bench PRIVATE kelmot_editor_ui benchmark::benchmark)
    kelmot_warnings(editor_view_bench)
endif()
