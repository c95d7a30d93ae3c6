# The sound forge runs in every build: the whole render (eight effects and a minute of music)
# must stay within a few seconds.
if(TARGET kelmot_sound)
    add_executable(sound_forge_bench ${CMAKE_CURRENT_LIST_DIR}/sound_forge_bench.cpp)
    target_link_libraries(sound_forge_bench PRIVATE kelmot_sound benchmark::benchmark)
    kelmot_warnings(sound_forge_bench)
endif()
