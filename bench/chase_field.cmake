# The chase field against a plain breadth-first search over the same grid.
if(TARGET kelmot_game)
    add_executable(chase_field_bench ${CMAKE_CURRENT_LIST_DIR}/chase_field_bench.cpp)
    target_link_libraries(chase_field_bench PRIVATE kelmot_game benchmark::benchmark)
    kelmot_warnings(chase_field_bench)
endif()
