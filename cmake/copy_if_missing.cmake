# cmake -DSOURCE=<file> -DTARGET=<file> -P copy_if_missing.cmake
# Copies SOURCE to TARGET only when TARGET does not exist: a file the player has changed
# (their own level) is never replaced by a build.
if(NOT EXISTS "${TARGET}")
    file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
