# The chase field against a fast queue breadth-first search over the same grid; the shipped
# levels are read from the data folder.
if(TARGET kelmot_game)
    add_executable(chase_field_bench ${CMAKE_CURRENT_LIST_DIR}/chase_field_bench.cpp)
    target_link_libraries(chase_field_bench PRIVATE kelmot_game benchmark::benchmark)
    target_compile_definitions(chase_field_bench PRIVATE KELMOT_BENCH_LEVELS_DIR="${KELMOT_DIST_DIR}")
    kelmot_warnings(chase_field_bench)
endif()
