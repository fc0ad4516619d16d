// The layout pictures library holds nothing but the :/layout/ resources that CMakeLists.txt
// adds with qt_add_resources; a static library needs one source file of its own, and this is it.
