file(GLOB_RECURSE files
     ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/engine_rules/*.h ${ROOT}/engine_rules/*.cpp
     ${ROOT}/Classes/*.h ${ROOT}/Classes/*.cpp ${ROOT}/jni/*.h ${ROOT}/jni/*.cpp
     ${ROOT}/host/*.h ${ROOT}/host/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp
     ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp)
if(NOT files)
    message(FATAL_ERROR "no source files found under ${ROOT}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files} RESULT_VARIABLE rc
                ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "files not formatted (run clang-format -i):\n${out}")
endif()
