# Stream sessions and their managers.
vy_gtest(netfactory_rts_session_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/rts_session_test.cpp DEPS NetFactory TSAN)
vy_gtest(netfactory_rts_manger_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/rts_manger_test.cpp DEPS NetFactory
         TSAN TIMEOUT 900)
