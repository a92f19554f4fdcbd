# Runs one driver scenario in a fresh data folder; fails when the driver exits non-zero.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${HEROTD} --script ${SCRIPT} --data-dir ${DATA} --seed 1
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scenario ${SCRIPT} exited with ${rc}")
endif()
