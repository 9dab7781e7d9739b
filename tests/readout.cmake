# The readout under the mouse: picking and texts (plain C++).
quenzel_test(readout_test ReadoutTest.cpp LIBS chart)
