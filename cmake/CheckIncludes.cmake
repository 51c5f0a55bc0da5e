# Fails when a file of FOLDERS includes a project header from outside the VISIBLE folders. Runs in src/.
cmake_minimum_required(VERSION 3.25)

list(TRANSFORM FOLDERS APPEND "/*" OUTPUT_VARIABLE patterns)
file(GLOB_RECURSE files ${patterns})
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^/\"]*).*" "\\1" folder "${include}")
        if(NOT folder IN_LIST VISIBLE)
            message(SEND_ERROR "${file}: ${include} reaches outside the layers it may use (${VISIBLE})")
        endif()
    endforeach()
endforeach()
