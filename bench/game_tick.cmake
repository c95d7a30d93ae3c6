# One whole tick of play (hero, 30 enemies, the animations, the drawing calls) through the
# recording device on a 54 × 54 level.
if(TARGET kelmot_game_fakes)
    add_executable(game_tick_bench ${CMAKE_CURRENT_LIST_DIR}/game_tick_bench.cpp)
    target_link_libraries(game_tick_bench PRIVATE kelmot_game_fakes benchmark::benchmark)
    kelmot_warnings(game_tick_bench)
endif()
