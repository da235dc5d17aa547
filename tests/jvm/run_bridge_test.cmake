# Runs the bridge test in a fresh writable folder, so every run is a first launch.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(env VANTRELLE_ANALYTICS_ID=UA-TEST-4242 VANTRELLE_WRITABLE_DIR=${WORK_DIR}
        VANTRELLE_SETTINGS=${WORK_DIR}/settings.plist)
if(SANITIZED)
    # A sanitized library needs its runtime loaded before the VM; the VM's own signal use
    # and its never-freed heap are not ours to report.
    execute_process(COMMAND ${CXX} -print-file-name=libasan.so
                    OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND env LD_PRELOAD=${asan}
         ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1)
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env}
                        ${JAVA} -Djava.library.path=${LIBRARY_DIR} -Djava.awt.headless=true
                        -cp ${JAR} org.vantrelle.app.BridgeTest
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "bridge test failed (${result})")
endif()
