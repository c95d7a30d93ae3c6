# One frame of the game through the SDL sprite device against a bare SDL2 program making
# the same draws the fast way (software renderer, dummy video driver).
if(TARGET kelmot_game_sdl AND TARGET kelmot_test_sheet)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(KELMOT_BENCH_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
    add_executable(game_frame_bench ${CMAKE_CURRENT_LIST_DIR}/game_frame_bench.cpp)
    target_link_libraries(game_frame_bench PRIVATE kelmot_game_sdl kelmot_test_sheet PkgConfig::KELMOT_BENCH_SDL
        benchmark::benchmark)
    target_compile_definitions(game_frame_bench PRIVATE KELMOT_DIST_DIR="${KELMOT_DIST_DIR}")
    kelmot_warnings(game_frame_bench)
endif()
